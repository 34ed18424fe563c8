/*
 * Shows one Boolean field in a check box, with an optional ON/OFF caption in bold or regular. A
 * user's click does not toggle the box itself: it writes the opposite value through the binding.
 * The box then changes only when the binding asks it to show the field again. The caption follows
 * every toggle, whatever its cause.
 */
#include "field_check_box.h"

#include "field_binding.h"

#include "dataset/field.h"

namespace kvr {

FieldCheckBox::FieldCheckBox(DataSource& source, const QString& fieldName, QWidget* parent)
    : QCheckBox(parent), binding_(new FieldBinding(source, fieldName, this))
{
    connect(binding_, &FieldBinding::showNeeded, this, &FieldCheckBox::showValue);
    connect(binding_, &FieldBinding::refused, this, &FieldCheckBox::editFailed);
    connect(this, &QCheckBox::toggled, this, &FieldCheckBox::showOnOffLook);
    showValue();
}

Field& FieldCheckBox::field() const
{
    return binding_->field();
}

void FieldCheckBox::setOnOffLook(bool onOff)
{
    onOffLook_ = onOff;
    showOnOffLook();
}

void FieldCheckBox::showValue()
{
    // On an empty table the box shows unchecked.
    setChecked(binding_->hasRow() && field().asBoolean());
}

void FieldCheckBox::showOnOffLook()
{
    if (!onOffLook_)
        return;
    QFont look = font();
    look.setBold(isChecked());
    setFont(look);
    setText(isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

// A click or the space bar: the box shows the field's new value once it is written.
void FieldCheckBox::nextCheckState()
{
    // The base toggle is not called, so a click changes the box only through showValue once the
    // write is done. When there is no row, a click does nothing at all.
    if (binding_->hasRow())
        binding_->write(!isChecked());
}

} // namespace kvr
