// The main window's actions with the menus and tool bars that reach them.
#include "main_window.h"

#include "main_window_images.h"
#include "tool_bar_hints.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>

namespace kvr {

namespace {

// Marks an action that shows no icon: createActions then skips setIcon, but still stores -1 in
// actionImages_.
constexpr int NoImage = -1;

// One row of the action table. `number` indexes both actions_ and actionImages_, and `image`
// indexes ImageList1. The defaults give an action with no shortcut that is not checkable, enabled
// and visible.
struct ActionDef
{
    int number;
    const char* caption; // the form's caption; the run-time texts replace some
    const char* hint;
    int image;
    const char* shortcut = "";
    bool checkable = false;
    bool enabled = true;
    bool visible = true;
};

// Each row carries its own number, so the order of rows does not matter. A number listed twice
// would overwrite the earlier QAction in actions_. For example, the Print rows read checkable
// false, enabled true, visible false: they stay enabled but hidden.
const ActionDef Actions[] = {
    {MainAction::Registry, "ANAGRAFICA", "ANAGRAFICA", 1},
    // Enabled by the association grids once rows are selected in them.
    {MainAction::AddAssociation, "Aggiungi", "", 16, "", false, false},
    {MainAction::RemoveAssociation, "Rimuovi", "", 17, "", false, false},
    // Connecting makes sense on the TEST page only, which is not the first one shown.
    {MainAction::Connect, "CONNETTI", "CONNETTI", MainImage::IdleConnect, "", true, false},
    {MainAction::ReceiveAll, "Ricevi tutto", "Ricevi tutto", 5, "Ctrl+Alt+S"},
    {MainAction::SendAll, "Invia tutto", "Invia tutto", 4, "Ctrl+Alt+A"},
    {MainAction::Exit, "Exit", "EXIT", 6},
    {MainAction::SendTables, "Invia tabs", "Invia tabs", 2, "Ctrl+Alt+Q"},
    {MainAction::ExpansionOn, "Attiva", "", NoImage},
    {MainAction::ExpansionOff, "Disattiva", "", NoImage},
    {MainAction::FilterEvents, "FILTRA PER...", "", 11},
    {MainAction::ClearEventFilter, "CANCELLA FILTRO", "", 12},
    {MainAction::RefreshEvents, "Aggiorna Eventi", "", 10},
    // Printing is not offered.
    {MainAction::Print, "&Print..", "", NoImage, "", false, true, false},
    {MainAction::PrintSetup, "P&rint Setup...", "", NoImage, "", false, true, false},
    {MainAction::SelectEvents, "Attiva/Selezione", "", 15, "", true},
    {MainAction::Spare, "", "", NoImage, "", false, false, false},
    {MainAction::ReceiveTables, "Ricevi Tabs", "Ricevi Tabs", 3, "Ctrl+Alt+W"},
    {MainAction::ShowEvents, "Mostra Eventi", "", NoImage, "", true, true, false},
    {MainAction::Save, "Save", "Save", 0},
    {MainAction::Web, "Web", "", 9},
    {MainAction::ExportEvents, "Salva eventi in csv file", "", 14},
};

// The main tool bar's groups, separated from each other.
const std::initializer_list<std::initializer_list<int>> MainToolBarGroups = {
    {MainAction::Save},
    {MainAction::Registry},
    {MainAction::Connect},
    {MainAction::SendTables, MainAction::ReceiveTables, MainAction::SendAll,
     MainAction::ReceiveAll},
    {MainAction::Exit},
    {MainAction::Web, MainAction::Spare}};
// The small tool bars of the association lists on the outputs, programs and groups pages.
constexpr const char16_t* AssociationToolBars[] = {u"ActionToolBar3", u"ActionToolBar4",
                                                   u"ActionToolBar6", u"ActionToolBar8"};
// The buttons of the event-log tool bar ActionToolBar11, in this order from left to right.
constexpr int EventLogToolBar[] = {MainAction::FilterEvents, MainAction::ClearEventFilter,
                                   MainAction::SelectEvents, MainAction::RefreshEvents,
                                   MainAction::ExportEvents};

// Searches the table in order and returns the first match's hint. A number not in the table, or a
// row such as Web whose hint is "", gives an empty string.
QString hintOf(int number)
{
    for (const ActionDef& def : Actions)
        if (def.number == number)
            return QString::fromUtf8(def.hint);
    return {};
}

// Copies what the action shows onto a menu item that stands for it.
void follow(QAction& item, const QAction& action, bool ownCaption)
{
    // Runs once when the item is made and again each time the action changes, so the item mirrors
    // the action's state. With ownCaption set, the caption given to menuItem is kept instead of
    // the action's text.
    item.setEnabled(action.isEnabled());
    item.setVisible(action.isVisible());
    item.setCheckable(action.isCheckable());
    item.setChecked(action.isChecked());
    item.setIcon(action.icon());
    if (!ownCaption)
        item.setText(action.text());
}

} // namespace

// Has to run before buildMainMenu, buildPopupMenus and buildToolBars, which all read
// actions_[number].
void TForm6::createActions()
{
    const QList<QPixmap>& icons = mainWindowImages().ImageList1;
    for (const ActionDef& def : Actions) {
        auto* action = new QAction(QString::fromUtf8(def.caption), this);
        // For example, number 5 gets the object name "Action5".
        action->setObjectName(QStringLiteral("Action%1").arg(def.number));
        // `image` has to be a valid index into ImageList1, since `at` does not accept an index out
        // of range.
        if (def.image != NoImage)
            action->setIcon(icons.at(def.image));
        // Stored even for NoImage, so actionImages_ holds -1 for actions without an icon.
        actionImages_[def.number] = def.image;
        // The default "" gives an empty QKeySequence, which means no shortcut.
        action->setShortcut(QKeySequence(QString::fromLatin1(def.shortcut)));
        action->setCheckable(def.checkable);
        action->setEnabled(def.enabled);
        action->setVisible(def.visible);
        actions_[def.number] = action;
    }
}

// Puts a separate QAction, owned by the menu, in place of the action itself. This lets a menu show
// its own caption while still following the action's enabled, visible and checked state.
// Triggering the item triggers the action, so handlers connected to the action run as from a tool
// bar. A setVisible on the returned item lasts only until the action next changes, because follow
// then copies the action's visibility again.
QAction* TForm6::menuItem(QMenu& menu, const char* name, int number,
                          const std::optional<QString>& caption)
{
    QAction* action = actions_[number];
    auto* item = new QAction(caption.value_or(action->text()), &menu);
    item->setObjectName(QString::fromLatin1(name));
    follow(*item, *action, caption.has_value());
    // Uses `item` as the context object, so the connection ends when the menu deletes the item.
    connect(action, &QAction::changed, item,
            [item, action, own = caption.has_value()] { follow(*item, *action, own); });
    connect(item, &QAction::triggered, action, &QAction::trigger);
    menu.addAction(item);
    return item;
}

void TForm6::buildMainMenu()
{
    auto* MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);
    const auto addMenu = [MainMenu1](const char* name, const QString& title) {
        QMenu* menu = MainMenu1->addMenu(title);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu* file = addMenu("File1", QStringLiteral("&File"));
    menuItem(*file, "Anagrafica1", MainAction::Registry, QStringLiteral("Anagrafica"));
    menuItem(*file, "Action222", MainAction::ExportEvents);
    file->addSeparator();
    menuItem(*file, "Print1", MainAction::Print, QStringLiteral("&Print.."))->setVisible(false);
    menuItem(*file, "PrintSetup1", MainAction::PrintSetup, QStringLiteral("P&rint Setup..."))
        ->setVisible(false);
    file->addSeparator();
    menuItem(*file, "Exit1", MainAction::Exit, QStringLiteral("Exit"));

    QMenu* edit = addMenu("Edit1", QStringLiteral("Edit"));
    // The Edit menu is hidden. Its two items take the icon and text only once, are disabled, and
    // are not connected to `changed`, so they do not follow their actions.
    edit->menuAction()->setVisible(false);
    for (const auto& [name, number] : {std::pair{"Aggiungi2", MainAction::AddAssociation},
                                       std::pair{"Remove1", MainAction::RemoveAssociation}}) {
        QAction* item = edit->addAction(actions_[number]->icon(), actions_[number]->text());
        item->setObjectName(QString::fromLatin1(name));
        item->setEnabled(false);
        connect(item, &QAction::triggered, actions_[number], &QAction::trigger);
    }

    QMenu* serial = addMenu("Serial1", QStringLiteral("Serial"));
    QAction* SetUpCOM1 = serial->addAction(QStringLiteral("SetUp COM"));
    SetUpCOM1->setObjectName(QStringLiteral("SetUpCOM1"));
    // Goes through `call`; the commands header says a command left empty does nothing.
    connect(SetUpCOM1, &QAction::triggered, this, [this] { call(commands_.showPortDialog); });

    QMenu* program = addMenu("Program1", QStringLiteral("Program"));
    menuItem(*program, "GetAll", MainAction::ReceiveAll, QStringLiteral("&Ricevi tutto"));
    menuItem(*program, "SendAll", MainAction::SendAll, QStringLiteral("&Invia tutto"));
    menuItem(*program, "GetTabs", MainAction::ReceiveTables, QStringLiteral("&Ricevi tabs"));
    menuItem(*program, "SendTabs", MainAction::SendTables, QStringLiteral("&Invia tabs"));

    QMenu* debug = addMenu("DebugMenu1", QStringLiteral("Debug"));
    debug->menuAction()->setVisible(false);
    QAction* Debug1 = debug->addAction(QStringLiteral("Debug"));
    Debug1->setObjectName(QStringLiteral("Debug1"));
    Debug1->setCheckable(true);
    // Only checking the item opens the trace window; unchecking it does nothing.
    connect(Debug1, &QAction::toggled, this, [this](bool checked) {
        if (checked)
            call(commands_.showTraceWindow);
    });
}

// DBGrid1_ has to exist before this runs, because its context-menu signal is connected here.
void TForm6::buildPopupMenus()
{
    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    FILTRI1_ = PopupMenu1_->addMenu(QStringLiteral("FILTRI"));
    FILTRI1_->setObjectName(QStringLiteral("FILTRI1"));
    // FILTRAPER1_ is the only popup item the window keeps in a member.
    FILTRAPER1_ = menuItem(*FILTRI1_, "FILTRAPER1", MainAction::FilterEvents);
    menuItem(*FILTRI1_, "CANCELLAFILTRO1", MainAction::ClearEventFilter);
    menuItem(*PopupMenu1_, "Action161", MainAction::SelectEvents);
    menuItem(*PopupMenu1_, "Print2", MainAction::Print, QStringLiteral("&Print.."))
        ->setVisible(false);
    menuItem(*PopupMenu1_, "Aggiorna1", MainAction::RefreshEvents);
    menuItem(*PopupMenu1_, "Action221", MainAction::ExportEvents);
    connect(PopupMenu1_, &QMenu::aboutToShow, this, &TForm6::PopupMenu1Popup);
    // The grid sends this signal only when its context-menu policy is Qt::CustomContextMenu. For a
    // scroll area the point is in viewport coordinates, so it is mapped through the viewport.
    connect(DBGrid1_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1_->popup(DBGrid1_->viewport()->mapToGlobal(at));
    });

    PopupMenu2_ = new QMenu(this);
    PopupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
    menuItem(*PopupMenu2_, "OnExp1", MainAction::ExpansionOn, QStringLiteral("Attiva"));
    menuItem(*PopupMenu2_, "OffExp1", MainAction::ExpansionOff, QStringLiteral("Disattiva"));

    PopupMenu3_ = new QMenu(this);
    PopupMenu3_->setObjectName(QStringLiteral("PopupMenu3"));
    menuItem(*PopupMenu3_, "Action223", MainAction::ExportEvents);
}

void TForm6::buildToolBars()
{
    ActionToolBar1_ = new QToolBar(this);
    ActionToolBar1_->setObjectName(QStringLiteral("ActionToolBar1"));
    ActionToolBar1_->setMovable(false);
    ActionToolBar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, ActionToolBar1_);
    // The hints are given the window's enabled state, read again each time they are asked.
    hints_ = new ToolBarHints(*ActionToolBar1_, [this] { return isEnabled(); });
    // Puts a separator between groups but not before the first one, so the six groups get five
    // separators.
    bool first = true;
    for (const auto& group : MainToolBarGroups) {
        if (!first)
            ActionToolBar1_->addSeparator();
        first = false;
        for (const int number : group) {
            ActionToolBar1_->addAction(actions_[number]);
            // The tool bar holds the actions themselves, not copies, so their hint comes straight
            // from the table.
            hints_->setHint(actions_[number], hintOf(number));
        }
    }

    // Has to run after the pages are built; get then finds the pages' own tool bars by object
    // name.
    components_.gather(*this); // the pages' own tool bars stand now
    for (const char16_t* name : AssociationToolBars) {
        auto& bar = components_.get<QToolBar>(name);
        // The same two actions go on all four bars, so enabling AddAssociation once enables its
        // button on every association list.
        bar.addAction(actions_[MainAction::AddAssociation]);
        bar.addAction(actions_[MainAction::RemoveAssociation]);
    }

    auto& ActionToolBar11 = components_.get<QToolBar>(u"ActionToolBar11");
    for (const int number : EventLogToolBar)
        ActionToolBar11.addAction(actions_[number]);
}

} // namespace kvr
