/*
 * Builds the main window, wires its actions to the commands and dialogs passed in, and keeps the
 * tool bar, status bar and clock up to date. The constructor builds pages, bars, actions and menus
 * before connecting them, applies texts and stored bounds, starts the link-icon and clock timers
 * and gathers the named components. showPages later binds the grids, creates every page object on
 * a shared PageContext and gathers again for what the pages added. Transfers go through
 * startTransfer, which ends editing first; page changes enable the matching actions and may stop
 * the monitor.
 */
#include "main_window.h"

#include "pages/association_commands.h"
#include "pages/contact_id_page.h"
#include "pages/inputs_page.h"
#include "pages/call_parameters.h"
#include "pages/network_page.h"
#include "pages/pstn_page.h"
#include "pages/outputs_page.h"
#include "pages/parameters_page.h"

#include "page_controls.h"
#include "kit/page_grids.h"
#include "pages/adaptation_page.h"
#include "pages/event_log_page.h"
#include "pages/page_context.h"
#include "pages/programs_page.h"
#include "pages/system_events_page.h"
#include "pages/users_page.h"
#include "pages/peripherals_page.h"
#include "pages/phone_book_page.h"
#include "pages/vocabulary_page.h"
#include "pages/wireless_page.h"
#include "pages/groups_page.h"
#include "pages/timers_page.h"

#include "grid/fit_grid_columns.h"
#include "grid/grid_columns.h"
#include "grid/grid_refits.h"

#include "dataset/data_source.h"
#include "dataset/table.h"
#include "engine/link_state.h"
#include "engine/transfer_scripts.h"
#include "event_log_filter.h"
#include "kit/date_time_text.h"
#include "kit/window_bounds.h"
#include "main_window_dialogs.h"
#include "main_window_images.h"
#include "page_tab_widget.h"
#include "texts/main_window_texts.h"
#include "tool_bar_hints.h"
#include "window_texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTimeEdit>
#include <QToolBar>
#include <QUrl>

namespace kvr {

namespace {

constexpr QSize FormSize(944, 732);
// Milliseconds between link-icon frames, and between clock ticks.
constexpr int LinkIconInterval = 500;
constexpr int ClockInterval = 1000;
// Passed as the direction of startTransfer: read for receiving and refreshing, write for sending.
constexpr int ReadDirection = 0;
constexpr int WriteDirection = 1;

// The transfers a page allows, and the commands that work on the event log.
constexpr int TransferActions[] = {MainAction::ReceiveAll, MainAction::SendAll,
                                   MainAction::SendTables, MainAction::Spare,
                                   MainAction::ReceiveTables};
constexpr int EventLogActions[] = {MainAction::RefreshEvents, MainAction::FilterEvents,
                                   MainAction::ClearEventFilter, MainAction::SelectEvents};

const QString OverwriteQuestion =
    QStringLiteral("Vuoi Sovrascrivere la configurazione esistente ?");
const QString SelectionOn = QStringLiteral("Disattiva/Selezione");
const QString SelectionOff = QStringLiteral("Attiva/Selezione");
// Width in pixels of the event grid's first column.
constexpr int ColourStripWidth = 5;
const QUrl MakerSite(QStringLiteral("https://www.vostreltanduro.com"));

} // namespace

TForm6::TForm6(const LinkState& link, MainWindowCommands commands, MainWindowDialogs& dialogs,
               QWidget* parent)
    : QMainWindow(parent), link_(link), commands_(std::move(commands)), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form6"));
    resize(FormSize);
    // The window is centred first; stored bounds read later may move and resize it.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    buildPages();
    buildStatusBar();
    createActions();
    buildMainMenu();
    buildPopupMenus();
    buildToolBars();
    // connectActions uses actions_ and PageControl_, so it runs only once both exist.
    connectActions();

    InitLanguage();
    applyWindowTexts(*this, mainWindowTexts());

    const QSettings settings;
    // Bounds the settings lack keep the centred position and FormSize; stored ones are pulled onto
    // the screen they are on.
    restoreWindowBounds(*this, settings);

    Timer1_.setObjectName(QStringLiteral("Timer1"));
    Timer2_.setObjectName(QStringLiteral("Timer2"));
    connect(&Timer1_, &QTimer::timeout, this, &TForm6::Timer1Timer);
    connect(&Timer2_, &QTimer::timeout, this, &TForm6::Timer2Timer);
    Timer1_.start(LinkIconInterval);
    Timer2_.start(ClockInterval);
    // Gathered last, so components_ holds everything built above; showPages gathers again for what
    // it adds.
    components_.gather(*this);
}

TForm6::~TForm6() = default;

void TForm6::connectActions()
{
    // With the window as context, each connection ends when the window is destroyed.
    const auto on = [this](int number, auto handler) {
        connect(actions_[number], &QAction::triggered, this, handler);
    };
    on(MainAction::Registry, [this] { call(commands_.showRegistry); });
    on(MainAction::Connect, [this] { Action4Execute(); });
    on(MainAction::ReceiveAll, [this] { Action5Execute(); });
    on(MainAction::SendAll, [this] {
        // Sending everything is refused on the events page.
        if (activePage() != EventsPage)
            startTransfer(SectionWriteAll, WriteDirection);
    });
    on(MainAction::Exit, [this] { close(); });
    on(MainAction::SendTables, [this] { startPageTransfer(WriteDirection); });
    on(MainAction::FilterEvents, [this] {
        if (Field* selected = selectedEventField())
            filterEventLogBySelection(eventLog_->table(), *selected);
    });
    on(MainAction::ClearEventFilter, [this] {
        if (eventLog_)
            clearEventLogFilter(eventLog_->table());
    });
    on(MainAction::RefreshEvents, [this] { startTransfer(SectionEventLog, ReadDirection); });
    on(MainAction::ReceiveTables, [this] { startPageTransfer(ReadDirection); });
    // Qt has already inverted the check state: the grid takes the state from before.
    on(MainAction::ShowEvents, [this](bool checked) { setShowLogs(!checked); });
    on(MainAction::Save, [this] {
        finishEditing();
        call(commands_.saveCatalogue);
    });
    on(MainAction::Web, [] { QDesktopServices::openUrl(MakerSite); });
    on(MainAction::ExportEvents, [this] {
        if (eventLog_)
            ExportEventsToCsv(this, eventLog_->table(), dialogs_.csvExport());
    });
    // toggled also follows check changes made by code, so the caption stays in step with the check
    // state.
    connect(actions_[MainAction::SelectEvents], &QAction::toggled, this, [this](bool checked) {
        actions_[MainAction::SelectEvents]->setText(checked ? SelectionOn : SelectionOff);
    });
    // A page brought to the front by code (opening an installation, showing an event's object)
    // offers the same commands as one the user picked.
    connect(PageControl_, &QTabWidget::currentChanged, this, &TForm6::enableActionsOfPageShown);
    // Only a page the user picks runs PageControlChange, with its monitor stop, relayout and
    // focus; a page shown by code only has its actions enabled.
    connect(PageControl_, &PageTabWidget::pagePicked, this, &TForm6::PageControlChange);
}

QAction* TForm6::action(int number) const
{
    return actions_.at(number);
}

QWidget* TForm6::page(int index) const
{
    return PageControl_->widget(index);
}

void TForm6::setEventLogSource(DataSource& source)
{
    // The event-log handlers test eventLog_, so until this runs they do nothing.
    eventLog_ = &source;
    const QMap<int, QString> titles =
        mainWindowTexts().columnTitles.value(QStringLiteral("DBGrid1"));
    QList<GridColumn> columns;
    for (const char* field :
         {"_ColorEvent", "_ID", "_Categoria1", "_IDEvento1", "_Arg1", "_DataOra1", "_Reading1"})
        columns.append({QString::fromLatin1(field), titles.value(columns.size())});
    showColumns(*DBGrid1_, source, columns);
    // The first column is only a strip in the colour of the event's day.
    DBGrid1_->horizontalHeader()->resizeSection(source.columnOfField(columns.first().field),
                                                ColourStripWidth);
    setMinimumColumnWidths(*DBGrid1_);
    FitGridColumns(*DBGrid1_);
}

void TForm6::showPages(TDM& dm)
{
    // Pages look up their grids and controls through components_, so binding, adding the controls
    // and gathering all come before any page object is made.
    bindPageGrids(components_, dm, [this](const QString& text) { dialogs_.showError(text); });
    addPageControls(components_, dm);
    components_.gather(*this);
    pageContext_ = std::make_unique<PageContext>(PageContext{
        components_, dm, [this](int number) { return action(number); },
        [this](const QString& text) { dialogs_.showError(text); },
        [this](const QString& text) { dialogs_.showWarning(text); },
        [this] { return link_.TransferActive; }});
    // Each page is parented to the window, which deletes it; the pointer is not kept.
    new OutputsPage(*pageContext_, this);
    new AssociationCommands(*pageContext_, this);
    new UsersPage(*pageContext_, this);
    new ProgramsPage(*pageContext_, this);
    new PeripheralsPage(*pageContext_, this);
    new PhoneBookPage(*pageContext_, this);
    new AdaptationPage(*pageContext_, this);
    new VocabularyPage(*pageContext_, this);
    new InputsPage(*pageContext_, this);
    new WirelessPage(*pageContext_, this);
    new ContactIdPage(*pageContext_, this);
    new SystemEventsPage(*pageContext_, this);
    new EventLogPage(*pageContext_, this);
    new GroupsPage(*pageContext_, this);
    new TimersPage(*pageContext_, this);
    new NetworkPage(*pageContext_, this);
    new PstnLinePage(*pageContext_, this);
    new CallParameters(*pageContext_, this);
    placeParameterControls(*pageContext_);
    // The controls the pages put on their sheets.
    components_.gather(*this);
}

QString TForm6::statusBarPanelText(int panel) const
{
    return panels_.at(panel)->text();
}

QString TForm6::toolBarHint(int number) const
{
    return hints_->hintShown(action(number));
}

void TForm6::call(const std::function<void()>& command) const
{
    // An unset command does nothing.
    if (command)
        command();
}

// Leaving a control is what ends its editing: what is being typed goes to its field before the
// catalogue's values are sent or saved.
void TForm6::finishEditing() const
{
    // Only a focused widget inside this window loses focus; focus in other windows is left alone.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
        focused->clearFocus();
}

void TForm6::startTransfer(int section, int direction) const
{
    finishEditing();
    if (commands_.startTransfer)
        commands_.startTransfer(section, direction);
}

int TForm6::activePage() const
{
    return PageControl_->currentIndex();
}

void TForm6::Action4Execute()
{
    // Qt has already flipped the check state: checked starts the monitor, unchecked stops the
    // transfer timer and then sends the stop section.
    if (actions_[MainAction::Connect]->isChecked()) {
        startTransfer(SectionMonitor, ReadDirection);
        return;
    }
    call(commands_.stopTransferTimer);
    startTransfer(SectionStop, ReadDirection);
}

void TForm6::Action5Execute()
{
    // Receiving everything is refused on the events page, and elsewhere runs only after the user
    // agrees to overwrite the configuration.
    if (activePage() == EventsPage)
        return;
    if (dialogs_.askWarningYesNo(OverwriteQuestion))
        startTransfer(SectionReadAll, ReadDirection);
}

void TForm6::startPageTransfer(int direction)
{
    const int page = activePage();
    // The page index doubles as the section number of the transfer.
    if (page != EventsPage)
        startTransfer(page, direction);
}

bool TForm6::onConfigurationPage() const
{
    const int page = activePage();
    return page != TestPage && page != EventsPage;
}

void TForm6::enableActionsOfPageShown()
{
    // For example, with the test page shown Connect is enabled and all five transfer actions
    // disabled; on a configuration page it is the other way round.
    actions_[MainAction::Connect]->setEnabled(activePage() == TestPage);
    for (const int number : TransferActions)
        actions_[number]->setEnabled(onConfigurationPage());
}

void TForm6::PageControlChange()
{
    enableActionsOfPageShown();
    // Leaving the live status for a configuration page ends the monitor.
    if (onConfigurationPage() && link_.TransferActive) {
        // Unchecking first makes Action4Execute take its stop branch.
        actions_[MainAction::Connect]->setChecked(false);
        Action4Execute();
    }
    RefreshLayout();
    setFocus();
}

Field* TForm6::selectedEventField() const
{
    if (!eventLog_)
        return nullptr;
    // The grid's view column is mapped to a table field; a column with no field behind it gives
    // null.
    const int field = eventLog_->fieldIndexOfColumn(DBGrid1_->currentIndex().column());
    return field < 0 ? nullptr : &eventLog_->table().field(field);
}

void TForm6::PopupMenu1Popup()
{
    // gridColumnOf turns the view column into the grid's own column number, the one
    // eventLogFilterMenu compares with 2.
    const EventLogFilterMenu menu =
        eventLog_ ? eventLogFilterMenu(eventLog_->table(),
                                       gridColumnOf(*DBGrid1_, DBGrid1_->currentIndex().column()),
                                       selectedEventField())
                  : EventLogFilterMenu{};
    // While the item is disabled its caption keeps its last text.
    FILTRI1_->menuAction()->setEnabled(menu.enabled);
    if (menu.enabled)
        FILTRAPER1_->setText(menu.caption);
}

void TForm6::setShowLogs(bool hidden)
{
    DBGrid1_->setVisible(!hidden);
    // The refresh, filter, clear and selection commands follow the grid's visibility, so none acts
    // on a hidden grid.
    for (const int number : EventLogActions)
        actions_[number]->setEnabled(!hidden);
    if (!hidden)
        DBGrid1_->viewport()->update();
    RefreshLayout();
}

// Repainting the window repaints every page control, group box, grid and splitter on it.
void TForm6::RefreshLayout()
{
    update();
}

void TForm6::Timer1Timer()
{
    const QList<QPixmap>& frames = mainWindowImages().ImageList4;
    // Unconnected, frame 0 is shown and the counter is left alone, so the animation resumes where
    // it stopped; with four frames, connected ticks show 0, 1, 2, 3, 0 and so on.
    Image1_->setPixmap(frames.at(link_.PanelConnected ? linkIcon_.nextFrame(frames.size()) : 0));
}

void TForm6::Timer2Timer()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The link sends these two as the panel's clock.
    if (CheckBox1_->isChecked()) {
        // Ticking only while the box is checked leaves the pickers to the user once it is
        // unchecked.
        ora_->setTime(now.time());
        Data_->setDate(now.date());
    }
    // The status label follows the computer's time on every tick, whatever the box says.
    Label2_->setText(timeText(now.time()));
}

QDateTime TForm6::panelClock() const
{
    // The clock timer keeps the pickers on the computer's clock only once a second.
    if (CheckBox1_->isChecked())
        return QDateTime::currentDateTime();
    // Unchecked, the clock is whatever the user set in the two pickers.
    return QDateTime(Data_->date(), ora_->time());
}

void TForm6::setActionEnabled(int number, bool enabled)
{
    action(number)->setEnabled(enabled);
}

bool TForm6::isActionChecked(int number) const
{
    return action(number)->isChecked();
}

void TForm6::setActionChecked(int number, bool checked)
{
    action(number)->setChecked(checked);
}

// A transfer sets the busy picture at every block: only a change is worth a tool-bar update.
void TForm6::setActionImageIndex(int number, int imageIndex)
{
    if (actionImages_.at(number) == imageIndex)
        return;
    actionImages_[number] = imageIndex;
    action(number)->setIcon(mainWindowImages().ImageList1.at(imageIndex));
}

void TForm6::repaintActionToolBar()
{
    // repaint draws at once instead of queueing an update as RefreshLayout does.
    ActionToolBar1_->repaint();
}

void TForm6::setStatusText(int panel, const QString& text)
{
    panels_.at(panel)->setText(text);
}

void TForm6::showPanelTypeImage(int imageIndex)
{
    Image2_->setPixmap(mainWindowImages().ImageList2.at(imageIndex));
}

void TForm6::showLinkImage(int imageIndex)
{
    Image1_->setPixmap(mainWindowImages().ImageList1.at(imageIndex));
}

void TForm6::setWindowEnabled(bool enabled)
{
    setEnabled(enabled);
}

void TForm6::closeEvent(QCloseEvent* event)
{
    {
        QSettings settings;
        saveWindowBounds(*this, settings);
    }
    finishEditing();
    // Unsaved edits are only given up when the user says so.
    while (commands_.closeCatalogue && !commands_.closeCatalogue()) {
        const UnsavedCatalogueChoice choice = dialogs_.askUnsavedCatalogue();
        if (choice == UnsavedCatalogueChoice::Stay) {
            // Ignoring the event cancels the close and keeps the window open with its edits.
            event->ignore();
            return;
        }
        if (choice == UnsavedCatalogueChoice::QuitWithoutSaving)
            break;
    }
    event->accept();
    // quit runs only after the close was accepted, with exit code 0.
    if (commands_.quit)
        commands_.quit(0);
}

void TForm6::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Resizing and showing repaint the whole window, as a page change does.
    RefreshLayout();
}

void TForm6::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    RefreshLayout();
}

} // namespace kvr
