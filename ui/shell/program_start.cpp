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

#include <memory>

namespace kvr {

namespace {

constexpr int kCatalogueUnusable = 1;

} // namespace

int runProgram(const QString& programFolder, std::function<QStringList()> portNames)
{
    // The windows come and go during start-up; the program ends only by its own exits.
    QApplication::setQuitOnLastWindowClosed(false);

    // The installations are read while the splash and the login are up.
    CatalogueReadAhead readAhead(CatalogueKeeper::pathIn(programFolder), catalogueSchema());
    ProgramWindows windows([](int exitCode) { QApplication::exit(exitCode); },
                           std::move(portNames));
    std::unique_ptr<TDM> dataModule;

    const auto createDataModule = [&]() -> bool {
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
        QApplication::exit(kCatalogueUnusable);
        return false;
    };

    TAboutBox splash(
        [&] { new TPW(windows.prompts(), createDataModule, [] { QApplication::exit(0); }); });
    splash.show();
    return QApplication::exec();
}

} // namespace kvr
