#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kvr::test {

// The catalogue driver (tests/support/catalogue_driver.cpp) in a process of its own: another
// program on the same catalogue.
class DriverProcess
{
public:
    explicit DriverProcess(const QStringList& arguments);
    // Closes its input and waits for it to end.
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // Reads the driver's lines until one begins with `prefix` and returns it; an empty text
    // when the driver ends or falls silent first.
    QString waitForLine(const QString& prefix);
    // Every line read so far.
    const QStringList& lines() const { return lines_; }

    // Closes its input, so that it ends as the program does, and waits for that.
    void finish();
    // Ends it at once, as a crash or a kill from outside would.
    void kill();

private:
    QProcess process_;
    QStringList lines_;
};

} // namespace kvr::test
