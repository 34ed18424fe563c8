#pragma once

#include <QApplication>

#include <exception>

namespace kvr {

// The program's application object. It names the program for Qt, and an exception that an event
// handler lets through is shown to the user in a box with the program's caption instead of ending
// the program with every unsaved change. The program's own errors say in the user's words what
// went wrong; anything else is a fault of the program and is also recorded in the error log,
// with the event that met it. With the logging category "kvr.boxes" on, the text of every message
// box shown is logged.
class ProgramApplication : public QApplication
{
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The folder of the error log; the program's own folder unless set.
    void setErrorLogFolder(const QString& folder) { errorLogFolder_ = folder; }

private:
    // Logs a fault with the event it met, then shows its text.
    void showFault(const std::exception* error, const QString& text, const QString& context);

    QString errorLogFolder_;
};

} // namespace kvr
