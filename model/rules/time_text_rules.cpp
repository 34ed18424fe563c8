/*
 * Binds the catalogue's three masked-text change handlers to their normalisers, passing the time
 * separator for timer and pulse times and the date separator for exclusion days.
 */
#include "rule_groups.h"

#include "time_text_normaliser.h"

#include "rule_binder.h"

#include "texts/locale_separators.h"

namespace kvr {

namespace {

using Normaliser = QString (*)(const QString&, QChar);

// Storing the corrected text runs this rule once more, which then finds nothing to change.
void storeNormalised(Field& field, Normaliser normalise, QChar separator)
{
    const QString text = field.asString();
    const QString corrected = normalise(text, separator);
    if (corrected != text)
        field.setValue(corrected);
}

} // namespace

void installTimeTextRules(const RuleBinder& rules)
{
    rules.bindChangeHandler(QStringLiteral("CDSet_Time_Timers_OraChange"), [](Field& field) {
        storeNormalised(field, normaliseTimerTime, GetTimeSeparator());
    });
    // Shared by _Data1 and _Data2 of exclusion dates; "45/13", for one, is stored as "31/12".
    rules.bindChangeHandler(
        QStringLiteral("CDSet_Time_Esclusione_Data_DataChange"),
        [](Field& field) { storeNormalised(field, normaliseDayAndMonth, GetDateSeparator()); });
    // Shared by _PulseDuration and _PulseDelay of outputs.
    rules.bindChangeHandler(QStringLiteral("CDSet_Uscite_PulseChange"), [](Field& field) {
        storeNormalised(field, normalisePulseTime, GetTimeSeparator());
    });
}

} // namespace kvr
