/*
 * Binds a spin box to an Integer field within the field's range or a given one. Values reach the
 * field through valueChanged and writeValue, and typing emits valueChanged only when it ends. A
 * typed number outside the range passes the validator, so that on Enter or focus loss
 * refuseTypedNumberOutOfRange can report it with the field's own message.
 */
#include "field_spin_box.h"

#include "field_binding.h"

#include "dataset/dataset_error.h"
#include "dataset/field.h"
#include "dataset/field_value.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace kvr {

namespace {

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

FieldSpinBox::FieldSpinBox(DataSource& source, const QString& fieldName, IntegerRange otherwise,
                           QWidget* parent)
    : QSpinBox(parent), binding_(new FieldBinding(source, fieldName, this)),
      range_(field().def().range.value_or(otherwise))
{
    setRange(range_.lower, range_.upper);
    // Typing writes nothing until it ends; the arrows write at once.
    setKeyboardTracking(false);
    connect(this, &QSpinBox::valueChanged, this, &FieldSpinBox::writeValue);
    connect(binding_, &FieldBinding::showNeeded, this, &FieldSpinBox::showValue);
    connect(binding_, &FieldBinding::refused, this, &FieldSpinBox::editFailed);
    showValue();
}

Field& FieldSpinBox::field() const
{
    return binding_->field();
}

void FieldSpinBox::showValue()
{
    // showing_ stays true until this returns, so the valueChanged that setValue raises is not
    // written back.
    const QScopedValueRollback guard(showing_, true);
    const bool hasRow = binding_->hasRow();
    setReadOnly(!hasRow);
    if (hasRow)
        setValue(field().asInteger());
    else
        clear();
    // Shown again even when the number did not change: the typing it replaces may have.
    lineEdit()->setText(hasRow ? textFromValue(value()) : QString());
}

void FieldSpinBox::writeValue(int value)
{
    if (showing_ || !binding_->hasRow())
        return;
    // A null field is written even when the box already shows the same number.
    if (!field().isNull() && field().asInteger() == value)
        return;
    binding_->write(value);
}

// A number outside the range may be typed, so that it can be told why it is not taken.
QValidator::State FieldSpinBox::validate(QString& input, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    // With a range of 1 to 10, typing 25 is Invalid to QSpinBox but is kept here as Intermediate.
    if (state == QValidator::Invalid && wholeNumber(input))
        return QValidator::Intermediate;
    return state;
}

void FieldSpinBox::refuseTypedNumberOutOfRange()
{
    const std::optional<int> typed = wholeNumber(cleanText());
    if (!typed || (range_.lower <= *typed && *typed <= range_.upper) || !binding_->hasRow())
        return;
    FieldDef bounded = field().def();
    // Giving the field's definition the box's range makes coerce throw the error the field itself
    // would raise. In that case the stored value is shown again.
    bounded.range = range_;
    try {
        FieldValue::coerce(bounded, *typed);
    } catch (const DatasetError& error) {
        showValue();
        emit editFailed(error.message());
    }
}

void FieldSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        refuseTypedNumberOutOfRange();
    QSpinBox::keyPressEvent(event);
}

void FieldSpinBox::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason)
        refuseTypedNumberOutOfRange();
    QSpinBox::focusOutEvent(event);
}

} // namespace kvr
