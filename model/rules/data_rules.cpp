#include "data_rules.h"

#include "rule_binder.h"
#include "rule_groups.h"

namespace kvr {

// An input expansion's inputs are rows of every model's input table from the start, so
// switching one on or off adds or removes nothing: `_Enable` of CDSet_ExpIngressi has no rule.
void installDataRules(const std::vector<Table*>& tables, RuleContext& context)
{
    const RuleBinder rules(tables, context);
    installDeleteCascades(rules);
    installInputRules(rules);
    installOutputRules(rules);
    installUserRules(rules);
    installVocabularyRule(rules);
    installTimeTextRules(rules);
}

} // namespace kvr
