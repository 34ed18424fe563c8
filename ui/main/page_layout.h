#pragma once

class QWidget;

namespace kvr {

class WindowComponents;

// Arranges the pages of the main window: the group boxes, splitters, tool bars and grids of each
// tab sheet, around the sub-page controls and the controls the window has already made. The
// grids are named and styled but show nothing until they are bound to the catalogue.
void buildPageLayouts(const WindowComponents& window);

// A layout without margins that lets `child` fill `sheet`.
void fill(QWidget& sheet, QWidget* child);

} // namespace kvr
