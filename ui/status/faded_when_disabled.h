#pragma once

#include <QPainter>
#include <QWidget>

namespace kvr {

// A status picture whose control is disabled is drawn faded into what lies behind it: the last
// value stays readable, but does not pass for one that is still being refreshed.
inline void fadeWhenDisabled(QPainter& painter, const QWidget& control)
{
    constexpr qreal DisabledOpacity = 0.3;
    if (!control.isEnabled())
        painter.setOpacity(DisabledOpacity);
}

} // namespace kvr
