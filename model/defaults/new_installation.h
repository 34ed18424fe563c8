#pragma once

namespace kvr {

class TDM;
struct DefaultCodes;

// Appends an installation of the panel model at `modelIndex` (1 to 3 in PanelModelNames) with
// the given codes and every default row of that model, loads the model's limits and leaves the
// installation current. The fields are set one by one, so the data rules run as they do for a
// user's edits.
void createNewInstallation(TDM& dm, int modelIndex, const DefaultCodes& codes);

} // namespace kvr
