#pragma once

class QScreen;
class QWidget;

namespace kvr {

// The part of a screen a window is centred on: all of it, or what the desktop's panels leave.
enum class ScreenArea
{
    Whole,
    Available,
};

// Moves `window` so that its frame sits in the middle of `screen`, the primary one when none is
// given.
void centreOnScreen(QWidget& window, const QScreen* screen = nullptr,
                    ScreenArea area = ScreenArea::Whole);

} // namespace kvr
