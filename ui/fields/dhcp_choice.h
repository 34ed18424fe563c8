#pragma once

#include <QList>

class QWidget;

namespace kvr {

// DHCP on disables the fixed address edits, off enables them.
void applyDhcpChoice(bool dhcpOn, const QList<QWidget*>& addressEdits);

} // namespace kvr
