#include "rule_groups.h"

#include "current_rows_keeper.h"
#include "row_walk.h"

#include "datamodule/data_module.h"

namespace kvr {

namespace {

// Every message slot that refers to the word by its number shows the word's new text. A slot
// that shows it already is left alone: rewriting it would only run the input-name rule again,
// which renames the Contact ID rows of a brand-new installation when its vocabulary is made.
void CDSet_Messaggi_MessaggioChange(TDM& dm, Field& field)
{
    const int word = field.dataSet().fieldByName(u"_ID").asInteger();
    const QString text = field.asString();
    for (Table* table :
         {&dm.CDSet_Ingressi, &dm.CDSet_Uscite, &dm.CDSet_Parziali, &dm.CDSet_Group}) {
        CurrentRowsKeeper keeper({table});
        forEachRow(*table, [&] {
            for (int slot = 1; slot <= kMessageSlots; ++slot) {
                Field& message = table->fieldByName(numberedText(QStringLiteral("_Msg"), slot));
                if (table->fieldByName(numberedText(QStringLiteral("_IMsg"), slot)).asInteger() !=
                        word ||
                    message.asString() == text)
                    continue;
                table->edit();
                message.setValue(text);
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
