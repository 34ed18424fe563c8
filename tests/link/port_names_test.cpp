/*
 * Checks that SerialDevicesIn lists the character devices of a folder named ttyS, ttyUSB or ttyACM
 * followed by a number, ordered by that kind and then by the number's value.
 */
#include "serial/port_names.h"
#include "support/pseudo_terminal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvr;
using namespace kvr::test;

TEST(PortNames, CharacterDevicesByKindThenNumber)
{
    PseudoTerminal pty;
    ASSERT_TRUE(pty.isOpen());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dir = folder.path();
    const auto link = [&](const QString& name, const QString& target) {
        ASSERT_TRUE(QFile::link(target, dir + "/" + name)) << name.toStdString();
    };
    for (const char* name : {"ttyACM0", "ttyUSB3", "ttyS10", "ttyS2", "ttyS255", "ttyS256"})
        link(name, pty.slavePath());
    link("ttyUSB0", dir + "/nowhere"); // a dangling link
    link("ttyS01", pty.slavePath());   // not a name the list is made of
    link("ttyX0", pty.slavePath());
    QFile regular(dir + "/ttyS0");
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();

    // ttyS2 comes before ttyS10 by value; the dangling link, the regular file ttyS0, ttyS01, ttyX0
    // and ttyS256 are all left out.
    EXPECT_EQ(SerialDevicesIn(dir), QStringList({dir + "/ttyS2", dir + "/ttyS10", dir + "/ttyS255",
                                                 dir + "/ttyUSB3", dir + "/ttyACM0"}));
}
