/*
 * Opens a pseudo-terminal pair, puts the slave side in raw mode and moves bytes through the master
 * side: write pushes them until done or an error, and read waits up to a timeout for what the
 * other side sent. A failure while opening leaves a descriptor at -1, which isOpen reports.
 */
#include "pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace kvr::test {

PseudoTerminal::PseudoTerminal()
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        return;
    const char* name = ::ptsname(master_);
    if (!name)
        return;
    slavePath_ = QString::fromLocal8Bit(name);
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0)
        return;
    // Without raw mode the line discipline would echo the panel's replies back as requests.
    termios settings = {};
    ::tcgetattr(slave_, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(slave_, TCSANOW, &settings);
}

PseudoTerminal::~PseudoTerminal()
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

void PseudoTerminal::write(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // The system write may take only part of the bytes, so it loops; an error or zero bytes
        // written ends it silently.
        const ssize_t written = ::write(master_, bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return;
        done += written;
    }
}

QByteArray PseudoTerminal::read(int timeoutMs)
{
    pollfd watch = {master_, POLLIN, 0};
    if (::poll(&watch, 1, timeoutMs) <= 0 || !(watch.revents & POLLIN))
        return {};
    char buffer[256];
    // At most 256 bytes come per call, so a longer burst needs further reads.
    const ssize_t count = ::read(master_, buffer, sizeof buffer);
    return count > 0 ? QByteArray(buffer, count) : QByteArray();
}

} // namespace kvr::test
