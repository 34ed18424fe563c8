#pragma once

namespace kvr {

class TDM;
class WindowComponents;

// Places on the window's pages the data-aware controls of the installation's settings that the
// panel models enable, disable, show or hide: the "ON"/"OFF" boxes in their group boxes and the
// code length on the users page (hidden until a model that has it is opened).
void addPageControls(const WindowComponents& window, TDM& dm);

} // namespace kvr
