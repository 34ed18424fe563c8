#pragma once

#include <QColor>
#include <QObject>

#include <functional>

class QAction;
class QModelIndex;
class QTabWidget;
class QTableView;

namespace kvr {

class Table;
class TDM;
struct DrawnCell;
struct PageContext;

// The EVENTI page: the event log read from the panel (DBGrid1). The rows of one day share a
// shade that changes from day to day, and the strip before each event is coloured by its kind.
// While selection is switched on (Action16), a click on an event shows the page of the object it
// concerns, on that object's row; a click on a title sorts the log by that column.
class EventLogPage : public QObject
{
    Q_OBJECT

public:
    // The day shades: the rows of a day whose flag is set, and the others.
    static const QColor ShadedDay;
    static const QColor PlainDay;

    EventLogPage(const PageContext& page, QObject* parent);

    void DBGrid1DrawColumnCell(DrawnCell& cell) const;
    void DBGrid1CellClick(const QModelIndex& index);
    void DBGrid1TitleClick(int column); // a column of the grid's model

private:
    void goToObject(Table& table, int recordNumber);

    TDM& dm_;
    QTableView& DBGrid1_;
    QTabWidget& PageControl_;
    QAction& Action16_;
    std::function<bool()> transferActive_;
    std::function<void(const QString&)> showError_;
};

} // namespace kvr
