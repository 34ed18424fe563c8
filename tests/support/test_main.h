#pragma once

#include "support/test_environment.h"

#include "settings/program_identity.h"

#include <gtest/gtest.h>

namespace kvr::test {

// The body of every test program's main: the user's folders set aside, then the application
// object of the given kind (QCoreApplication, or QApplication for windows) and every test.
template <typename Application>
int runAllTests(int argc, char** argv)
{
    isolateUserFolders();
    Application app(argc, argv);
    setProgramIdentity();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace kvr::test
