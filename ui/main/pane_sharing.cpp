/*
 * Works out how wide a pane must be from the grids it holds, and sizes panes by that.
 * neededPaneWidths walks down through splitters and box layouts to each grid, adding the widths of
 * parts laid side by side, taking the widest of parts stacked, and adding margins and gaps.
 * ColumnsSharing watches a splitter and, on resize or show, measures its shown panes and hands out
 * its width through shareByNeed and shareOut. WantedWidthKeeper caps a pane's maximum width at its
 * wanted width each time it is shown. Both helpers are QObject children of the widget they watch,
 * so they are deleted with it.
 */
#include "pane_sharing.h"

#include <QBoxLayout>
#include <QEvent>
#include <QSplitter>
#include <QTableView>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace kvr {

namespace {

// The widgets laid out in the pane, shown or not.
std::vector<QWidget*> partsOf(const QWidget& pane, bool& sideBySide, int& between)
{
    std::vector<QWidget*> parts;
    // A splitter's count includes hidden widgets; the caller skips those, and the gap between
    // parts is the handle width.
    if (const auto* splitter = qobject_cast<const QSplitter*>(&pane)) {
        sideBySide = splitter->orientation() == Qt::Horizontal;
        between = splitter->handleWidth();
        for (int index = 0; index < splitter->count(); ++index)
            parts.push_back(splitter->widget(index));
        return parts;
    }
    // A pane with neither a splitter nor a box layout yields no parts, and `sideBySide` and
    // `between` keep the values the caller gave them.
    const auto* box = qobject_cast<const QBoxLayout*>(pane.layout());
    if (box == nullptr)
        return parts;
    sideBySide = box->direction() == QBoxLayout::LeftToRight;
    between = box->spacing();
    // Layout items that are not widgets, such as spacers or nested layouts, are passed over.
    for (int index = 0; index < box->count(); ++index)
        if (QWidget* part = box->itemAt(index)->widget())
            parts.push_back(part);
    return parts;
}

} // namespace

PaneWidths neededPaneWidths(const QWidget& pane)
{
    // A grid ends the descent; its widths come from its columns.
    if (auto* grid = qobject_cast<QTableView*>(const_cast<QWidget*>(&pane)))
        return neededGridWidths(*grid);
    bool sideBySide = false;
    int between = 0;
    const std::vector<QWidget*> parts = partsOf(pane, sideBySide, between);
    // A control that holds no laid-out parts needs its own minimum width, for both the least and
    // the wanted width.
    if (parts.empty()) {
        const int own = pane.minimumSizeHint().width();
        return {own, own};
    }
    PaneWidths needed;
    int shown = 0;
    for (const QWidget* part : parts) {
        // Hidden parts add neither width nor a gap.
        if (part->isHidden())
            continue;
        const PaneWidths widths = neededPaneWidths(*part);
        if (sideBySide) {
            needed.least += widths.least;
            needed.wanted += widths.wanted;
        } else {
            needed.least = std::max(needed.least, widths.least);
            needed.wanted = std::max(needed.wanted, widths.wanted);
        }
        ++shown;
    }
    // Both the pane's own margins and its layout's margins count.
    int around = pane.contentsMargins().left() + pane.contentsMargins().right();
    if (const QLayout* layout = pane.layout())
        around += layout->contentsMargins().left() + layout->contentsMargins().right();
    // For example, three shown grids side by side with a 5 pixel gap add 10 pixels.
    if (sideBySide && shown > 1)
        around += (shown - 1) * between;
    return {needed.least + around, needed.wanted + around};
}

namespace {

// Keeps a splitter's shown panes sized by their needs; it is owned by the splitter it filters.
class ColumnsSharing : public QObject
{
public:
    explicit ColumnsSharing(QSplitter& splitter) : QObject(&splitter), splitter_(splitter)
    {
        splitter.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A resize always shares again, overriding a dragged bar; a show shares again only when
        // the needs differ from the last sharing, so a drag survives hiding and showing.
        if (event->type() == QEvent::Resize)
            share(true);
        else if (event->type() == QEvent::Show)
            share(false);
        return QObject::eventFilter(watched, event);
    }

private:
    void share(bool resized)
    {
        std::vector<PaneWidths> needs;
        std::vector<int> shownParts;
        int width = splitter_.width();
        for (int index = 0; index < splitter_.count(); ++index) {
            if (splitter_.widget(index)->isHidden())
                continue;
            // Each shown part after the first costs one handle: n shown parts leave the width less
            // n-1 handles.
            if (!shownParts.empty())
                width -= splitter_.handleWidth();
            needs.push_back(neededPaneWidths(*splitter_.widget(index)));
            shownParts.push_back(index);
        }
        // The needs are recorded only when a sharing actually happens.
        if (needs.empty() || (!resized && needs == lastNeeds_))
            return;
        lastNeeds_ = needs;
        // Hidden parts keep their earlier sizes; only the shown ones are overwritten.
        QList<int> sizes = splitter_.sizes();
        const std::vector<int> shared = shareByNeed(needs, std::max(width, 0));
        for (std::size_t part = 0; part < shownParts.size(); ++part)
            sizes[shownParts[part]] = shared[part];
        splitter_.setSizes(sizes);
    }

    // Each part gets the least it needs, then toward what it wants in proportion to what it
    // lacks of it, then beyond in proportion to what it wants; short of the least, in
    // proportion to the least.
    static std::vector<int> shareByNeed(const std::vector<PaneWidths>& needs, int width)
    {
        std::vector<int> none;
        std::vector<int> least;
        std::vector<int> wanted;
        std::vector<int> lacking;
        for (const PaneWidths& need : needs) {
            none.push_back(0);
            least.push_back(need.least);
            // A wanted width below the least is raised to it, so lacking is never negative.
            wanted.push_back(std::max(need.wanted, need.least));
            lacking.push_back(wanted.back() - need.least);
        }
        const int allLeast = sum(least);
        const int allWanted = sum(wanted);
        if (width <= allLeast)
            return shareOut(none, least, width);
        if (width <= allWanted)
            return shareOut(least, lacking, width - allLeast);
        return shareOut(wanted, wanted, width - allWanted);
    }

    static int sum(const std::vector<int>& widths)
    {
        return std::accumulate(widths.begin(), widths.end(), 0);
    }

    // Each part's `from` width and a share of `extra` in proportion to its weight, in whole
    // pixels that add up to `extra`.
    static std::vector<int> shareOut(const std::vector<int>& from, const std::vector<int>& weight,
                                     int extra)
    {
        // The floor of 1 keeps the division defined; when every weight is zero each part keeps
        // just its `from` width.
        const std::int64_t total = std::max(sum(weight), 1);
        std::vector<int> sizes;
        // Shares come from rounded running totals, so they add up exactly to `extra`: with 10
        // pixels and weights 1, 1 and 1 the totals are 3, 6 and 10, giving 3, 3 and 4.
        std::int64_t done = 0;
        int given = 0;
        for (std::size_t part = 0; part < from.size(); ++part) {
            done += weight[part];
            // The 64-bit product keeps `extra * done` from overflowing.
            const auto upTo = static_cast<int>(extra * done / total);
            sizes.push_back(from[part] + upTo - given);
            given = upTo;
        }
        return sizes;
    }

    QSplitter& splitter_;
    std::vector<PaneWidths> lastNeeds_;
};

// Caps a pane's maximum width at what its grids want, working out the cap again each time the pane
// is shown.
class WantedWidthKeeper : public QObject
{
public:
    explicit WantedWidthKeeper(QWidget& pane) : QObject(&pane), pane_(pane)
    {
        pane.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cap never falls below the pane's minimum width, so the maximum width is never set
        // below the minimum.
        if (event->type() == QEvent::Show)
            pane_.setMaximumWidth(std::max(neededPaneWidths(pane_).wanted, pane_.minimumWidth()));
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& pane_;
};

} // namespace

void shareColumnsByNeed(QSplitter& splitter)
{
    // Each call adds another filter object; the splitter owns it.
    new ColumnsSharing(splitter);
}

void keepToWantedWidth(QWidget& pane)
{
    new WantedWidthKeeper(pane);
}

} // namespace kvr
