/*
 * Checks the codec's text translations on one text field of an installation row. Position forms
 * map a byte to the text at that index and back, and letter forms pair each text with a one-letter
 * code. Each case seeds the field through set, runs readPosition, writePosition, readLetter or
 * writeLetter, and then checks the field or the returned byte. Case by case this shows the
 * fallbacks for unknown bytes, letters and texts, and the difference between exact and
 * case-ignoring matches. The later tests run the same checks on the parts' own forms and on the
 * error a failing translation raises.
 */
#include "support/some_tables.h"

#include "codec/codec_error.h"
#include "codec/part_translations.h"
#include "codec/translation.h"
#include "texts/main_window_texts.h"
#include "texts/ring_pause_texts.h"

#include <gtest/gtest.h>

#include <optional>

namespace kvr::test {

namespace {

// A long text field of one installation row stands for any field kept as a text.
class TranslationTest : public ::testing::Test
{
protected:
    // Runs once for all tests of the suite, before the first fixture's SetUp.
    static void SetUpTestSuite() { InitLanguage(); }

    // Appending leaves the new row in edit mode, which a translation needs in order to set the
    // field; AnErrorNamesTheField cancels the row to make the translation fail.
    void SetUp() override
    {
        installation.append();
        set(QStringLiteral("before"));
    }

    // Every case seeds the field through this, so a translation that leaves the field alone shows
    // up as the value set last.
    void set(const QString& text) { installation.fieldByName(Field).setAsString(text); }
    QString text() { return installation.fieldByName(Field).asString(); }

    static constexpr QStringView Field = u"_Net_CloudName";
    SomeTables tables{{QStringLiteral("CDSet_Kelvaro")}};
    // This reference is bound to a table inside tables, so tables must be declared before it to be
    // built first.
    Table& installation = tables.table(u"CDSet_Kelvaro");

    // Beta and beta differ only by case, so the first case-ignoring match gives position 1 and the
    // exact match gives position 3.
    const QStringList texts{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gamma"),
                            QStringLiteral("beta")};
    // Codes pair with texts by index; B and b again differ only by case.
    const QStringList codes{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("G"),
                            QStringLiteral("b")};
};

// With only the texts given, a byte past the last index (4 or 255 for four texts) reads as the
// first text, Alfa. The field needs no reset between cases because every case overwrites it.
TEST_F(TranslationTest, PositionFormReadsTheTextAtThePositionOrTheFirstBeyondTheEnd)
{
    const struct
    {
        std::uint8_t byte;
        const char* text;
    } cases[] = {{0, "Alfa"}, {2, "Gamma"}, {3, "beta"}, {4, "Alfa"}, {255, "Alfa"}};
    for (const auto& c : cases) {
        readPosition(installation, Field, {texts}, c.byte);
        EXPECT_EQ(text(), QString::fromLatin1(c.text)) << int(c.byte);
    }
}

TEST_F(TranslationTest, PositionFormWithoutATextForUnknownBytesKeepsTheFieldBeyondTheList)
{
    // The last argument gives no text for unknown bytes, so the read leaves the field untouched
    // past index 3; that is why each case resets the field to before.
    const PositionForm form{texts, 0, Match::IgnoringCase, std::nullopt};
    const struct
    {
        std::uint8_t byte;
        const char* text;
    } cases[] = {{0, "Alfa"}, {3, "beta"}, {4, "before"}, {255, "before"}};
    for (const auto& c : cases) {
        set(QStringLiteral("before"));
        readPosition(installation, Field, form, c.byte);
        EXPECT_EQ(text(), QString::fromLatin1(c.text)) << int(c.byte);
    }
}

// The second form argument is the byte returned for a text that matches none. Ignoring case, BETA
// and beta both stop at Beta at 1, while Exact finds only beta at 3 and gives 0xFF for BETA; an
// empty text counts as unknown too.
TEST_F(TranslationTest, PositionFormWritesTheFirstMatchOrItsByteForAnUnknownText)
{
    const struct
    {
        const char* text;
        Match match;
        std::uint8_t unknownText;
        std::uint8_t byte;
    } cases[] = {
        {"Gamma", Match::IgnoringCase, 0, 2}, {"BETA", Match::IgnoringCase, 0, 1},
        {"beta", Match::IgnoringCase, 0, 1},  {"Delta", Match::IgnoringCase, 0, 0},
        {"", Match::IgnoringCase, 0, 0},      {"Delta", Match::IgnoringCase, 0xFF, 0xFF},
        {"beta", Match::Exact, 0xFF, 3},      {"BETA", Match::Exact, 0xFF, 0xFF},
    };
    for (const auto& c : cases) {
        set(QString::fromLatin1(c.text));
        EXPECT_EQ(writePosition(installation, Field, {texts, c.unknownText, c.match}), c.byte)
            << c.text;
    }
}

// The unknown code is an index into the texts, used when no code matches the letter: 'Z' with 2
// reads Gamma, and 'g' with Exact and 1 reads Beta. Without it, the field keeps before, and so
// does a zero byte.
TEST_F(TranslationTest, LetterFormReadsThePairedTextOrItsFallback)
{
    const struct
    {
        char letter;
        std::optional<int> unknownCode;
        Match match;
        const char* text;
    } cases[] = {
        {'G', std::nullopt, Match::IgnoringCase, "Gamma"},
        {'g', std::nullopt, Match::IgnoringCase, "Gamma"},
        {'b', std::nullopt, Match::IgnoringCase, "Beta"},
        {'b', std::nullopt, Match::Exact, "beta"},
        {'Z', std::nullopt, Match::IgnoringCase, "before"}, // the field keeps its value
        {0, std::nullopt, Match::IgnoringCase, "before"},
        {'Z', 2, Match::IgnoringCase, "Gamma"}, // a fixed text for an unknown letter
        {'g', 1, Match::Exact, "Beta"},
    };
    for (const auto& c : cases) {
        set(QStringLiteral("before"));
        readLetter(installation, Field, {texts, codes, c.unknownCode, std::nullopt, c.match},
                   static_cast<std::uint8_t>(c.letter));
        EXPECT_EQ(text(), QString::fromLatin1(c.text)) << c.letter;
    }
}

// writeLetter overwrites the byte only when a code is chosen, so the pre-fill '-' shows that Delta
// and the empty text found no code. An unknown-text index picks the code at that index, so 0 gives
// 'A'.
TEST_F(TranslationTest, LetterFormWritesThePairedCodeOrItsFallback)
{
    const struct
    {
        const char* text;
        std::optional<int> unknownText;
        Match match;
        char byte;
    } cases[] = {
        {"gamma", std::nullopt, Match::IgnoringCase, 'G'},
        {"beta", std::nullopt, Match::IgnoringCase, 'B'},
        {"beta", std::nullopt, Match::Exact, 'b'},
        {"Delta", std::nullopt, Match::IgnoringCase, '-'}, // the pre-fill stays
        {"", std::nullopt, Match::IgnoringCase, '-'},
        {"Delta", 0, Match::IgnoringCase, 'A'}, // the first code for an unknown text
        {"GAMMA", 1, Match::Exact, 'B'},
    };
    for (const auto& c : cases) {
        set(QString::fromLatin1(c.text));
        std::uint8_t byte = '-';
        writeLetter(installation, Field, {texts, codes, std::nullopt, c.unknownText, c.match},
                    byte);
        EXPECT_EQ(byte, static_cast<std::uint8_t>(c.byte)) << c.text;
    }
}

TEST_F(TranslationTest, AnErrorNamesTheField)
{
    installation.cancel(); // no row in edit mode: the field cannot take a value
    try {
        readPosition(installation, Field, {texts}, 1);
        FAIL() << "a row in browse mode takes no value";
    } catch (const CodecError& error) {
        // The message starts with the table name, the row number (0 here) and the field name, and
        // the cause follows them.
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("CDSet_Kelvaro, row 0, field _Net_CloudName: ")))
            << error.message().toStdString();
    }
}

// ---- the translations of the parts, with the Parts' own texts and bytes ---------------------

struct LetterCase
{
    // Label streamed with any failing expectation.
    const char* what;
    LetterForm form;
    // Reading: the byte and the text it gives ("before" for a field left as it was).
    char readByte;
    const char* readText;
    // Writing: the text and the byte it gives ('~' for the pre-fill left alone).
    const char* writeText;
    char writeByte;
};

TEST_F(TranslationTest, ThePartsLetterFormsAndTheirFallbacks)
{
    // Each row pairs a read case with a write case. A readText of before means the byte left the
    // field as reset, and a writeByte of '~' means the text left the pre-fill. Any other result
    // for an unknown input comes from the form's own fallback; for example, polarity reads '7' as
    // NORMALE and writes the empty text as '0'.
    const LetterCase cases[] = {
        {"input function", inputFunctions(), 'Z', "Solo ON", "solo off", 'Y'},
        {"input function: unknown", inputFunctions(), 'Q', "before", "", '~'},
        {"input function: -", inputFunctions(), '-', "Panico silenzioso 24h", "Guasto", 'F'},
        {"siren", sirens(), '2', "Tutte", "Esterna", 'E'},
        {"siren: unknown", sirens(), 'X', "before", "", '~'},
        {"input call type", inputCallTypes(), 'T', "Voce + SMS", "SMS", 'S'},
        {"input call type: unknown", inputCallTypes(), 'X', "-", "Fax", '-'},
        {"event call type", eventCallTypes(), 'V', "Voce", "Voce", 'V'},
        {"event call type: unknown", eventCallTypes(), 'X', "before", "", '-'},
        {"output function", outputFunctions(), '6', "PARZIALE 6", "Pilot", 'P'},
        {"output function: unknown", outputFunctions(), 'W', "before", "Ring", '-'},
        {"polarity", polarities(), '1', "INVERTITA", "INVERTITA", '1'},
        {"polarity: unknown", polarities(), '7', "NORMALE", "", '0'},
        {"output condition", outputConditions(), 'A', "Almeno un parziale", "Sempre", 'X'},
        {"output condition: unknown", outputConditions(), 'Q', "before", "Mai", 'D'},
        {"privilege", userPrivileges(), 'M', "Master", "Codice vacanza", 'H'},
        {"privilege: space", userPrivileges(), ' ', "Non Configurato", "Non Configurato", ' '},
        {"privilege: unknown", userPrivileges(), 'Z', "Non Configurato", "", ' '},
        {"user timer action", userTimerActions(), '1', "ABILITA", "DISABILITA", '0'},
        {"user timer action: unknown", userTimerActions(), 'x', "NON ASSEGNATO", "abilita", '-'},
        {"output timer action", outputTimerActions(), '0', "DISATTIVA", "ATTIVA", '1'},
        {"output timer action: unknown", outputTimerActions(), '-', "NON ASSEGNATO", "", '-'},
    };
    for (const LetterCase& c : cases) {
        set(QStringLiteral("before"));
        // The field was reset to before just above, so an unchanged field shows that the letter
        // picked no text.
        readLetter(installation, Field, c.form, static_cast<std::uint8_t>(c.readByte));
        EXPECT_EQ(text(), QString::fromUtf8(c.readText)) << c.what;

        set(QString::fromUtf8(c.writeText));
        std::uint8_t byte = '~';
        writeLetter(installation, Field, c.form, byte);
        EXPECT_EQ(byte, static_cast<std::uint8_t>(c.writeByte)) << c.what;
    }
}

TEST_F(TranslationTest, ThePartsPositionFormsAndTheirFallbacks)
{
    const struct
    {
        const char* what;
        PositionForm form;
        std::uint8_t readByte;
        QString readText;
        QString writeText;
        std::uint8_t writeByte;
    } cases[] = {
        {"balance", balanceTypes(), 3, QStringLiteral("Radio"), QStringLiteral("1b-1k"), 4},
        {"balance: beyond", balanceTypes(), 16, QStringLiteral("Non Configurato"),
         QStringLiteral("Doppio"), 0},
        {"line tamper", lineTamperTypes(), 1, QStringLiteral("Bilanciato"),
         QStringLiteral("Normalmente chiuso"), 0},
        {"line tamper: unknown", lineTamperTypes(), 2, QStringLiteral("Normalmente chiuso"),
         QString(), 0xFF},
        {"priority", commPriorities(), 3, QStringLiteral("Solo GSM"),
         QStringLiteral("GSM con PSTN in backup"), 2},
        {"priority: unknown", commPriorities(), 0, QStringLiteral("Solo PSTN"),
         QStringLiteral("Solo Fax"), 0xFF},
        {"ring pause", ringPauses(), 45, QStringLiteral("4,5 Sec."), QStringLiteral("300 msec."),
         3},
        {"ring pause: unknown", ringPauses(), 10, QStringLiteral("1 Sec."),
         QStringLiteral("10 Sec."), 0xFF},
    };
    // Unlike the letter loop, the field is not reset before a read, so a byte that leaves the
    // field shows the previous case's writeText: line tamper byte 2 reads Normalmente chiuso,
    // which the case above wrote.
    for (const auto& c : cases) {
        readPosition(installation, Field, c.form, c.readByte);
        EXPECT_EQ(text(), c.readText) << c.what;
        set(c.writeText);
        // An unknown write gives either 0 or 0xFF depending on the form, as Doppio and Solo Fax
        // show.
        EXPECT_EQ(writePosition(installation, Field, c.form), c.writeByte) << c.what;
    }
    // RingPauseTexts holds 100 texts, so its last position is 99.
    EXPECT_EQ(RingPauseTexts().size(), 100);
}

// The panel's parameters keep a stored type, priority or pause that a byte beyond its list cannot
// replace.
TEST_F(TranslationTest, ThePanelParametersKeepTheFieldForAByteBeyondTheirList)
{
    const struct
    {
        const char* what;
        PositionForm form;
        std::uint8_t byte;
    } cases[] = {
        {"line tamper", lineTamperTypes(), 2}, {"line tamper", lineTamperTypes(), 0xFF},
        {"priority", commPriorities(), 4},     {"priority", commPriorities(), 0xFF},
        {"ring pause", ringPauses(), 100},     {"ring pause", ringPauses(), 0xFF},
    };
    for (const auto& c : cases) {
        set(QStringLiteral("before"));
        // Bytes 2, 4 and 100 and the largest byte, 0xFF, all leave before in place, which shows
        // the read changed nothing.
        readPosition(installation, Field, c.form, c.byte);
        EXPECT_EQ(text(), QStringLiteral("before")) << c.what << " " << int(c.byte);
    }
}

} // namespace

} // namespace kvr::test
