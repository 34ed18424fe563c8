/*
 * Runs the catalogue driver executable, found beside the test binary, as a child process. Its
 * standard output is gathered line by line. It is stopped either by closing its input or by
 * killing it.
 */
#include "driver_process.h"

#include <QCoreApplication>
#include <QDir>

namespace kvr::test {

namespace {

constexpr int waitLimitMs = 60000;

} // namespace

DriverProcess::DriverProcess(const QStringList& arguments)
{
    // The driver's standard error is passed to the test's own, so only standard output is ever
    // read into lines_.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KVR_CATALOGUE_DRIVER)),
        arguments);
    process_.waitForStarted(waitLimitMs);
}

DriverProcess::~DriverProcess()
{
    finish();
}

QString DriverProcess::waitForLine(const QString& prefix)
{
    for (;;) {
        // Buffered lines are used up before waiting again, and each one is kept in lines_ even
        // when it does not match.
        while (process_.canReadLine()) {
            lines_ << QString::fromUtf8(process_.readLine()).trimmed();
            if (lines_.last().startsWith(prefix))
                return lines_.last();
        }
        // Gives up only when nothing arrives within the limit and no whole line is left in the
        // buffer.
        if (!process_.waitForReadyRead(waitLimitMs) && !process_.canReadLine())
            return {};
    }
}

void DriverProcess::finish()
{
    // An ended process, for example after kill, is not waited on a second time.
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel();
    process_.waitForFinished(waitLimitMs);
}

void DriverProcess::kill()
{
    process_.kill();
    process_.waitForFinished(waitLimitMs);
}

} // namespace kvr::test
