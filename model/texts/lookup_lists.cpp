/*
 * Builds the fixed text and code lists that map catalogue texts to panel codes, and offers
 * case-insensitive lookups between the partners of a pair. buildLookupLists fills one LookupLists
 * through four helpers, and several lists are derived from others by slicing and joining, so the
 * order of a base list decides what the derived lists hold. lookupLists keeps the result in a
 * function-local static, built on the first call.
 */
#include "lookup_lists.h"

#include "numbered_texts.h"
#include "shared_texts.h"

namespace kvr {

namespace {

const QString kPartialText = QStringLiteral("PARZIALE ");

// The entries of `list` from `first` to `last`, both included.
QStringList entriesBetween(const QStringList& list, const QString& first, const QString& last)
{
    // Both entries must be in the list with `first` no later than `last`. Example:
    // entriesBetween(texts, "No GSM", "Panico/Coercizione") starts at 3 and takes 20 - 3 + 1 = 18
    // entries.
    const qsizetype from = list.indexOf(first);
    return list.mid(from, list.indexOf(last) - from + 1);
}

// The entries of `list` up to `last`, included.
QStringList entriesUpTo(const QStringList& list, const QString& last)
{
    // When `last` is missing, indexOf gives -1, first(0) follows and the result is empty.
    return list.first(list.indexOf(last) + 1);
}

void addInputLists(LookupLists& lists)
{
    lists.InputFunctionTexts = {
        "Panico silenzioso 24h",
        "Allarme istantaneo",
        "Rapina",
        "Percorso",
        "Allarme 24h",
        "Entrata uscita",
        "Panico ad impianto inserito",
        "On/Off",
        "Solo ON",
        "Solo OFF",
        "Tecnologico",
        "Guasto",
    };
    // Twelve codes for the twelve texts above, position for position; for example "Rapina" at 2
    // pairs with "R".
    lists.InputFunctionCodes = {"-", "A", "R", "P", "H", "E", "S", "O", "Z", "Y", "T", "F"};
    lists.InputContactTexts = {
        "Non Configurato",   "N.C.",         "N.O.",  "Bilanciato",
        "Doppio bilanciato", "Switch alarm", "Radio",
    };
    lists.SirenTexts = {"Interna", "Esterna", "Tutte"};
    lists.SirenCodes = {"I", "E", "2"};
    lists.ContactTexts = {"N.C.", "N.O."};
    lists.Numbers1To100 = numberedTexts({}, 1, 100);
    lists.Numbers0To240 = numberedTexts({}, 0, 240);
}

void addBalanceLists(LookupLists& lists)
{
    // The base of BalanceTexts23 and BalanceTexts16b, so a change here carries into both.
    lists.BalanceTexts16 = {
        "Non Configurato", "No-EOL",    "Switch Alarm", "Radio",         "1B-1K",  "1B-2k2",
        "1B-3k3",          "1B-3k9",    "1B-4k7",       "1B-6k8",        "1B-8k2", "2B-4k7-2k2",
        "2B-6k8-3k3",      "2B-2k2-1k", "2B-6k8-6k8",   "3B-2k2-1k-4k7",
    };
    lists.BalanceCodes16 = numberedTexts({}, 0, 15);
    // The sixteen balances, then those that split one line into two or three zones.
    lists.BalanceTexts23 =
        lists.BalanceTexts16 + QStringList{
                                   "2Z-4k7-8k2",       "2Z-4k7-2k2",       "2Z-3k9-6k8",
                                   "2Z-T-3k9-6k8-3k9", "2Z-T-4k7-8k2-2k2", "2Z-T-4k7-2k2-1k",
                                   "3Z-4k7-2k2-1k",
                               };
    lists.BalanceTexts16b = lists.BalanceTexts16;
    lists.BalanceTexts6 = {
        "Non Configurato", "No-EOL", "Switch Alarm", "Radio", "1B-1K", "2B-2k2-1k",
    };
    lists.BalanceTexts2 = {"Non Configurato", "Radio"};
}

void addOutputFunctionLists(LookupLists& lists)
{
    // The output functions before the partials, in the panel's order.
    const QStringList texts = {
        "Uscita Disabilitata",
        "Codice User",
        "Pilot",
        "No GSM",
        "Mancanza 230Vac",
        "Batteria Bassa",
        "Allarme",
        "Memoria",
        "Status",
        "Ingresso",
        "Impianto inserito",
        "Sirena interna",
        "No Supervisione Radio",
        "Batt. Radio Bassa",
        "Chime",
        "Totale",
        "Timer",
        "Blocco Sistema",
        "Tentativo di accesso non consentito",
        "Memoria Sirena",
        "Panico/Coercizione",
        "Mancanza linea telefonica",
        "Shortcut",
    };
    const QStringList codes = {
        "-", "U", "P", "G", "V", "B", "A", "M", "S", "I", "C", "X",
        "Y", "Z", "D", "O", "T", "L", "E", "F", "H", "N", "Q",
    };
    constexpr int kBeforeRing = 3; // "Uscita Disabilitata", "Codice User", "Pilot"

    lists.OutputFunctionTexts7 = texts + numberedTexts(kPartialText, 1, 8);
    lists.OutputFunctionCodes7 = codes + numberedTexts({}, 1, 8);

    // With "Ring" after "Pilot". The code list keeps the code of "Mancanza linea telefonica"
    // although the text list leaves that function out, so the pair is aligned only up to
    // "Panico/Coercizione"; the pages read it for "I", "U" and "P" alone.
    lists.OutputFunctionTexts1 = texts.first(kBeforeRing) + QStringList{"Ring"} +
                                 entriesBetween(texts, "No GSM", "Panico/Coercizione") +
                                 QStringList{"Shortcut"} + numberedTexts(kPartialText, 1, 7);
    // Counted out, the codes have 3 + 1 + 20 = 24 entries before the numbered tail and the texts 3
    // + 1 + 18 + 1 = 23. So "Shortcut" sits at 22 while its code "Q" sits at 23.
    lists.OutputFunctionCodes1 = codes.first(kBeforeRing) + QStringList{"R"} +
                                 codes.mid(kBeforeRing) + numberedTexts({}, 1, 7);

    lists.OutputFunctionTexts2 =
        entriesUpTo(lists.OutputFunctionTexts1, "Shortcut") + numberedTexts(kPartialText, 1, 3);
    // Cut at the first entry equal to "3"; none of the letter codes before the numbered tail is
    // "3", so the cut always falls in that tail.
    lists.OutputFunctionCodes2 = entriesUpTo(lists.OutputFunctionCodes1, "3");
}

void addOutputConditionLists(LookupLists& lists)
{
    lists.OutputConditionTexts1 =
        QStringList{"Solo ad impianto disinserito", "Sempre", "Totale", "Almeno un parziale"} +
        numberedTexts(kPartialText, 1, 8);
    lists.OutputConditionCodes1 = QStringList{"D", "X", "T", "A"} + numberedTexts({}, 1, 8);
    // The cut needs numberedTexts to write the fourth partial as kPartialText followed by "4"; if
    // no entry matches, indexOf gives -1 and the list comes out empty.
    lists.OutputConditionTexts3 = entriesUpTo(lists.OutputConditionTexts1, kPartialText + "4");
    lists.OutputConditionTexts4 = lists.OutputConditionTexts1;
    lists.PolarityTexts = {"NORMALE", "INVERTITA"};
    lists.PolarityCodes = {"0", "1"};
}

LookupLists buildLookupLists()
{
    LookupLists lists;
    addInputLists(lists);
    addBalanceLists(lists);
    addOutputFunctionLists(lists);
    addOutputConditionLists(lists);
    lists.VocabularyList = VocabularyWords();
    return lists;
}

// Turns the -1 of a failed lookup, or a position past the end of the shorter list of a pair, into
// an empty text.
QString entryAt(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

} // namespace

const LookupLists& lookupLists()
{
    // The language runs this initialisation once, even when several threads make the first call
    // together.
    static const LookupLists lists = buildLookupLists();
    return lists;
}

int indexOfText(const QStringList& list, const QString& text)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Qt::CaseInsensitive lets "n.c." find "N.C.", so a stored text in other letter case still
        // finds its partner.
        if (list.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// Example: codeOfText(SirenTexts, SirenCodes, "esterna") finds position 1 and returns "E"; a text
// not in the list gives -1 and so an empty code.
QString codeOfText(const QStringList& texts, const QStringList& codes, const QString& text)
{
    return entryAt(codes, indexOfText(texts, text));
}

QString textOfCode(const QStringList& texts, const QStringList& codes, const QString& code)
{
    return entryAt(texts, indexOfText(codes, code));
}

} // namespace kvr
