#pragma once

#include <QStringView>

class QComboBox;

namespace kvr {

class Table;

// Widens a combo's drop-down list to its widest item (in the combo's font) plus room for the
// button, and for a scroll bar when the list holds more items than it shows at once. A combo at
// least that wide keeps its list as it is.
void FitDropDownWidth(QComboBox& combo);

// A lookup combo's list: six pixels per character of the widest list-field text, plus room
// for a scroll bar, and never narrower than the control. The list table is only read: its
// current row stays where it is.
void FitDropDownWidth(QComboBox& lookup, const Table& list, QStringView listField);

} // namespace kvr
