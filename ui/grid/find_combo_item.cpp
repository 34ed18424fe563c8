#include "find_combo_item.h"

#include <algorithm>

namespace kvr {

int FindComboItem(const QStringList& items, const QString& text)
{
    return static_cast<int>(std::max<qsizetype>(items.indexOf(text), 0));
}

} // namespace kvr
