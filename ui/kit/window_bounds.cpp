#include "window_bounds.h"

#include "settings/damaged_settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace kvr {

namespace {

// A number the settings hold, brought into the range of an int; `current` when there is none.
int settingOr(const QSettings& settings, const QString& key, int current)
{
    bool ok = false;
    const qlonglong stored = settings.value(key).toLongLong(&ok);
    return ok ? int(std::clamp<qlonglong>(stored, INT_MIN, INT_MAX)) : current;
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

// The length that the spans [start, start + length) have in common; 64 bits, so that no sum of
// two ints overflows.
qint64 overlap(qint64 start, qint64 length, qint64 otherStart, qint64 otherLength)
{
    return std::max<qint64>(0, std::min(start + length, otherStart + otherLength) -
                                   std::max(start, otherStart));
}

qint64 sharedArea(const StoredBounds& bounds, const QRect& screen)
{
    return overlap(bounds.left, bounds.width, screen.left(), screen.width()) *
           overlap(bounds.top, bounds.height, screen.top(), screen.height());
}

// The screen that holds the top left corner, where the title bar is; else the one that holds
// most of the bounds; else the first.
QRect screenOf(const StoredBounds& bounds, const QList<QRect>& screens)
{
    for (const QRect& screen : screens)
        if (screen.contains(bounds.left, bounds.top))
            return screen;
    return *std::ranges::max_element(
        screens, {}, [&](const QRect& screen) { return sharedArea(bounds, screen); });
}

// A span of `length` (at least 1) starting at `start`, inside [areaStart, areaStart + areaLength).
std::pair<int, int> spanInside(int start, int length, int areaStart, int areaLength)
{
    const int kept = std::clamp(length, 1, std::max(areaLength, 1));
    const int last = int(qint64(areaStart) + areaLength - kept);
    return {std::clamp(start, areaStart, std::max(areaStart, last)), kept};
}

} // namespace

QRect boundsOnScreens(const StoredBounds& bounds, const QList<QRect>& screens)
{
    const QRect screen = screenOf(bounds, screens);
    const auto [left, width] = spanInside(bounds.left, bounds.width, screen.left(), screen.width());
    const auto [top, height] = spanInside(bounds.top, bounds.height, screen.top(), screen.height());
    return QRect(left, top, width, height);
}

void restoreWindowBounds(QWidget& window, const QSettings& settings)
{
    const StoredBounds stored{settingOr(settings, WindowBoundsKey::Left, window.x()),
                              settingOr(settings, WindowBoundsKey::Top, window.y()),
                              settingOr(settings, WindowBoundsKey::Width, window.width()),
                              settingOr(settings, WindowBoundsKey::Height, window.height())};
    const QList<QRect> screens = availableScreenAreas();
    if (screens.isEmpty())
        return;
    const QRect bounds = boundsOnScreens(stored, screens);
    window.move(bounds.topLeft());
    window.resize(bounds.size());
}

void saveWindowBounds(const QWidget& window, QSettings& settings)
{
    // Writing would drop whatever part of a damaged file Qt could not read.
    if (settingsFileDamaged())
        return;
    settings.setValue(WindowBoundsKey::Top, window.y());
    settings.setValue(WindowBoundsKey::Left, window.x());
    settings.setValue(WindowBoundsKey::Height, window.height());
    settings.setValue(WindowBoundsKey::Width, window.width());
}

} // namespace kvr
