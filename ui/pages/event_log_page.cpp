#include "event_log_page.h"
#include "page_numbers.h"

#include "page_context.h"

#include "engine/main_window_names.h"
#include "grid/drawn_cell.h"
#include "grid/grid_fields.h"
#include "grid/sort_by_field.h"
#include "kit/date_time_cells.h"
#include "kit/tab_highlight.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "dataset/dataset_error.h"
#include "dataset/field.h"
#include "dataset/table.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <initializer_list>

namespace kvr {

namespace {

const QString StripField = QStringLiteral("_ColorEvent");

const QColor Lime(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 43, 43);
const QColor Ochre(179, 146, 77);

bool isAmong(int value, std::initializer_list<int> values)
{
    return std::ranges::find(values, value) != values.end();
}

// The log's cells: date-times as the program writes them everywhere, painted by the page.
class EventLogCells : public DateTimeCells
{
public:
    EventLogCells(QTableView& grid, std::function<void(DrawnCell&)> draw)
        : DateTimeCells(&grid), grid_(grid), draw_(std::move(draw))
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem cellOption = option;
        initStyleOption(&cellOption, index);
        DrawnCell cell = DrawnCell::at(*painter, cellOption, grid_, index);
        draw_(cell);
        if (cell.drawn)
            return;
        const QWidget* widget = cellOption.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cellOption, painter, widget);
    }

private:
    QTableView& grid_;
    std::function<void(DrawnCell&)> draw_;
};

// The value of another field of the clicked row.
QVariant rowValue(const QTableView& grid, const QModelIndex& index, QStringView fieldName)
{
    const DataSource* source = gridDataSource(grid);
    return index.sibling(index.row(), source->columnOfField(fieldName)).data(Qt::EditRole);
}

// Where an event leads: the page that shows its object, and the row of `table` that is the
// object (no table when the page has no row to go to).
struct EventObject
{
    int page = -1; // none for an event that leads nowhere
    QString table;
    int recordNumber = 0;
};

// The strip of an event of that category and id; none (not valid) for an event that has no
// colour of its own.
QColor eventStripColour(int category, int eventId)
{
    switch (category) {
    case 1:
        if (isAmong(eventId, {1, 2}))
            return Lime;
        if (isAmong(eventId, {36, 40, 41, 42, 43, 44, 45, 58}))
            return Yellow;
        return {};
    case 2:
        return Red;
    case 3:
    case 74:
        return Ochre;
    case 4:
        if (isAmong(eventId, {8, 9, 11, 12, 21, 22, 28, 29, 30, 37, 38, 39, 53, 56}))
            return Ochre;
        if (isAmong(eventId, {35, 52, 54, 55, 57}))
            return Yellow;
        return {};
    default:
        return {};
    }
}

// Where an event leads. The partials are numbered from 0 in the log, every other object from 1.
EventObject eventObject(int eventId, int argument)
{
    if (isAmong(eventId, {1, 2, 36}))
        return {Page::Programs, QStringLiteral("CDSet_Parziali"), argument + 1};
    if (isAmong(eventId, {3, 10, 14, 17, 18, 20, 24, 35}))
        return {Page::Inputs, QStringLiteral("CDSet_Ingressi"), argument};
    if (isAmong(eventId, {9, 21, 22, 28, 29, 30, 38}))
        return {Page::Users, QStringLiteral("CDSet_Utenti"), argument};
    if (isAmong(eventId, {13, 23}))
        return {Page::Parameters, {}, 0};
    if (isAmong(eventId, {15, 16, 19, 25, 26, 27, 31, 32, 33, 34, 46, 47}))
        return {Page::Peripherals, {}, 0};
    if (isAmong(eventId, {48, 49, 50, 51}))
        return {Page::Wireless, QStringLiteral("CDSet_DeviceRadio"), argument};
    return {};
}

} // namespace

const QColor EventLogPage::ShadedDay(209, 209, 209);
const QColor EventLogPage::PlainDay(255, 255, 255);

EventLogPage::EventLogPage(const PageContext& page, QObject* parent)
    : QObject(parent),
      dm_(page.dm),
      DBGrid1_(page.grid(u"DBGrid1")),
      PageControl_(page.window.get<QTabWidget>(u"PageControl")),
      Action16_(*page.action(MainAction::SelectEvents)),
      transferActive_(page.transferActive),
      showError_(page.showError)
{
    DBGrid1_.setItemDelegate(
        new EventLogCells(DBGrid1_, [this](DrawnCell& cell) { DBGrid1DrawColumnCell(cell); }));
    connect(&DBGrid1_, &QAbstractItemView::clicked, this, &EventLogPage::DBGrid1CellClick);
    connect(DBGrid1_.horizontalHeader(), &QHeaderView::sectionClicked, this,
            &EventLogPage::DBGrid1TitleClick);
}

void EventLogPage::DBGrid1DrawColumnCell(DrawnCell& cell) const
{
    // The current cell keeps the grid's selection colours, so the user sees where he is.
    if (cell.index == cell.grid.currentIndex())
        return;
    cell.option.state &= ~QStyle::State_Selected;
    cell.option.font.setBold(true);
    cell.option.backgroundBrush = cell.flagOf(u"_Log_ColorRowDate") ? ShadedDay : PlainDay;
    if (cell.fieldName() != StripField)
        return;
    const QColor strip = eventStripColour(cell.valueOf(u"_Categoria").toInt(),
                                          cell.valueOf(u"_IDEvento").toInt());
    if (!strip.isValid())
        return;
    cell.option.backgroundBrush = strip;
    cell.option.palette.setColor(QPalette::Text, Qt::black);
}

void EventLogPage::DBGrid1CellClick(const QModelIndex& index)
{
    if (!Action16_.isChecked() || transferActive_())
        return;
    unhighlightTabs(PageControl_);
    const EventObject object = eventObject(rowValue(DBGrid1_, index, u"_IDEvento").toInt(),
                                           rowValue(DBGrid1_, index, u"_Arg").toInt());
    if (object.page < 0)
        return;
    if (!object.table.isEmpty())
        goToObject(dm_.table(object.table), object.recordNumber);
    showPageHighlighted(PageControl_, object.page);
}

// An object the installation does not have leaves its table where it was: the user still sees
// the page of objects of that kind.
void EventLogPage::goToObject(Table& table, int recordNumber)
{
    if (recordNumber < 1 || recordNumber > table.recordCount())
        return;
    try {
        table.setRecNo(recordNumber);
    } catch (const DatasetError& error) {
        showError_(error.message());
    }
}

void EventLogPage::DBGrid1TitleClick(int column)
{
    if (const Field* field = fieldOfModelColumn(DBGrid1_, column))
        SortByField(dm_.CDSet_Log, field->fieldName());
}

} // namespace kvr
