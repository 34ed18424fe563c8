/*
 * Runs every window test under QApplication, after setting a cheaper login hash cost.
 */
#include "support/test_login_cost.h"
#include "support/test_main.h"

#include "startup/login_password.h"

#include <QApplication>

int main(int argc, char** argv)
{
    kvr::setLoginHashCostForTests(kvr::test::TestLoginHashIterations);
    return kvr::test::runAllTests<QApplication>(argc, argv);
}
