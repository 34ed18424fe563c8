#pragma once

namespace kvr {

// Names the program for Qt: the organisation and application under which QSettings keeps the
// per-user values ("VostrelTanduro", "KVR for (Q9Z SERIES)"). Called once, right after the
// application object is made.
void setProgramIdentity();

} // namespace kvr
