#include "data_rules.h"

#include "rule_groups.h"

namespace kvr {

// An input expansion's inputs are rows of every model's input table from the start, so
// switching one on or off adds or removes nothing: `_Enable` of CDSet_ExpIngressi has no rule.
void installDataRules(TDM& dm)
{
    installDeleteCascades(dm);
    installInputRules(dm);
    installOutputRules(dm);
    installUserRules(dm);
    installVocabularyRule(dm);
    installTimeTextRules(dm);
}

} // namespace kvr
