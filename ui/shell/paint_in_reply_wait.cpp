#include "paint_in_reply_wait.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace kvr {

PaintInReplyWait::PaintInReplyWait(std::function<bool()> transferRunning, QObject* parent)
    : QObject(parent), transferRunning_(std::move(transferRunning))
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintInReplyWait::~PaintInReplyWait()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void PaintInReplyWait::paintHeld()
{
    painting_ = true;
    std::vector<QPointer<QWidget>> windows;
    windows.swap(held_);
    for (const QPointer<QWidget>& window : windows) {
        if (!window)
            continue;
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &update);
    }
    painting_ = false;
}

// A window's repaint arrives as an update request to the window; the window asks for none
// again until it has had it, so a held one must be delivered, here or at the end.
bool PaintInReplyWait::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::UpdateRequest || painting_ || !watched->isWidgetType())
        return false;
    if (!transferRunning_()) {
        if (!held_.empty())
            paintHeld();
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    const bool alreadyHeld = std::ranges::any_of(
        held_, [window](const QPointer<QWidget>& held) { return held.data() == window; });
    if (!alreadyHeld)
        held_.emplace_back(window);
    return true;
}

} // namespace kvr
