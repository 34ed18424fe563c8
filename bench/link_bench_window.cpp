// The event-log read as the program runs it: the same link, driving the real main window (on its
// EVENTI page, with every page bound to the catalogue) and the real progress dialog, offscreen,
// with the windows painted while the panel answers, as the program wires them.
// What the windows cost shows as the distance from the link-only benchmark (link_bench).

#include "link_bench_log.h"

#include "support/chosen_port.h"
#include "support/recording_host.h"
#include "support/recording_link_views.h"
#include "support/simulated_panel.h"

#include "codec/block_codec.h"
#include "codec/configuration_part_layouts.h"
#include "datamodule/data_module.h"
#include "dialogs/sending_dialog.h"
#include "engine/link_state.h"
#include "engine/transfer_engine.h"
#include "main/main_window.h"
#include "main/main_window_dialogs.h"
#include "main/page_tab_widget.h"
#include "panel/panel_models.h"
#include "protocol/panel_link.h"
#include "registry/first_pages.h"
#include "registry/main_window_shaping.h"
#include "settings/program_identity.h"
#include "shell/paint_in_reply_wait.h"
#include "status/status_frame.h"
#include "status/status_frame_display.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace kvr;

namespace {

constexpr int ModelIndex = 3;

// The main window's own boxes never come up in a read of the log.
struct SilentMainWindowDialogs : MainWindowDialogs
{
    bool askWarningYesNo(const QString&) override { return false; }
    CsvExportDialogs csvExport() override { return {}; }
    void showError(const QString&) override {}
    void showWarning(const QString&) override {}
    UnsavedCatalogueChoice askUnsavedCatalogue() override { return UnsavedCatalogueChoice::Stay; }
};

// The program's link and windows around one installation, against the simulated panel.
struct WindowedLink
{
    explicit WindowedLink(int timeoutMs)
        : dm(host, folder.path()), window(state, MainWindowCommands{}, mainDialogs),
          sending(window.windowTitle(), state), link(choice, nullptr),
          codec(dm, link, state, window, statusFrame, configurationPartLayouts()),
          engine(
              state, codec, link, window, dialogs, sending,
              [this] { return dm.GetPanelType(); }, [this] { return link.lastErrorText(); })
    {
        dm.DataModuleCreate();
        const int typeId = PanelModelCodes().at(ModelIndex);
        dm.SetPanelLimits(typeId);
        dm.AddDataSet(ModelIndex);
        dm.setTransferState(&state);

        window.setEventLogSource(dm.dataSource(u"DataSource_Log"));
        window.showPages(dm);
        shapeMainWindow(window, typeId);
        showFirstPages(window);
        window.show();
        window.pageControl()->setCurrentIndex(TForm6::EventsPage);
        window.PageControlChange();
        QApplication::processEvents();

        panel.setPassword(dm.field(u"CDSet_Kelvaro_PswTeleGestione").asString().toLatin1());
        panel.setPanelType(static_cast<std::uint8_t>(typeId));
        panel.setBlockSize(50, bench::LogBlockBytes);
        panel.setPartImage(50, bench::fullEventLog());
        panel.setLineSpeed(bench::LineBaud);
        choice.name = panel.slavePath();
        choice.timeoutMs = timeoutMs;
        link.connectPort();
        link.setReplyWait([this] { paintInReplyWait.paintHeld(); });
    }

    QTemporaryDir folder;
    test::RecordingHost host;
    TDM dm;
    test::SimulatedPanel panel;
    test::ChosenPort choice;
    LinkState state;
    SilentMainWindowDialogs mainDialogs;
    TForm6 window;
    TSendingDlg sending;
    StatusFrameDisplay statusFrame{window.components().get<TPannello>(u"Pannello1"),
                                   *window.action(MainAction::Connect)};
    test::RecordingLinkDialogs dialogs; // the success box would wait for a click
    PanelLink link;
    BlockCodec codec;
    TransferEngine engine;
    PaintInReplyWait paintInReplyWait{[this] { return engine.Timer1().isActive(); }};
};

void EventLogReadWithWindow(benchmark::State& state)
{
    bench::measureEventLogRead(
        state, [](int timeoutMs) { return std::make_unique<WindowedLink>(timeoutMs); });
}

} // namespace

BENCHMARK(EventLogReadWithWindow)->Arg(50)->Arg(170)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setProgramIdentity();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
