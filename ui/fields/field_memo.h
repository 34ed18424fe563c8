#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace kvr {

class DataSource;
class Field;
class FieldBinding;

// A DB memo: shows one text field of the current row over several lines. What the user typed
// is written when the memo loses the focus.
class FieldMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    FieldMemo(DataSource& source, const QString& fieldName, QWidget* parent = nullptr);

    Field& field() const;

signals:
    void editFailed(const QString& message);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showValue();

    FieldBinding* binding_;
};

} // namespace kvr
