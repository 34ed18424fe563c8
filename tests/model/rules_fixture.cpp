/*
 * Before each rules test, builds a small installation in a fresh data module. It holds messages,
 * users, inputs, partials, groups, four output expansions, two days of two timers, outputs 1 to 8
 * and 12 to 14, radio devices, Contact ID events, sockets and an exclusion period. Detail rows are
 * appended while their master row is current. The helpers find rows by _ID, and useOutputs swaps
 * the outputs for another set with the same links and timer rows that addOutputs gives. Warnings
 * and redraw counts from the build are cleared, so each test sees only what it causes.
 */
#include "rules_fixture.h"

#include "rules/row_walk.h"
#include "texts/locale_separators.h"
#include "texts/numbered_texts.h"

#include <QVariant>

namespace kvr::test {

namespace {

// User 3 is left out, so tests meet a gap in the user numbers; each code belongs to the id at the
// same position.
const QList<int> kUserIds = {1, 2, 4, 5, 6};
const QStringList kUserCodes = {"690425", "111111", "------", "555555", "------"};
const QList<int> kFittedOutputs = {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14};

// Calls visit once for each timer of each day, days first. The fixture's two days with two timers
// each give four calls.
template <typename Visit> void forEachTimer(TDM& dm, Visit&& visit)
{
    forEachRow(dm.CDSet_Time_Day, [&] { forEachRow(dm.CDSet_Time_Timers, visit); });
}

} // namespace

void RulesFixture::assign(Table& table, const char* field, const QVariant& value)
{
    // Only edits the row; the caller posts it, after any further assigns to the same row.
    table.edit();
    table.fieldByName(QString::fromLatin1(field)).setValue(value);
}

void RulesFixture::goTo(Table& table, int id)
{
    // A failed fatal assertion returns from this helper only, so the calling test goes on.
    ASSERT_TRUE(table.locate(u"_ID", id)) << table.name().toStdString() << " " << id;
}

QList<int> RulesFixture::idsOf(const Table& table)
{
    return test::idsOf(table);
}

QStringList RulesFixture::textsOf(const Table& table, const char* field)
{
    // Reads by position with valueAt, so the cursor stays on the current row, which tests check
    // right after.
    QStringList texts;
    const int index = table.def().fieldIndex(QString::fromLatin1(field));
    for (int position = 0; position < table.recordCount(); ++position)
        texts << table.valueAt(position, index).toString();
    return texts;
}

QList<QList<int>> RulesFixture::timerOutputIds()
{
    QList<QList<int>> ids;
    forEachTimer(*dm, [&] { ids << idsOf(dm->CDSet_Time_Uscite); });
    return ids;
}

void RulesFixture::SetUp()
{
    // Set before the data module is built, so every time text written afterwards uses ':' and '/',
    // as the "00:00:00" checks expect.
    overrideLocaleSeparators(QChar(u':'), QChar(u'/'));
    dm = std::make_unique<TDM>(host, folder.path());
    ASSERT_EQ(dm->DataModuleCreate(), TDM::StartResult::Ready);
    dm->setTransferState(&transfer);

    appendRow(dm->CDSet_Kelvaro, {{"_ID", 1},
                                  {"_NomeCliente", QStringLiteral("Prova")},
                                  {"_PswInstallatore", QStringLiteral("473618")},
                                  {"_PswReset", QStringLiteral("250837")}});
    // The _IMsg fields below point at word ids 0, 1 and 2: input 2 shows PORTA in its second slot
    // through id 1, and partial 2 shows INGRESSO in its third slot through id 2.
    const QStringList words = {"-", "PORTA", "INGRESSO"};
    for (int word = 0; word < words.size(); ++word)
        appendRow(dm->CDSet_Messaggi, {{"_ID", word}, {"_Messaggio", words[word]}});

    for (int i = 0; i < kUserIds.size(); ++i)
        appendRow(dm->CDSet_Utenti, {{"_ID", kUserIds[i]},
                                     {"_Nome", numberedText("UTENTE Nr", kUserIds[i])},
                                     {"_Codice", kUserCodes[i]}});

    for (int input = 1; input <= 4; ++input) {
        Table& inputs = dm->CDSet_Ingressi;
        appendRow(inputs, {{"_ID", input}, {"_Nome", numberedText("ZONA ", input)}});
        for (int slot = 1; slot <= 5; ++slot) {
            const bool door = input == 2 && slot == 2;
            assign(inputs, qPrintable(numberedText("_IMsg", slot)), door ? 1 : 0);
            assign(inputs, qPrintable(numberedText("_Msg", slot)), door ? "PORTA" : "-");
        }
        inputs.post();
    }

    for (int partial = 1; partial <= 2; ++partial) {
        Table& partials = dm->CDSet_Parziali;
        appendRow(partials, {{"_ID", partial}, {"_Nome", numberedText("PARZIALE ", partial)}});
        for (int slot = 1; slot <= 5; ++slot) {
            const bool entrance = partial == 2 && slot == 3;
            assign(partials, qPrintable(numberedText("_IMsg", slot)), entrance ? 2 : 0);
            assign(partials, qPrintable(numberedText("_Msg", slot)), entrance ? "INGRESSO" : "-");
        }
        partials.post();
        // Each partial gets zones 1 and 2 as its own detail rows.
        for (int input = 1; input <= 2; ++input)
            appendRow(dm->CDSet_Zone, {{"_ID", input}, {"_Nome", numberedText("ZONA ", input)}});
    }
    for (int group = 1; group <= 2; ++group) {
        Table& groups = dm->CDSet_Group;
        appendRow(groups, {{"_ID", group}, {"_Nome", numberedText("Gruppo ", group)}});
        for (int slot = 1; slot <= 4; ++slot) {
            assign(groups, qPrintable(numberedText("_IMsg", slot)), 0);
            assign(groups, qPrintable(numberedText("_Msg", slot)), "-");
        }
        groups.post();
        for (int partial = 1; partial <= 2; ++partial)
            appendRow(dm->CDSet_Partial,
                      {{"_ID", partial}, {"_Nome", numberedText("PARZIALE ", partial)}});
    }

    // The expansion rows carry no _Enable value; tests switch them with switchExpansion.
    for (int expansion = 1; expansion <= 4; ++expansion)
        appendRow(dm->CDSet_ExpUscite,
                  {{"_ID", expansion}, {"_Nome", numberedText("Espansione ", expansion)}});

    for (int day = 1; day <= 2; ++day) {
        appendRow(dm->CDSet_Time_Day, {{"_ID", day}, {"_Nome", numberedText("Giorno ", day)}});
        for (int timer = 1; timer <= 2; ++timer) {
            appendRow(dm->CDSet_Time_Timers, {{"_ID", timer},
                                              {"_Nome", numberedText("TIMER N°", timer)},
                                              {"_Ora", QStringLiteral("08:30")}});
            // Each timer gets one row per user and one per partial, as addOutputs later gives it
            // one row per output.
            for (const int user : kUserIds)
                appendRow(dm->CDSet_Time_Utenti, {{"_ID", user},
                                                  {"_Nome", numberedText("UTENTE Nr", user)},
                                                  {"_OnOff", QStringLiteral("NON ASSEGNATO")}});
            for (int partial = 1; partial <= 2; ++partial)
                appendRow(dm->CDSet_Time_Parziali, {{"_ID", partial},
                                                    {"_Nome", numberedText("PARZIALE ", partial)},
                                                    {"_OnOff", QStringLiteral("NON ASSEGNATO")}});
        }
    }
    addOutputs(kFittedOutputs);

    // ZoneRadio has a row with _ID 0 and an empty name beside zone 3, and device 3 points its
    // first input at zone 0.
    appendRow(dm->CDSet_ZoneRadio, {{"_ID", 0}, {"_Name", QString()}});
    appendRow(dm->CDSet_ZoneRadio, {{"_ID", 3}, {"_Name", QStringLiteral("ZONA 3")}});
    appendRow(dm->CDSet_DeviceRadio, {{"_ID", 1},
                                      {"_In1", 3},
                                      {"_Input1", QStringLiteral("ZONA 3")},
                                      {"_In2", 2},
                                      {"_Input2", QStringLiteral("ZONA 2")},
                                      {"_In4", 3},
                                      {"_Input4", QStringLiteral("ZONA 3")}});
    appendRow(dm->CDSet_DeviceRadio,
              {{"_ID", 2}, {"_In5", 3}, {"_Input5", QStringLiteral("ZONA 3")}});
    appendRow(dm->CDSet_DeviceRadio, {{"_ID", 3}, {"_In1", 0}, {"_Input1", QString()}});

    // Events 1 to 28 are named EVENTO; rows 29 to 32 are named after inputs 1 to 4.
    for (int event = 1; event <= 28; ++event)
        appendRow(dm->CDSet_ContactID_Eventi,
                  {{"_ID", event}, {"_Nome", numberedText("EVENTO ", event)}});
    for (int input = 1; input <= 4; ++input)
        appendRow(dm->CDSet_ContactID_Eventi,
                  {{"_ID", 28 + input}, {"_Nome", numberedText("ZONA ", input) + " (-,-,-,-)"}});

    for (int socket = 1; socket <= 2; ++socket) {
        appendRow(dm->CDSet_Prese, {{"_ID", socket}, {"_Nome", numberedText("Presa ", socket)}});
        for (int led = 1; led <= 2; ++led)
            appendRow(dm->CDSet_Leds, {{"_ID", led}, {"_Nome", numberedText("PARZIALE ", led)}});
    }
    appendRow(
        dm->CDSet_Time_Esclusione_Data,
        {{"_ID", 1}, {"_Data1", QStringLiteral("01/01")}, {"_Data2", QStringLiteral("31/12")}});

    // Every table goes back to its first row after the build, so tests start from known cursors.
    for (const auto& table : dm->tables())
        table->first();
    host.warnings.clear();
    host.wirelessRedraws = 0;
}

void RulesFixture::TearDown()
{
    // The data module is destroyed before the separator override is cleared, so the override does
    // not reach later tests.
    dm.reset();
    overrideLocaleSeparators(std::nullopt, std::nullopt);
}

void RulesFixture::addOutputs(const QList<int>& numbers)
{
    Table& outputs = dm->CDSet_Uscite;
    for (const int output : numbers) {
        // Each output gets five empty message slots, two input links and three user links (users
        // 1, 2 and 4). Removing n outputs therefore removes 3n user links.
        appendRow(outputs, {{"_ID", output}, {"_Nome", numberedText("USCITA ", output)}});
        for (int slot = 1; slot <= 5; ++slot) {
            assign(outputs, qPrintable(numberedText("_IMsg", slot)), 0);
            assign(outputs, qPrintable(numberedText("_Msg", slot)), "-");
        }
        outputs.post();
        for (int input = 1; input <= 2; ++input)
            appendRow(dm->CDSet_InLink, {{"_ID", input}, {"_Nome", numberedText("ZONA ", input)}});
        for (const int user : {1, 2, 4})
            appendRow(dm->CDSet_UserLink,
                      {{"_ID", user}, {"_Nome", numberedText("UTENTE Nr", user)}});
    }
    // After the outputs, every timer gets one row per output, in the order given.
    forEachTimer(*dm, [&] {
        for (const int output : numbers)
            appendRow(dm->CDSet_Time_Uscite, {{"_ID", output},
                                              {"_Nome", numberedText("USCITA ", output)},
                                              {"_OnOff", QStringLiteral("NON ASSEGNATO")}});
    });
}

void RulesFixture::useOutputs(const QList<int>& numbers)
{
    Table& outputs = dm->CDSet_Uscite;
    // Deletes from the first row until no output is left, then empties the output rows under every
    // timer, so addOutputs starts from nothing.
    while (!outputs.isEmpty()) {
        outputs.first();
        outputs.deleteRecord();
    }
    forEachTimer(*dm, [&] {
        while (!dm->CDSet_Time_Uscite.isEmpty()) {
            dm->CDSet_Time_Uscite.first();
            dm->CDSet_Time_Uscite.deleteRecord();
        }
    });
    addOutputs(numbers);
    // Cursors go back to the first rows, as they are after SetUp.
    for (const auto& table : dm->tables())
        table->first();
}

} // namespace kvr::test
