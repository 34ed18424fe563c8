#pragma once

#include <QObject>

class QModelIndex;
class QTableView;

namespace kvr {

class Table;
struct DrawnCell;
struct PageContext;

// The EVENTI DI SISTEMA page: the system events (DBGrid32) and the call each makes to the eight
// phones of the phone book, picked from the call types (DBComboBox38) and copied to the selected
// events. The panel calls by voice for the first 18 events only: a voice call set on a later
// event stands out red and struck out.
//
// The phone columns are titled by the phone book (PhoneBookPage).
class SystemEventsPage : public QObject
{
    Q_OBJECT

public:
    SystemEventsPage(const PageContext& page, QObject* parent);

    // The last event that may call by voice.
    static constexpr int LastVoiceEvent = 18;

    void DBGrid32DrawColumnCell(DrawnCell& cell) const;
    void DBGrid32CellClick(const QModelIndex& index);

private:
    void holdCallTypes(Table& events);

    QTableView& DBGrid32_;
};

} // namespace kvr
