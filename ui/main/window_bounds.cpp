/*
 * Saves the main window's position and size under four settings keys and restores them. For any
 * key that is missing, the window's current value is kept, and the result is moved onto a screen
 * when it overlaps none of the screens' available areas.
 */
#include "window_bounds.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace kvr {

namespace {

int settingOr(const QSettings& settings, const QString& key, int current)
{
    // A value that is not a number becomes 0 through toInt.
    return settings.contains(key) ? settings.value(key).toInt() : current;
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

QRect boundsOnScreens(const QRect& bounds, const QList<QRect>& screens)
{
    // With no screens known, the bounds stand unchanged.
    if (screens.isEmpty())
        return bounds;
    for (const QRect& screen : screens)
        if (screen.intersects(bounds))
            return bounds;
    // For example, 800×600 at (5000, 0) with a single screen at (0, 0, 1920, 1040) becomes 800×600
    // at (0, 0); a width of 3000 would shrink to 1920.
    const QRect& first = screens.first();
    return QRect(first.topLeft(), bounds.size().boundedTo(first.size()));
}

void restoreWindowBounds(QWidget& window, const QSettings& settings)
{
    const QRect stored(settingOr(settings, WindowBoundsKey::Left, window.x()),
                       settingOr(settings, WindowBoundsKey::Top, window.y()),
                       settingOr(settings, WindowBoundsKey::Width, window.width()),
                       settingOr(settings, WindowBoundsKey::Height, window.height()));
    // Available geometry leaves out the parts of a screen that task bars and docks take.
    const QRect bounds = boundsOnScreens(stored, availableScreenAreas());
    window.move(bounds.topLeft());
    window.resize(bounds.size());
}

void saveWindowBounds(const QWidget& window, QSettings& settings)
{
    settings.setValue(WindowBoundsKey::Top, window.y());
    settings.setValue(WindowBoundsKey::Left, window.x());
    settings.setValue(WindowBoundsKey::Height, window.height());
    settings.setValue(WindowBoundsKey::Width, window.width());
}

} // namespace kvr
