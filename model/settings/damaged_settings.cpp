/*
 * Keeps the damaged-settings flag in one process-wide variable that starts false.
 */
#include "damaged_settings.h"

namespace kvr {

namespace {

bool damagedFile = false;

} // namespace

void setSettingsFileDamaged(bool damaged)
{
    damagedFile = damaged;
}

bool settingsFileDamaged()
{
    return damagedFile;
}

} // namespace kvr
