#pragma once

#include <QApplication>

namespace kvr {

// The program's application object. It names the program for Qt, and a dataset error that an
// event handler lets through is shown to the user in a box with the program's caption instead
// of ending the program with every unsaved change. With the logging category "kvr.boxes" on,
// the text of every message box shown is logged.
class ProgramApplication : public QApplication
{
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace kvr
