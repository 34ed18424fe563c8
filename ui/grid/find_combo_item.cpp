/*
 * Looks up a combo item by exact text; std::max turns findText's -1 into 0.
 */
#include "find_combo_item.h"

#include <QComboBox>

#include <algorithm>

namespace kvr {

int FindComboItem(const QComboBox& combo, const QString& text)
{
    return std::max(combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
}

} // namespace kvr
