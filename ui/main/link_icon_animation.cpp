/*
 * Steps a frame index for the link icon, wrapping at the frame count given on each call.
 */
#include "link_icon_animation.h"

namespace kvr {

int LinkIconAnimation::nextFrame(int frameCount)
{
    if (frame_ >= frameCount)
        frame_ = 0;
    const int shown = frame_;
    frame_ = (frame_ + 1) % frameCount;
    return shown;
}

} // namespace kvr
