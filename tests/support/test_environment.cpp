/*
 * Points HOME, the XDG config, data and cache folders at one temporary folder and forces the
 * offscreen Qt platform.
 */
#include "test_environment.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

namespace kvr::test {

void isolateUserFolders()
{
    // Static, so one folder serves every call in the process and lives until the program exits.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/kvr-test-XXXXXX"));
    const QByteArray root = home.path().toLocal8Bit();
    QDir(home.path()).mkpath(QStringLiteral("config"));
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace kvr::test
