#pragma once

#include "front_pages.h"

#include "fields/field_check_box.h"
#include "fields/field_combo_box.h"
#include "fields/field_line_edit.h"
#include "fields/field_memo.h"
#include "fields/field_radio_group.h"
#include "fields/field_spin_box.h"

#include "dataset/field.h"
#include "dataset/table.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QTest>
#include <QWidget>

namespace kvr::test {

// The field a data-aware control shows, or none for any other widget.
inline const Field* boundField(QWidget* widget)
{
    if (auto* box = qobject_cast<FieldCheckBox*>(widget))
        return &box->field();
    if (auto* spin = qobject_cast<FieldSpinBox*>(widget))
        return &spin->field();
    if (auto* combo = qobject_cast<FieldComboBox*>(widget))
        return &combo->field();
    if (auto* group = qobject_cast<FieldRadioGroup*>(widget))
        return &group->field();
    if (auto* edit = qobject_cast<FieldLineEdit*>(widget))
        return &edit->field();
    if (auto* memo = qobject_cast<FieldMemo*>(widget))
        return &memo->field();
    return nullptr;
}

// Every control of the window that shows the table's field.
inline QList<QWidget*> controlsOf(const QWidget& window, const Table& table, QStringView field)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const Field* shown = boundField(widget);
        if (shown != nullptr && &shown->dataSet() == &table && shown->fieldName() == field)
            controls << widget;
    }
    return controls;
}

// What a user does to enter a value: brings the control's page to the front, clears its whole
// text, types the value and presses Enter.
template <typename Control> void typeAndEnter(Control& control, const QString& text)
{
    bringPagesToFront(control);
    control.setFocus();
    control.selectAll();
    QTest::keyClick(&control, Qt::Key_Delete);
    QTest::keyClicks(&control, text);
    QTest::keyClick(&control, Qt::Key_Return);
}

} // namespace kvr::test
