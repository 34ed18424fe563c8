#pragma once

#include <QString>

class QWidget;

namespace kvr {

// Shows the wait window with `message` ("\r" breaks it into two lines), owned by `owner`, and
// paints it at once, since the caller goes on working without returning to the event loop.
// False, and nothing shown, when a wait window is already up.
bool MostraAttesa(QWidget* owner, const QString& message);

// Hides and destroys the wait window. False when none is up.
bool ChiudiAttesa();

// The wait window now up, or null.
QWidget* WaitWindow();

} // namespace kvr
