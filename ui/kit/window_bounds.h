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

// A position and size as the settings may hold them: any int, too large for a QRect to add up.
struct StoredBounds
{
    int left;
    int top;
    int width;
    int height;
};

// `bounds` moved and shrunk to lie wholly on the screen they are on: the one that holds their top
// left corner, else the one that holds most of them, else the first. `screens` holds at least
// one screen.
QRect boundsOnScreens(const StoredBounds& bounds, const QList<QRect>& screens);

// Gives the window the values `Top`, `Left`, `Height` and `Width` of the settings that are
// there, kept on the screen they are on. Without a screen the window stays as it is.
void restoreWindowBounds(QWidget& window, const QSettings& settings);
// Writes the window's `Top`, `Left`, `Height` and `Width`, unless the settings file is damaged.
void saveWindowBounds(const QWidget& window, QSettings& settings);

} // namespace kvr
