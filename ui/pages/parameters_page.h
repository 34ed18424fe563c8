#pragma once

namespace kvr {

struct PageContext;

// The controls of the installation's settings on the PARAMETRI VARI and BLOCCO INSERIMENTO
// pages, and the installer's and the reset codes (DBEdit13, DBEdit14) on the users page: each
// in the group box of its caption, every value a field refuses told to the user.
void placeParameterControls(const PageContext& page);

} // namespace kvr
