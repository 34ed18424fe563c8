#pragma once

namespace kvr {

class TForm6;

// Shows or hides the tabs, grid columns and groups of the main window, and enables or disables
// its check boxes, by the panel type id of the installation being opened: only what the panel
// has is offered. Elements the type does not decide keep the state they have.
void shapeMainWindow(TForm6& mainWindow, int panelTypeId);

} // namespace kvr
