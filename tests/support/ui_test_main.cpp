#include "support/test_main.h"

#include "startup/login_password.h"

#include <QApplication>

namespace {

// The program's login cost, paid by every test that logs in or stores a password, would make
// the suite several times slower under the sanitizers; the hash itself is the same function.
constexpr int TestLoginHashIterations = 1000;

} // namespace

int main(int argc, char** argv)
{
    kvr::setLoginHashCostForTests(TestLoginHashIterations);
    return kvr::test::runAllTests<QApplication>(argc, argv);
}
