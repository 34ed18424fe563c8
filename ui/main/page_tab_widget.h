#pragma once

#include <QRect>
#include <QTabWidget>

namespace kvr {

// A page control that shows all its tabs, on as many rows as the width needs, and tells a page
// the user picked (with the mouse, the keyboard or the wheel) apart from a page made current by
// code: only the first raises pagePicked.
class PageTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageTabWidget(QWidget* parent = nullptr);

    // Where the tab of page `index` stands on the tab bar; empty for a hidden tab.
    QRect tabArea(int index) const;

signals:
    void pagePicked(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class RowsTabBar;

    void addPageKeys();
    void pickNeighbour(int step);

    RowsTabBar* tabs_;
    bool picking_ = false;
};

} // namespace kvr
