#pragma once

#include <QApplication>

namespace kvr {

// The program's application object. It names the program for Qt, and a dataset error that an
// event handler lets through is shown to the user in a box with the program's caption instead
// of ending the program with every unsaved change.
class ProgramApplication : public QApplication
{
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace kvr
