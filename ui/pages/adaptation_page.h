#pragma once

#include <QObject>
#include <QStringList>

class QModelIndex;
class QTableView;

namespace kvr {

struct DrawnCell;
struct PageContext;

// The ADATTAMENTO sub-page of INGRESSI: the adaptation value of each board input (DBGrid44),
// picked from a list by a click on its cell (DBComboBox29).
class AdaptationPage : public QObject
{
    Q_OBJECT

public:
    AdaptationPage(const PageContext& page, QObject* parent);

    void DBGrid44DrawColumnCell(DrawnCell& cell) const;
    void DBGrid44CellClick(const QModelIndex& index);

    // "200", "190" .. "10", "0", "-10" .. "-200": the values DBComboBox29 offers.
    static QStringList DBComboBox29Items();

private:
    QTableView& DBGrid44_;
};

} // namespace kvr
