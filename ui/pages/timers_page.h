#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QGroupBox;
class QModelIndex;
class QTableView;

namespace kvr {

class TDM;
struct DrawnCell;
struct PageContext;

// The TIMERS page: the days (DBGrid33), the timers of the current day (DBGrid34) with the
// exclusion periods that hold each of them back, the exclusion periods (DBGrid35), and what the
// current timer does to each user, partial and output (DBGrid36, DBGrid37, DBGrid38), picked in
// in-place combos.
//
// The cells are painted by DBGridTimerDrawColumnCell. What painting would otherwise do to the
// window follows the tables' current rows and values instead: the boxes of the timers and of
// their actions are captioned with the current day's and the current timer's names, the
// exclusion columns are titled with the periods' names, and another day shows the timer row
// that was last current, when it has one.
class TimersPage : public QObject
{
    Q_OBJECT

public:
    TimersPage(const PageContext& page, QObject* parent);

    void DBGridTimerDrawColumnCell(DrawnCell& cell) const;
    void DBGridTimerCellClick();
    void DBGrid34CellClick(const QModelIndex& index);
    void DBGridTimerUserParzOutputCellClick(QTableView& grid, const QModelIndex& index);

    // The record number of the timer row last current in the timers grid as the user saw it,
    // 0 before any.
    int SelectedTimerRow() const { return SelectedTimerRow_; }

private:
    void setUpEditors(const PageContext& page);
    bool mayType(const QTableView& grid, const QModelIndex& index) const;
    void drawTargetName(DrawnCell& cell) const;
    void showDayName();
    void dayChanged();
    void timerChanged();
    void titleExclusionColumns();

    TDM& dm_;
    std::function<void(const QString&)> showError_;
    QTableView& DBGrid33_;
    QTableView& DBGrid34_;
    QTableView& DBGrid35_;
    QTableView& DBGrid36_;
    QTableView& DBGrid37_;
    QTableView& DBGrid38_;
    QGroupBox& GroupBox84_;
    QGroupBox& GroupBox85_;
    int SelectedTimerRow_ = 0;
    // Set while another day's timers replace the last day's: the timer row to show again.
    int timerRowToKeep_ = 0;
};

} // namespace kvr
