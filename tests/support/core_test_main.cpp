/*
 * Runs all the tests through runAllTests with a QCoreApplication as the application.
 */
#include "support/test_main.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return kvr::test::runAllTests<QCoreApplication>(argc, argv);
}
