#include "program_windows.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

namespace kvr {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::createMainWindow()
{
    mainWindow_ = std::make_unique<QMainWindow>();
    mainWindow_->setObjectName(QStringLiteral("Form6"));
    mainWindow_->setWindowTitle(QApplication::applicationDisplayName());
    mainWindow_->resize(1024, 700);
}

void ProgramWindows::setMainWindowVisible(bool visible)
{
    // The main window is the only window of the program so far: it stays on screen, usable only
    // when there is an installation to edit.
    mainWindow_->setVisible(true);
    mainWindow_->setEnabled(visible);
}

void ProgramWindows::showCataloguePath(const QString& path)
{
    mainWindow_->statusBar()->addPermanentWidget(new QLabel(path));
}

void ProgramWindows::showMessage(const QString& text)
{
    QMessageBox::information(mainWindow_.get(), QApplication::applicationDisplayName(), text);
}

void ProgramWindows::showWarning(const QString& text)
{
    QMessageBox::warning(mainWindow_.get(), QApplication::applicationDisplayName(), text);
}

} // namespace kvr
