#include "rule_groups.h"

#include "current_rows_keeper.h"
#include "row_walk.h"

#include "rule_binder.h"

#include "datamodule/configuration_tables.h"
#include "dataset/field_value.h"

#include <algorithm>
#include <vector>

namespace kvr {

namespace {

// A row's message slots: the number of the word each shows, and the word's text.
std::vector<NumberedSlot> messageSlotsOf(Table& table)
{
    return numberedSlots(table, QStringLiteral("_IMsg"), QStringLiteral("_Msg"), kMessageSlots);
}

// Every message slot that refers to the word by its number shows the word's new text. A slot
// that shows it already is left alone: rewriting it would only run the input-name rule again,
// which renames the Contact ID rows of a brand-new installation when its vocabulary is made.
void CDSet_Messaggi_MessaggioChange(ConfigurationTables& tables, Field& field)
{
    const int word = field.dataSet().fieldByName(u"_ID").asInteger();
    const QString text = field.asString();
    for (const QStringView name :
         {u"CDSet_Ingressi", u"CDSet_Uscite", u"CDSet_Parziali", u"CDSet_Group"}) {
        Table* table = &tables.table(name);
        const std::vector<NumberedSlot> messageSlots = messageSlotsOf(*table);
        const auto stale = [&](int position, const NumberedSlot& slot) {
            return FieldValue::toInteger(table->valueAt(position, slot.number.index())) == word &&
                   FieldValue::toString(slot.text.def(),
                                        table->valueAt(position, slot.text.index())) != text;
        };
        CurrentRowsKeeper keeper({table});
        forEachRowWhere(
            *table,
            [&](int position) {
                return std::ranges::any_of(
                    messageSlots, [&](const NumberedSlot& slot) { return stale(position, slot); });
            },
            [&](int position) {
                for (const NumberedSlot& slot : messageSlots) {
                    if (!stale(position, slot))
                        continue;
                    table->edit();
                    slot.text.setValue(text);
                }
                table->post();
            });
    }
}

} // namespace

void installVocabularyRule(const RuleBinder& rules)
{
    ConfigurationTables& tables = rules.context().tables;
    rules.bindChangeHandler(
        QStringLiteral("CDSet_Messaggi_MessaggioChange"),
        [&tables](Field& field) { CDSet_Messaggi_MessaggioChange(tables, field); });
}

} // namespace kvr
