/*
 * Holds the panel's fixed Italian text tables as function-local statics, each built on its first
 * call and returned by const reference, so every caller shares one list and indexes its rows from
 * 0. The Contact ID names and codes both come from one private table of pairs, so the two derived
 * lists keep the same order and length. The sixteen-event list is cut from the twenty-three-event
 * one. The radio input names map device types 1 to 8 onto shared lists and give an empty list for
 * any other type.
 */
#include "shared_texts.h"

#include <utility>

namespace kvr {

namespace {

// Contact ID events with their codes, kept row by row so that a name never drifts from its code.
const QList<std::pair<const char*, int>>& contactIdEvents()
{
    // Row order is the index order of both ContactIdEventNames and ContactIdEventCodes, so row i
    // of one always matches row i of the other. Adding, removing or moving a row here changes both
    // lists the same way.
    static const QList<std::pair<const char*, int>> events = {
        {"SIRENA", 320},
        {"TAMPER ZONA", 137},
        {"MANCANZA RETE", 301},
        {"BATTERIA BASSA", 309},
        {"NO CAMPO GSM", 351},
        {"ON/OFF IMPIANTO", 401},
        {"ON/OFF DA REMOTO", 407},
        {"ON/OFF DA TIMER", 403},
        {"ESISTENZA IN VITA", 602},
        {"DISTURBI RF", 344},
        {"BATTERIA RADIO SCARICA", 384},
        {"NO SUPERVISIONE RADIO", 381},
        {"TAMPER DISPOSITIVO RADIO", 383},
        {"TAMPER PERIFERICA", 341},
        {"PROGRAMMAZIONE", 627},
        {"RESTART SISTEMA", 305},
        {"CODICE ERRATO", 461},
        {"ESCLUSIONE ZONE", 570},
        {"COERCIZIONE", 122},
        {"PANICO", 120},
        {"INGRESSO TECNOLOGICO", 150},
        {"RESET EVENTI", 621},
        {"RESET GENERALE", 313},
        {"LINEA TELEFONICA", 352},
        {"MASCHERAMENTO", 138},
        {"GUASTO INTERCONNESSIONE", 143},
        {"GUASTO INGRESSO", 144},
        {"INSERIMENTO FALLITO", 453},
    };
    return events;
}

} // namespace

const QStringList& RadioDeviceTypeNames()
{
    // The index is the device type: type 0 is the "----" placeholder and type 9 the unknown
    // device.
    static const QStringList names = {
        "----",  "ZT110", "ZT120",         "ZT130", "ZT140",
        "ZT150", "ZT160", "QPAD WIRELESS", "ZT170", "Device sconosciuto",
    };
    return names;
}

// Takes the first sixteen entries of the longer table once, so the two lists always agree on those
// entries.
const QStringList& SystemEventNames16()
{
    // The older panels know only the first sixteen system events.
    static const QStringList names = SystemEventNames23().first(16);
    return names;
}

// The position is the event's index. The first sixteen entries also make up SystemEventNames16, so
// inserting or moving anything before entry 16 changes that list too.
const QStringList& SystemEventNames23()
{
    static const QStringList names = {
        "MANCANZA AC",
        "RIPRISTINO AC",
        "BATTERIA BASSA",
        "LIFE TEST",
        "NO RETE GSM",
        "MANOMISSIONE",
        "DISTURBI RADIO",
        "SATURAZIONE RADIO",
        "BATTERIA RADIO BASSA",
        "NO SUPERVISIONE RADIO",
        "TAMPER DISPOSITIVO RADIO",
        "TENTATO ACCESSO UTENTE NON ABILITATO",
        "BLOCCO SISTEMA PER SUPERAMENTO CODICI NON VALIDI",
        "PANICO/COERCIZIONE",
        "MANCANZA LINEA TELEFONICA",
        "RIPRISTINO LINEA TELEFONICA",
        "GUASTO INTERCONNESSIONE",
        "INSERIMENTO FALLITO",
        "INSERIMENTO SISTEMA",
        "DISINSERIMENTO TOTALE",
        "DISINSERIMENTO PARZIALE",
        "CREDITO SOTTO SOGLIA",
        "SMS ECHO",
    };
    return names;
}

// Builds the names once from the shared pair table, converting each UTF-8 literal to a QString;
// the code in each pair is skipped.
const QStringList& ContactIdEventNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto& [name, code] : contactIdEvents())
            list.append(QString::fromUtf8(name));
        return list;
    }();
    return names;
}

// Builds the codes once from the same pair table, so the code at index i belongs to the name at
// index i of ContactIdEventNames; for example index 0 pairs "SIRENA" with 320.
const QList<int>& ContactIdEventCodes()
{
    static const QList<int> codes = [] {
        QList<int> list;
        for (const auto& [name, code] : contactIdEvents())
            list.append(code);
        return list;
    }();
    return codes;
}

// The accented names rely on the literals being read as UTF-8 when they become QStrings.
const QStringList& DayNames()
{
    static const QStringList names = {
        "Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato",
    };
    return names;
}

// Index 0 disables, index 1 enables and index 2 marks a timer that is not assigned.
const QStringList& UserTimerActions()
{
    static const QStringList actions = {"DISABILITA", "ABILITA", "NON ASSEGNATO"};
    return actions;
}

// Uses the same three-way order as UserTimerActions: off at 0, on at 1, not assigned at 2.
const QStringList& OutputTimerActions()
{
    static const QStringList actions = {"DISATTIVA", "ATTIVA", "NON ASSEGNATO"};
    return actions;
}

const QStringList& UserPrivilegeTexts()
{
    // The new-installation defaults rely on "Non Configurato" at 0 and "Master" at 3.
    static const QStringList texts = {
        "Non Configurato",
        "Visualizza Solo lo stato impianto",
        "Modifica codici user e programma chiavi",
        "Master",
        "Utente Inserimento e Disinserimento",
        "Panico/Coercizione",
        "Utente attiva uscite",
        "Codice vacanza",
    };
    return texts;
}

// Index 0, "-", stands for no call at all; index 3 combines the voice call and the SMS.
const QStringList& CallTypeNames()
{
    static const QStringList names = {"-", "SMS", "Voce", "Voce + SMS"};
    return names;
}

const QStringList& LineTamperTypes()
{
    static const QStringList types = {"Normalmente chiuso", "Bilanciato"};
    return types;
}

// The order gives each choice its index, from PSTN only at 0 to GSM only at 3.
const QStringList& CommPriorityNames()
{
    static const QStringList names = {
        "Solo PSTN",
        "PSTN con GSM in backup",
        "GSM con PSTN in backup",
        "Solo GSM",
    };
    return names;
}

const QStringList& FptEventNames()
{
    static const QStringList names = {
        "MANCANZA RETE",
        "RIPRISTINO MANCANZA RETE",
        "BATTERIA BASSA",
        "RIPRISTINO BATTERIA BASSA",
        "SABOTAGGIO CENTRALE",
        "RIPRISTINO SABOTAGGIO CENTRALE",
        "INSERIMENTO DA REMOTO",
        "DISINSERIMENTO DA REMOTO",
        "ALLARME RAPINA",
        "LIFE TEST",
        "INSERIMENTO DA PRESA",
        "DISINSERIMENTO DA PRESA",
        "FALLITO INSERIMENTO",
        "ALLARME PANICO",
        "RIPRISTINO ALLARME PANICO",
    };
    return names;
}

// Type t gives entry t - 1 of typesOneToEight: type 6 gives {"Inerziale/vibrazione", "Reed"}.
// Types 4 and 7 share the keys list, and types 3 and 8 share the pir list.
const QStringList& RadioInputNames(int deviceType)
{
    // The two five-key transmitters and the two PIR detectors name their inputs alike.
    static const QStringList keys = {
        "Tasto 2", "Tasto 3", "Disinserimento", "Tasto 1", "Inserimento Totale",
    };
    static const QStringList pir = {"PIR"};
    static const QList<QStringList> typesOneToEight = {
        {"Reed", "Contatto esterno", "Switch Alarm"},
        {"Reed", "Contatto esterno"},
        pir,
        keys,
        {"Sensore fumo"},
        {"Inerziale/vibrazione", "Reed"},
        keys,
        pir,
    };
    // The result is returned by reference, so the empty list for unknown types has to outlive the
    // call; it is a static for that reason.
    static const QStringList none;
    // The upper bound is the table's own size, so types 0, 9 and any negative value get the empty
    // list instead of an out-of-range access.
    if (deviceType < 1 || deviceType > typesOneToEight.size())
        return none;
    return typesOneToEight.at(deviceType - 1);
}

} // namespace kvr
