/*
 * Drives the main window TForm6 through gtest and Qt widgets. A fixture builds the window lazily
 * from a LinkState, answering dialogs and command callbacks that each append a text line to done,
 * so tests compare that ordered log with expected strings. Tests find widgets and actions by
 * object name, trigger them or click and type through QTest, and check pages, captions, enabled
 * states, images, clocks and the window bounds kept in QSettings. Settings must be written before
 * the first window() call, because the window reads its bounds when it is built. Two tests cover
 * LinkIconAnimation and boundsOnScreens on their own.
 */
#include "fake_startup_prompts.h"
#include "recording_main_window_dialogs.h"

#include "engine/link_state.h"
#include "kit/window_bounds.h"
#include "main/link_icon_animation.h"
#include "main/main_window.h"
#include "main/main_window_images.h"
#include "main/page_tab_widget.h"
#include "settings/damaged_settings.h"
#include "startup/login_password.h"
#include "startup/login_window.h"
#include "texts/main_window_texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>

#include "datamodule/data_module.h"
#include "shown_columns.h"
#include "support/new_installation_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <memory>

namespace kvr {
namespace {

// Dialogs that log every yes/no warning text in asked and return answer, so a test both sees what
// was asked and decides the reply; answer starts false, which declines.
struct AnsweringDialogs : test::RecordingMainWindowDialogs
{
    bool answer = false;
    QStringList asked;

    bool askWarningYesNo(const QString& text) override
    {
        // The text is logged before answering, so a declined question still shows up in asked.
        asked << text;
        return answer;
    }
};

// Each test gets its own window; a test that needs a fresh window partway through resets window_
// first.
class MainWindowTest : public ::testing::Test
{
protected:
    // Runs InitLanguage once for the suite, before any test builds a window.
    static void SetUpTestSuite() { InitLanguage(); }

    void SetUp() override
    {
        // Each test starts with empty settings, so stored bounds, a login hash or other keys from
        // an earlier test cannot change how the window starts.
        QSettings().clear();
        // Clears the damaged flag as well, so the close in other tests writes the settings
        // normally.
        setSettingsFileDamaged(false);
    }

    MainWindowCommands recordingCommands()
    {
        // record builds a command that appends its fixed text to done; what is captured by value,
        // so each returned closure keeps its own label.
        const auto record = [this](const QString& what) { return [this, what] { done << what; }; };
        MainWindowCommands commands;
        // Transfers log both arguments. For example, startTransfer(4, 1) logs "start 4 1", and
        // tests read the section and direction from that line.
        commands.startTransfer = [this](int section, int direction) {
            done << QStringLiteral("start %1 %2").arg(section).arg(direction);
        };
        commands.stopTransferTimer = record(QStringLiteral("stop timer"));
        commands.showPortDialog = record(QStringLiteral("port dialog"));
        commands.showRegistry = record(QStringLiteral("registry"));
        commands.showTraceWindow = record(QStringLiteral("trace"));
        commands.saveCatalogue = record(QStringLiteral("save"));
        // Logs the attempt, then takes the next queued result from saves. While saves is empty
        // every close succeeds, and that is the case in tests that never fill saves.
        commands.closeCatalogue = [this] {
            done << QStringLiteral("close catalogue");
            if (saves.empty())
                return true;
            const bool saved = saves.front();
            saves.pop_front();
            return saved;
        };
        commands.quit = [this](int code) { done << QStringLiteral("quit %1").arg(code); };
        return commands;
    }

    // Builds the window on first use, so a test can write QSettings or queue saves before the
    // window reads them. Later calls return the same window until window_ is reset.
    TForm6& window()
    {
        if (!window_)
            window_ = std::make_unique<TForm6>(link, recordingCommands(), dialogs);
        return *window_;
    }

    // Dereferences with no check, so number must name an action the window has.
    QAction& action(int number) { return *window().action(number); }

    // Finds a descendant of the window by type and object name. A missing one throws with the
    // name, and gtest reports that as a failure of the test that asked.
    template <typename T> T& child(const char* name)
    {
        T* found = window().findChild<T*>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(name);
        return *found;
    }

    // Picks a page as the user does, with the mouse on its tab.
    void pickPage(int index)
    {
        // The window must be shown so the tab bar has a real layout and the click lands on the tab
        // at index.
        window().show();
        PageTabWidget& pages = *window().pageControl();
        QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabArea(index).center());
        ASSERT_EQ(window().pageControl()->currentIndex(), index);
    }

    // Checks the four transfer actions 5, 6, 8 and 18 together. This helper and the next are not
    // negations of each other, so a mix of enabled and disabled fails both.
    bool transferActionsEnabled()
    {
        return action(5).isEnabled() && action(6).isEnabled() && action(8).isEnabled() &&
               action(18).isEnabled();
    }
    bool transferActionsDisabled()
    {
        return !action(5).isEnabled() && !action(6).isEnabled() && !action(8).isEnabled() &&
               !action(18).isEnabled();
    }

    // The link state icon is the pixmap of label Image1.
    QImage linkImage() { return child<QLabel>("Image1").pixmap().toImage(); }

    // Held by the fixture and passed to the window. Tests change TransferActive and PanelConnected
    // after the window exists, and the window acts on the new values.
    LinkState link;
    AnsweringDialogs dialogs;
    // Ordered log of every command the window ran, one line per call.
    QStringList done;
    std::deque<bool> saves; // what each save at the close does; true once they run out
    std::unique_ptr<TForm6> window_;
};

// The main page control holds eighteen sheets whose order differs from their numbered names. Only
// the PSTN page is hidden, and the first page is current at start.
TEST_F(MainWindowTest, PagesInOrderWithTheirRunTimeCaptions)
{
    const QStringList sheets{"TabSheet4",  "TabSheet1",  "TabSheet2",  "TabSheet5",  "TabSheet3",
                             "TabSheet6",  "TabSheet7",  "TabSheet9",  "TabSheet10", "TabSheet11",
                             "TabSheet12", "TabSheet13", "TabSheet14", "TabSheet8",  "TabSheet22",
                             "TabSheet31", "TabSheet27", "TabSheet28"};
    const QStringList captions{"UTENTI",
                               "INGRESSI",
                               "USCITE",
                               "PERIFERICHE",
                               "TELEFONI",
                               "PARAMETRI VARI",
                               "PROGRAMMI",
                               "GRUPPI",
                               "WIRELESS",
                               "EVENTI DI SISTEMA",
                               "ADEMCO",
                               "TIMERS",
                               "BLOCCO INSERIMENTO",
                               "TEST",
                               "PSTN",
                               "EVENTI",
                               "NETWORK SETUP",
                               "EDITA VOCABOLI"};
    PageTabWidget* pages = window().pageControl();
    ASSERT_EQ(pages->count(), 18);
    for (int index = 0; index < pages->count(); ++index) {
        EXPECT_EQ(pages->widget(index)->objectName(), sheets.at(index)) << index;
        EXPECT_EQ(pages->tabText(index), captions.at(index)) << index;
        // Every tab except PstnPage must be visible.
        EXPECT_EQ(pages->isTabVisible(index), index != TForm6::PstnPage) << index;
    }
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_TRUE(window().windowTitle().startsWith(QStringLiteral("KVR for (Q9Z SERIES) ")));
    EXPECT_EQ(window().objectName(), QStringLiteral("Form6"));
}

TEST_F(MainWindowTest, SubPagesHoldTheirSheetsAndCaptions)
{
    struct Case
    {
        const char* control;
        int page;
        QStringList sheets;
        QStringList captions;
    };
    // Each case names a nested tab widget, the index of the main page that must contain it, and
    // its sheets and captions in tab order.
    const Case cases[] = {
        {"PageControl_Ingressi",
         1,
         {"TabSheet15", "TabSheet16", "TabSheet17", "TabSheet18", "TabSheet32"},
         {"Messaggi", "Funzioni/Tipo", "Telefoni", "Ingressi ON/OFF", "ADATTAMENTO"}},
        {"PageControl_Uscite",
         2,
         {"TabSheet19", "TabSheet20", "TabSheet21"},
         {"Messaggi", "Funzioni/Condizione di funzionamento", "Assegna Telefoni"}},
        {"PageControl_Periferiche",
         3,
         {"TabSheet23", "TabSheet26"},
         {"Espansioni", "Tastiere/Prese"}},
        {"PageControl2", 4, {"TabSheet29", "TabSheet30"}, {"RUBRICA", "PARAMETRI DI CHIAMATA"}},
        {"PageControl_FPT", 10, {"TabSheet24", "TabSheet25"}, {"CONTACT ID", "CODICI (4+2)"}},
    };
    for (const Case& c : cases) {
        auto& pages = child<QTabWidget>(c.control);
        EXPECT_TRUE(window().page(c.page)->isAncestorOf(&pages)) << c.control;
        ASSERT_EQ(pages.count(), c.sheets.size()) << c.control;
        EXPECT_EQ(pages.currentIndex(), 0) << c.control;
        for (int index = 0; index < pages.count(); ++index) {
            EXPECT_EQ(pages.widget(index)->objectName(), c.sheets.at(index)) << c.control;
            EXPECT_EQ(pages.tabText(index), c.captions.at(index)) << c.control;
        }
    }
    // The second FPT tab exists but is hidden, while the first shows.
    EXPECT_FALSE(child<QTabWidget>("PageControl_FPT").isTabVisible(1));
    EXPECT_TRUE(child<QTabWidget>("PageControl_FPT").isTabVisible(0));
}

TEST_F(MainWindowTest, ActionsAtStart)
{
    struct Case
    {
        int number;
        QString caption;
        QString hint;
        QString shortcut;
        bool checkable;
        bool enabled; // Qt reports a hidden action as disabled
        bool visible;
    };
    // Actions 14, 15, 17 and 19 start hidden, so they read as disabled. Action 4 starts visible
    // but disabled because page 0 is not the TEST page.
    const Case cases[] = {
        {1, "ANAGRAFICA", "ANAGRAFICA", "", false, true, true},
        {4, "CONNETTI", "CONNETTI", "", true, false, true},
        {5, "Ricevi tutto", "Ricevi tutto", "Ctrl+Alt+S", false, true, true},
        {6, "Invia tutto", "Invia tutto", "Ctrl+Alt+A", false, true, true},
        {7, "Exit", "EXIT", "", false, true, true},
        {8, "Invia tabs", "Invia tabs", "Ctrl+Alt+Q", false, true, true},
        {9, "Attiva", "", "", false, true, true},
        {11, "FILTRA PER...", "", "", false, true, true},
        {12, "CANCELLA FILTRO", "", "", false, true, true},
        {13, "Aggiorna Eventi", "", "", false, true, true},
        {14, "&Print..", "", "", false, false, false},
        {15, "P&rint Setup...", "", "", false, false, false},
        {16, "Attiva/Selezione", "", "", true, true, true},
        {17, "", "", "", false, false, false},
        {18, "Ricevi Tabs", "Ricevi Tabs", "Ctrl+Alt+W", false, true, true},
        {19, "Mostra Eventi", "", "", true, false, false},
        {20, "Save", "Save", "", false, true, true},
        {21, "Web", "", "", false, true, true},
        {22, "Salva eventi in csv file", "", "", false, true, true},
    };
    for (const Case& c : cases) {
        QAction& a = action(c.number);
        EXPECT_EQ(a.objectName(), QStringLiteral("Action%1").arg(c.number));
        EXPECT_EQ(a.text(), c.caption) << c.number;
        // The hint is read from the window, not the action, and is empty for actions that have no
        // toolbar hint.
        EXPECT_EQ(window().toolBarHint(c.number), c.hint) << c.number;
        EXPECT_EQ(a.shortcut(), QKeySequence(c.shortcut)) << c.number;
        EXPECT_EQ(a.isCheckable(), c.checkable) << c.number;
        EXPECT_EQ(a.isEnabled(), c.enabled) << c.number;
        EXPECT_EQ(a.isVisible(), c.visible) << c.number;
    }
    // Actions 2 and 3 exist but carry no caption.
    EXPECT_TRUE(action(2).text().isEmpty());
    EXPECT_TRUE(action(3).text().isEmpty());
}

TEST_F(MainWindowTest, HintsShowOnlyWhileTheWindowIsEnabled)
{
    // While the window is disabled the hint of action 5 is empty; it returns once the window is
    // enabled again.
    window().setWindowEnabled(false);
    EXPECT_TRUE(window().toolBarHint(5).isEmpty());
    window().setWindowEnabled(true);
    EXPECT_EQ(window().toolBarHint(5), QStringLiteral("Ricevi tutto"));
}

TEST_F(MainWindowTest, MenusAndTheirItems)
{
    struct Case
    {
        const char* item;
        QString caption;
        bool visible;
    };
    // Menu items are separate QActions with their own names and captions, some with mnemonics the
    // toolbar actions lack.
    const Case cases[] = {
        {"Anagrafica1", "ANAGRAFICA", true},
        {"Action222", "Salva eventi in csv file", true},
        {"Print1", "&Print..", false},
        {"PrintSetup1", "P&rint Setup...", false},
        {"Exit1", "Exit", true},
        {"SetUpCOM1", "SetUp COM", true},
        {"GetAll", "&Ricevi tutto", true},
        {"SendAll", "&Invia tutto", true},
        {"GetTabs", "&Ricevi tabs", true},
        {"SendTabs", "&Invia tabs", true},
        {"OnExp1", "Attiva", true},
        {"OffExp1", "Disattiva", true},
        {"Action223", "Salva eventi in csv file", true},
        {"Aggiorna1", "Aggiorna Eventi", true},
    };
    for (const Case& c : cases) {
        auto& item = child<QAction>(c.item);
        EXPECT_EQ(item.text(), c.caption) << c.item;
        EXPECT_EQ(item.isVisible(), c.visible) << c.item;
    }
    EXPECT_EQ(child<QMenu>("File1").title(), QStringLiteral("&File"));
    EXPECT_EQ(child<QMenu>("Program1").title(), QStringLiteral("Program"));
    // The Edit and Debug menus exist but their entries in the menu bar are hidden.
    EXPECT_FALSE(child<QMenu>("Edit1").menuAction()->isVisible());
    EXPECT_FALSE(child<QMenu>("DebugMenu1").menuAction()->isVisible());
    EXPECT_FALSE(child<QAction>("Aggiungi2").isEnabled());
}

TEST_F(MainWindowTest, MenuItemsRunTheirActionsAndFollowThem)
{
    // Each menu item runs its action's command: SendAll logs a transfer start, Anagrafica1 opens
    // the registry and SetUpCOM1 the port dialog, in that order.
    child<QAction>("SendAll").trigger();
    child<QAction>("Anagrafica1").trigger();
    child<QAction>("SetUpCOM1").trigger();
    EXPECT_EQ(done, (QStringList{"start 104 1", "registry", "port dialog"}));

    // A menu item follows the enabled state of its action but keeps its own caption.
    action(5).setEnabled(false);
    EXPECT_FALSE(child<QAction>("GetAll").isEnabled());
    EXPECT_EQ(child<QAction>("GetAll").text(), QStringLiteral("&Ricevi tutto"));
}

TEST_F(MainWindowTest, StatusPanelsAtStart)
{
    // Seven status panels; only the first and third have text at start.
    const QStringList texts{"Disconnect", "", "Ver.", "", "", "", ""};
    for (int panel = 0; panel < TForm6::StatusPanelCount; ++panel)
        EXPECT_EQ(window().statusBarPanelText(panel), texts.at(panel)) << panel;
    // At start the panel type image is PanelUnknown and the link icon shows the first animation
    // frame.
    EXPECT_EQ(child<QLabel>("Image2").pixmap().toImage(),
              mainWindowImages().ImageList2.at(MainImage::PanelUnknown).toImage());
    EXPECT_EQ(linkImage(), mainWindowImages().ImageList4.at(0).toImage());

    // A panel's text can be set by its index and read back.
    window().setStatusText(TForm6::CataloguePathPanel, QStringLiteral("/x/Q9ZKelvaro.cds"));
    EXPECT_EQ(window().statusBarPanelText(TForm6::CataloguePathPanel),
              QStringLiteral("/x/Q9ZKelvaro.cds"));
}

TEST_F(MainWindowTest, PickingAPageEnablesTheActionsOfThatPage)
{
    struct Case
    {
        int page;
        bool connect;
        bool transfers;
    };
    // TEST is visited twice so a return to it after other pages is checked. Only TEST enables
    // CONNETTI, and the events page enables neither CONNETTI nor the transfers.
    const Case cases[] = {{TForm6::TestPage, true, false},
                          {TForm6::EventsPage, false, false},
                          {2, false, true},
                          {TForm6::TestPage, true, false},
                          {0, false, true}};
    for (const Case& c : cases) {
        pickPage(c.page);
        EXPECT_EQ(action(4).isEnabled(), c.connect) << c.page;
        EXPECT_TRUE(c.transfers ? transferActionsEnabled() : transferActionsDisabled()) << c.page;
    }
    // No transfer ran, so changing pages alone logs nothing.
    EXPECT_TRUE(done.isEmpty());
}

TEST_F(MainWindowTest, OnlyTheTabOfThePageShownIsHighlighted)
{
    for (QTabWidget* pages : window().findChildren<QTabWidget*>()) {
        // Every tab widget in the window, main and nested, is moved to its last tab, and that tab
        // alone must be drawn in the highlight colour.
        pages->setCurrentIndex(pages->count() - 1);
        const QColor highlight = pages->tabBar()->palette().color(QPalette::Highlight);
        for (int tab = 0; tab < pages->count(); ++tab)
            EXPECT_EQ(pages->tabBar()->tabTextColor(tab) == highlight, tab == pages->count() - 1)
                << pages->objectName().toStdString() << " tab " << tab;
    }
}

TEST_F(MainWindowTest, APageMadeCurrentByCodeOffersTheCommandsOfThatPage)
{
    PageTabWidget& pages = *window().pageControl();
    // Unlike the mouse click in pickPage, this sets the page from code, and the enabled actions
    // must still follow it.
    pages.setCurrentIndex(TForm6::TestPage);
    EXPECT_TRUE(action(4).isEnabled());
    EXPECT_TRUE(transferActionsDisabled());

    pages.setCurrentIndex(0);
    EXPECT_FALSE(action(4).isEnabled());
    EXPECT_TRUE(transferActionsEnabled());

    pages.setCurrentIndex(TForm6::EventsPage);
    EXPECT_FALSE(action(4).isEnabled());
    EXPECT_TRUE(transferActionsDisabled());
    EXPECT_TRUE(done.isEmpty()) << "only a page the user picks starts or stops anything";
}

TEST_F(MainWindowTest, LeavingTheTestPageWhileTheMonitorRunsStopsIt)
{
    pickPage(TForm6::TestPage);
    // Triggering the enabled CONNETTI checks it and logs "start 100 0".
    action(4).trigger();
    EXPECT_TRUE(action(4).isChecked());
    EXPECT_EQ(done, QStringList{"start 100 0"});
    // Marks a transfer as running; the window checks this when the TEST page is left.
    link.TransferActive = true;

    // The events page keeps CONNETTI checked and logs nothing more.
    pickPage(TForm6::EventsPage); // not a configuration page: the monitor goes on
    EXPECT_TRUE(action(4).isChecked());
    // Leaving TEST for page 3 stops the timer, logs "start 101 0" and unchecks CONNETTI.
    pickPage(3);
    EXPECT_FALSE(action(4).isChecked());
    EXPECT_EQ(done, (QStringList{"start 100 0", "stop timer", "start 101 0"}));
}

// The page keys work wherever the focus is in the window, as a tab the user picks.
TEST_F(MainWindowTest, ThePageKeysTurnThePagesFromAGrid)
{
    // Keys reach the focus widget only once the window is active, so the test waits for activation
    // before focusing the grid.
    window().show();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    auto* grid = window().page(0)->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    // Starting from page 0: Ctrl+PageDown goes to 1, Ctrl+Tab to 2, Ctrl+Shift+Tab (delivered by
    // Qt as Backtab) back to 1, and Ctrl+PageUp to 0.
    const struct
    {
        QKeyCombination keys;
        int page;
    } cases[] = {{Qt::CTRL | Qt::Key_PageDown, 1},
                 {Qt::CTRL | Qt::Key_Tab, 2},
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 1},
                 {Qt::CTRL | Qt::Key_PageUp, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.keys).toString().toStdString());
        // Each key goes to whichever widget holds the focus, which starts as the grid.
        QTest::keyClick(QApplication::focusWidget(), c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_EQ(window().pageControl()->currentIndex(), c.page);
    }

    pickPage(TForm6::TestPage);
    action(4).trigger();
    link.TransferActive = true;
    // With the monitor running, Ctrl+PageUp from TEST lands on the page before it and must stop
    // the monitor, just as a mouse pick would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(window().pageControl()->currentIndex(), TForm6::TestPage - 1);
    EXPECT_FALSE(action(4).isChecked()) << "leaving the TEST page by its keys stops the monitor";
}

TEST_F(MainWindowTest, LeavingTheTestPageWithoutATransferStartsNothing)
{
    pickPage(TForm6::TestPage);
    // Without TransferActive, leaving TEST neither stops nor starts anything.
    pickPage(1);
    EXPECT_TRUE(done.isEmpty());
}

TEST_F(MainWindowTest, ReceiveAllAsksBeforeOverwriting)
{
    // On the events page Ricevi tutto is disabled, so its trigger asks nothing.
    window().pageControl()->setCurrentIndex(TForm6::EventsPage);
    action(5).trigger();
    EXPECT_TRUE(dialogs.asked.isEmpty());

    window().pageControl()->setCurrentIndex(2);
    // On a configuration page it first asks about overwriting. The default answer false stops
    // there, so nothing is logged.
    action(5).trigger();
    EXPECT_EQ(dialogs.asked,
              QStringList{QStringLiteral("Vuoi Sovrascrivere la configurazione esistente ?")});
    EXPECT_TRUE(done.isEmpty());

    dialogs.answer = true;
    // Once the user agrees, the receive runs and logs "start 103 0".
    action(5).trigger();
    EXPECT_EQ(done, QStringList{"start 103 0"});
}

TEST_F(MainWindowTest, PageTransfersTakeTheActivePageAsTheirSection)
{
    // On page 4, Invia tabs logs "start 4 1" and Ricevi Tabs logs "start 4 0", taking the page
    // index as the section; Aggiorna Eventi logs "start 102 0".
    window().pageControl()->setCurrentIndex(4);
    action(8).trigger();
    action(18).trigger();
    action(13).trigger();
    // On the events page the transfer actions are disabled, so these three triggers log nothing.
    window().pageControl()->setCurrentIndex(TForm6::EventsPage);
    action(8).trigger();
    action(18).trigger();
    action(6).trigger();
    EXPECT_EQ(done, (QStringList{"start 4 1", "start 4 0", "start 102 0"}));
}

TEST_F(MainWindowTest, ConnectUncheckedStopsTheLink)
{
    // CONNETTI is enabled by hand because the window starts on page 0, where it is disabled.
    // Checking it logs "start 100 0"; unchecking logs "stop timer" then "start 101 0".
    action(4).setEnabled(true);
    action(4).trigger();
    action(4).trigger();
    EXPECT_EQ(done, (QStringList{"start 100 0", "stop timer", "start 101 0"}));
}

TEST_F(MainWindowTest, SaveRegistryAndTraceCommands)
{
    // Save runs saveCatalogue and ANAGRAFICA opens the registry.
    action(20).trigger();
    action(1).trigger();
    child<QAction>("Debug1").trigger(); // checked: the trace window shows
    child<QAction>("Debug1").trigger(); // unchecked: nothing
    EXPECT_EQ(done, (QStringList{"save", "registry", "trace"}));
}

TEST_F(MainWindowTest, SelectionActionNamesWhatItWillDo)
{
    // The caption names the next effect: once checked it reads Disattiva, and once unchecked it
    // reads Attiva again.
    action(16).trigger();
    EXPECT_EQ(action(16).text(), QStringLiteral("Disattiva/Selezione"));
    action(16).trigger();
    EXPECT_EQ(action(16).text(), QStringLiteral("Attiva/Selezione"));
}

TEST_F(MainWindowTest, ShowLogsHidesTheGridAndItsCommands)
{
    auto& grid = child<QTableView>("DBGrid1");
    window().show();
    action(19).trigger(); // unchecked: the grid shows
    EXPECT_FALSE(grid.isHidden());
    action(19).trigger();
    EXPECT_TRUE(grid.isHidden());
    // Hiding the grid disables its four commands, and showing it again enables them.
    for (const int number : {13, 11, 12, 16})
        EXPECT_FALSE(action(number).isEnabled()) << number;
    action(19).trigger();
    for (const int number : {13, 11, 12, 16})
        EXPECT_TRUE(action(number).isEnabled()) << number;
}

TEST_F(MainWindowTest, FilterMenuIsDisabledWithoutEvents)
{
    // The popup refreshes its filter submenu when it is about to show. Without an event log source
    // set, the filter stays disabled.
    auto& popup = child<QMenu>("PopupMenu1");
    emit popup.aboutToShow();
    EXPECT_FALSE(child<QMenu>("FILTRI1").menuAction()->isEnabled());
}

using MainWindowEventLog = test::NewInstallationTest;

// The event log shows its seven columns under their titles, and the filter menu reads the
// column the user sees.
TEST_F(MainWindowEventLog, ShowsItsColumnsAndFiltersByTheColumnShown)
{
    // Sets up the data module and posts one log row so the grid has a cell to select.
    dm.SetPanelLimits(10);
    dm.AddDataSet(1);
    dm.CDSet_Log.append();
    dm.CDSet_Log.fieldByName(u"_ID").setValue(0);
    dm.CDSet_Log.fieldByName(u"_IDEvento1").setValue(QStringLiteral("Allarme"));
    dm.CDSet_Log.fieldByName(u"_DataOra1").setValue(QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    dm.CDSet_Log.post();

    LinkState link;
    AnsweringDialogs dialogs;
    // Commands are left empty because nothing in this test runs one.
    TForm6 window(link, MainWindowCommands{}, dialogs);
    window.setEventLogSource(dm.dataSource(u"DataSource_Log"));
    auto& grid = *window.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    const QMap<int, QString> titles = mainWindowTexts().columnTitles.value("DBGrid1");
    // The shown titles must match the grid's column titles in key order, since QMap values come
    // out sorted by key.
    EXPECT_EQ(test::shownTitles(grid), QStringList(titles.values()));

    auto& popup = *window.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    auto& filters = *window.findChild<QMenu*>(QStringLiteral("FILTRI1"));
    // sections maps a shown position to its model column, so positions 1 and 3 select the column
    // the user sees there, whatever the model order.
    const QList<int> sections = test::shownSections(grid);
    for (const int column : {1, 3}) {
        grid.setCurrentIndex(grid.model()->index(0, sections.at(column)));
        emit popup.aboutToShow();
        // Filtering is offered only from the third shown column on: at position 1 it is disabled,
        // at position 3 enabled.
        EXPECT_EQ(filters.menuAction()->isEnabled(), column >= 2) << column;
    }
}

TEST_F(MainWindowTest, LinkIconAnimatesWhileConnectedAndResumes)
{
    const QList<QPixmap>& frames = mainWindowImages().ImageList4;
    // At least two frames are needed so that resuming after a disconnect can be told apart from
    // restarting.
    ASSERT_GE(frames.size(), 2);
    link.PanelConnected = true;
    // Ticks run one past the last frame so the wrap is checked; with three frames the ticks show
    // 0, 1, 2 and 0.
    for (int tick = 0; tick <= frames.size(); ++tick) {
        window().Timer1Timer();
        EXPECT_EQ(linkImage(), frames.at(tick % frames.size()).toImage()) << tick;
    }
    // While disconnected the icon shows frame 0. On reconnecting the animation resumes at frame 1
    // rather than repeating 0.
    link.PanelConnected = false;
    window().Timer1Timer();
    EXPECT_EQ(linkImage(), frames.at(0).toImage());
    link.PanelConnected = true;
    window().Timer1Timer();
    EXPECT_EQ(linkImage(), frames.at(1).toImage());
}

TEST(LinkIconAnimation, WrapsWithinTheFramesThatExist)
{
    // nextFrame(count) returns the next frame index, wrapped to count.
    LinkIconAnimation animation;
    QList<int> shown;
    for (int tick = 0; tick < 7; ++tick)
        shown << animation.nextFrame(3);
    EXPECT_EQ(shown, (QList<int>{0, 1, 2, 0, 1, 2, 0}));
    shown.clear();
    // After seven calls the next frame of three is 1. The following two calls ask for only two
    // frames and give 0 and 1, so the index wraps at the new count instead of running past it.
    animation.nextFrame(3);
    shown << animation.nextFrame(2) << animation.nextFrame(2); // fewer frames than before
    EXPECT_EQ(shown, (QList<int>{0, 1}));
}

TEST_F(MainWindowTest, ClockFollowsTheTimeWhileCurrentTimeIsChecked)
{
    auto& date = child<QDateEdit>("Data");
    auto& time = child<QTimeEdit>("ora");
    auto& label = child<QLabel>("Label2");
    EXPECT_EQ(child<QCheckBox>("CheckBox1").text(), QStringLiteral("Ora Corrente"));
    EXPECT_TRUE(child<QCheckBox>("CheckBox1").isChecked());

    // With Ora Corrente checked, a Timer2 tick overwrites a picked date with today's date and
    // fills Label2.
    date.setDate(QDate(2001, 2, 3));
    window().Timer2Timer();
    EXPECT_EQ(date.date(), QDate::currentDate());
    EXPECT_FALSE(label.text().isEmpty());

    // Unchecked, the tick leaves both pickers as set but still fills the label.
    child<QCheckBox>("CheckBox1").setChecked(false);
    date.setDate(QDate(2001, 2, 3));
    time.setTime(QTime(1, 2));
    label.clear();
    window().Timer2Timer();
    EXPECT_EQ(date.date(), QDate(2001, 2, 3));
    EXPECT_EQ(time.time(), QTime(1, 2));
    EXPECT_FALSE(label.text().isEmpty());
}

TEST_F(MainWindowTest, ThePanelClockIsTheComputersWhileCurrentTimeIsCheckedElseThePickers)
{
    auto& date = child<QDateEdit>("Data");
    auto& time = child<QTimeEdit>("ora");
    date.setDate(QDate(2001, 2, 3));
    time.setTime(QTime(1, 2, 3));

    // The pickers follow the computer only once a second; what is sent is the time of sending.
    const QDateTime before = QDateTime::currentDateTime();
    // The checked clock is read at the moment of the call, so it lies between two readings taken
    // around it.
    const QDateTime now = window().panelClock();
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentDateTime());

    child<QCheckBox>("CheckBox1").setChecked(false);
    // Unchecked, the clock is exactly the picked date and time, seconds included.
    EXPECT_EQ(window().panelClock(), QDateTime(QDate(2001, 2, 3), QTime(1, 2, 3)));
}

TEST_F(MainWindowTest, BoundsComeFromTheSettings)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QSettings settings;
    // Written before the first window() call, which is when the window reads them; the position is
    // relative to the available area of the primary screen.
    settings.setValue("Top", screen.top() + 10);
    settings.setValue("Left", screen.left() + 20);
    settings.setValue("Height", 300);
    settings.setValue("Width", 400);
    EXPECT_EQ(window().pos(), screen.topLeft() + QPoint(20, 10));
    EXPECT_EQ(window().size(), QSize(400, 300));
}

TEST_F(MainWindowTest, BoundsOffEveryScreenAreMovedOntoOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QSettings settings;
    // A corner far off every screen is moved to the top left of the available area, and the size
    // is kept.
    settings.setValue("Top", -9000);
    settings.setValue("Left", -9000);
    settings.setValue("Height", 300);
    settings.setValue("Width", 400);
    EXPECT_EQ(window().pos(), screen.topLeft());
    EXPECT_EQ(window().size(), QSize(400, 300));
}

TEST_F(MainWindowTest, HugeBoundsInTheSettingsAreClampedToTheScreenAndSavedSo)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Three oversized forms: a large int, INT_MAX, and a numeric string beyond the int range. Each
    // must clamp the window to the available screen.
    const QVariant huge[] = {100000, INT_MAX, QStringLiteral("99999999999")};
    for (const QVariant& value : huge) {
        SCOPED_TRACE(value.toString().toStdString());
        // Drops the previous window so the next one reads the new settings.
        window_.reset();
        QSettings settings;
        for (const char* key : {"Top", "Left", "Height", "Width"})
            settings.setValue(key, value);
        EXPECT_EQ(window().geometry(), screen);
        // Exit writes the bounds back, and the stored size must be the clamped one, not the huge
        // value.
        action(7).trigger();
        EXPECT_EQ(settings.value("Width").toInt(), screen.width());
        EXPECT_EQ(settings.value("Height").toInt(), screen.height());
    }
}

TEST(WindowBounds, AreClampedToTheScreenTheyAreOn)
{
    // Two side-by-side 1000x800 screens, the second starting at x 1000; StoredBounds are left,
    // top, width, height.
    const QList<QRect> screens{QRect(0, 0, 1000, 800), QRect(1000, 0, 1000, 800)};
    struct Case
    {
        StoredBounds bounds;
        QRect expected;
    };
    // For example, {900, 10, 300, 200} has its corner on the first screen but ends at 1200, so it
    // shifts left to 700. {2100, 100} is on no screen and goes to the first, also at 700.
    // Oversized or overflowing bounds become the whole first screen, and a zero or negative size
    // becomes 1x1.
    const Case cases[] = {
        {{10, 10, 300, 200}, QRect(10, 10, 300, 200)},
        {{1500, 100, 300, 200}, QRect(1500, 100, 300, 200)}, // second screen
        {{-250, -150, 300, 200}, QRect(0, 0, 300, 200)},     // partly on
        {{900, 10, 300, 200}, QRect(700, 10, 300, 200)},     // corner on the first
        {{-200, 10, 1500, 200}, QRect(0, 10, 1000, 200)},    // corner on none, most on the first
        {{1500, -100, 300, 200}, QRect(1500, 0, 300, 200)},  // corner on none, most on the second
        {{2100, 100, 300, 200}, QRect(700, 100, 300, 200)},  // on none: the first
        {{-5000, -5000, 3000, 2000}, QRect(0, 0, 1000, 800)},
        {{10, 10, 100000, 100000}, QRect(0, 0, 1000, 800)},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, QRect(0, 0, 1000, 800)},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, QRect(0, 0, 1000, 800)},
        {{1200, 300, 0, -5}, QRect(1200, 300, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boundsOnScreens(c.bounds, screens), c.expected)
            << c.bounds.left << "," << c.bounds.top << " " << c.bounds.width << "x"
            << c.bounds.height;
}

TEST_F(MainWindowTest, ClosingKeepsTheBoundsSavesAndEndsWithoutAQuestion)
{
    window().show();
    // Moves and resizes a shown window before Exit. The catalogue is closed, then quit 0 follows,
    // with no question asked.
    window().move(window().screen()->availableGeometry().topLeft() + QPoint(30, 40));
    window().resize(760, 560);
    action(7).trigger();
    EXPECT_EQ(done, (QStringList{"close catalogue", "quit 0"}));
    EXPECT_TRUE(dialogs.asked.isEmpty());
    const QSettings settings;
    // The bounds written at the close are the window's position and the size set above.
    EXPECT_EQ(settings.value("Top").toInt(), window().y());
    EXPECT_EQ(settings.value("Left").toInt(), window().x());
    EXPECT_EQ(settings.value("Height").toInt(), 560);
    EXPECT_EQ(settings.value("Width").toInt(), 760);
}

// Qt would write back only the part of a damaged settings file it could read, dropping the rest.
TEST_F(MainWindowTest, ASettingsFileFoundDamagedAtTheLoginIsLeftAsItIsAtTheClose)
{
    // The path of the settings file is taken before anything writes to it.
    const QString path = QSettings().fileName();
    {
        // Closing this QSettings at the end of the scope flushes its values to the file before
        // bytes are appended.
        QSettings settings;
        settings.setValue(QStringLiteral("LogIn"), hashLoginPassword(QStringLiteral("wosky")));
        settings.setValue(QStringLiteral("Width"), 700);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Appends damaged content after the valid keys.
    file.write("[[[\n\x01\x02=\nkept by hand\n");
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Keeps the whole damaged file to compare against after the close.
    const QByteArray damaged = file.readAll();
    file.close();

    test::FakeStartupPrompts prompts;
    int loggedIn = 0;
    // The login is built with the fake prompts and a success callback that counts logins.
    auto* login = new TPW(
        prompts,
        [&loggedIn] {
            ++loggedIn;
            return true;
        },
        [] {});
    login->Password->setText(QStringLiteral("wosky"));
    login->OKBtn->click();
    // Delivers the deferred deletes queued during the login before the main window is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(loggedIn, 1);
    EXPECT_EQ(prompts.messages.size(), 1) << "the damage is told at the login";

    window().show();
    // The window is resized so the close has bounds to write. Even so, the file must read byte for
    // byte as it did before.
    window().resize(760, 560);
    action(7).trigger();
    EXPECT_EQ(done, (QStringList{"close catalogue", "quit 0"}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

// Edits are never lost at the close without the user's word: a failed save asks whether to try
// again, quit without saving or stay in the program.
TEST_F(MainWindowTest, AFailedSaveAtTheCloseLetsTheUserRetryQuitOrStay)
{
    using Choice = UnsavedCatalogueChoice;
    const QString close = QStringLiteral("close catalogue");
    const QString quit = QStringLiteral("quit 0");
    struct Case
    {
        const char* name;
        std::deque<bool> saves;
        std::deque<Choice> answers;
        QStringList done;
        bool stays;
    };
    // In "retry until saved", saves fail twice and then succeed: a close fails and Retry is
    // chosen, that happens again, the third close succeeds and quit 0 follows, with two questions
    // asked.
    const Case cases[] = {
        {"retry until saved",
         {false, false, true},
         {Choice::Retry, Choice::Retry},
         {close, close, close, quit},
         false},
        {"quit without saving", {false}, {Choice::QuitWithoutSaving}, {close, quit}, false},
        {"stay", {false}, {Choice::Stay}, {close}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new window and a clean log; the save results and dialog answers are
        // queued before Exit runs.
        window_.reset();
        done.clear();
        saves = c.saves;
        dialogs.unsavedAnswers = c.answers;
        dialogs.unsavedQuestions = 0;
        window().show();
        action(7).trigger();
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(dialogs.unsavedQuestions, int(c.answers.size()));
        // Only Stay leaves the window shown.
        EXPECT_EQ(window().isVisible(), c.stays);
    }
}

TEST_F(MainWindowTest, LinkSetsActionImagesAndPanelImages)
{
    // Images set from code replace the panel type in Image2 and the link state in Image1; this
    // link image comes from ImageList1, not from the animation frames of ImageList4.
    window().showPanelTypeImage(MainImage::PanelMatch);
    EXPECT_EQ(child<QLabel>("Image2").pixmap().toImage(),
              mainWindowImages().ImageList2.at(MainImage::PanelMatch).toImage());
    window().showLinkImage(MainImage::LinkLost);
    EXPECT_EQ(linkImage(), mainWindowImages().ImageList1.at(MainImage::LinkLost).toImage());
    // Checking an action from code only sets its state and runs no command.
    window().setActionChecked(4, true);
    EXPECT_TRUE(window().isActionChecked(4));
    EXPECT_TRUE(done.isEmpty()); // checking by code is not executing
}

} // namespace
} // namespace kvr
