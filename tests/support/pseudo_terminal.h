#pragma once

#include <QByteArray>
#include <QString>

namespace kvr::test {

// A pseudo-terminal pair in raw mode. The program opens the slave side by its path as it would
// a serial port; the test talks through the master side. A slave descriptor is held open so the
// pair lives on while the program closes and reopens its side.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool isOpen() const { return master_ >= 0 && slave_ >= 0; }
    QString slavePath() const { return slavePath_; }

    // Writes all the bytes in one go.
    void write(const QByteArray& bytes);
    // What has come from the program within `timeoutMs`; empty when nothing came.
    QByteArray read(int timeoutMs);

private:
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
};

} // namespace kvr::test
