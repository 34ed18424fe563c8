#include "grid_refits.h"

#include "column_measures.h"
#include "fit_grid_columns.h"
#include "grid_fields.h"
#include "grid_style.h"
#include "title_lines.h"

#include "dataset/field.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace kvr {

namespace {

// Fits a grid's columns when it is shown or resized, and again whenever what its cells show
// changes while it is shown. Changes come one row at a time, in their thousands over a transfer,
// so they only ask for a fit that runs once the event loop is back, for all of them together.
class ColumnFitter : public QObject
{
public:
    // The cells' area is resized after the grid itself, and it is the width that is fitted.
    explicit ColumnFitter(QTableView& grid) : QObject(&grid), grid_(grid)
    {
        grid.viewport()->installEventFilter(this);
        followShownModel();
    }

    static ColumnFitter& of(QTableView& grid)
    {
        for (QObject* child : grid.children())
            if (auto* fitter = dynamic_cast<ColumnFitter*>(child))
                return *fitter;
        return *new ColumnFitter(grid);
    }

    // What the cells show is also looked up in the model's rows: a change there measures the
    // columns again.
    void alsoFollow(const QAbstractItemModel& model)
    {
        follow(model, this, [this] {
            ColumnMeasures::of(grid_).forget();
            refitSoon();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
            followShownModel();
            FitGridColumns(grid_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    template <typename Changed>
    static void follow(const QAbstractItemModel& model, QObject* context, Changed changed)
    {
        connect(&model, &QAbstractItemModel::dataChanged, context, changed);
        connect(&model, &QAbstractItemModel::rowsInserted, context, changed);
        connect(&model, &QAbstractItemModel::rowsRemoved, context, changed);
        connect(&model, &QAbstractItemModel::modelReset, context, changed);
        connect(&model, &QAbstractItemModel::layoutChanged, context, changed);
    }

    // The grid may have been given another model since: only the one it shows is followed. Its
    // measures follow its rows by themselves.
    void followShownModel()
    {
        if (grid_.model() == followed_)
            return;
        delete followedContext_;
        followedContext_ = nullptr;
        followed_ = grid_.model();
        if (followed_ == nullptr)
            return;
        followedContext_ = new QObject(this);
        follow(*followed_, followedContext_, [this] { refitSoon(); });
    }

    void refitSoon()
    {
        // A grid that is not shown is fitted when it is.
        if (refitPending_ || !grid_.isVisible())
            return;
        refitPending_ = true;
        QMetaObject::invokeMethod(this, [this] {
            refitPending_ = false;
            if (grid_.isVisible())
                FitGridColumns(grid_);
        }, Qt::QueuedConnection);
    }

    QTableView& grid_;
    const QAbstractItemModel* followed_ = nullptr;
    QObject* followedContext_ = nullptr; // the connections to the followed model
    bool refitPending_ = false;
};

} // namespace

void setMinimumColumnWidths(QTableView& grid)
{
    for (int column = 0; column < gridColumnCount(grid); ++column)
        if (Field* field = columnField(grid, column))
            field->setTag(column == 0 ? 0 : MinimumColumnWidth);
}

void sizeColumnToContents(QTableView& grid, int gridColumn)
{
    const QHeaderView& header = *grid.horizontalHeader();
    ColumnMeasures::of(grid).setSizedToContents(header.logicalIndex(gridColumn));
}

void keepColumnsFitted(QTableView& grid)
{
    ColumnFitter::of(grid);
}

void refitOnChangesOf(QTableView& grid, const QAbstractItemModel& lookedUpIn)
{
    ColumnFitter::of(grid).alsoFollow(lookedUpIn);
}

void keepTitlesWhole(QTableView& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    header.setDefaultAlignment(
        Qt::Alignment::fromInt(header.defaultAlignment().toInt() | Qt::TextWordWrap));
    drawTitlesOnLinesBrokenAtBlanks(header);
    ColumnMeasures::of(grid).setTitlesKeptWhole();
}

void refitShownGrids(QWidget& window)
{
    for (QTableView* grid : window.findChildren<QTableView*>())
        if (grid->isVisible())
            FitGridColumns(*grid);
}

void refitColumnsOnTitleClick(QTableView& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    header.setSectionsClickable(true);
    QObject::connect(&header, &QHeaderView::sectionClicked, &grid,
                     [&grid] { FitGridColumns(grid); });
}

} // namespace kvr
