#pragma once

#include <QString>
#include <QStringList>

namespace kvr {

// The position of the item equal to `text` (exactly, letter case counting); 0, the first item,
// when none is. The lists it serves are never empty.
int FindComboItem(const QStringList& items, const QString& text);

} // namespace kvr
