#pragma once

class QWidget;

namespace kvr {

struct MainWindowTexts;

// Puts the run-time texts on the window's components by their names: the caption, the pages'
// captions, the captions of actions, menus, group boxes, labels and buttons, and the items of
// the editors' lists. Components the window does not hold are passed over.
void applyWindowTexts(QWidget& window, const MainWindowTexts& texts);

} // namespace kvr
