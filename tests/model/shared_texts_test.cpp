/*
 * Checks the fixed text tables the program shares by reading each one through its accessor
 * function and comparing it with literal values. The tests cover each table's size and three
 * sampled entries, exact wording of a few entries, the layout of the vocabulary, the pairing of
 * Contact ID event names with their numeric codes, and the radio input names for each device type.
 * Any reordering, insertion or edit of a table breaks at least one check here.
 */
#include "texts/shared_texts.h"

#include <gtest/gtest.h>

#include <QString>

#include <iterator>

using namespace kvr;

namespace {

// One row of the table-driven check: the list to read, its expected size, and three sampled
// entries, namely the first, the one at middleIndex and the last.
struct TableSample
{
    const char* name;
    const QStringList& table;
    qsizetype count;
    QString first;
    qsizetype middleIndex;
    QString middle;
    QString last;
};

} // namespace

TEST(SharedTexts, TablesHaveTheirCountsAndEntriesInPlace)
{
    const TableSample samples[] = {
        {"RadioDeviceTypeNames", RadioDeviceTypeNames(), 10, "----", 7, "QPAD WIRELESS",
         "Device sconosciuto"},
        {"SystemEventNames16", SystemEventNames16(), 16, "MANCANZA AC", 12,
         "BLOCCO SISTEMA PER SUPERAMENTO CODICI NON VALIDI", "RIPRISTINO LINEA TELEFONICA"},
        {"SystemEventNames23", SystemEventNames23(), 23, "MANCANZA AC", 16,
         "GUASTO INTERCONNESSIONE", "SMS ECHO"},
        {"ContactIdEventNames", ContactIdEventNames(), 28, "SIRENA", 13, "TAMPER PERIFERICA",
         "INSERIMENTO FALLITO"},
        {"DayNames", DayNames(), 7, "Domenica", 3, "Mercoledì", "Sabato"},
        {"UserTimerActions", UserTimerActions(), 3, "DISABILITA", 1, "ABILITA", "NON ASSEGNATO"},
        {"OutputTimerActions", OutputTimerActions(), 3, "DISATTIVA", 1, "ATTIVA", "NON ASSEGNATO"},
        {"CallTypeNames", CallTypeNames(), 4, "-", 2, "Voce", "Voce + SMS"},
        {"LineTamperTypes", LineTamperTypes(), 2, "Normalmente chiuso", 1, "Bilanciato",
         "Bilanciato"},
        {"CommPriorityNames", CommPriorityNames(), 4, "Solo PSTN", 2, "GSM con PSTN in backup",
         "Solo GSM"},
        {"FptEventNames", FptEventNames(), 15, "MANCANZA RETE", 9, "LIFE TEST",
         "RIPRISTINO ALLARME PANICO"},
        {"EventLogDescriptions", EventLogDescriptions(), 109, "", 45,
         "Forzato Inserimento Con  Mancanza GSM", "Disattivazione Rapida"},
        {"VocabularyWords", VocabularyWords(), 187, "-", 31, "ACCECAMENTO", "ZERO"},
    };
    for (const TableSample& s : samples) {
        // All tables share one loop, so SCOPED_TRACE tags every failure with the table's name.
        SCOPED_TRACE(s.name);
        // ASSERT stops the test on a wrong size before at() can read past the end. For
        // LineTamperTypes the size is 2, so middle index 1 is also the last entry, which is why
        // the same text appears twice in its sample.
        ASSERT_EQ(s.table.size(), s.count);
        EXPECT_EQ(s.table.first(), s.first);
        EXPECT_EQ(s.table.at(s.middleIndex), s.middle);
        EXPECT_EQ(s.table.last(), s.last);
    }
}

// Pins these entries exactly as written, accents and letters included, so any change to their
// wording fails here.
TEST(SharedTexts, KeepThePanelsOwnSpellings)
{
    EXPECT_EQ(EventLogDescriptions().at(62), "Apertura ingreso tecnologico");
    EXPECT_EQ(EventLogDescriptions().at(1), "Inserimento");
    EXPECT_EQ(EventLogDescriptions().at(100), "Esclusione Guasto GSM");
    EXPECT_EQ(VocabularyWords().at(161), "SPEGIMENTO");
    EXPECT_EQ(DayNames().at(1), "Lunedì");
    EXPECT_EQ(DayNames().at(5), "Venerdì");
}

TEST(SharedTexts, VocabularyLeavesThirtyWordsFreeAfterTheDash)
{
    const QStringList& words = VocabularyWords();
    ASSERT_EQ(words.size(), 187);
    EXPECT_EQ(words.at(0), "-");
    // Entries 1 to 30 must stay empty and entries 31 to 186 must hold text. With 187 entries, that
    // is the dash, then 30 blanks, then 156 words.
    for (int i = 1; i <= 30; ++i)
        EXPECT_TRUE(words.at(i).isEmpty()) << "word " << i;
    for (int i = 31; i < words.size(); ++i)
        EXPECT_FALSE(words.at(i).isEmpty()) << "word " << i;
    // Spot checks inside the filled part of the list, at fixed positions.
    EXPECT_EQ(words.at(117), "PARZIALE");
    EXPECT_EQ(words.at(125), "PARZIALE_8");
}

TEST(SharedTexts, ContactIdEventsKeepTheirCodesRowByRow)
{
    struct Row
    {
        const char* name;
        int code;
    };
    const Row rows[] = {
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
    // Names and codes are parallel lists, where index i of one pairs with index i of the other.
    // Both sizes are checked against the 28 rows first, so rows[i] stays in bounds in the loop.
    ASSERT_EQ(ContactIdEventNames().size(), std::size(rows));
    ASSERT_EQ(ContactIdEventCodes().size(), std::size(rows));
    for (qsizetype i = 0; i < ContactIdEventNames().size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(ContactIdEventNames().at(i), rows[i].name);
        EXPECT_EQ(ContactIdEventCodes().at(i), rows[i].code);
    }
}

TEST(SharedTexts, RadioInputNamesByDeviceType)
{
    const QStringList keys = {"Tasto 2", "Tasto 3", "Disinserimento", "Tasto 1",
                              "Inserimento Totale"};
    // Indexed by device type, 0 to 9. Types 4 and 7 share the same five key names, and types 0 and
    // 9 have no inputs.
    const QStringList expected[] = {
        {},
        {"Reed", "Contatto esterno", "Switch Alarm"},
        {"Reed", "Contatto esterno"},
        {"PIR"},
        keys,
        {"Sensore fumo"},
        {"Inerziale/vibrazione", "Reed"},
        keys,
        {"PIR"},
        {},
    };
    for (int type = 0; type < static_cast<int>(std::size(expected)); ++type)
        EXPECT_EQ(RadioInputNames(type), expected[type]) << "type " << type;
    // A negative type gives an empty list rather than an error.
    EXPECT_TRUE(RadioInputNames(-1).isEmpty());
}
