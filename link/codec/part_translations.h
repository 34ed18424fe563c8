#pragma once

#include "translation.h"

namespace kvr {

// The translations the configuration parts share, with the fallbacks each Part gives.
// Position forms:
PositionForm balanceTypes(); // inputs' balancing types
// A text not in the list is sent as 0xFF; a byte beyond the list keeps the field.
PositionForm lineTamperTypes();
PositionForm commPriorities(); // voice and Contact ID priorities
PositionForm ringPauses();

// Letter forms:
LetterForm inputFunctions();
LetterForm sirens();
// Call types towards a phone: an unknown letter reads as "-" for inputs and leaves the field for
// system events; an unknown text is sent as "-".
LetterForm inputCallTypes();
LetterForm eventCallTypes();
LetterForm outputFunctions();  // an unknown text is sent as "-"
LetterForm polarities();       // anything unknown is "NORMALE" / "0"
LetterForm outputConditions(); // an unknown text is sent as "D"
LetterForm userPrivileges();   // anything unknown is "Non Configurato" / a space
// Timer actions "0", "1", "-", matched exactly; anything unknown is "NON ASSEGNATO" / "-".
LetterForm userTimerActions();
LetterForm outputTimerActions(); // for partials and outputs

} // namespace kvr
