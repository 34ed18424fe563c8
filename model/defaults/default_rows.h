#pragma once

#include "dataset/table.h"
#include "row_writer.h"
#include "texts/lookup_lists.h"
#include "texts/numbered_texts.h"

#include <QChar>
#include <QString>

namespace kvr {

class TDM;

// The default rows of a new installation, table by table, for the panel limits loaded in the
// data module. Each function appends to the current installation (or the current parent row)
// and relies on the tables appended before it, in the order the installation is made.
namespace defaults {

void appendInputs(TDM& dm);
void appendAdaptations(TDM& dm);
void appendOutputs(TDM& dm);
void appendUsers(TDM& dm, const QString& masterCode); // user 1 is the master
void appendPhones(TDM& dm);

void appendExpansions(TDM& dm); // input, output and radio expansions, GSM and LAN modules
void appendKeypads(TDM& dm);
void appendKeySockets(TDM& dm); // the sockets, then the LED rows of each
void appendRadioDevices(TDM& dm);
void appendRadioZonePlaceholder(TDM& dm);

void appendPartials(TDM& dm); // each followed by its zone rows
void appendPrograms(TDM& dm);
void appendGroups(TDM& dm); // each followed by its partial rows

void appendParameters(TDM& dm); // also the master's DTMF amplitude
void appendTimerPlaceholders(TDM& dm);
void appendContactIdReceivers(TDM& dm);
void appendContactIdEvents(TDM& dm); // the system rows, then one row per input
void appendSystemEvents(TDM& dm);
void appendEventCodes(TDM& dm);
void appendVocabulary(TDM& dm);

void appendSchedule(TDM& dm); // days, each with its timers, each with its users, partials, outputs
void appendExclusionPeriods(TDM& dm);

// The message word every new row starts with, as the message editors offer it.
inline QString firstMessageWord()
{
    return lookupLists().VocabularyList.at(0);
}

// Rows 1..count, each with its number and a name numbered after `prefix`.
inline void appendNamedRows(Table& table, int count, const QString& prefix)
{
    for (int n = 1; n <= count; ++n)
        RowWriter::appendTo(table).set(u"_ID", n).set(u"_Nome", numberedText(prefix, n)).post();
}

// Appends row `n` with its number, a name numbered after `prefix` and its first
// `messageSlots` message slots on the first word; the caller sets the rest and posts it.
inline RowWriter appendMessageRow(Table& table, int n, const QString& prefix, int messageSlots)
{
    RowWriter row = RowWriter::appendTo(table);
    row.set(u"_ID", n)
        .set(u"_Nome", numberedText(prefix, n))
        .setEach(u"_Msg", 1, messageSlots, firstMessageWord())
        .setEach(u"_IMsg", 1, messageSlots, 0);
    return row;
}

// What a row shows in a field, by its position (from 0), without making the row current.
inline QVariant valueAt(const Table& table, int position, QStringView field)
{
    return table.valueAt(position, table.def().fieldIndex(field));
}

} // namespace defaults
} // namespace kvr
