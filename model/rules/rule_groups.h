#pragma once

namespace kvr {

class TDM;

// The message slots of inputs, outputs, partials and groups that words reach; the fifth slot of
// inputs and outputs is never sent to the panel and keeps whatever it holds.
constexpr int kMessageSlots = 4;

// Each group binds its rules to the handler names the catalogue's tables and fields carry.
void installDeleteCascades(TDM& dm);
void installInputRules(TDM& dm);
void installOutputRules(TDM& dm);
void installUserRules(TDM& dm);
void installVocabularyRule(TDM& dm);
void installTimeTextRules(TDM& dm);

} // namespace kvr
