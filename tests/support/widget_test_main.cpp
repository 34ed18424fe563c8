#include "support/test_environment.h"

#include "settings/program_identity.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    kvr::test::isolateUserFolders();
    QApplication app(argc, argv);
    kvr::setProgramIdentity();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
