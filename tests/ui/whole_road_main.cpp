// The whole road's main: as the other window tests', but on the display the environment gives
// (tools/with_display.sh), where the windows behave as they do for a user.
#include "support/test_login_cost.h"
#include "support/test_main.h"

#include "startup/login_password.h"

#include <QApplication>

int main(int argc, char** argv)
{
    kvr::setLoginHashCostForTests(kvr::test::TestLoginHashIterations);
    return kvr::test::runAllTests<QApplication>(argc, argv, kvr::test::Display::Given);
}
