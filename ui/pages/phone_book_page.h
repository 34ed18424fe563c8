#pragma once

#include <QObject>

#include <functional>

class QModelIndex;
class QTableView;

namespace kvr {

class TDM;
struct DrawnCell;
struct PageContext;

// The RUBRICA sub-page of TELEFONI: the eight phones of the voice phone book (DBGrid3), their
// names and numbers typed, their options switched by a click.
//
// The phone book alone names the system events' phone columns (DBGrid32's `_Tel1` .. `_Tel8`):
// their titles follow the phones' names whenever the phone book changes, shown or not.
class PhoneBookPage : public QObject
{
    Q_OBJECT

public:
    PhoneBookPage(const PageContext& page, QObject* parent);

    void DBGrid3DrawColumnCell(DrawnCell& cell) const;
    void DBGrid3CellClick(const QModelIndex& index);

private:
    void titleEventPhoneColumns();

    TDM& dm_;
    QTableView& DBGrid3_;
    QTableView& DBGrid32_;
    std::function<void(const QString&)> showError_;
};

} // namespace kvr
