#pragma once

#include "dataset/table_def.h"

#include <QSpinBox>
#include <QString>

namespace kvr {

class DataSource;
class Field;
class FieldBinding;

// A DB spin edit: shows one Integer field of the current row within a range. An arrow, the wheel
// or the end of the typing (Enter or leaving the box) writes the value. A typed number outside
// the range is reported as the field reports one outside its own range, and is not stored.
class FieldSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    // The range is the field's own when it has one, `otherwise` when it has none.
    FieldSpinBox(DataSource& source, const QString& fieldName, IntegerRange otherwise,
                 QWidget* parent = nullptr);

    Field& field() const;

signals:
    void editFailed(const QString& message);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showValue();
    void writeValue(int value);
    void refuseTypedNumberOutOfRange();

    FieldBinding* binding_;
    IntegerRange range_;
    bool showing_ = false;
};

} // namespace kvr
