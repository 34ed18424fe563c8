#pragma once

#include "support/new_installation_fixture.h"
#include "support/qstring_printer.h"

#include "grid/combo_change.h"
#include "grid/grid_columns.h"
#include "grid/grid_fields.h"
#include "grid/grid_style.h"

#include "dataset/data_source.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <QWidget>

#include <initializer_list>

namespace kvr::test {

// A cell's or a field's value as the text the tests compare.
inline QString text(const QVariant& value)
{
    return value.toString();
}

// A new installation of the largest model with grids over its tables on one window, as the main
// window's pages have them: whole rows, several of them selectable at once.
class GridKitTest : public NewInstallationTest
{
protected:
    void SetUp() override
    {
        NewInstallationTest::SetUp();
        dm.AddDataSet(Gorm);
        window.resize(900, 600);
    }

    QTableView& addGrid(const QString& name, QStringView dataSource, const QStringList& fields)
    {
        auto* grid = new QTableView(&window);
        grid->setObjectName(name);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        QList<GridColumn> columns;
        for (const QString& field : fields)
            columns.append({field, field});
        styleGrid(*grid);
        showColumns(*grid, dm.dataSource(dataSource), columns);
        grid->resize(800, 400);
        return *grid;
    }

    // Makes the table's row `current` (from 1) current and selects the given rows (from 1) of
    // the grid besides.
    static void select(QTableView& grid, Table& table, int current, std::initializer_list<int> rows)
    {
        table.setRecNo(current);
        QItemSelectionModel& selection = *grid.selectionModel();
        selection.clearSelection();
        for (const int row : rows)
            selection.select(grid.model()->index(row - 1, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Lets queued work run to its end: a grid commits an editor after the key that ends it,
    // and the editor's value is applied after that.
    static void finishQueuedWork()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    // The grid's cell in row `row` (from 1) under the field.
    static QModelIndex cellOf(const QTableView& grid, int row, QStringView field)
    {
        return grid.model()->index(row - 1, gridDataSource(grid)->columnOfField(field));
    }

    // The main window's side of the change rules: its grids by name, its warnings recorded.
    ComboChangeWindow changeWindow()
    {
        return {[this](QStringView name) { return window.findChild<QTableView*>(name.toString()); },
                [this](const QString& text) { warnings << text; }};
    }

    // What an in-place combo does before its change rule runs: the chosen text stored in the
    // current row, left in edit state.
    static void storeChoice(Field& field, const QString& text)
    {
        field.dataSet().edit();
        field.setAsString(text);
    }

    QWidget window;
    QStringList warnings;
};

} // namespace kvr::test
