#pragma once

#include <QStringList>

namespace kvr {

// The trace window, where every frame is listed while the window is visible.
class FrameTraceView
{
public:
    virtual ~FrameTraceView() = default;
    virtual bool isTraceVisible() const = 0;
    virtual void showTrace() = 0; // shows the window and repaints its list
    virtual void appendTraceLines(const QStringList& lines) = 0;
};

} // namespace kvr
