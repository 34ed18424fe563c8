#include "page_tab_widget.h"

#include <QScopedValueRollback>
#include <QTabBar>

namespace kvr {

// Marks the page control as picking while it handles the user's input.
class PageTabWidget::PickingTabBar : public QTabBar
{
public:
    PickingTabBar(bool& picking, QWidget* parent) : QTabBar(parent), picking_(picking) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QScopedValueRollback guard(picking_, true);
        QTabBar::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QScopedValueRollback guard(picking_, true);
        QTabBar::mouseReleaseEvent(event);
    }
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

private:
    bool& picking_;
};

PageTabWidget::PageTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new PickingTabBar(picking_, this));
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (picking_)
            emit pagePicked(index);
    });
}

void PageTabWidget::keyPressEvent(QKeyEvent* event)
{
    const QScopedValueRollback guard(picking_, true);
    QTabWidget::keyPressEvent(event);
}

} // namespace kvr
