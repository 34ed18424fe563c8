/*
 * Lists the serial ports the port dialog can offer. On Windows it keeps the COM names numbered 1
 * to 255 that Qt reports, sorted by number. Elsewhere it probes fixed device paths under a folder
 * and keeps those that are character devices.
 */
#include "port_names.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QSerialPortInfo>

#include <map>
#else
#include <QFile>

#include <sys/stat.h>
#endif

namespace kvr {

namespace {

constexpr int HighestPortNumber = 255;

#ifdef Q_OS_WIN

QStringList existingComPorts()
{
    // Keying by number sorts numerically, so COM2 comes before COM10, and names that differ only
    // in case collapse to one entry.
    std::map<int, QString> byNumber;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString name = info.portName();
        if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
            continue;
        bool isNumber = false;
        // mid(3) drops the prefix; a bare "COM" or a name such as "COMX" fails the number test and
        // is skipped.
        const int number = name.mid(3).toInt(&isNumber);
        if (isNumber && number >= 1 && number <= HighestPortNumber)
            byNumber.emplace(number, QStringLiteral("COM%1").arg(number));
    }
    QStringList names;
    for (const auto& entry : byNumber)
        names.append(entry.second);
    return names;
}

#else

bool isCharacterDevice(const QString& path)
{
    struct stat status = {};
    // stat follows symbolic links and fails on a missing path, which is then skipped.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

#endif

} // namespace

QStringList SerialDevicesIn(const QString& deviceFolder)
{
    QStringList names;
#ifndef Q_OS_WIN
    // Each call tries 3 × 256 = 768 paths, and the order of these two loops is the order the list
    // keeps.
    for (const char* kind : {"ttyS", "ttyUSB", "ttyACM"}) {
        for (int number = 0; number <= HighestPortNumber; ++number) {
            const QString path =
                deviceFolder + QLatin1Char('/') + QLatin1String(kind) + QString::number(number);
            if (isCharacterDevice(path))
                names.append(path);
        }
    }
#else
    Q_UNUSED(deviceFolder);
#endif
    return names;
}

QStringList AvailablePortNames()
{
#ifdef Q_OS_WIN
    return existingComPorts();
#else
    return SerialDevicesIn(QStringLiteral("/dev"));
#endif
}

} // namespace kvr
