// Takes the pictures of the main window's pages that the README shows: for each panel model a
// new installation is opened in the real main window, wired to the link as the program wires
// it, and each page is grabbed; the TEST page while the live status of a simulated panel runs.
// Run it under an X server for the real look (tools/page_pictures.sh does).
//
// Usage: page_pictures FOLDER [WIDTHxHEIGHT]   (the window's size; its own size by default)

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
#include "engine/transfer_scripts.h"
#include "main/main_window.h"
#include "main/main_window_dialogs.h"
#include "main/page_tab_widget.h"
#include "panel/panel_models.h"
#include "protocol/panel_link.h"
#include "registry/first_pages.h"
#include "registry/main_window_shaping.h"
#include "settings/program_identity.h"
#include "status/status_frame.h"
#include "status/status_frame_display.h"
#include "texts/lookup_lists.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

using namespace kvr;

namespace {

struct SilentMainWindowDialogs : MainWindowDialogs
{
    bool askWarningYesNo(const QString&) override { return false; }
    CsvExportDialogs csvExport() override { return {}; }
    void showError(const QString& text) override { std::fprintf(stderr, "error box: %s\n", qPrintable(text)); }
    void showWarning(const QString& text) override { std::fprintf(stderr, "warning box: %s\n", qPrintable(text)); }
    UnsavedCatalogueChoice askUnsavedCatalogue() override { return UnsavedCatalogueChoice::Stay; }
};

// A page, or a sub-page of it, and the picture's name.
struct Shot
{
    const char* name;
    int page;
    const char* subPages; // none for a page without sub-pages
    int subPage;
};

const Shot Shots[] = {
    {"users", 0, nullptr, 0},
    {"inputs-words", 1, "PageControl_Ingressi", 0},
    {"inputs-types", 1, "PageControl_Ingressi", 1},
    {"inputs-calls", 1, "PageControl_Ingressi", 2},
    {"inputs-partials", 1, "PageControl_Ingressi", 3},
    {"outputs-words", 2, "PageControl_Uscite", 0},
    {"outputs-functions", 2, "PageControl_Uscite", 1},
    {"outputs-phones", 2, "PageControl_Uscite", 2},
    {"outputs-linked-inputs", 2, "PageControl_Uscite", 1},
    {"programs", 6, nullptr, 0},
    {"inputs-adaptation", 1, "PageControl_Ingressi", 4},
    {"peripherals-expansions", 3, "PageControl_Periferiche", 0},
    {"peripherals-keypads", 3, "PageControl_Periferiche", 1},
    {"phone-book", 4, "PageControl2", 0},
    {"vocabulary", 17, nullptr, 0},
    {"wireless", 8, nullptr, 0},
    {"system-events", 9, nullptr, 0},
    {"ademco-contact-id", 10, "PageControl_FPT", 0},
    {"ademco-four-plus-two", 10, "PageControl_FPT", 1},
    {"events", 15, nullptr, 0},
    {"groups", 7, nullptr, 0},
    {"timers", 11, nullptr, 0},
    {"call-parameters", 4, "PageControl2", 1},
    {"ademco-call-parameters", 10, "PageControl_FPT", 0},
    {"pstn", 14, nullptr, 0},
    {"network", 16, nullptr, 0},
    {"parameters", 5, nullptr, 0},
    {"arming-block", 12, nullptr, 0},
};

// A panel with something to show: some inputs and outputs on, the GSM operator and credit, the
// levels, a tamper, and a few wireless devices.
QByteArray liveStatus()
{
    QByteArray status(test::SimulatedPanel::StatusSize, '\0');
    status[0] = char(0x05);  // inputs 1 and 3
    status[2] = char(0x01);  // input 17
    status[7] = char(0x80);  // input 64
    status[8] = char(0x03);  // outputs 1 and 2
    status[10] = char(0x01); // output 17
    const QByteArray name("TIM");
    status.replace(11, name.size(), name);
    const QByteArray credit("012,50");
    status.replace(44, credit.size(), credit);
    status.replace(50, 4, "1.20");
    status.replace(54, 4, "2.00");
    status[58] = char(0x31); // GSM level 1, battery 3
    status[59] = char(0x02); // line tamper
    for (int device = 0; device < 64; ++device)
        status[64 + device] = char(device < 3 ? 0xC1 : (device == 3 ? 0xFF : 0x00));
    return status;
}

class Pictures
{
public:
    Pictures(int modelIndex, const QString& folder, const QSize& size)
        : modelIndex_(modelIndex), folder_(folder), dm_(host_, scratch_.path()),
          window_(state_, MainWindowCommands{}, dialogs_), sending_(window_.windowTitle(), state_),
          link_(port_, nullptr),
          codec_(dm_, link_, state_, window_, statusFrame_, configurationPartLayouts(), window_),
          engine_(
              state_, codec_, link_, window_, linkDialogs_, sending_,
              [this] { return dm_.GetPanelType(); }, [this] { return link_.lastErrorText(); })
    {
        // As the program does: its pages are made before any installation is open, then a new
        // one is made and opened in them.
        dm_.DataModuleCreate();
        dm_.setTransferState(&state_);
        window_.setEventLogSource(dm_.dataSource(u"DataSource_Log"));
        window_.showPages(dm_);
        dm_.AddDataSet(modelIndex);
        const int typeId = PanelModelCodes().at(modelIndex);
        shapeMainWindow(window_, typeId);
        showFirstPages(window_);
        dm_.SetPanelLimits(typeId);
        window_.setWindowTitle(PanelModelNames().at(modelIndex));
        if (size.isValid())
            window_.resize(size);
        window_.show();

        panel_.setPassword(dm_.field(u"CDSet_Kelvaro_PswTeleGestione").asString().toLatin1());
        panel_.setPanelType(static_cast<std::uint8_t>(typeId));
        panel_.setStatus(liveStatus());
        port_.name = panel_.slavePath();
        link_.connectPort();
    }

    void takePages()
    {
        for (const Shot& shot : Shots) {
            if (qstrcmp(shot.name, "outputs-linked-inputs") == 0)
                linkInputsToTheFirstOutput();
            if (qstrcmp(shot.name, "events") == 0)
                readEventLog();
            if (qstrcmp(shot.name, "timers") == 0)
                excludeSomeTimers();
            window_.pageControl()->setCurrentIndex(shot.page);
            if (shot.subPages != nullptr)
                window_.components().get<QTabWidget>(QString::fromLatin1(shot.subPages))
                    .setCurrentIndex(shot.subPage);
            save(QString::fromLatin1(shot.name));
        }
    }

    void takeLiveStatus()
    {
        window_.pageControl()->setCurrentIndex(TForm6::TestPage);
        QAction& connect = *window_.action(MainAction::Connect);
        connect.setChecked(true); // as the user switches the live status on
        engine_.StartTransfer(SectionMonitor, 0);
        settle(1500);
        save(QStringLiteral("test-live-status"));
        connect.setChecked(false);
        engine_.StartTransfer(SectionStop, 0);
        settle(500);
    }

private:
    // A few days of events of every kind, some not read yet, read from the panel.
    void readEventLog()
    {
        const int events[][5] = {
            // id, argument, day, hour, category and the not-read flag
            {1, 0, 1, 8, 0x01},   {2, 0, 1, 18, 0x01},  {3, 2, 1, 21, 0x02},  {9, 1, 2, 7, 0x04},
            {13, 0, 2, 9, 0x03},  {36, 1, 2, 12, 0x01}, {35, 4, 2, 15, 0x84}, {15, 1, 3, 6, 0x83},
            {48, 1, 3, 10, 0x82}, {1, 1, 3, 19, 0x81},
        };
        QByteArray log;
        for (const auto& event : events) {
            const char record[] = {char(event[0]), char(event[1]), char(event[3]), char(15),
                                   char(event[2]), char(12),       char(26),       char(30),
                                   char(event[4])};
            log.append(record, sizeof record);
        }
        panel_.setBlockSize(50, 63);
        panel_.setPartImage(50, log + QByteArray(1001 * 9 - log.size(), '\0'));
        engine_.StartTransfer(SectionEventLog, 0);
        while (engine_.Timer1().isActive())
            settle(50);
    }

    // The first output driven by inputs, with two of them linked and two more picked.
    void linkInputsToTheFirstOutput()
    {
        const LookupLists& lists = lookupLists();
        Table& outputs = dm_.CDSet_Uscite;
        outputs.first();
        outputs.edit();
        outputs.fieldByName(u"_FunzioneUscita")
            .setAsString(lists.OutputFunctionTexts1.at(lists.OutputFunctionCodes1.indexOf(u"I")));
        outputs.post();
        Table& links = dm_.CDSet_InLink;
        for (const int input : {2, 5}) {
            links.append();
            links.fieldByName(u"_ID").setAsInteger(input);
            const Table& inputs = dm_.CDSet_Ingressi;
            links.fieldByName(u"_Nome").setValue(
                inputs.valueAt(input - 1, inputs.def().fieldIndex(u"_Nome")));
            links.post();
        }
        QTableView& picked = window_.components().get<QTableView>(u"DBGrid19");
        for (const int row : {1, 3})
            picked.selectionModel()->select(picked.model()->index(row - 1, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The first day's timers 1 and 3 held back by the first periods.
    void excludeSomeTimers()
    {
        Table& timers = dm_.CDSet_Time_Timers;
        for (const auto& [timer, period] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{3, 2}}) {
            timers.setRecNo(timer);
            timers.edit();
            timers.fieldByName(QStringLiteral("_DataEscusione%1").arg(period)).setAsBoolean(true);
            timers.post();
        }
        timers.first();
    }

    static void settle(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    void save(const QString& name)
    {
        settle(300);
        const QString model = PanelModelNames().at(modelIndex_).section(u' ', 1, 1).toLower();
        const QString file = QDir(folder_).filePath(model + u'-' + name + QStringLiteral(".png"));
        if (!window_.grab().save(file))
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    }

    int modelIndex_;
    QString folder_;
    QTemporaryDir scratch_;
    test::RecordingHost host_;
    TDM dm_;
    test::SimulatedPanel panel_;
    test::ChosenPort port_;
    LinkState state_;
    SilentMainWindowDialogs dialogs_;
    TForm6 window_;
    TSendingDlg sending_;
    StatusFrameDisplay statusFrame_{window_.components().get<TPannello>(u"Pannello1"),
                                    *window_.action(MainAction::Connect)};
    test::RecordingLinkDialogs linkDialogs_;
    PanelLink link_;
    BlockCodec codec_;
    TransferEngine engine_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setProgramIdentity();
    const QStringList size = argc == 3 ? QString::fromLocal8Bit(argv[2]).split(u'x') : QStringList();
    if (argc < 2 || argc > 3 || (argc == 3 && size.size() != 2)) {
        std::fprintf(stderr, "usage: page_pictures FOLDER [WIDTHxHEIGHT]\n");
        return 2;
    }
    const QSize windowSize = size.isEmpty() ? QSize() : QSize(size[0].toInt(), size[1].toInt());
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (int model = 1; model < PanelModelNames().size(); ++model) {
        Pictures pictures(model, folder, windowSize);
        pictures.takePages();
        pictures.takeLiveStatus();
    }
    return 0;
}
