/*
 * Puts the pages' field controls into the group boxes that the window's layout already holds. A
 * control goes one of two ways: it is added below the box's content, left-aligned, or it becomes a
 * labelled row of a single form layout. That form is appended to the box's column the first time a
 * row is needed. Both ways make the box the control's parent and give the control the requested
 * object name.
 */
#include "field_placement.h"

#include "fields/field_check_box.h"
#include "fields/field_spin_box.h"

#include "texts/main_window_texts.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace kvr {

QString windowCaption(QStringView name)
{
    // A name with no entry in the captions gives a default-constructed string rather than an
    // error.
    return mainWindowTexts().captions.value(name.toString());
}

QGroupBox& FieldPlacement::groupBox(QStringView name) const
{
    return page_.window.get<QGroupBox>(name);
}

QWidget& FieldPlacement::add(QStringView groupBox, QStringView name, QWidget& control)
{
    QGroupBox& box = this->groupBox(groupBox);
    // The box becomes the control's parent, so Qt deletes the control together with the box.
    control.setParent(&box);
    control.setObjectName(name.toString());
    // A control keeps its own width: a box as wide as the page would hide what it is for.
    box.layout()->addWidget(&control);
    box.layout()->setAlignment(&control, Qt::AlignLeft);
    return control;
}

FieldCheckBox& FieldPlacement::onOffBox(const PlacedField& def)
{
    // The new control passes straight to place, which connects its refusals and hands it to the
    // box.
    auto& box = place(QString::fromLatin1(def.groupBox), QString::fromLatin1(def.name),
                      new FieldCheckBox(source_, QString::fromLatin1(def.field)));
    box.setOnOffLook(true);
    return box;
}

FieldSpinBox& FieldPlacement::byteBox(const PlacedField& def)
{
    return place(QString::fromLatin1(def.groupBox), QString::fromLatin1(def.name),
                 new FieldSpinBox(source_, QString::fromLatin1(def.field), PanelByte));
}

// The form sits below whatever the group box holds already; one form per group box.
QFormLayout& FieldPlacement::formIn(QGroupBox& box)
{
    // The group box's layout must be a QBoxLayout, since the form is appended to it as one more
    // item of the column.
    auto& column = static_cast<QBoxLayout&>(*box.layout());
    // addLayout below makes the form a direct child of the column, so a later call finds it here
    // and adds to the same form; a form nested deeper is not looked for.
    if (auto* form = column.findChild<QFormLayout*>(QString(), Qt::FindDirectChildrenOnly))
        return *form;
    auto* form = new QFormLayout;
    // Unlike the controls placed by add, form fields widen with the box.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column.addLayout(form);
    return *form;
}

QWidget& FieldPlacement::addRow(QStringView groupBox, QStringView label, const QString& text,
                                QStringView name, QWidget& control)
{
    QGroupBox& box = this->groupBox(groupBox);
    auto* caption = new QLabel(text, &box);
    caption->setObjectName(label.toString());
    control.setParent(&box);
    control.setObjectName(name.toString());
    // The label's shortcut moves focus to the control it names.
    caption->setBuddy(&control);
    formIn(box).addRow(caption, &control);
    return control;
}

} // namespace kvr
