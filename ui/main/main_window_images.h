#pragma once

#include <QList>
#include <QPixmap>

namespace kvr {

// The pictures of the main window, drawn by the program itself when first asked for.
struct MainWindowImages
{
    QList<QPixmap> ImageList1; // action and menu icons, 16 x 16
    QList<QPixmap> ImageList2; // tab icons and the panel-type icons, 16 x 16
    QList<QPixmap> ImageList4; // frames of the link icon, 24 x 24
};

// Indexes that more than the window itself rely on.
namespace images {
constexpr int BusyConnect = 7;    // ImageList1: Action4 while a transfer runs
constexpr int IdleConnect = 8;    // ImageList1: Action4 at rest
constexpr int LinkLost = 13;      // ImageList1: shown in the link panel when a transfer fails
constexpr int PanelUnknown = 14;  // ImageList2: the panel type is not known yet
constexpr int PanelMatch = 15;    // ImageList2: the panel is of the installation's model
constexpr int PanelMismatch = 16; // ImageList2: the panel is of another model
} // namespace images

const MainWindowImages& mainWindowImages();

// The ImageList2 picture of a page's tab; the panel-type pictures sit between the tab icons.
int tabImageIndex(int page);

} // namespace kvr
