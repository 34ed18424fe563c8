/*
 * centreOnScreen centres the window's outer frame, title bar included, on the chosen screen area.
 */
#include "centre_on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kvr {

void centreOnScreen(QWidget& window, const QScreen* screen, ScreenArea area)
{
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const QRect target =
        area == ScreenArea::Available ? screen->availableGeometry() : screen->geometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(target.center());
    // The frame's top-left is passed to move, so the offset between the frame and the client area
    // is kept.
    window.move(frame.topLeft());
}

} // namespace kvr
