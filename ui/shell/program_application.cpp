#include "program_application.h"

#include "dataset/dataset_error.h"
#include "settings/program_identity.h"
#include "texts/main_window_texts.h"

#include <QMessageBox>

namespace kvr {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: Qt would append it to every window's caption.
    setProgramIdentity();
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DatasetError& error) {
        QMessageBox::critical(activeWindow(), mainWindowTexts().windowCaption, error.message());
        return false;
    }
}

} // namespace kvr
