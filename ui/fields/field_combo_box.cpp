/*
 * Offers fixed items for one text field. The binding's show requests select the item matching the
 * field's text, and a user's choice writes that item's text back. A refused write is passed on
 * through editFailed.
 */
#include "field_combo_box.h"

#include "field_binding.h"

#include "dataset/field.h"

namespace kvr {

FieldComboBox::FieldComboBox(DataSource& source, const QString& fieldName, const QStringList& items,
                             QWidget* parent)
    : QComboBox(parent), binding_(new FieldBinding(source, fieldName, this))
{
    addItems(items);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated fires only on a user's choice, not when showValue sets the index, so showing a
    // value never writes it back.
    connect(this, &QComboBox::activated, this, &FieldComboBox::writeItem);
    connect(binding_, &FieldBinding::showNeeded, this, &FieldComboBox::showValue);
    connect(binding_, &FieldBinding::refused, this, &FieldComboBox::editFailed);
    showValue();
}

Field& FieldComboBox::field() const
{
    return binding_->field();
}

void FieldComboBox::showValue()
{
    const bool hasRow = binding_->hasRow();
    setEnabled(hasRow);
    // No matching text gives index -1, which shows no item. With no row, the box is cleared and
    // disabled.
    setCurrentIndex(hasRow ? findText(field().asString(), Qt::MatchExactly) : -1);
}

void FieldComboBox::writeItem(int index)
{
    if (!binding_->hasRow() || index < 0)
        return;
    const QString item = itemText(index);
    // Choosing the item already stored writes nothing, so the table is not put in edit state for
    // no change.
    if (item != field().asString())
        binding_->write(item);
}

} // namespace kvr
