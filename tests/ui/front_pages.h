#pragma once

#include <QApplication>
#include <QTabWidget>
#include <QWidget>

namespace kvr::test {

// Brings a widget to the front: every tab sheet it stands on becomes its page control's current
// page, the main page and the sub-pages alike.
inline void bringPagesToFront(QWidget& shown)
{
    for (QWidget* widget = &shown; widget != nullptr; widget = widget->parentWidget()) {
        QWidget* stack = widget->parentWidget();
        if (auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(widget);
    }
    QApplication::processEvents();
}

} // namespace kvr::test
