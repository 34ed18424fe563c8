#pragma once

namespace kvr {

// Qt reads what it can of a damaged settings file and, at the next write, replaces the file with
// that part alone. Only the first reading in a process reports the damage, so the login, which
// reads the settings first, notes it here; the program then leaves the file as it is, for the
// user to mend, until it ends.
void setSettingsFileDamaged(bool damaged);
bool settingsFileDamaged();

} // namespace kvr
