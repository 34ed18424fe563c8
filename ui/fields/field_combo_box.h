#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace kvr {

class DataSource;
class Field;
class FieldBinding;

// A DB combo box of fixed items: the field holds the text of the chosen item, and choosing an
// item writes its text. A value that is none of the items shows no item.
class FieldComboBox : public QComboBox
{
    Q_OBJECT

public:
    FieldComboBox(DataSource& source, const QString& fieldName, const QStringList& items,
                  QWidget* parent = nullptr);

    Field& field() const;

signals:
    void editFailed(const QString& message);

private:
    void showValue();
    void writeItem(int index);

    FieldBinding* binding_;
};

} // namespace kvr
