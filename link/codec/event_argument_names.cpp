/*
 * Maps an event id to the table whose rows name that event's object, turns the argument into a row
 * number and builds the name from that row's fields in one of four formats. The order of the kind
 * list also gives the tables the event log transfer holds while it decodes. A lookup leaves the
 * found row current in its table.
 */
#include "event_argument_names.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"

#include <algorithm>
#include <vector>

namespace kvr {

namespace {

enum class Naming
{
    NameAndMessage,      // _Nome (_Msg1)
    NameAndFourMessages, // _Nome (_Msg1 _Msg2 _Msg3 _Msg4)
    Name,                // _Nome
    NameAndNumber        // _Nome _Tel
};

struct ObjectKind
{
    // Searched by linear scan on each lookup.
    std::vector<int> eventIds;
    const char16_t* table;
    // Partials take arguments from 0 and the other kinds from 1, so partial argument 0 and input
    // argument 1 both name row 1.
    int firstArgument; // the argument that names the table's first row
    Naming naming;
};

// Each event id belongs to one kind at most, so the order is free; it is the order in which the
// event log's transfer holds the tables.
const ObjectKind ObjectKinds[] = {
    {{1, 2, 36, 81, 91}, u"CDSet_Parziali", 0, Naming::NameAndMessage},
    {{9, 12, 21, 22, 28, 29, 30, 38, 55, 56, 57}, u"CDSet_Utenti", 1, Naming::Name},
    {{3, 10, 14, 17, 18, 20, 24, 35, 62, 74, 77, 90, 92},
     u"CDSet_Ingressi",
     1,
     Naming::NameAndFourMessages},
    {{53, 54, 107, 108, 109}, u"CDSet_Uscite", 1, Naming::NameAndFourMessages},
    {{15, 25, 75, 79, 95}, u"CDSet_Tastiere", 1, Naming::Name},
    {{19, 26, 80}, u"CDSet_Prese", 1, Naming::Name},
    {{48, 49, 50, 51}, u"CDSet_DeviceRadio", 1, Naming::Name},
    {{16, 27, 105, 106}, u"CDSet_ExpIngressi", 1, Naming::Name},
    {{31, 33, 103, 104}, u"CDSet_ExpUscite", 1, Naming::Name},
    {{32, 34, 46, 47, 76, 96}, u"CDSet_ExpRadio", 1, Naming::Name},
    {{59, 60}, u"CDSet_Phone", 1, Naming::NameAndNumber},
};

// The kinds are scanned in order and the first one listing the id wins; an id no kind lists gives
// nullptr.
const ObjectKind* kindOf(int eventId)
{
    for (const ObjectKind& kind : ObjectKinds)
        if (std::ranges::find(kind.eventIds, eventId) != kind.eventIds.end())
            return &kind;
    return nullptr;
}

QString text(Table& table, const char16_t* field)
{
    return table.fieldByName(field).asString();
}

QString nameOfCurrentRow(Table& table, Naming naming)
{
    const QString name = text(table, u"_Nome");
    switch (naming) {
    case Naming::NameAndMessage:
        // A partial "Zona A" with message "Notte" is named "Zona A (Notte)".
        return name + QStringLiteral(" (") + text(table, u"_Msg1") + QLatin1Char(')');
    case Naming::NameAndFourMessages:
        return name + QStringLiteral(" (") + text(table, u"_Msg1") + QLatin1Char(' ') +
               text(table, u"_Msg2") + QLatin1Char(' ') + text(table, u"_Msg3") + QLatin1Char(' ') +
               text(table, u"_Msg4") + QLatin1Char(')');
    case Naming::Name:
        return name;
    case Naming::NameAndNumber:
        return name + QLatin1Char(' ') + text(table, u"_Tel");
    }
    // Reached only for a value outside the four naming kinds, and gives the bare name.
    return name;
}

} // namespace

std::vector<Table*> eventArgumentTables(ConfigurationTables& tables)
{
    std::vector<Table*> found;
    // One table per kind; the eleven kinds name eleven different tables, so no table is held
    // twice.
    for (const ObjectKind& kind : ObjectKinds)
        found.push_back(&tables.table(kind.table));
    return found;
}

QString eventArgumentName(ConfigurationTables& tables, int eventId, int argument)
{
    const ObjectKind* kind = kindOf(eventId);
    // "---" marks an event that concerns no object, which keeps it apart from the empty text
    // returned for an argument that names no row.
    if (!kind)
        return QStringLiteral("---");
    Table& table = tables.table(kind->table);
    const int row = argument - kind->firstArgument + 1;
    // An empty table or an argument below the first row gives empty text without moving the
    // current row.
    if (row < 1 || row > table.recordCount())
        return QString();
    // The current row changes here, before the fields are read.
    table.setRecNo(row);
    return nameOfCurrentRow(table, kind->naming);
}

} // namespace kvr
