#pragma once

#include "widest_text.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QModelIndex;
class QStyleOptionViewItem;
class QTableView;

namespace kvr {

// The texts a column's cells show, each in the font it is drawn in and as far in from the cell's
// left edge as it is drawn, gathered to find how wide the column must be to cut none of them.
// A page's cells often show something else than their model's text: a name with its state, a
// word looked up elsewhere, a value in a framed cell's bold font.
class ShownTexts
{
public:
    // Told each text as it is added, with its font and how far in it is drawn.
    using Told = std::function<void(const QString& text, const QFont& font, int indent)>;

    ShownTexts() = default;
    explicit ShownTexts(Told told) : told_(std::move(told)) {}

    void add(const QString& text, const QFont& font, int indent);
    // A cell the grid's style draws from the option: its text within the style's margins.
    void addStyled(const QStyleOptionViewItem& option);
    // How far from a cell's left edge the widest text ends; 0 when no text had any width.
    int reach() const;

    // Where the cells are drawn while their texts are gathered: nothing of it is ever shown.
    QPainter& scratchPainter();

private:
    struct Run
    {
        QFont font;
        int indent;
        WidestText widest;
    };

    Told told_;
    std::vector<Run> runs_; // a handful: one per font and indent the column draws with
    QImage scratch_;
    std::unique_ptr<QPainter> scratchPainter_;
};

// The room the grid's style keeps on each side of a cell's text.
int cellTextMargin(const QTableView& grid);

// A grid's cell delegate that draws texts of its own tells them here.
class ShownCellTexts
{
public:
    virtual void addShownTexts(const QModelIndex& index, ShownTexts& texts) const = 0;

protected:
    ~ShownCellTexts() = default;
};

// The texts the grid's cell shows: those its delegate tells, or else the model's text as the
// grid's style draws it, in bold where the column can be edited (the row under the mouse).
void addShownTexts(const QTableView& grid, const QModelIndex& index, ShownTexts& texts);

} // namespace kvr
