#pragma once

#include "association_lists.h"

#include <QObject>

#include <functional>

class QAction;
class QGroupBox;
class QTabWidget;
class QTableView;

namespace kvr {

class TDM;
struct DrawnCell;
struct PageContext;

// The two association commands of the main window, on the outputs, programs and groups pages:
// Action2 adds the rows selected in a source list (inputs, users, partials) to the current
// owner's link list, Action3 removes the rows selected in a link list. On the outputs page the
// association grids keep their selection themselves: each click inverts the clicked row's.
class AssociationCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int OutputsPage = 2;
    static constexpr int ProgramsPage = 6;
    static constexpr int GroupsPage = 7;

    AssociationCommands(const PageContext& page, QObject* parent);

    void Action2Execute();
    void Action3Execute();
    void DBGrid19CellClick() { selectionClick(DBGrid19_, Action2_); }
    void DBGrid20CellClick() { selectionClick(DBGrid20_, Action3_); }
    void DBGrid23CellClick() { selectionClick(DBGrid23_, Action2_); }
    void DBGrid24CellClick() { selectionClick(DBGrid24_, Action3_); }
    // Paints the `_Nome` cells of the six association lists.
    void DBGridUserInputLinkDrawColumnCell(DrawnCell& cell) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOwnSelection(QTableView& grid, void (AssociationCommands::*click)());
    void selectionClick(QTableView& grid, QAction& action);
    // The source or link grid the command works on for the page shown; none on other pages and
    // on the outputs page while neither association panel is shown.
    QTableView* gridForPage(QTableView* programs, QTableView* inputs, QTableView* users,
                            QTableView* groups) const;
    void run(const std::function<void()>& command) const;

    TDM& dm_;
    AssociationLists lists_;
    QTabWidget& pageControl_;
    QAction& Action2_;
    QAction& Action3_;
    std::function<void(const QString&)> showError_;
    QGroupBox& GroupBox10_;
    QGroupBox& GroupBox61_;
    QTableView& DBGrid5_;
    QTableView& DBGrid7_;
    QTableView& DBGrid19_;
    QTableView& DBGrid20_;
    QTableView& DBGrid21_;
    QTableView& DBGrid22_;
    QTableView& DBGrid23_;
    QTableView& DBGrid24_;
};

} // namespace kvr
