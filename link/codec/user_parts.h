#pragma once

namespace kvr {

class PartLayouts;

// The parts of the users: names, partials, groups, privileges and codes, with the installer's
// and the reset code.
void addUserParts(PartLayouts& layouts);

} // namespace kvr
