#include "datamodule/catalogue_read_ahead.h"
#include "datamodule/data_module.h"
#include "errorlog/error_log.h"
#include "errors/error.h"
#include "schema/catalogue_schema.h"
#include "shell/program_application.h"
#include "shell/program_windows.h"
#include "startup/about_box.h"
#include "startup/login_window.h"
#include "texts/main_window_texts.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

namespace {

constexpr int kCatalogueUnusable = 1;

} // namespace

int main(int argc, char* argv[])
{
    kvr::ProgramApplication app(argc, argv);
    // The windows come and go during start-up; the program ends only by its own exits.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString programFolder = QApplication::applicationDirPath();
    // The installations are read while the splash and the login are up.
    kvr::CatalogueReadAhead readAhead(kvr::TDM::cataloguePathIn(programFolder),
                                      kvr::catalogueSchema());
    kvr::ProgramWindows windows([](int exitCode) { QApplication::exit(exitCode); });
    std::unique_ptr<kvr::TDM> dataModule;

    const auto createDataModule = [&]() -> bool {
        try {
            dataModule = std::make_unique<kvr::TDM>(windows, programFolder, &readAhead);
            windows.attach(*dataModule);
            if (dataModule->DataModuleCreate() == kvr::TDM::StartResult::Ready)
                return true;
        } catch (const std::exception& error) {
            // Whatever stops the program from standing up is logged and shown, so that it never
            // lingers without a window.
            kvr::LogError(programFolder, &error, QStringLiteral("DataModuleCreate"));
            QMessageBox::critical(nullptr, kvr::mainWindowTexts().windowCaption,
                                  kvr::errorText(error));
        }
        QApplication::exit(kCatalogueUnusable);
        return false;
    };

    kvr::TAboutBox splash(
        [&] { new kvr::TPW(windows.prompts(), createDataModule, [] { QApplication::exit(0); }); });
    splash.show();
    return QApplication::exec();
}
