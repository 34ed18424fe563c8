/*
 * Checks the rules that keep the outputs table in step with the output expansions. Setting an
 * expansion's _Enable and posting it adds or removes that expansion's three outputs, together with
 * one output row under each timer of every day. Expansion n owns outputs 3n+3 to 3n+5, so
 * expansion 2 owns 9, 10 and 11. Each test starts from the fixture's installation, which has
 * outputs 1 to 8 and 12 to 14 and four timers, and reads the tables back through the fixture's
 * helpers.
 */
#include "rules_fixture.h"

#include "texts/locale_separators.h"

#include <gtest/gtest.h>

using namespace kvr;
using kvr::test::nestedRowCounts;
using kvr::test::RulesFixture;
using kvr::test::text;

namespace {

// These are the outputs the fixture fits before any expansion is switched on; kWithExpansion2 adds
// expansion 2's outputs 9 to 11 in id order.
const QList<int> kFitted = {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14};
const QList<int> kWithExpansion2 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

class OutputRulesTest : public RulesFixture
{
protected:
    Table& outputs() { return dm->CDSet_Uscite; }

    // Finds the expansion row by its _ID, edits _Enable and posts it; the tests check nothing
    // until this post ends the edit begun by assign.
    void switchExpansion(int expansion, bool on)
    {
        goTo(dm->CDSet_ExpUscite, expansion);
        assign(dm->CDSet_ExpUscite, "_Enable", on);
        dm->CDSet_ExpUscite.post();
    }
    // Holds one copy of the ids per timer, because the fixture has two days with two timers each
    // and timerOutputIds returns one list per timer.
    QList<QList<int>> everyTimer(const QList<int>& ids) { return QList<QList<int>>(4, ids); }
};

TEST_F(OutputRulesTest, SwitchingAnExpansionOnAddsItsThreeOutputsAndTheirTimerRows)
{
    // The outputs and their detail tables are first put on known rows, so the checks below can
    // show that the switch leaves every cursor where it was.
    goTo(outputs(), 7);
    dm->CDSet_UserLink.setRecNo(2);
    dm->CDSet_Time_Day.setRecNo(2);
    dm->CDSet_Time_Timers.setRecNo(2);
    dm->CDSet_Time_Uscite.setRecNo(4);

    switchExpansion(2, true);

    EXPECT_EQ(idsOf(outputs()), kWithExpansion2);
    EXPECT_EQ(text(outputs(), "_Nome"), "USCITA 7") << "the current output stays current";
    EXPECT_EQ(dm->CDSet_UserLink.recNo(), 2);
    EXPECT_EQ(text(dm->CDSet_Time_Day, "_Nome"), "Giorno 2");
    EXPECT_EQ(dm->CDSet_Time_Timers.recNo(), 2);
    EXPECT_EQ(dm->CDSet_Time_Uscite.recNo(), 4);

    for (const int output : {9, 10, 11}) {
        goTo(outputs(), output);
        EXPECT_EQ(text(outputs(), "_Nome"), QStringLiteral("USCITA %1  (ExpOut 2)").arg(output));
        for (const char* word : {"_Msg1", "_Msg2", "_Msg3", "_Msg4"})
            EXPECT_EQ(text(outputs(), word), "-") << word;
        EXPECT_EQ(text(outputs(), "_FunzioneUscita"), "Uscita Disabilitata");
        EXPECT_EQ(text(outputs(), "_CondFunzionamento"), "Solo ad impianto disinserito");
        EXPECT_EQ(text(outputs(), "_PulseDuration"), "00:00:00");
        EXPECT_EQ(text(outputs(), "_PulseDelay"), "00:00:00");
        EXPECT_EQ(text(outputs(), "_Polarita"), "NORMALE");
        EXPECT_FALSE(outputs().fieldByName(u"_EnableAssociaTelx").asBoolean());
        // The cursor stands on the new output after goTo, and the output must come with no input
        // or user links.
        EXPECT_EQ(dm->CDSet_InLink.recordCount() + dm->CDSet_UserLink.recordCount(), 0);
    }
    EXPECT_EQ(timerOutputIds(), everyTimer(kWithExpansion2));
    goTo(dm->CDSet_Time_Uscite, 10);
    EXPECT_EQ(text(dm->CDSet_Time_Uscite, "_Nome"), "USCITA 10  (ExpOut 2)");
    EXPECT_EQ(text(dm->CDSet_Time_Uscite, "_OnOff"), "NON ASSEGNATO");

    // Switching on an expansion that is already on must change nothing: no output or timer row may
    // be doubled.
    switchExpansion(2, true);
    EXPECT_EQ(idsOf(outputs()), kWithExpansion2) << "switched on again, nothing is added";
    EXPECT_EQ(timerOutputIds(), everyTimer(kWithExpansion2));
}

// An output already in one of the expansion's slots (begun by the user, or kept from an earlier
// installation) stays as it is; the expansion still brings each of its other outputs, with their
// timer rows.
TEST_F(OutputRulesTest, SwitchingAnExpansionOnAddsEachOfItsOutputsThatIsMissing)
{
    struct Case
    {
        QList<int> present;
        int expansion;
        QList<int> after;
    };
    // Worked case: with outputs 1 to 5 and 10 present, expansion 2 brings only 9 and 11, and
    // output 10 keeps its name. In the last case every output of expansion 1 is already present,
    // so nothing is added.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{1, 2, 3, 4, 5, 10}, 2, {1, 2, 3, 4, 5, 9, 10, 11}},
        {{1, 2, 3, 4, 5, 9, 10, 11, 17}, 4, {1, 2, 3, 4, 5, 9, 10, 11, 15, 16, 17}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expansion);
        useOutputs(c.present);
        // The last present output is renamed LUCE, so a fresh row put in its place would show up
        // as a changed name.
        goTo(outputs(), c.present.last());
        assign(outputs(), "_Nome", QStringLiteral("LUCE"));
        outputs().post();

        switchExpansion(c.expansion, true);

        EXPECT_EQ(idsOf(outputs()), c.after);
        goTo(outputs(), c.present.last());
        EXPECT_EQ(text(outputs(), "_Nome"), "LUCE") << "an output present is left as it is";
        EXPECT_EQ(timerOutputIds(), everyTimer(c.after)) << "one timer row for each output";
    }
}

TEST_F(OutputRulesTest, NewOutputsShowTheInstallationsOwnWordZero)
{
    // The first message row is the fixture's _ID 0 word. Renaming it shows that new outputs read
    // that word from the installation and do not write a fixed "-".
    dm->CDSet_Messaggi.first();
    assign(dm->CDSet_Messaggi, "_Messaggio", QStringLiteral("NULLA"));
    dm->CDSet_Messaggi.post();
    switchExpansion(4, true);
    goTo(outputs(), 16);
    EXPECT_EQ(text(outputs(), "_Nome"), "USCITA 16  (ExpOut 4)");
    EXPECT_EQ(text(outputs(), "_Msg3"), "NULLA");
}

TEST_F(OutputRulesTest, NewOutputsTakeTheSystemsTimeSeparator)
{
    // With '.' as the time separator, new pulse times must read 00.00.00 and not the fixture's
    // 00:00:00.
    overrideLocaleSeparators(QChar(u'.'), QChar(u'/'));
    switchExpansion(2, true);
    goTo(outputs(), 9);
    EXPECT_EQ(text(outputs(), "_PulseDuration"), "00.00.00");
    EXPECT_EQ(text(outputs(), "_PulseDelay"), "00.00.00");
}

TEST_F(OutputRulesTest, SwitchingAnExpansionOffRemovesItsOutputsAndLeavesTheOthers)
{
    switchExpansion(2, true);
    // Output 12 is not one of expansion 2's outputs, so it must stay current after those outputs
    // go.
    goTo(outputs(), 12);
    switchExpansion(2, false);

    EXPECT_EQ(idsOf(outputs()), kFitted);
    EXPECT_EQ(textsOf(outputs(), "_Nome"),
              QStringList({"USCITA 1", "USCITA 2", "USCITA 3", "USCITA 4", "USCITA 5", "USCITA 6",
                           "USCITA 7", "USCITA 8", "USCITA 12", "USCITA 13", "USCITA 14"}));
    EXPECT_EQ(text(outputs(), "_Nome"), "USCITA 12");
    // The fixture gives every output three user links, for users 1, 2 and 4.
    EXPECT_EQ(dm->CDSet_UserLink.recordCount(), 3) << "output 12 keeps its links";
    EXPECT_EQ(timerOutputIds(), everyTimer(kFitted));
}

// Outputs are found by their numbers, never by their places in the table: an expansion's
// numbers may be missing or doubled, and the next rows may belong to another expansion.
TEST_F(OutputRulesTest, SwitchingOffRemovesExactlyTheExpansionsNumbers)
{
    // Worked case: with 6 doubled, switching expansion 1 off removes both 6s, 7 and 8. That is
    // five rows, so the user links drop by 3 × 5 = 15.
    const struct
    {
        const char* layout;
        QList<int> outputs;
        int expansion;
        QList<int> left;
    } cases[] = {
        {"doubled number", {1, 2, 3, 4, 5, 6, 6, 7, 8, 9}, 1, {1, 2, 3, 4, 5, 9}},
        {"missing number", {1, 2, 3, 4, 5, 12, 14, 15, 16, 17}, 3, {1, 2, 3, 4, 5, 15, 16, 17}},
        {"first number missing", {1, 2, 3, 4, 5, 10, 11, 12}, 2, {1, 2, 3, 4, 5, 12}},
        {"none of them", {1, 2, 3, 4, 5, 12}, 2, {1, 2, 3, 4, 5, 12}},
    };
    for (const auto& c : cases) {
        useOutputs(c.outputs);
        // Counts the user links under every output, not only the current one, so the drop can be
        // checked against three links per removed output.
        const int userLinks = nestedRowCounts(*dm).value("CDSet_UserLink");
        switchExpansion(c.expansion, false);
        EXPECT_EQ(idsOf(outputs()), c.left) << c.layout;
        EXPECT_EQ(timerOutputIds(), everyTimer(c.left)) << c.layout;
        const int removed = int(c.outputs.size() - c.left.size());
        EXPECT_EQ(nestedRowCounts(*dm).value("CDSet_UserLink"), userLinks - 3 * removed)
            << c.layout;
    }
}

TEST_F(OutputRulesTest, AnExpansionWithoutANumberLeavesTheBoardOutputsAlone)
{
    // The new expansion row gets no _ID, so posting it as disabled must match none of the board's
    // outputs.
    ASSERT_TRUE(dm->CDSet_ExpUscite.append());
    assign(dm->CDSet_ExpUscite, "_Enable", false);
    dm->CDSet_ExpUscite.post();
    EXPECT_EQ(idsOf(outputs()), kFitted);
}

TEST_F(OutputRulesTest, OnlyAPilotOutputCanCallPhones)
{
    const struct
    {
        const char* function;
        bool phones;
    } cases[] = {
        {"Pilot", true},
        {"pilot", false},
        {"Codice User", false},
        {"Uscita Disabilitata", false},
    };
    goTo(outputs(), 2);
    for (const auto& c : cases) {
        // The flag is first set to the opposite of the expected value, so only the rule reacting
        // to _FunzioneUscita can bring it to the value checked. The match on "Pilot" is
        // case-sensitive.
        assign(outputs(), "_EnableAssociaTelx", !c.phones);
        assign(outputs(), "_FunzioneUscita", QString::fromUtf8(c.function));
        EXPECT_EQ(outputs().fieldByName(u"_EnableAssociaTelx").asBoolean(), c.phones) << c.function;
    }
}

} // namespace
