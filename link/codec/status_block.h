#pragma once

#include <QByteArray>

namespace kvr {

class LinkWindow;
class StatusDisplay;
struct LinkState;

// The panel's live status, 192 bytes read as three blocks of part 1.
namespace StatusBlockLayout {
constexpr int BlockSize = 64;
} // namespace StatusBlockLayout

// Shows a complete status block: the panel counts as connected, the LEDs, levels and GSM texts
// of the status frame, the versions on the status bar and the panel type in `state`.
void showStatusBlock(const QByteArray& status, LinkState& state, LinkWindow& window,
                     StatusDisplay& display);

} // namespace kvr
