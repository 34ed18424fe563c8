#include "rule_groups.h"

#include "current_rows_keeper.h"
#include "row_walk.h"

#include "datamodule/data_module.h"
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
void CDSet_Messaggi_MessaggioChange(TDM& dm, Field& field)
{
    const int word = field.dataSet().fieldByName(u"_ID").asInteger();
    const QString text = field.asString();
    for (Table* table :
         {&dm.CDSet_Ingressi, &dm.CDSet_Uscite, &dm.CDSet_Parziali, &dm.CDSet_Group}) {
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

void installVocabularyRule(TDM& dm)
{
    dm.bindChangeHandler(QStringLiteral("CDSet_Messaggi_MessaggioChange"),
                         [&dm](Field& field) { CDSet_Messaggi_MessaggioChange(dm, field); });
}

} // namespace kvr
