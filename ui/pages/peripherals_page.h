#pragma once

#include <QObject>

#include <functional>

class QModelIndex;
class QTableView;

namespace kvr {

class TDM;
struct DrawnCell;
struct PageContext;

// The PERIFERICHE page: the input, output, GSM, radio and LAN expansions (DBGrid12, DBGrid13,
// DBGrid41, DBGrid14, DBGrid42), the keypads (DBGrid18) and key-reader sockets (DBGrid17) with
// their sound options, and the LEDs of the current socket, one row per partial (DBGrid28).
//
// Every option is a check box switched by a click; names are typed. The LED grid's name column
// carries the current socket's name as its title, following the sockets' current row.
class PeripheralsPage : public QObject
{
    Q_OBJECT

public:
    PeripheralsPage(const PageContext& page, QObject* parent);

    void DBGridExpDrawColumnCell(DrawnCell& cell) const;
    void DBGridExpCellClick(QTableView& grid, const QModelIndex& index);

    // The name shown on LED row `recordNumber`: the row's own name and, in parentheses, the
    // first message word of the partial it stands for. None while the partials are not all
    // there, since the rows then stand for no partial in particular.
    QString ledRowName(int recordNumber, const QString& ledName) const;

private:
    void showSocketName();

    TDM& dm_;
    QTableView& DBGrid28_;
    std::function<void(const QString&)> showError_;
};

} // namespace kvr
