#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>

class QButtonGroup;

namespace kvr {

class DataSource;
class Field;
class FieldBinding;

// A DB radio group: one button per item; the field holds the value of the checked item, and a
// click on an item writes its value.
class FieldRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    // `values` holds the text the field stores for each item, in the order of `items`.
    FieldRadioGroup(DataSource& source, const QString& fieldName, const QString& caption,
                    const QStringList& items, const QStringList& values, QWidget* parent = nullptr);

    Field& field() const;
    int itemIndex() const; // -1 when the value is none of the values

signals:
    void itemClicked(int index);
    void editFailed(const QString& message);

private:
    void showValue();
    void checkItem(int index);
    void writeItem(int index);

    FieldBinding* binding_;
    QStringList values_;
    QButtonGroup* buttons_;
};

} // namespace kvr
