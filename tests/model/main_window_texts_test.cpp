/*
 * Tests the main window's texts. formatAppVersion and AppVersionText give the version.
 * buildMainWindowTexts builds the tables that mainWindowTexts() holds: caption, page and control
 * captions, column titles and widths, and editor items. InitLanguage can run again without
 * rebuilding these tables or adding to them. buildMainWindowTexts takes the date separator and the
 * version text as arguments, so single cases can use any separator. The tables from
 * mainWindowTexts() reflect GetDateSeparator and AppVersionText.
 */
#include "texts/locale_separators.h"
#include "texts/lookup_lists.h"
#include "texts/main_window_texts.h"
#include "texts/main_window_texts_builder.h"
#include "texts/shared_texts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <utility>

using namespace kvr;

namespace {

// Packs two 16-bit halves into one word; versionWord(2, 1) is 0x00020001. Each half must fit in 16
// bits, and the 65535 case uses the largest.
quint32 versionWord(quint32 high, quint32 low)
{
    return (high << 16) | low;
}

} // namespace

TEST(AppVersion, FormatsTheHighAndLowHalvesOfBothWords)
{
    struct Case
    {
        quint32 major, minor, patch, build;
        const char* text;
    };
    const Case cases[] = {
        {2, 1, 0, 17, "V2.1.0 build 17"},
        {1, 2, 3, 45, "V1.2.3 build 45"},
        {0, 0, 0, 1, "V0.0.0 build 1"},
        {65535, 0, 0, 65535, "V65535.0.0 build 65535"},
    };
    for (const Case& c : cases) {
        // The first word carries major and minor in its high and low halves, and the second
        // carries patch and build. Worked: {2, 1, 0, 17} gives 0x00020001 and 0x00000011,
        // formatted "V2.1.0 build 17".
        EXPECT_EQ(formatAppVersion(versionWord(c.major, c.minor), versionWord(c.patch, c.build)),
                  c.text);
    }
    // Only both words zero gives an empty text; "V0.0.0 build 1" above still gets formatted.
    EXPECT_TRUE(formatAppVersion(0, 0).isEmpty()) << "no version information";
}

TEST(AppVersion, ProgramVersionHasTheFourNumbers)
{
    // Static, so the pattern is compiled once. The anchors reject any text before "V" or after the
    // build number.
    static const QRegularExpression shape(QStringLiteral("^V\\d+\\.\\d+\\.\\d+ build \\d+$"));
    EXPECT_TRUE(shape.match(AppVersionText()).hasMatch()) << AppVersionText().toStdString();
}

TEST(MainWindowTexts, CaptionEndsWithTheVersionAfterOneBlank)
{
    EXPECT_EQ(buildMainWindowTexts(u'/', "V1.2.3 build 45").windowCaption,
              "KVR for (Q9Z SERIES) V1.2.3 build 45");
    EXPECT_EQ(mainWindowTexts().windowCaption, "KVR for (Q9Z SERIES) " + AppVersionText());
}

TEST(MainWindowTexts, InitLanguageASecondTimeChangesNothing)
{
    // The first call may be the one that fills the tables, so the snapshot is taken after it.
    InitLanguage();
    const MainWindowTexts* texts = &mainWindowTexts();
    const LookupLists* lists = &lookupLists();
    const QString caption = texts->windowCaption;
    const auto columnTitles = texts->columnTitles;
    const QStringList functions = lists->InputFunctionTexts;

    InitLanguage();
    // The same addresses show that the second call keeps the objects instead of replacing them.
    EXPECT_EQ(&mainWindowTexts(), texts);
    EXPECT_EQ(&lookupLists(), lists);
    EXPECT_EQ(mainWindowTexts().windowCaption, caption);
    EXPECT_EQ(mainWindowTexts().columnTitles, columnTitles);
    EXPECT_EQ(lookupLists().InputFunctionTexts, functions);
    // DBComboBox32 holds the 12 input-function texts; 24 would mean they were added a second time.
    EXPECT_EQ(mainWindowTexts().editorItems.value("DBComboBox32").size(), 12)
        << "items are not appended twice";
}

TEST(MainWindowTexts, PageCaptionsByPosition)
{
    const auto& pages = mainWindowTexts().pageCaptions;
    EXPECT_EQ(pages.value("PageControl"),
              QStringList({"UTENTI", "INGRESSI", "USCITE", "PERIFERICHE", "TELEFONI",
                           "PARAMETRI VARI", "PROGRAMMI", "GRUPPI", "WIRELESS", "EVENTI DI SISTEMA",
                           "ADEMCO", "TIMERS", "BLOCCO INSERIMENTO", "TEST", "PSTN", "EVENTI",
                           "NETWORK SETUP", "EDITA VOCABOLI"}));
    EXPECT_EQ(
        pages.value("PageControl_Ingressi"),
        QStringList({"Messaggi", "Funzioni/Tipo", "Telefoni", "Ingressi ON/OFF", "ADATTAMENTO"}));
    EXPECT_EQ(
        pages.value("PageControl_Uscite"),
        QStringList({"Messaggi", "Funzioni/Condizione di funzionamento", "Assegna Telefoni"}));
    EXPECT_EQ(pages.value("PageControl_Periferiche"),
              QStringList({"Espansioni", "Tastiere/Prese"}));
    EXPECT_EQ(pages.value("PageControl_FPT"), QStringList({"CONTACT ID", "CODICI (4+2)"}));
    // Exactly these five page controls have captions.
    EXPECT_EQ(pages.size(), 5);
}

TEST(MainWindowTexts, ControlCaptionsByName)
{
    const auto& captions = mainWindowTexts().captions;
    // 3 tab sheets, 20 menu items and actions, 121 controls of the pages and the status frame.
    EXPECT_EQ(captions.size(), 144);
    const std::pair<const char*, const char*> samples[] = {
        {"TabSheet28", "EDITA VOCABOLI"},
        {"TabSheet29", "RUBRICA"},
        {"TabSheet30", "PARAMETRI DI CHIAMATA"},
        {"GetAll", "&Ricevi tutto"},
        {"Action9", "Attiva"},
        {"OnExp1", "Attiva"},
        {"OffExp1", "Disattiva"},
        {"Action15", "P&rint Setup..."},
        {"Action22", "Salva eventi in csv file"},
        {"GroupBox10", "INGRESSI ASSOCCIATI"},
        {"GroupBox101", "TEMPO NO 230Va (min.)"},
        {"DBRadioGroup4", "TIPO DI APPRENDIMENTO RADIO"},
        {"CheckBox1", "Ora Corrente"},
        {"GroupBox80", "Salto segreteria (NUMERO DI SQUILLI)"},
        {"DBCheckBox18", "ALLARMI"},
        {"GroupBox_Battery", "  BATTERIA  "},
        {"GroupBox_Stato", "  STATO IMPIANTO  "},
        {"GroupBox_Gsm", "  GSM  "},
        {"Label_Mancanza_AC", "MANCANZA 220Vac"},
    };
    for (const auto& [name, caption] : samples)
        EXPECT_EQ(captions.value(name), caption) << name;
    // Both names are present with an empty caption. contains() tells this apart from a missing
    // name, since value() is empty in both cases.
    for (const char* emptied : {"Action2", "Action3"}) {
        EXPECT_TRUE(captions.contains(emptied)) << emptied;
        EXPECT_TRUE(captions.value(emptied).isEmpty()) << emptied;
    }
}

TEST(MainWindowTexts, EveryGridHasItsColumnTitles)
{
    const auto& titles = mainWindowTexts().columnTitles;
    // 43 grids: DBGrid1 to DBGrid44 without DBGrid8, as the loop below lists them.
    EXPECT_EQ(titles.size(), 43);
    for (const char* grid :
         {"DBGrid1",  "DBGrid2",  "DBGrid3",  "DBGrid4",  "DBGrid5",  "DBGrid6",  "DBGrid7",
          "DBGrid9",  "DBGrid10", "DBGrid11", "DBGrid12", "DBGrid13", "DBGrid14", "DBGrid15",
          "DBGrid16", "DBGrid17", "DBGrid18", "DBGrid19", "DBGrid20", "DBGrid21", "DBGrid22",
          "DBGrid23", "DBGrid24", "DBGrid25", "DBGrid26", "DBGrid27", "DBGrid28", "DBGrid29",
          "DBGrid30", "DBGrid31", "DBGrid32", "DBGrid33", "DBGrid34", "DBGrid35", "DBGrid36",
          "DBGrid37", "DBGrid38", "DBGrid39", "DBGrid40", "DBGrid41", "DBGrid42", "DBGrid43",
          "DBGrid44"}) {
        EXPECT_FALSE(titles.value(grid).isEmpty()) << grid;
    }

    struct Sample
    {
        const char* grid;
        int column;
        const char* title;
    };
    const Sample samples[] = {
        {"DBGrid6", 1, "NOME UTENTE"},  {"DBGrid6", 11, "PARZIALI 8"},
        {"DBGrid6", 15, "GRUPPO 4"},    {"DBGrid15", 11, "POLARITà"},
        {"DBGrid27", 6, "Polarità"},    {"DBGrid11", 9, "TELEFONO 8"},
        {"DBGrid43", 0, "N°"},          {"DBGrid28", 4, "LED 4"},
        {"DBGrid9", 1, "Esp. N°"},      {"DBGrid9", 11, "ASSOCIAZIONE"},
        {"DBGrid31", 10, "TELEFONO 8"}, {"DBGrid1", 0, " "},
        {"DBGrid1", 6, "LETTO"},        {"DBGrid35", 3, "FINE DATA(GG/MM)"},
    };
    for (const Sample& s : samples)
        EXPECT_EQ(titles.value(s.grid).value(s.column), s.title) << s.grid << " " << s.column;
    EXPECT_EQ(titles.value("DBGrid6").firstKey(), 1) << "column 0 keeps its form title";
    // With first key 1, 15 entries and a title at column 15, DBGrid6 holds exactly the columns 1
    // to 15.
    EXPECT_EQ(titles.value("DBGrid6").size(), 15);
    EXPECT_EQ(titles.value("DBGrid9").size(), 11);

    // values() comes in key order, so this is the titles of columns 1 to 9.
    const QStringList systemEvents = titles.value("DBGrid32").values();
    EXPECT_EQ(titles.value("DBGrid32").firstKey(), 1);
    EXPECT_EQ(systemEvents,
              QStringList({"EVENTO", "TELEFONO 1", "TELEFONO 2", "TELEFONO 3", "TELEFONO 4",
                           "TELEFONO 5", "TELEFONO 6", "TELEFONO 7", "TELEFONO 8"}));
}

TEST(MainWindowTexts, EventLogDateColumnFollowsTheDateSeparator)
{
    for (const QChar separator : {u'/', u'.', u'-'}) {
        // The title is "DATA", the separator, then "ORA"; with '.' it reads "DATA.ORA". An empty
        // version is enough, since only this column is read.
        EXPECT_EQ(buildMainWindowTexts(separator, {}).columnTitles.value("DBGrid1").value(5),
                  QStringLiteral("DATA") + separator + QStringLiteral("ORA"));
    }
    EXPECT_EQ(mainWindowTexts().columnTitles.value("DBGrid1").value(5),
              QStringLiteral("DATA") + GetDateSeparator() + QStringLiteral("ORA"));
}

TEST(MainWindowTexts, TimerFlagColumnsAreFourPixelsWide)
{
    const auto& widths = mainWindowTexts().columnWidths;
    // Only one grid overrides widths: its columns 3 to 10 are 4 each.
    EXPECT_EQ(widths.size(), 1);
    const QMap<int, int> timers = widths.value("DBGrid34");
    EXPECT_EQ(timers.keys(), QList<int>({3, 4, 5, 6, 7, 8, 9, 10}));
    for (const int width : timers)
        EXPECT_EQ(width, 4);
}

TEST(MainWindowTexts, EditorItemsComeFromTheSharedLists)
{
    const auto& items = mainWindowTexts().editorItems;
    // The ten editors checked here, plus ComboBox1 and DBComboBox14 tested below, make the twelve.
    EXPECT_EQ(items.size(), 12);
    EXPECT_EQ(items.value("DBComboBox32"), lookupLists().InputFunctionTexts);
    // Several editors share one list, and each is compared by value with the shared function's
    // result.
    EXPECT_EQ(items.value("DBComboBox4"), CommPriorityNames());
    EXPECT_EQ(items.value("DBComboBox8"), CommPriorityNames());
    EXPECT_EQ(items.value("DBComboBox2"), CallTypeNames());
    EXPECT_EQ(items.value("DBComboBox38"), CallTypeNames());
    EXPECT_EQ(items.value("DBComboBox13"), UserTimerActions());
    EXPECT_EQ(items.value("DBComboBox60"), OutputTimerActions());
    EXPECT_EQ(items.value("DBComboBox61"), OutputTimerActions());
    EXPECT_EQ(items.value("DBComboBox18"), LineTamperTypes());
    EXPECT_EQ(items.value("DBRadioGroup4"), QStringList({"QUALSIASI SEGNALE", "SOLO TASTO LEARN"}));
}

TEST(MainWindowTexts, EventFilterStartsWithAnEmptyEntry)
{
    const QStringList filter = mainWindowTexts().editorItems.value("ComboBox1");
    // The empty first entry plus 108 event names.
    ASSERT_EQ(filter.size(), 109);
    EXPECT_TRUE(filter.first().isEmpty());
    EXPECT_EQ(filter.at(1), "Inserimento");
    EXPECT_EQ(filter.last(), "Disattivazione Rapida");
}

TEST(MainWindowTexts, UserTypesKeepTheirPositions)
{
    // The types are read by position, so index 3 must stay "Master" and index 7 "Codice vacanza".
    const QStringList types = mainWindowTexts().editorItems.value("DBComboBox14");
    ASSERT_EQ(types.size(), 8);
    EXPECT_EQ(types.at(0), "Non Configurato");
    EXPECT_EQ(types.at(3), "Master");
    EXPECT_EQ(types.at(7), "Codice vacanza");
}
