#pragma once

#include "codec/main_window_values.h"
#include "engine/link_window.h"
#include "kit/window_components.h"
#include "link_icon_animation.h"
#include "main_window_commands.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class QTimeEdit;
class QToolBar;

namespace kvr {

class DataSource;
class Field;
class MainWindowDialogs;
class MouseOverTracker;
class PageTabWidget;
struct PageContext;
class TDM;
class ToolBarHints;
struct LinkState;

// The main window: the pages of an installation's configuration with the actions, menus, tool
// bars and status bar that start transfers to and from the panel. The window stands before the
// catalogue does; its pages' grids and controls show the catalogue once showPages has run.
class TForm6 : public QMainWindow, public LinkWindow, public MainWindowValues
{
    Q_OBJECT

public:
    static constexpr int ActionCount = MainAction::Count;
    static constexpr int StatusPanelCount = 7;
    static constexpr int CataloguePathPanel = 6;
    static constexpr int TestPage = 13;
    static constexpr int PstnPage = 14;
    static constexpr int EventsPage = 15;

    // `link` is read for a running transfer and a connected panel.
    TForm6(const LinkState& link, MainWindowCommands commands, MainWindowDialogs& dialogs,
           QWidget* parent = nullptr);
    ~TForm6() override;

    QAction* action(int number) const; // Action1 .. Action22
    PageTabWidget* pageControl() const { return PageControl_; }
    QWidget* page(int index) const; // the tab sheet at `index` of PageControl
    QMenu* popupMenu2() const { return PopupMenu2_; }
    QMenu* popupMenu3() const { return PopupMenu3_; }
    // Every named component of the window, found by its name.
    const WindowComponents& components() const { return components_; }

    // The event log shown by DBGrid1.
    void setEventLogSource(DataSource& source);
    // Binds the pages' grids and controls to the catalogue's tables; once, after construction.
    void showPages(TDM& dm);
    // The grid row under the mouse, over every grid of the window.
    const MouseOverTracker& mouseOver() const { return *mouseOver_; }

    QString statusBarPanelText(int panel) const;
    // What hovering a button of the main tool bar shows now; empty for nothing.
    QString toolBarHint(int action) const;

    // Hides (true) or shows (false) the event-log grid and the commands that work on it.
    void setShowLogs(bool hidden);
    void RefreshLayout();
    // What picking a page does to the transfer actions and to a running transfer.
    void PageControlChange();
    void Timer1Timer(); // link icon
    void Timer2Timer(); // clock

    // LinkWindow
    void setActionEnabled(int action, bool enabled) override;
    bool isActionChecked(int action) const override;
    void setActionChecked(int action, bool checked) override;
    void setActionImageIndex(int action, int imageIndex) override;
    void repaintActionToolBar() override;
    void setStatusText(int panel, const QString& text) override;
    void showPanelTypeImage(int imageIndex) override;
    void showLinkImage(int imageIndex) override;
    void setWindowEnabled(bool enabled) override;
    void runPageChange() override { PageControlChange(); }

    // MainWindowValues
    QDateTime panelClock() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Layout.
    void buildPages();
    void buildSubPages();
    void buildClockControls();
    void buildTestPage();
    void buildEventsPage();
    void watchGrids();
    void buildStatusBar();
    // Actions, menus and tool bars.
    void createActions();
    void buildMainMenu();
    void buildPopupMenus();
    void buildToolBars();
    QAction* menuItem(QMenu& menu, const char* name, int action,
                      const std::optional<QString>& caption = std::nullopt);
    void connectActions();
    // Behaviour.
    void call(const std::function<void()>& command) const;
    void finishEditing() const;
    void startTransfer(int section, int direction) const;
    int activePage() const;
    bool onConfigurationPage() const; // neither the TEST page nor the event log
    // Only the TEST page offers CONNETTI, only the configuration pages the transfers.
    void enableActionsOfPageShown();
    void Action4Execute();
    void Action5Execute();
    void startPageTransfer(int direction);
    void PopupMenu1Popup();
    Field* selectedEventField() const; // of the event-log grid's selected cell; none without

    WindowComponents components_;
    std::unique_ptr<PageContext> pageContext_; // what the pages' handlers are given
    const LinkState& link_;
    MainWindowCommands commands_;
    MainWindowDialogs& dialogs_;
    LinkIconAnimation linkIcon_;
    std::array<QAction*, ActionCount + 1> actions_{}; // by number; 0 unused
    std::array<int, ActionCount + 1> actionImages_{}; // the ImageList1 index each action shows
    std::array<QLabel*, StatusPanelCount> panels_{};
    PageTabWidget* PageControl_ = nullptr;
    QToolBar* ActionToolBar1_ = nullptr;
    ToolBarHints* hints_ = nullptr;
    QLabel* Image1_ = nullptr;
    QLabel* Image2_ = nullptr;
    QTableView* DBGrid1_ = nullptr;
    DataSource* eventLog_ = nullptr;
    MouseOverTracker* mouseOver_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QMenu* PopupMenu2_ = nullptr;
    QMenu* PopupMenu3_ = nullptr;
    QMenu* FILTRI1_ = nullptr;
    QAction* FILTRAPER1_ = nullptr;
    QCheckBox* CheckBox1_ = nullptr;
    QDateEdit* Data_ = nullptr;
    QTimeEdit* ora_ = nullptr;
    QLabel* Label2_ = nullptr;
    QTimer Timer1_;
    QTimer Timer2_;
};

} // namespace kvr
