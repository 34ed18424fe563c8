#pragma once

namespace kvr {

// The frame counter of the link icon. It keeps its place when the link drops, so the next
// animation resumes where the last one stopped.
class LinkIconAnimation
{
public:
    // The frame to show now while the panel is connected; moves on to the next one, starting
    // again at 0 after the last of `frameCount` frames.
    int nextFrame(int frameCount);

private:
    int frame_ = 0;
};

} // namespace kvr
