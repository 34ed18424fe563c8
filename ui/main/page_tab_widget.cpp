#include "page_tab_widget.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>
#include <vector>

namespace kvr {

// Lays the visible tabs out left to right on rows as wide as the page control, each row
// stretched to the whole width when there are several, and marks the page control as picking
// while it handles the user's input.
class PageTabWidget::RowsTabBar : public QTabBar
{
public:
    RowsTabBar(bool& picking, QWidget* parent) : QTabBar(parent), picking_(picking)
    {
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
        setAttribute(Qt::WA_Hover);
    }

    QRect tabArea(int index) const
    {
        const std::vector<QRect> places = placesAt(width());
        return index >= 0 && index < int(places.size()) ? places.at(std::size_t(index)) : QRect();
    }

    QSize sizeHint() const override
    {
        const int width = rowWidth();
        return {width, heightOf(placesAt(width))};
    }

    // As narrow as the widest tab and as high as one row: the rows a narrow window needs take
    // their room from the page, never make the window taller.
    QSize minimumSizeHint() const override
    {
        QSize least;
        for (int index = 0; index < count(); ++index)
            if (isTabVisible(index))
                least = least.expandedTo(tabSizeHint(index));
        return least;
    }

protected:
    void tabLayoutChange() override
    {
        updateGeometry();
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        const std::vector<QRect> places = placesAt(width());
        // The current tab last, over its neighbours.
        for (int index = 0; index < count(); ++index)
            if (index != currentIndex() && !places.at(std::size_t(index)).isEmpty())
                drawTab(painter, places, index);
        if (currentIndex() >= 0 && !places.at(std::size_t(currentIndex())).isEmpty())
            drawTab(painter, places, currentIndex());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        const int index = tabAt(event->position().toPoint());
        if (index >= 0 && isTabEnabled(index)) {
            const QScopedValueRollback guard(picking_, true);
            setCurrentIndex(index);
        }
        event->accept();
    }

    // The press chose the tab already.
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

    void keyPressEvent(QKeyEvent* event) override
    {
        const QScopedValueRollback guard(picking_, true);
        QTabBar::keyPressEvent(event);
    }

#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override
    {
        const QScopedValueRollback guard(picking_, true);
        QTabBar::wheelEvent(event);
    }
#endif

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverEnter)
            setHovered(tabAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
        else if (event->type() == QEvent::HoverLeave)
            setHovered(-1);
        return QTabBar::event(event);
    }

private:
    int rowWidth() const
    {
        const QWidget* pages = parentWidget();
        return pages != nullptr && pages->width() > 0 ? pages->width() : width();
    }

    int tabAt(const QPoint& point) const
    {
        const std::vector<QRect> places = placesAt(width());
        for (int index = 0; index < int(places.size()); ++index)
            if (places.at(std::size_t(index)).contains(point))
                return index;
        return -1;
    }

    void setHovered(int index)
    {
        if (hovered_ == index)
            return;
        hovered_ = index;
        update();
    }

    static int heightOf(const std::vector<QRect>& places)
    {
        int bottom = 0;
        for (const QRect& place : places)
            bottom = qMax(bottom, place.bottom() + 1);
        return bottom;
    }

    using Rows = std::vector<std::vector<int>>;

    // The visible tabs on rows no wider than `limit`, each row taking as many as it holds.
    Rows flow(int limit) const
    {
        Rows rows(1);
        int x = 0;
        for (int index = 0; index < count(); ++index) {
            if (!isTabVisible(index))
                continue;
            const int width = tabSizeHint(index).width();
            if (x + width > limit && !rows.back().empty()) {
                rows.emplace_back();
                x = 0;
            }
            rows.back().push_back(index);
            x += width;
        }
        return rows;
    }

    // As few rows as the width allows, sharing the tabs out evenly among them, the row of the
    // current tab last, next to its page, as the desktop's page controls do.
    Rows rowsAt(int width) const
    {
        Rows rows = flow(width);
        if (rows.size() > 1) {
            int total = 0;
            for (int index = 0; index < count(); ++index)
                if (isTabVisible(index))
                    total += tabSizeHint(index).width();
            constexpr int Step = 8;
            for (int limit = total / int(rows.size()); limit < width; limit += Step) {
                Rows even = flow(limit);
                if (even.size() <= rows.size()) {
                    rows = std::move(even);
                    break;
                }
            }
        }
        const auto current = std::find_if(rows.begin(), rows.end(), [this](const auto& row) {
            return std::find(row.begin(), row.end(), currentIndex()) != row.end();
        });
        if (current != rows.end())
            std::rotate(rows.begin(), current + 1, rows.end());
        return rows;
    }

    // One rectangle per tab, empty for the hidden ones; several rows fill the whole width.
    std::vector<QRect> placesAt(int width) const
    {
        std::vector<QRect> places(static_cast<std::size_t>(count()));
        const Rows rows = rowsAt(width);
        int rowHeight = 0;
        for (int index = 0; index < count(); ++index)
            if (isTabVisible(index))
                rowHeight = qMax(rowHeight, tabSizeHint(index).height());
        const bool stretched = rows.size() > 1;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::vector<int>& tabs = rows.at(row);
            int used = 0;
            for (int index : tabs)
                used += tabSizeHint(index).width();
            const int spare = stretched ? qMax(0, width - used) : 0;
            const int shares = int(tabs.size());
            int left = 0;
            for (int n = 0; n < shares; ++n) {
                // The spare width shared out evenly, the last tab closing the row.
                const int share = spare * (n + 1) / shares - spare * n / shares;
                const int tabWidth = tabSizeHint(tabs[std::size_t(n)]).width() + share;
                places[std::size_t(tabs[std::size_t(n)])] =
                    QRect(left, int(row) * rowHeight, tabWidth, rowHeight);
                left += tabWidth;
            }
        }
        return places;
    }

    void drawTab(QStylePainter& painter, const std::vector<QRect>& places, int index) const
    {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        const QRect& place = places.at(std::size_t(index));
        option.rect = place;
        option.state.setFlag(QStyle::State_MouseOver, index == hovered_);
        const int before = neighbour(places, index, -1);
        const int after = neighbour(places, index, +1);
        if (before < 0 && after < 0)
            option.position = QStyleOptionTab::OnlyOneTab;
        else if (before < 0)
            option.position = QStyleOptionTab::Beginning;
        else if (after < 0)
            option.position = QStyleOptionTab::End;
        else
            option.position = QStyleOptionTab::Middle;
        if (before >= 0 && before == currentIndex())
            option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
        else if (after >= 0 && after == currentIndex())
            option.selectedPosition = QStyleOptionTab::NextIsSelected;
        else
            option.selectedPosition = QStyleOptionTab::NotAdjacent;
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }

    // The visible tab beside `index` on its row, in direction `step`, or -1.
    int neighbour(const std::vector<QRect>& places, int index, int step) const
    {
        const int top = places.at(std::size_t(index)).top();
        for (int other = index + step; other >= 0 && other < count(); other += step) {
            const QRect& place = places.at(std::size_t(other));
            if (place.isEmpty())
                continue;
            return place.top() == top ? other : -1;
        }
        return -1;
    }

    bool& picking_;
    int hovered_ = -1;
};

PageTabWidget::PageTabWidget(QWidget* parent)
    : QTabWidget(parent), tabs_(new RowsTabBar(picking_, this))
{
    setTabBar(tabs_);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (picking_)
            emit pagePicked(index);
    });
    addPageKeys();
}

// A tab widget turns its pages with Ctrl+Tab only while the focus is on it; in the window a grid
// or an edit holds the focus most of the time, so the page keys are taken from anywhere in it.
void PageTabWidget::addPageKeys()
{
    const struct
    {
        QKeyCombination keys;
        int step;
    } pageKeys[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                    {Qt::CTRL | Qt::Key_PageDown, 1},
                    {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
                    {Qt::CTRL | Qt::Key_PageUp, -1}};
    for (const auto& pageKey : pageKeys) {
        auto* shortcut = new QShortcut(QKeySequence(pageKey.keys), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, step = pageKey.step] { pickNeighbour(step); });
    }
}

// The next page shown, one way or the other round the tabs, as the user picks it.
void PageTabWidget::pickNeighbour(int step)
{
    const QScopedValueRollback guard(picking_, true);
    int index = currentIndex();
    for (int tried = 1; tried < count(); ++tried) {
        index = (index + step + count()) % count();
        if (isTabVisible(index) && isTabEnabled(index)) {
            setCurrentIndex(index);
            return;
        }
    }
}

QRect PageTabWidget::tabArea(int index) const
{
    return tabs_->tabArea(index);
}

void PageTabWidget::keyPressEvent(QKeyEvent* event)
{
    const QScopedValueRollback guard(picking_, true);
    QTabWidget::keyPressEvent(event);
}

} // namespace kvr
