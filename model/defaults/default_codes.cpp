#include "default_codes.h"

#include <QSettings>

namespace kvr {

DefaultCodes defaultCodes()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Defaults"));
    const auto code = [&settings](const QString& key, const QString& factoryCode) {
        return settings.value(key, factoryCode).toString();
    };
    return DefaultCodes{
        code(QStringLiteral("RemoteManagementCode"), QStringLiteral("582914")),
        code(QStringLiteral("InstallerCode"), QStringLiteral("473618")),
        code(QStringLiteral("ResetCode"), QStringLiteral("250837")),
        code(QStringLiteral("MasterUserCode"), QStringLiteral("690425")),
    };
}

} // namespace kvr
