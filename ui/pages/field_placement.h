#pragma once

#include "page_context.h"

#include "dataset/table_def.h"

#include <QString>
#include <QStringView>

class QFormLayout;
class QGroupBox;
class QWidget;

namespace kvr {

// The text the window shows on a component of that name (its caption, label or check box text).
QString windowCaption(QStringView name);

class DataSource;
class FieldCheckBox;
class FieldSpinBox;

// The panel holds these numbers in one byte: a larger one would arrive cut to its low 8 bits.
constexpr IntegerRange PanelByte{0, 255};

// A control of a page: the group box it stands in, its name and the field it shows.
struct PlacedField
{
    const char* groupBox;
    const char* name;
    const char* field;
};

// Where the pages put the controls bound to the installation's settings: into the group box
// that the page's layout made for them, each control named, and every value a field refuses
// told to the user.
class FieldPlacement
{
public:
    FieldPlacement(const PageContext& page, DataSource& source) : page_(page), source_(source) {}

    DataSource& source() const { return source_; }

    // Names the control, adds it below what the group box holds and reports its refusals.
    template <typename Control> Control& place(QStringView groupBox, QStringView name, Control* control)
    {
        QObject::connect(control, &Control::editFailed, control, page_.showError);
        return static_cast<Control&>(add(groupBox, name, *control));
    }

    // A box captioned "ON" or "OFF" after the flag it shows.
    FieldCheckBox& onOffBox(const PlacedField& def);
    // A number the panel holds in one byte, unless the field has a range of its own.
    FieldSpinBox& byteBox(const PlacedField& def);

    // A row of the group box's form: the label of that name, with the window's text for it
    // unless `text` is given, and the control beside it.
    template <typename Control>
    Control& labelled(QStringView groupBox, QStringView label, QStringView name, Control* control,
                      const QString& text = {})
    {
        QObject::connect(control, &Control::editFailed, control, page_.showError);
        return static_cast<Control&>(
            addRow(groupBox, label, text.isNull() ? windowCaption(label) : text, name, *control));
    }

    QGroupBox& groupBox(QStringView name) const;

private:
    QWidget& add(QStringView groupBox, QStringView name, QWidget& control);
    QWidget& addRow(QStringView groupBox, QStringView label, const QString& text, QStringView name,
                    QWidget& control);
    QFormLayout& formIn(QGroupBox& box);

    const PageContext& page_;
    DataSource& source_;
};

} // namespace kvr
