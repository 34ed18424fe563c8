#pragma once

#include "support/test_environment.h"

#include "settings/program_identity.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace kvr::test {

// Where the windows of a test program are drawn.
enum class Display
{
    Offscreen,
    Given, // the display the environment names, as the program itself would use
};

// The body of every test program's main: the user's folders set aside, then the application
// object of the given kind (QCoreApplication, or QApplication for windows) and every test.
template <typename Application>
int runAllTests(int argc, char** argv, Display display = Display::Offscreen)
{
    const QByteArray givenPlatform = qgetenv("QT_QPA_PLATFORM");
    isolateUserFolders();
    if (display == Display::Given)
        qputenv("QT_QPA_PLATFORM", givenPlatform);
    Application app(argc, argv);
    setProgramIdentity();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace kvr::test
