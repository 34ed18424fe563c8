#include "program_application.h"

#include "errorlog/error_log.h"
#include "errors/error.h"
#include "settings/program_identity.h"
#include "texts/main_window_texts.h"

#include <QLoggingCategory>
#include <QMessageBox>
#include <QMetaEnum>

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

// What was being handled, for the error log: "KeyPress to QLineEdit".
QString eventDescription(const char* receiverClass, const QEvent& event)
{
    const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event.type());
    return QStringLiteral("%1 to %2")
        .arg(type ? QString::fromLatin1(type) : QString::number(event.type()),
             QString::fromLatin1(receiverClass));
}

} // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv)
    : QApplication(argc, argv), errorLogFolder_(applicationDirPath())
{
    // No display name: Qt would append it to every window's caption.
    setProgramIdentity();
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    noteMessageBox(receiver, *event);
    // Named before the handler runs, which may delete the receiver.
    const char* receiverClass = receiver ? receiver->metaObject()->className() : "nothing";
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error& error) {
        QMessageBox::critical(activeWindow(), mainWindowTexts().windowCaption, error.message());
    } catch (const std::exception& error) {
        showFault(&error, errorText(error), eventDescription(receiverClass, *event));
    } catch (...) {
        const QString text = caughtErrorText();
        showFault(nullptr, text,
                  eventDescription(receiverClass, *event) + QStringLiteral(": ") + text);
    }
    return false;
}

void ProgramApplication::showFault(const std::exception* error, const QString& text,
                                   const QString& context)
{
    LogError(errorLogFolder_, error, context);
    QMessageBox::critical(activeWindow(), mainWindowTexts().windowCaption, text);
}

} // namespace kvr
