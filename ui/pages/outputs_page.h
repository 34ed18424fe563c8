#pragma once

#include <QObject>
#include <QStringList>

class QGroupBox;
class QModelIndex;
class QTabWidget;
class QTableView;

namespace kvr {

class TDM;
struct DrawnCell;
struct PageContext;

// The USCITE page: the outputs' message words (DBGrid16), their functions, conditions, pulses,
// polarity and automatic reset (DBGrid27) and their linked phones (DBGrid29), with the panel of
// the inputs or the users associated with the current output below them.
//
// The grids' cells are painted by DBGridUsciteDrawColumnCell; what painting would otherwise do
// to the window (the panels' captions, which association panel shows) follows the grids'
// current row, selection and values instead. A click opens the in-place combo of a combo column
// or toggles a check box.
class OutputsPage : public QObject
{
    Q_OBJECT

public:
    OutputsPage(const PageContext& page, QObject* parent);

    void DBGridUsciteDrawColumnCell(DrawnCell& cell) const;
    void DBGridUsciteCellClick(QTableView& grid, const QModelIndex& index);

private:
    void setUpEditors(const PageContext& page);
    bool mayType(const QModelIndex& index) const;
    QStringList DBComboBox3Items(const QString& fieldName);
    // The grid of the outputs' sub-page shown: the one the user works in.
    QTableView& shownGrid() const;
    void showOutputName();
    void showAssociationPanel();

    TDM& dm_;
    QTabWidget& PageControl_Uscite_;
    QTableView& DBGrid16_;
    QTableView& DBGrid27_;
    QTableView& DBGrid29_;
    QGroupBox& GroupBox10_;
    QGroupBox& GroupBox61_;
    QGroupBox& GroupBox26_;
    QGroupBox& GroupBox64_;
    // One combo serves the three pick-list columns: a model without lists of its own keeps the
    // items it offered last.
    QStringList DBComboBox3Items_;
};

} // namespace kvr
