/*
 * Enables the address edits exactly when DHCP is off.
 */
#include "dhcp_choice.h"

#include <QWidget>

namespace kvr {

void applyDhcpChoice(bool dhcpOn, const QList<QWidget*>& addressEdits)
{
    for (QWidget* edit : addressEdits)
        edit->setEnabled(!dhcpOn);
}

} // namespace kvr
