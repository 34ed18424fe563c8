#include "timers_page.h"

#include "page_context.h"

#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/grid_columns.h"
#include "grid/grid_fields.h"
#include "grid/grid_refits.h"
#include "grid/vocabulary_words.h"
#include "kit/page_grids.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "dataset/dataset_error.h"
#include "dataset/field.h"
#include "texts/main_window_texts.h"

#include <QGroupBox>
#include <QTableView>
#include <QTimer>

#include <utility>

namespace kvr {

namespace {

const QString TimerTimeField = QStringLiteral("_Ora");
const QString TimerActionField = QStringLiteral("_OnOff");
constexpr int TimerExclusionPeriods = 8;

QString timerExclusionField(int period)
{
    return QStringLiteral("_DataEscusione%1").arg(period);
}

bool isTimerExclusionField(const QString& field)
{
    for (int period = 1; period <= TimerExclusionPeriods; ++period)
        if (field == timerExclusionField(period))
            return true;
    return false;
}

// The title of an exclusion column without a period to name it, as the grid is built.
const QString UnnamedExclusionTitle = QStringLiteral(" ");

} // namespace

TimersPage::TimersPage(const PageContext& page, QObject* parent)
    : QObject(parent),
      dm_(page.dm),
      showError_(page.showError),
      DBGrid33_(page.grid(u"DBGrid33")),
      DBGrid34_(page.grid(u"DBGrid34")),
      DBGrid35_(page.grid(u"DBGrid35")),
      DBGrid36_(page.grid(u"DBGrid36")),
      DBGrid37_(page.grid(u"DBGrid37")),
      DBGrid38_(page.grid(u"DBGrid38")),
      GroupBox84_(page.window.get<QGroupBox>(u"GroupBox84")),
      GroupBox85_(page.window.get<QGroupBox>(u"GroupBox85"))
{
    setUpEditors(page);
    for (QTableView* grid : {&DBGrid33_, &DBGrid34_, &DBGrid35_, &DBGrid36_, &DBGrid37_, &DBGrid38_})
        cellsOf(*grid).setDrawHandler([this](DrawnCell& cell) { DBGridTimerDrawColumnCell(cell); });
    // The timers of users, partials and outputs are named after them.
    refitOnChangesOf(DBGrid36_, page.dm.dataSource(u"DataSource_Utenti"));
    refitOnChangesOf(DBGrid37_, page.dm.dataSource(u"DataSource_Parziali"));
    refitOnChangesOf(DBGrid38_, page.dm.dataSource(u"DataSource_Uscite"));
    connect(&DBGrid33_, &QAbstractItemView::clicked, this, &TimersPage::DBGridTimerCellClick);
    connect(&DBGrid34_, &QAbstractItemView::clicked, this, &TimersPage::DBGrid34CellClick);
    for (QTableView* grid : {&DBGrid36_, &DBGrid37_, &DBGrid38_})
        connect(grid, &QAbstractItemView::clicked, this, [this, grid](const QModelIndex& index) {
            DBGridTimerUserParzOutputCellClick(*grid, index);
        });

    DataSource& days = page.dm.dataSource(u"DataSource_Time_Day");
    connect(&days, &DataSource::currentRowChanged, this, &TimersPage::dayChanged);
    connect(&days, &QAbstractItemModel::dataChanged, this, &TimersPage::showDayName);
    DataSource& timers = page.dm.dataSource(u"DataSource_Time_Timers");
    connect(&timers, &DataSource::currentRowChanged, this, &TimersPage::timerChanged);
    connect(&timers, &QAbstractItemModel::dataChanged, this, &TimersPage::timerChanged);
    DataSource& periods = page.dm.dataSource(u"DataSource_Time_Esclusione_Data");
    connect(&periods, &QAbstractItemModel::modelReset, this, &TimersPage::titleExclusionColumns);
    connect(&periods, &QAbstractItemModel::rowsInserted, this, &TimersPage::titleExclusionColumns);
    connect(&periods, &QAbstractItemModel::rowsRemoved, this, &TimersPage::titleExclusionColumns);
    connect(&periods, &QAbstractItemModel::rowsMoved, this, &TimersPage::titleExclusionColumns);
    connect(&periods, &QAbstractItemModel::dataChanged, this, &TimersPage::titleExclusionColumns);
    showDayName();
    timerChanged();
    titleExclusionColumns();
}

void TimersPage::setUpEditors(const PageContext& page)
{
    const ComboChangeWindow changeWindow = page.comboChangeWindow();
    const auto changeRule = [changeWindow](const ComboChange& change) {
        DBComboBoxChange(change, changeWindow);
    };
    const struct
    {
        QTableView* grid;
        const char* combo;
    } actions[] = {{&DBGrid36_, "DBComboBox13"}, {&DBGrid37_, "DBComboBox60"},
                   {&DBGrid38_, "DBComboBox61"}};
    for (const auto& action : actions) {
        const QString combo = QString::fromLatin1(action.combo);
        cellsOf(*action.grid)
            .addComboColumn(TimerActionField,
                            {[combo] { return mainWindowTexts().editorItems.value(combo); },
                             CellComboBox::Style::PickList, changeRule});
    }
    for (int period = 1; period <= TimerExclusionPeriods; ++period)
        cellsOf(DBGrid34_).addToggleColumn(timerExclusionField(period));
    for (QTableView* grid : {&DBGrid33_, &DBGrid34_, &DBGrid36_, &DBGrid37_, &DBGrid38_})
        cellsOf(*grid).setEditableWhen(
            [this, grid](const QModelIndex& index) { return mayType(*grid, index); });
}

// Of the timers only the time is typed, of the actions only the action is picked; the days and
// the names that stand for other rows are not edited here.
bool TimersPage::mayType(const QTableView& grid, const QModelIndex& index) const
{
    const QString field = fieldNameOfIndex(grid, index);
    if (&grid == &DBGrid34_)
        return field == TimerTimeField;
    if (&grid == &DBGrid33_)
        return false;
    return field == TimerActionField;
}

void TimersPage::DBGridTimerDrawColumnCell(DrawnCell& cell) const
{
    const QTableView* grid = &cell.grid;
    if (grid == &DBGrid33_)
        return;
    if (grid == &DBGrid35_) {
        if (cell.dataCol > 0)
            framedCell(cell, cell.text());
        return;
    }
    const QString field = cell.fieldName();
    if (grid == &DBGrid34_ && isTimerExclusionField(field)) {
        fillCell(cell);
        if (cell.flagOf(field))
            closeBoxGlyph(cell);
        return;
    }
    if (cell.dataCol >= 2)
        framedCell(cell, cell.text());
    else if (field == u"_Nome" && grid != &DBGrid34_)
        drawTargetName(cell);
}

// A timer's user, partial or output is named after the row at its place in the users (their
// names), the partials (their words) or the outputs (their four words); a place those tables do
// not have keeps the name the timer's row holds.
void TimersPage::drawTargetName(DrawnCell& cell) const
{
    const int position = cell.recordNumber - 1;
    if (&cell.grid == &DBGrid38_) {
        if (position < dm_.CDSet_Uscite.recordCount())
            labelCell(cell, messageWordsAt(dm_.CDSet_Uscite, position));
        return;
    }
    const bool users = &cell.grid == &DBGrid36_;
    const Table& targets = users ? dm_.CDSet_Utenti : dm_.CDSet_Parziali;
    if (position >= targets.recordCount())
        return;
    const int field = targets.def().fieldIndex(users ? u"_Nome" : u"_Msg1");
    labelCell(cell, targets.valueAt(position, field).toString());
}

void TimersPage::DBGridTimerCellClick()
{
    showDayName();
}

void TimersPage::DBGrid34CellClick(const QModelIndex& index)
{
    SelectedTimerRow_ = index.row() + 1;
}

void TimersPage::DBGridTimerUserParzOutputCellClick(QTableView& grid, const QModelIndex& index)
{
    if (fieldNameOfIndex(grid, index) == TimerActionField && grid.model()->rowCount() > 0)
        grid.edit(index);
}

void TimersPage::showDayName()
{
    Table& days = dm_.CDSet_Time_Day;
    if (!days.isEmpty())
        GroupBox84_.setTitle(days.fieldByName(u"_Nome").asString());
}

// A day the user picks shows the timer row last current in the timers grid. The new day's
// timers replace the last day's once this returns; the row is looked for among them then.
void TimersPage::dayChanged()
{
    showDayName();
    if (!DBGrid33_.isVisible() || SelectedTimerRow_ == 0 || timerRowToKeep_ > 0)
        return;
    timerRowToKeep_ = SelectedTimerRow_;
    QTimer::singleShot(0, this, [this] {
        const int row = std::exchange(timerRowToKeep_, 0);
        Table& timers = dm_.CDSet_Time_Timers;
        try {
            if (timers.recordCount() >= row)
                timers.setRecNo(row);
        } catch (const DatasetError& error) {
            showError_(error.message());
        }
        timerChanged();
    });
}

// The timer row is the user's while the timers grid is shown; moves made elsewhere (a new
// installation, a transfer) do not choose it.
void TimersPage::timerChanged()
{
    Table& timers = dm_.CDSet_Time_Timers;
    if (timers.isEmpty())
        return;
    GroupBox85_.setTitle(timers.fieldByName(u"_Nome").asString());
    if (timerRowToKeep_ == 0 && DBGrid34_.isVisible())
        SelectedTimerRow_ = timers.recNo();
}

void TimersPage::titleExclusionColumns()
{
    const Table& periods = dm_.CDSet_Time_Esclusione_Data;
    const int name = periods.def().fieldIndex(u"_Nome");
    for (int period = 1; period <= TimerExclusionPeriods; ++period)
        setColumnTitle(DBGrid34_, timerExclusionField(period),
                       period <= periods.recordCount()
                           ? periods.valueAt(period - 1, name).toString()
                           : UnnamedExclusionTitle);
}

} // namespace kvr
