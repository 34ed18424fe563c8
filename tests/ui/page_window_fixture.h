#pragma once

#include "engine/link_state.h"
#include "front_pages.h"
#include "main/main_window.h"
#include "main/page_tab_widget.h"
#include "recording_main_window_dialogs.h"
#include "support/new_installation_fixture.h"
#include "support/qstring_printer.h"

#include "dataset/data_source.h"
#include "dataset/table.h"
#include "grid/grid_fields.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace kvr::test {

// The texts a list offers, in its order.
inline QStringList itemsOf(const QComboBox& combo)
{
    QStringList items;
    for (int item = 0; item < combo.count(); ++item)
        items << combo.itemText(item);
    return items;
}

// The main window as the program builds it, bound to the catalogue, with a new installation of
// the model the test picks, shown at a size where every page's grids have room.
class PageWindowTest : public NewInstallationTest
{
protected:
    void open(ModelIndex model, int panelType)
    {
        window.showPages(dm);
        dm.AddDataSet(model);
        dm.SetPanelLimits(panelType);
        window.resize(1200, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Row `row` (from 1) of the table gets the value, through the field as a user's edit does.
    static void setRow(Table& table, int row, QStringView field, const QVariant& value)
    {
        table.setRecNo(row);
        table.edit();
        table.fieldByName(field).setValue(value);
        table.post();
    }

    template <typename T> T& component(QStringView name)
    {
        return window.components().get<T>(name);
    }
    QTableView& grid(QStringView name) { return component<QTableView>(name); }

    // Brings a widget to the front: the main page and the sub-pages it stands on.
    static void showWidget(QWidget& shown)
    {
        bringPagesToFront(shown);
    }

    // The grid's cell in row `row` (from 1) under the field.
    static QModelIndex cellOf(const QTableView& grid, int row, QStringView field)
    {
        return grid.model()->index(row - 1, gridDataSource(grid)->columnOfField(field));
    }

    // A click in the middle of a cell.
    static void click(QTableView& grid, int row, QStringView field,
                      Qt::MouseButton button = Qt::LeftButton)
    {
        const QModelIndex cell = cellOf(grid, row, field);
        grid.scrollTo(cell);
        QTest::mouseClick(grid.viewport(), button, {}, grid.visualRect(cell).center());
        QApplication::processEvents();
    }

    LinkState link;
    RecordingMainWindowDialogs dialogs;
    TForm6 window{link, {}, dialogs};
};

} // namespace kvr::test
