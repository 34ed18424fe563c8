#pragma once

#include <QObject>

class QAction;
class QModelIndex;
class QTableView;

namespace kvr {

class LastLinkMaster;
class TDM;
struct DrawnCell;
struct PageContext;

// The PROGRAMMI page: the partials (DBGrid4) with their exit time and message word, the inputs
// (DBGrid5) and the inputs that belong to the current partial (DBGrid7, its zones). The inputs
// and zones lists keep their own selection, a click inverting the clicked row's; the association
// commands add the selected inputs to the partial's zones and remove the selected zones.
//
// The cells are painted by DBGridProgramLinkDrawColumnCell; the zones list's title follows the
// current partial rather than the painting.
class ProgramsPage : public QObject
{
    Q_OBJECT

public:
    ProgramsPage(const PageContext& page, QObject* parent);

    void DBGridProgramLinkDrawColumnCell(DrawnCell& cell) const;
    void DBGrid4CellClick(const QModelIndex& index);
    void DBGrid5CellClick();
    void DBGrid7CellClick();

    // Shared with the groups page.
    LastLinkMaster& lastLinkMaster() const { return LastLinkMasterId_; }

private:
    void setUpEditors(const PageContext& page);
    void drawLinkName(DrawnCell& cell) const;
    int currentPartialId() const;
    void showPartialInZonesTitle();

    TDM& dm_;
    LastLinkMaster& LastLinkMasterId_;
    QAction& Action2_;
    QAction& Action3_;
    QTableView& DBGrid4_;
    QTableView& DBGrid5_;
    QTableView& DBGrid7_;
    QTableView& DBGrid8_;
};

} // namespace kvr
