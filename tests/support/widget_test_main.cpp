/*
 * Runs every widget test under a QApplication drawn offscreen.
 */
#include "support/test_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return kvr::test::runAllTests<QApplication>(argc, argv);
}
