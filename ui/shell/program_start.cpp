#include "program_start.h"

#include "program_windows.h"

#include "datamodule/catalogue_read_ahead.h"
#include "datamodule/data_module.h"
#include "errorlog/error_log.h"
#include "errors/error.h"
#include "schema/catalogue_schema.h"
#include "startup/about_box.h"
#include "startup/login_window.h"
#include "texts/main_window_texts.h"

#include <QApplication>
#include <QMessageBox>

namespace kvr {

namespace {

constexpr int kCatalogueUnusable = 1;

} // namespace

struct ProgramStart::Parts
{
    Parts(const QString& programFolder, std::function<QStringList()> portNames,
          std::function<void(int)> exit)
        : programFolder(programFolder), exit(std::move(exit)),
          // The installations are read while the splash and the login are up.
          readAhead(CatalogueKeeper::pathIn(programFolder), catalogueSchema()),
          windows(this->exit, std::move(portNames)), splash([this] {
              new TPW(
                  windows.prompts(), [this] { return createDataModule(); },
                  [this] { this->exit(0); });
          })
    {}

    bool createDataModule()
    {
        try {
            dataModule = std::make_unique<TDM>(windows, programFolder, &readAhead);
            windows.attach(*dataModule);
            if (dataModule->DataModuleCreate() == TDM::StartResult::Ready)
                return true;
        } catch (const std::exception& error) {
            // Whatever stops the program from standing up is logged and shown, so that it never
            // lingers without a window.
            LogError(programFolder, &error, QStringLiteral("DataModuleCreate"));
            QMessageBox::critical(nullptr, mainWindowTexts().windowCaption, errorText(error));
        }
        exit(kCatalogueUnusable);
        return false;
    }

    QString programFolder;
    std::function<void(int)> exit;
    CatalogueReadAhead readAhead;
    ProgramWindows windows;
    std::unique_ptr<TDM> dataModule;
    TAboutBox splash;
};

ProgramStart::ProgramStart(const QString& programFolder, std::function<QStringList()> portNames,
                           std::function<void(int)> exit)
{
    // The windows come and go during start-up; the program ends only by its own exits.
    QApplication::setQuitOnLastWindowClosed(false);
    parts_ = std::make_unique<Parts>(programFolder, std::move(portNames), std::move(exit));
    parts_->splash.show();
}

ProgramStart::~ProgramStart() = default;

int runProgram(const QString& programFolder, std::function<QStringList()> portNames)
{
    const ProgramStart program(programFolder, std::move(portNames),
                               [](int exitCode) { QApplication::exit(exitCode); });
    return QApplication::exec();
}

} // namespace kvr
