#pragma once

#include <QString>

class QComboBox;

namespace kvr {

// The position of the combo's item equal to `text` (exactly, letter case counting); 0, the
// first item, when none is. The combos it serves are never empty.
int FindComboItem(const QComboBox& combo, const QString& text);

} // namespace kvr
