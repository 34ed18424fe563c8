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

// The GRUPPI page: the groups (DBGrid25) with their message word, picked from the vocabulary in
// an in-place combo, the partials (DBGrid22) and the partials of the current group (DBGrid21).
// The two partial lists keep their own selection, a click inverting the clicked row's; the
// association commands add the selected partials to the group and remove the selected ones.
//
// The title of the group's partials follows the current group rather than the painting.
class GroupsPage : public QObject
{
    Q_OBJECT

public:
    GroupsPage(const PageContext& page, QObject* parent);

    void DBGrid25DrawColumnCell(DrawnCell& cell) const;
    void DBGrid25CellClick(const QModelIndex& index);
    void DBGrid21CellClick();
    void DBGrid22CellClick();

private:
    int currentGroupId() const;
    void showGroupInPartialsTitle();

    TDM& dm_;
    LastLinkMaster& LastLinkMasterId_;
    QAction& Action2_;
    QAction& Action3_;
    QTableView& DBGrid21_;
    QTableView& DBGrid22_;
    QTableView& DBGrid25_;
};

} // namespace kvr
