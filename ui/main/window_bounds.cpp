#include "window_bounds.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace kvr {

namespace {

const QString TopKey = QStringLiteral("Top");
const QString LeftKey = QStringLiteral("Left");
const QString HeightKey = QStringLiteral("Height");
const QString WidthKey = QStringLiteral("Width");

int settingOr(const QSettings& settings, const QString& key, int current)
{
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
    if (screens.isEmpty())
        return bounds;
    for (const QRect& screen : screens)
        if (screen.intersects(bounds))
            return bounds;
    const QRect& first = screens.first();
    return QRect(first.topLeft(), bounds.size().boundedTo(first.size()));
}

void restoreWindowBounds(QWidget& window, const QSettings& settings)
{
    const QRect stored(settingOr(settings, LeftKey, window.x()),
                       settingOr(settings, TopKey, window.y()),
                       settingOr(settings, WidthKey, window.width()),
                       settingOr(settings, HeightKey, window.height()));
    const QRect bounds = boundsOnScreens(stored, availableScreenAreas());
    window.move(bounds.topLeft());
    window.resize(bounds.size());
}

void saveWindowBounds(const QWidget& window, QSettings& settings)
{
    settings.setValue(TopKey, window.y());
    settings.setValue(LeftKey, window.x());
    settings.setValue(HeightKey, window.height());
    settings.setValue(WidthKey, window.width());
}

} // namespace kvr
