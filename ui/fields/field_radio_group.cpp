/*
 * Shows a field as a group of radio buttons whose ids are item indexes into values_, so the
 * checked id maps straight to the stored text. A click goes through idClicked to writeItem. The
 * binding's showNeeded checks the button again from the field's value.
 */
#include "field_radio_group.h"

#include "field_binding.h"

#include "dataset/field.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kvr {

FieldRadioGroup::FieldRadioGroup(DataSource& source, const QString& fieldName,
                                 const QString& caption, const QStringList& items,
                                 const QStringList& values, QWidget* parent)
    : QGroupBox(caption, parent), binding_(new FieldBinding(source, fieldName, this)),
      values_(values), buttons_(new QButtonGroup(this))
{
    Q_ASSERT(items.size() == values.size());
    auto* layout = new QVBoxLayout(this);
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items[index], this);
        layout->addWidget(button);
        // The id equals the index, and itemIndex and writeItem rely on this.
        buttons_->addButton(button, index);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, &FieldRadioGroup::writeItem);
    connect(binding_, &FieldBinding::showNeeded, this, &FieldRadioGroup::showValue);
    connect(binding_, &FieldBinding::refused, this, &FieldRadioGroup::editFailed);
    showValue();
}

Field& FieldRadioGroup::field() const
{
    return binding_->field();
}

int FieldRadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

void FieldRadioGroup::showValue()
{
    const bool hasRow = binding_->hasRow();
    for (QAbstractButton* button : buttons_->buttons())
        button->setEnabled(hasRow);
    // indexOf gives -1 for a value that is not among values_. For example, "C" with values {"A",
    // "B"} gives -1, and then every button is unchecked.
    checkItem(hasRow ? static_cast<int>(values_.indexOf(field().asString())) : -1);
}

void FieldRadioGroup::checkItem(int index)
{
    if (index >= 0) {
        buttons_->button(index)->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; for no item at all it must let go for a moment.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons())
        button->setChecked(false);
    buttons_->setExclusive(true);
}

void FieldRadioGroup::writeItem(int index)
{
    // Clicking the item the field already holds writes nothing and emits nothing.
    if (values_.indexOf(field().asString()) == index)
        return; // the item the field already holds
    // itemClicked is emitted only when the binding accepts the value.
    if (binding_->write(values_[index]))
        emit itemClicked(index);
}

} // namespace kvr
