#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QModelIndex;
class QTabWidget;
class QTableView;

namespace kvr {

class TDM;
struct DrawnCell;
struct PageContext;

// The ADEMCO page: the Contact ID receivers (DBGrid30) above the sub-pages of PageControl_FPT,
// the Contact ID events with the receivers each reports to (DBGrid31, "CONTACT ID") and the 4+2
// codes of the users, inputs and system events (DBGrid39, DBGrid2, DBGrid40, "CODICI (4+2)").
//
// A receiver's 4+2 switch applies only while the 4+2 codes are shown. Codes are picked from
// their lists (DBComboBox45, DBComboBox9, DBComboBox10, DBComboBox12) and reach every selected
// row; an event's receivers are check boxes whose click reaches the selected events too.
//
// The receivers name the events' receiver columns (DBGrid31's `_Tel1` .. `_Tel8`) whenever the
// receivers change, shown or not; the system events' phone columns belong to the phone book.
class ContactIdPage : public QObject
{
    Q_OBJECT

public:
    ContactIdPage(const PageContext& page, QObject* parent);

    // "100" .. "999", the Contact ID event codes.
    static QStringList eventCodeItems();
    // "00" .. "FF", the 4+2 codes.
    static QStringList fourPlusTwoCodeItems();

    void DBGrid30DrawColumnCell(DrawnCell& cell) const;
    void DBGrid30CellClick(const QModelIndex& index);
    void DBGrid31DrawColumnCell(DrawnCell& cell) const;
    void DBGridContactIDCellClick(const QModelIndex& index);
    void DBGridIDCDrawColumnCell(DrawnCell& cell) const;
    void DBGridIDCCellClick(QTableView& grid, const QModelIndex& index);

private:
    void setUpReceivers();
    void setUpEvents(const PageContext& page);
    void setUpFourPlusTwoCodes(const PageContext& page);
    bool fourPlusTwoShown() const;
    void titleEventReceiverColumns();

    TDM& dm_;
    QTableView& DBGrid30_;
    QTableView& DBGrid31_;
    QTabWidget& PageControl_FPT_;
    std::function<void(const QString&)> showError_;
};

} // namespace kvr
