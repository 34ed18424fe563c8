/*
 * Gathers the texts a column's cells show into runs, one per font and indent, each measured by its
 * own WidestText. reach() then takes the furthest any text ends from the cell's left edge.
 * addShownTexts asks the cell's delegate when it implements ShownCellTexts, and otherwise adds the
 * model's display text itself. addStyled takes the text and font from a style option. The optional
 * Told callback sees every text before it is measured.
 */
#include "shown_texts.h"

#include "grid_fields.h"

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace kvr {

void ShownTexts::add(const QString& text, const QFont& font, int indent)
{
    if (told_)
        told_(text, font, indent);
    // Runs are matched on both indent and font, so one font at two indents keeps two runs: a text
    // 50 wide at indent 4 reaches 54, while the same text at indent 0 reaches only 50.
    auto run = std::find_if(runs_.begin(), runs_.end(), [&](const Run& candidate) {
        return candidate.indent == indent && candidate.font == font;
    });
    if (run == runs_.end())
        run = runs_.insert(runs_.end(), Run{font, indent, WidestText(font)});
    run->widest.add(text);
}

void ShownTexts::addStyled(const QStyleOptionViewItem& option)
{
    // Only a QTableView widget gives a margin; an option from any other widget, or from none, is
    // counted at indent 0.
    const auto* grid = qobject_cast<const QTableView*>(option.widget);
    add(option.text, option.font, grid != nullptr ? cellTextMargin(*grid) : 0);
}

int ShownTexts::reach() const
{
    int reach = 0;
    for (const Run& run : runs_)
        if (const int width = run.widest.width(); width > 0)
            reach = std::max(reach, run.indent + width);
    return reach;
}

QPainter& ShownTexts::scratchPainter()
{
    // The 1×1 image and its painter are made on first use and then kept, so the painter stays open
    // for as long as the object lives.
    if (scratchPainter_ == nullptr) {
        scratch_ = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        scratchPainter_ = std::make_unique<QPainter>(&scratch_);
    }
    return *scratchPainter_;
}

int cellTextMargin(const QTableView& grid)
{
    // The style's horizontal focus-frame margin plus one pixel; a margin of 2 gives 3.
    return grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
}

void addShownTexts(const QTableView& grid, const QModelIndex& index, ShownTexts& texts)
{
    // A delegate that tells its own texts replaces the model's text entirely; the default text is
    // not added as well.
    if (const auto* cells = dynamic_cast<const ShownCellTexts*>(grid.itemDelegateForIndex(index))) {
        cells->addShownTexts(index, texts);
        return;
    }
    QFont font = grid.font();
    // Editable columns are measured in bold so the column stays wide enough when their text is
    // drawn bold.
    font.setBold(!isModelColumnReadOnly(grid, index.column()));
    texts.add(index.data(Qt::DisplayRole).toString(), font, cellTextMargin(grid));
}

} // namespace kvr
