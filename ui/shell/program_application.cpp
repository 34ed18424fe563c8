#include "program_application.h"

#include "errors/error.h"
#include "settings/program_identity.h"
#include "texts/main_window_texts.h"

#include <QLoggingCategory>
#include <QMessageBox>

namespace kvr {

namespace {

// Off unless asked for (QT_LOGGING_RULES="kvr.boxes.info=true"): what each message box says, for
// a script that drives the program and cannot read the boxes.
Q_LOGGING_CATEGORY(messageBoxes, "kvr.boxes", QtWarningMsg)

void noteMessageBox(QObject* receiver, const QEvent& event)
{
    if (event.type() != QEvent::Show || !messageBoxes().isInfoEnabled())
        return;
    if (const auto* box = qobject_cast<const QMessageBox*>(receiver))
        qCInfo(messageBoxes).noquote() << "message box:" << box->text().simplified();
}

} // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: Qt would append it to every window's caption.
    setProgramIdentity();
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    noteMessageBox(receiver, *event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error& error) {
        QMessageBox::critical(activeWindow(), mainWindowTexts().windowCaption, error.message());
        return false;
    }
}

} // namespace kvr
