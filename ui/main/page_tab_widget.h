#pragma once

#include <QTabWidget>

namespace kvr {

// A page control that tells a page the user picked (with the mouse, the keyboard or the wheel)
// apart from a page made current by code: only the first raises pagePicked.
class PageTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageTabWidget(QWidget* parent = nullptr);

signals:
    void pagePicked(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class PickingTabBar;

    bool picking_ = false;
};

} // namespace kvr
