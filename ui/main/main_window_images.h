#pragma once

#include "engine/main_window_names.h"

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

const MainWindowImages& mainWindowImages();

// The ImageList2 picture of a page's tab; the panel-type pictures sit between the tab icons.
int tabImageIndex(int page);

} // namespace kvr
