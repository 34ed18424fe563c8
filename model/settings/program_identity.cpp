/*
 * Gives Qt the organisation and application names under which QSettings keeps per-user values.
 */
#include "program_identity.h"

#include <QCoreApplication>

namespace kvr {

void setProgramIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VostrelTanduro"));
    QCoreApplication::setApplicationName(QStringLiteral("KVR for (Q9Z SERIES)"));
}

} // namespace kvr
