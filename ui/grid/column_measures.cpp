#include "column_measures.h"

#include "shown_texts.h"
#include "title_lines.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace kvr {

namespace {

// The grid's line takes a pixel of the section.
constexpr int GridLine = 1;

// A title short of room may take up to three lines: more would leave little of a page's height
// to the rows.
constexpr int TitleLines = 3;

} // namespace

ColumnMeasures::ColumnMeasures(QTableView& grid) : QObject(&grid), grid_(grid) {}

ColumnMeasures& ColumnMeasures::of(QTableView& grid)
{
    auto* measures = grid.findChild<ColumnMeasures*>(QString(), Qt::FindDirectChildrenOnly);
    if (measures == nullptr)
        measures = new ColumnMeasures(grid);
    measures->follow(grid.model()); // the grid may have been given another model meanwhile
    return *measures;
}

void ColumnMeasures::follow(QAbstractItemModel* model)
{
    if (model == model_)
        return;
    if (model_ != nullptr)
        disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    forget();
    if (model == nullptr)
        return;
    connect(model, &QObject::destroyed, this, [this] {
        model_ = nullptr;
        forget();
    });
    // Rows that come or change can only widen a column; anything else measures it again.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                widen(first, last, 0, static_cast<int>(widths_.size()) - 1);
            });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                widen(topLeft.row(), bottomRight.row(), topLeft.column(), bottomRight.column());
            });
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnMeasures::forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnMeasures::forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnMeasures::forget);
    connect(model, &QAbstractItemModel::rowsMoved, this, &ColumnMeasures::forget);
    connect(model, &QAbstractItemModel::columnsInserted, this, &ColumnMeasures::forget);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &ColumnMeasures::forget);
    connect(model, &QAbstractItemModel::columnsMoved, this, &ColumnMeasures::forget);
}

void ColumnMeasures::forget()
{
    widths_ = QList<int>(model_ != nullptr ? model_->columnCount() : 0, -1);
}

void ColumnMeasures::setSizedToContents(int modelColumn)
{
    sizedToContents_.insert(modelColumn);
}

QString ColumnMeasures::title(int modelColumn) const
{
    return model_ != nullptr ? model_->headerData(modelColumn, Qt::Horizontal).toString()
                             : QString();
}

int ColumnMeasures::titleMargins() const
{
    const QHeaderView& header = *grid_.horizontalHeader();
    // The header draws a section's text between two margins.
    return 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
}

int ColumnMeasures::titleWidth(int modelColumn) const
{
    if (model_ == nullptr)
        return 0;
    const QFontMetricsF metrics(grid_.horizontalHeader()->font());
    return titleLineWidth(metrics, title(modelColumn)) + titleMargins();
}

int ColumnMeasures::wrappedTitleWidth(int modelColumn) const
{
    const QString text = title(modelColumn);
    if (text.trimmed().isEmpty())
        return 0;
    const QFontMetricsF metrics(grid_.horizontalHeader()->font());
    return narrowestTitleWidth(text, metrics, TitleLines) + titleMargins();
}

int ColumnMeasures::contentWidth(int modelColumn)
{
    if (modelColumn < 0 || modelColumn >= widths_.size())
        return 0;
    if (widths_.at(modelColumn) < 0)
        widths_[modelColumn] = widestText(0, model_->rowCount() - 1, modelColumn);
    return widths_.at(modelColumn);
}

int ColumnMeasures::neededWidth(int modelColumn)
{
    return std::max(titleWidth(modelColumn), contentWidth(modelColumn));
}

void ColumnMeasures::widen(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    lastColumn = std::min(lastColumn, static_cast<int>(widths_.size()) - 1);
    for (int column = std::max(firstColumn, 0); column <= lastColumn; ++column)
        if (widths_.at(column) >= 0) // the others are measured in full when first needed
            widths_[column] = std::max(widths_.at(column), widestText(firstRow, lastRow, column));
}

int ColumnMeasures::widestText(int firstRow, int lastRow, int modelColumn)
{
    // The texts as the cells draw them: a page may show other texts than the model's, in
    // other fonts, further in.
    ShownTexts texts;
    for (int row = firstRow; row <= lastRow; ++row)
        addShownTexts(grid_, model_->index(row, modelColumn), texts);
    measuredCells_ += std::max(lastRow - firstRow + 1, 0);
    const int reach = texts.reach();
    return reach == 0 ? 0 : reach + cellTextMargin(grid_) + GridLine;
}

} // namespace kvr
