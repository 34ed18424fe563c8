/*
 * Replaces a tool bar's tooltips with hints stored per action, looked up at each tooltip event so
 * that `allowed` is asked at the moment the user hovers.
 */
#include "tool_bar_hints.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

namespace kvr {

ToolBarHints::ToolBarHints(QToolBar& bar, std::function<bool()> allowed)
    : QObject(&bar), bar_(bar), allowed_(std::move(allowed))
{}

void ToolBarHints::setHint(QAction* action, const QString& hint)
{
    hints_.insert(action, hint);
    action->setToolTip(hint);
    // Only a button the bar has already made for the action gets the filter.
    if (QWidget* button = bar_.widgetForAction(action))
        button->installEventFilter(this);
}

QString ToolBarHints::hintShown(QAction* action) const
{
    return allowed_() ? hints_.value(action) : QString();
}

bool ToolBarHints::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* button = qobject_cast<QToolButton*>(watched);
    const QString hint = button ? hintShown(button->defaultAction()) : QString();
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint, button);
    // The event is always taken, so no default tooltip, such as the action's caption, shows when
    // the hint is empty.
    return true;
}

} // namespace kvr
