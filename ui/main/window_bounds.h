#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QSettings;
class QWidget;

namespace kvr {

// The settings keys of the main window's position and size.
namespace WindowBoundsKey {
inline const QString Top = QStringLiteral("Top");
inline const QString Left = QStringLiteral("Left");
inline const QString Height = QStringLiteral("Height");
inline const QString Width = QStringLiteral("Width");
} // namespace WindowBoundsKey

// `bounds` as they are when some part of them lies on one of `screens`; otherwise moved to the
// top left corner of the first screen and made no larger than it.
QRect boundsOnScreens(const QRect& bounds, const QList<QRect>& screens);

// Gives the window the values `Top`, `Left`, `Height` and `Width` of the settings that are
// there, then moves it onto a screen when it would show on none.
void restoreWindowBounds(QWidget& window, const QSettings& settings);
// Writes the window's `Top`, `Left`, `Height` and `Width`.
void saveWindowBounds(const QWidget& window, QSettings& settings);

} // namespace kvr
