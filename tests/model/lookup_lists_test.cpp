/*
 * Tests the lists held by the lookupLists() singleton: the size and sample entries of each list,
 * how the derived lists are put together from the others, and the helpers indexOfText, codeOfText
 * and textOfCode. These helpers pair a text list with a code list by position. A text found at
 * index i maps to the code at index i, and the reverse. Matching ignores letter case and takes the
 * first hit. A miss, or an index with no partner in the other list, gives -1 or a null string.
 */
#include "texts/lookup_lists.h"
#include "texts/shared_texts.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace kvr;

namespace {

// One row of the table-driven check. list refers into the lookupLists() object rather than holding
// a copy. middleIndex picks an entry between the first and the last, so a list whose entries
// shifted by one position fails even when its ends are right.
struct ListSample
{
    const char* name;
    const QStringList& list;
    qsizetype count;
    QString first;
    qsizetype middleIndex;
    QString middle;
    QString last;
};

// Builds "PARZIALE 1" up to "PARZIALE <last>", the partial names that end several output lists; a
// last below 1 gives an empty list.
QStringList partials(int last)
{
    QStringList texts;
    for (int n = 1; n <= last; ++n)
        texts.append(QStringLiteral("PARZIALE %1").arg(n));
    return texts;
}

} // namespace

TEST(LookupLists, EveryListHasItsCountAndEntriesInPlace)
{
    const LookupLists& l = lookupLists();
    const ListSample samples[] = {
        {"InputFunctionTexts", l.InputFunctionTexts, 12, "Panico silenzioso 24h", 6,
         "Panico ad impianto inserito", "Guasto"},
        {"InputFunctionCodes", l.InputFunctionCodes, 12, "-", 8, "Z", "F"},
        {"InputContactTexts", l.InputContactTexts, 7, "Non Configurato", 4, "Doppio bilanciato",
         "Radio"},
        {"BalanceTexts16", l.BalanceTexts16, 16, "Non Configurato", 4, "1B-1K", "3B-2k2-1k-4k7"},
        {"BalanceCodes16", l.BalanceCodes16, 16, "0", 9, "9", "15"},
        {"BalanceTexts23", l.BalanceTexts23, 23, "Non Configurato", 16, "2Z-4k7-8k2",
         "3Z-4k7-2k2-1k"},
        {"BalanceTexts16b", l.BalanceTexts16b, 16, "Non Configurato", 13, "2B-2k2-1k",
         "3B-2k2-1k-4k7"},
        {"BalanceTexts6", l.BalanceTexts6, 6, "Non Configurato", 4, "1B-1K", "2B-2k2-1k"},
        {"BalanceTexts2", l.BalanceTexts2, 2, "Non Configurato", 0, "Non Configurato", "Radio"},
        {"SirenTexts", l.SirenTexts, 3, "Interna", 1, "Esterna", "Tutte"},
        {"SirenCodes", l.SirenCodes, 3, "I", 1, "E", "2"},
        {"Numbers1To100", l.Numbers1To100, 100, "1", 49, "50", "100"},
        {"Numbers0To240", l.Numbers0To240, 241, "0", 120, "120", "240"},
        {"OutputFunctionTexts7", l.OutputFunctionTexts7, 31, "Uscita Disabilitata", 21,
         "Mancanza linea telefonica", "PARZIALE 8"},
        {"OutputFunctionCodes7", l.OutputFunctionCodes7, 31, "-", 21, "N", "8"},
        {"OutputFunctionTexts1", l.OutputFunctionTexts1, 30, "Uscita Disabilitata", 3, "Ring",
         "PARZIALE 7"},
        {"OutputFunctionCodes1", l.OutputFunctionCodes1, 31, "-", 3, "R", "7"},
        {"OutputFunctionTexts2", l.OutputFunctionTexts2, 26, "Uscita Disabilitata", 22, "Shortcut",
         "PARZIALE 3"},
        {"OutputFunctionCodes2", l.OutputFunctionCodes2, 27, "-", 23, "Q", "3"},
        {"OutputConditionTexts1", l.OutputConditionTexts1, 12, "Solo ad impianto disinserito", 3,
         "Almeno un parziale", "PARZIALE 8"},
        {"OutputConditionCodes1", l.OutputConditionCodes1, 12, "D", 3, "A", "8"},
        {"OutputConditionTexts3", l.OutputConditionTexts3, 8, "Solo ad impianto disinserito", 4,
         "PARZIALE 1", "PARZIALE 4"},
        {"OutputConditionTexts4", l.OutputConditionTexts4, 12, "Solo ad impianto disinserito", 4,
         "PARZIALE 1", "PARZIALE 8"},
        {"PolarityTexts", l.PolarityTexts, 2, "NORMALE", 1, "INVERTITA", "INVERTITA"},
        {"PolarityCodes", l.PolarityCodes, 2, "0", 1, "1", "1"},
        {"ContactTexts", l.ContactTexts, 2, "N.C.", 1, "N.O.", "N.O."},
        {"VocabularyList", l.VocabularyList, 187, "-", 31, "ACCECAMENTO", "ZERO"},
    };
    // Pins the table at 27 rows, so a row dropped from it is noticed.
    EXPECT_EQ(std::size(samples), 27u);
    for (const ListSample& s : samples) {
        SCOPED_TRACE(s.name);
        // ASSERT stops the test on a wrong size, so at(middleIndex) below never runs on a list too
        // short for that index.
        ASSERT_EQ(s.list.size(), s.count);
        EXPECT_EQ(s.list.first(), s.first);
        EXPECT_EQ(s.list.at(s.middleIndex), s.middle);
        EXPECT_EQ(s.list.last(), s.last);
    }
}

TEST(LookupLists, ListsMadeFromOthersHoldTheirSources)
{
    const LookupLists& l = lookupLists();
    // The 23 balance texts are the 16 ones followed by seven more.
    EXPECT_EQ(l.BalanceTexts23.first(16), l.BalanceTexts16);
    EXPECT_EQ(l.BalanceTexts16b, l.BalanceTexts16);
    EXPECT_EQ(l.OutputConditionTexts3, l.OutputConditionTexts1.first(8));
    EXPECT_EQ(l.OutputConditionTexts4, l.OutputConditionTexts1);
    EXPECT_EQ(l.VocabularyList, VocabularyWords());
    // The eight partials close the 31 entries of OutputFunctionTexts7, at indexes 23 to 30.
    EXPECT_EQ(l.OutputFunctionTexts7.last(8), partials(8));

    // Board output 1: "Ring" after "Pilot", the functions from "No GSM" to "Panico/Coercizione",
    // "Shortcut" and seven partials; "Mancanza linea telefonica" is left out.
    const QStringList& t7 = l.OutputFunctionTexts7;
    // Worked count: 3 + 1 + 18 + 1 + 7 gives the 30 texts. mid(3, 18) takes indexes 3 to 20 of t7
    // and skips 21 and 22, the first of which is "Mancanza linea telefonica" by the sample table.
    const QStringList expectedTexts1 =
        t7.first(3) + QStringList{"Ring"} + t7.mid(3, 18) + QStringList{"Shortcut"} + partials(7);
    EXPECT_EQ(l.OutputFunctionTexts1, expectedTexts1);
    EXPECT_FALSE(l.OutputFunctionTexts1.contains("Mancanza linea telefonica"));
    EXPECT_EQ(l.OutputFunctionTexts2, l.OutputFunctionTexts1.first(23) + partials(3));

    const QStringList& c7 = l.OutputFunctionCodes7;
    // Worked count: 3 + 1 + 20 + 7 gives the 31 codes. mid(3, 20) takes indexes 3 to 22 of c7, so
    // the codes keep the two indexes that the texts skip.
    const QStringList expectedCodes1 = c7.first(3) + QStringList{"R"} + c7.mid(3, 20) +
                                       QStringList{"1", "2", "3", "4", "5", "6", "7"};
    EXPECT_EQ(l.OutputFunctionCodes1, expectedCodes1);
    // OutputFunctionTexts2 has 23 + 3 = 26 texts, and its code list keeps 27.
    EXPECT_EQ(l.OutputFunctionCodes2, l.OutputFunctionCodes1.first(27));
}

// Each case is checked in both directions. It passes only when the text and the code sit at the
// same index of their two lists.
TEST(LookupLists, PairsTranslateBothWays)
{
    const LookupLists& l = lookupLists();
    struct Case
    {
        const char* pair;
        const QStringList& texts;
        const QStringList& codes;
        QString text;
        QString code;
    };
    const Case cases[] = {
        {"input functions", l.InputFunctionTexts, l.InputFunctionCodes, "Solo ON", "Z"},
        {"input functions", l.InputFunctionTexts, l.InputFunctionCodes, "Panico silenzioso 24h",
         "-"},
        {"balances", l.BalanceTexts16, l.BalanceCodes16, "2B-6k8-6k8", "14"},
        {"sirens", l.SirenTexts, l.SirenCodes, "Tutte", "2"},
        {"outputs 7", l.OutputFunctionTexts7, l.OutputFunctionCodes7, "PARZIALE 6", "6"},
        {"outputs 7", l.OutputFunctionTexts7, l.OutputFunctionCodes7, "PARZIALE 8", "8"},
        {"outputs 7", l.OutputFunctionTexts7, l.OutputFunctionCodes7, "Mancanza linea telefonica",
         "N"},
        {"outputs 1", l.OutputFunctionTexts1, l.OutputFunctionCodes1, "Ring", "R"},
        {"outputs 1", l.OutputFunctionTexts1, l.OutputFunctionCodes1, "Ingresso", "I"},
        {"outputs 1", l.OutputFunctionTexts1, l.OutputFunctionCodes1, "Codice User", "U"},
        {"outputs 2", l.OutputFunctionTexts2, l.OutputFunctionCodes2, "Pilot", "P"},
        {"conditions", l.OutputConditionTexts1, l.OutputConditionCodes1, "Almeno un parziale", "A"},
        {"conditions", l.OutputConditionTexts1, l.OutputConditionCodes1, "PARZIALE 3", "3"},
        {"polarity", l.PolarityTexts, l.PolarityCodes, "INVERTITA", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pair) + ": " + c.text.toStdString());
        // "-" is an ordinary code here: it is the first input-function code, paired with the first
        // text.
        EXPECT_EQ(codeOfText(c.texts, c.codes, c.text), c.code);
        EXPECT_EQ(textOfCode(c.texts, c.codes, c.code), c.text);
    }
}

TEST(LookupLists, TextsAreFoundRegardlessOfLetterCase)
{
    const LookupLists& l = lookupLists();
    // Case folding lets "solo on" match "Solo ON" at index 8, whose code is "Z".
    EXPECT_EQ(indexOfText(l.InputFunctionTexts, "solo on"), 8);
    EXPECT_EQ(codeOfText(l.InputFunctionTexts, l.InputFunctionCodes, "solo on"), "Z");
    // indexOfText works on any list, code lists included.
    EXPECT_EQ(indexOfText(l.OutputFunctionCodes1, "R"), 3);
    EXPECT_EQ(textOfCode(l.OutputFunctionTexts1, l.OutputFunctionCodes1, "r"), "Ring");
    // Folding also matches the upper-case accented Ì against the day name as DayNames holds it.
    EXPECT_EQ(indexOfText(DayNames(), "LUNEDÌ"), 1) << "accented letters fold too";
    // Both "a" and "A" match, and the lower index wins.
    EXPECT_EQ(indexOfText({"a", "A", "b"}, "A"), 0) << "the first match counts";
}

TEST(LookupLists, WhatIsNotInAListHasNoPartner)
{
    const LookupLists& l = lookupLists();
    EXPECT_EQ(indexOfText(l.InputFunctionTexts, "Allarme"), -1);
    // An empty search text finds no entry.
    EXPECT_EQ(indexOfText(l.InputFunctionTexts, ""), -1);
    EXPECT_EQ(indexOfText({}, "x"), -1);
    EXPECT_TRUE(codeOfText(l.InputFunctionTexts, l.InputFunctionCodes, "Allarme").isNull());
    // "Q" is not among the input-function codes, so no text is returned.
    EXPECT_TRUE(textOfCode(l.InputFunctionTexts, l.InputFunctionCodes, "Q").isNull());
    // The output-function code lists run one past their texts: the last code has no text.
    EXPECT_TRUE(textOfCode(l.OutputFunctionTexts1, l.OutputFunctionCodes1, "7").isNull());
    EXPECT_TRUE(textOfCode(l.OutputFunctionTexts2, l.OutputFunctionCodes2, "3").isNull());
    // With an empty code list, the text is found at index 3 but has no code at that index, so null
    // comes back.
    EXPECT_TRUE(codeOfText(l.OutputFunctionTexts1, {}, "Ring").isNull());
}
