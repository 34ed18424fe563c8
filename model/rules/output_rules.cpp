#include "rule_groups.h"

#include "current_rows_keeper.h"
#include "row_walk.h"

#include "rule_binder.h"

#include "datamodule/configuration_tables.h"
#include "texts/locale_separators.h"
#include "texts/lookup_lists.h"
#include "texts/shared_texts.h"

#include <QStringList>

#include <vector>

namespace kvr {

namespace {

// Output expansion k drives the panel's outputs 3k + 3 to 3k + 5, after the five on the board.
struct ExpansionOutputs
{
    int first;
    int last;

    explicit ExpansionOutputs(int expansion) : first(3 * expansion + 3), last(3 * expansion + 5) {}
    bool holds(int output) const { return output >= first && output <= last; }
};

QString expansionOutputName(int output, int expansion)
{
    return QStringLiteral("USCITA %1  (ExpOut %2)").arg(output).arg(expansion);
}

// New outputs show word 0 of the installation's own vocabulary, which the installer may have
// reworded; the default word stands in for an installation without one.
QString vocabularyWordZero(const Table& words)
{
    const int id = words.def().fieldIndex(u"_ID");
    const int text = words.def().fieldIndex(u"_Messaggio");
    for (int position = 0; position < words.recordCount(); ++position) {
        const QVariant number = words.valueAt(position, id);
        if (!number.isNull() && number.toInt() == 0)
            return words.valueAt(position, text).toString();
    }
    return lookupLists().VocabularyList.value(0);
}

// Calls `visit` with the timer outputs table showing the rows of each timer of each day.
template <typename Visit> void forEachTimer(ConfigurationTables& tables, Visit&& visit)
{
    Table& days = tables.table(u"CDSet_Time_Day");
    Table& timers = tables.table(u"CDSet_Time_Timers");
    CurrentRowsKeeper keeper({&days});
    forEachRow(days, [&] { forEachRow(timers, visit); });
}

// Adds those of the expansion's outputs that are missing, each with its timer rows: one the
// user began in a slot of the expansion stays as it is, and the others still appear.
void addExpansionOutputs(ConfigurationTables& tables, int expansion)
{
    const ExpansionOutputs numbers(expansion);
    Table& outputs = tables.table(u"CDSet_Uscite");
    std::vector<int> missing;
    for (int output = numbers.first; output <= numbers.last; ++output)
        if (!hasRowWithIdIn(outputs, output, output))
            missing.push_back(output);
    if (missing.empty())
        return;
    const LookupLists& lists = lookupLists();
    const QString word = vocabularyWordZero(tables.table(u"CDSet_Messaggi"));
    const QString noPulse = zeroTimeText(3, GetTimeSeparator());
    {
        CurrentRowsKeeper keeper({&outputs});
        for (const int output : missing) {
            appendRow(outputs, [&] {
                outputs.fieldByName(u"_ID").setValue(output);
                for (int slot = 1; slot <= kMessageSlots; ++slot)
                    outputs.fieldByName(numberedText(QStringLiteral("_Msg"), slot)).setValue(word);
                outputs.fieldByName(u"_FunzioneUscita")
                    .setValue(lists.OutputFunctionTexts1.value(0));
                outputs.fieldByName(u"_CondFunzionamento")
                    .setValue(lists.OutputConditionTexts1.value(0));
                outputs.fieldByName(u"_Nome").setValue(expansionOutputName(output, expansion));
                outputs.fieldByName(u"_PulseDuration").setValue(noPulse);
                outputs.fieldByName(u"_PulseDelay").setValue(noPulse);
                outputs.fieldByName(u"_Polarita").setValue(lists.PolarityTexts.value(0));
            });
        }
    }
    Table& timerOutputs = tables.table(u"CDSet_Time_Uscite");
    forEachTimer(tables, [&] {
        for (const int output : missing) {
            appendRow(timerOutputs, [&] {
                timerOutputs.fieldByName(u"_ID").setValue(output);
                timerOutputs.fieldByName(u"_Nome").setValue(expansionOutputName(output, expansion));
                timerOutputs.fieldByName(u"_OnOff").setValue(OutputTimerActions().value(2));
            });
        }
    });
}

// Removes the expansion's outputs by their numbers: the rows next to them in the table may
// belong to another expansion, and a number may be missing or appear twice.
void removeExpansionOutputs(ConfigurationTables& tables, int expansion)
{
    const ExpansionOutputs numbers(expansion);
    Table& outputs = tables.table(u"CDSet_Uscite");
    if (!hasRowWithIdIn(outputs, numbers.first, numbers.last))
        return;
    const auto isExpansionOutput = [&](Table& table) {
        return numbers.holds(table.fieldByName(u"_ID").asInteger());
    };
    {
        CurrentRowsKeeper keeper({&outputs});
        deleteRowsWhere(outputs, [&] { return isExpansionOutput(outputs); });
    }
    Table& timerOutputs = tables.table(u"CDSet_Time_Uscite");
    forEachTimer(tables, [&] {
        deleteRowsWhere(timerOutputs, [&] { return isExpansionOutput(timerOutputs); });
    });
}

void CDSet_ExpUscite_EnableChange(ConfigurationTables& tables, Field& field)
{
    const int expansion = field.dataSet().fieldByName(u"_ID").asInteger();
    // Expansions are numbered from 1; below that the numbers would be the board's outputs.
    if (expansion < 1)
        return;
    if (field.asBoolean())
        addExpansionOutputs(tables, expansion);
    else
        removeExpansionOutputs(tables, expansion);
}

void CDSet_Uscite_FunzioneUscitaChange(Field& field)
{
    // Only a "Pilot" output calls phones, so only its phone columns are editable.
    field.dataSet()
        .fieldByName(u"_EnableAssociaTelx")
        .setValue(field.asString() == lookupLists().OutputFunctionTexts1.value(2));
}

} // namespace

void installOutputRules(const RuleBinder& rules)
{
    ConfigurationTables& tables = rules.context().tables;
    rules.bindChangeHandler(QStringLiteral("CDSet_Uscite_FunzioneUscitaChange"),
                            CDSet_Uscite_FunzioneUscitaChange);
    rules.bindChangeHandler(
        QStringLiteral("CDSet_ExpUscite_EnableChange"),
        [&tables](Field& field) { CDSet_ExpUscite_EnableChange(tables, field); });
}

} // namespace kvr
