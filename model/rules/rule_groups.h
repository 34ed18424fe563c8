#pragma once

namespace kvr {

class TDM;

// Each group binds its rules to the handler names the catalogue's tables and fields carry.
void installDeleteCascades(TDM& dm);
void installInputRules(TDM& dm);
void installOutputRules(TDM& dm);
void installUserRules(TDM& dm);
void installVocabularyRule(TDM& dm);
void installTimeTextRules(TDM& dm);

} // namespace kvr
