#pragma once

#include "engine/link_window.h"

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
constexpr int BusyConnect = LinkImages::BusyConnect;
constexpr int IdleConnect = LinkImages::IdleConnect;
constexpr int LinkLost = LinkImages::LinkLost;
constexpr int PanelUnknown = 14; // ImageList2: the panel type is not known yet
constexpr int PanelMatch = LinkImages::PanelMatch;
constexpr int PanelMismatch = LinkImages::PanelMismatch;
} // namespace images

const MainWindowImages& mainWindowImages();

// The ImageList2 picture of a page's tab; the panel-type pictures sit between the tab icons.
int tabImageIndex(int page);

} // namespace kvr
