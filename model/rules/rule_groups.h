#pragma once

namespace kvr {

class RuleBinder;

// The message slots of inputs, outputs, partials and groups that words reach; the fifth slot of
// inputs and outputs is never sent to the panel and keeps whatever it holds.
constexpr int kMessageSlots = 4;

// Each group binds its rules to the handler names the catalogue's tables and fields carry.
void installDeleteCascades(const RuleBinder& rules);
void installInputRules(const RuleBinder& rules);
void installOutputRules(const RuleBinder& rules);
void installUserRules(const RuleBinder& rules);
void installVocabularyRule(const RuleBinder& rules);
void installTimeTextRules(const RuleBinder& rules);

} // namespace kvr
