/*
 * Exercises the rules that run when fields of CDSet_Ingressi are assigned. A name is copied to
 * CDSet_ZoneRadio, to the device channels of CDSet_DeviceRadio and to the input's
 * CDSet_ContactID_Eventi row. The type "Radio" adds a radio zone, and another type removes it. The
 * function sets _EnablePzX, and _LinkUser fills _LinkUserID. The tests also check that the other
 * tables keep their current row and are not left editing, using helpers inherited from
 * RulesFixture.
 */
#include "rules_fixture.h"

#include <gtest/gtest.h>

using namespace kvr;
using kvr::test::RulesFixture;
using kvr::test::text;

namespace {

class InputRulesTest : public RulesFixture
{
protected:
    Table& inputs() { return dm->CDSet_Ingressi; }
    Table& zones() { return dm->CDSet_ZoneRadio; }
    Table& devices() { return dm->CDSet_DeviceRadio; }
    Table& contactId() { return dm->CDSet_ContactID_Eventi; }

    // Positions count from 1, so position 31 is index 30 of the _Nome list. value() gives an empty
    // text past the end.
    QString contactIdName(int position)
    {
        return textsOf(contactId(), "_Nome").value(position - 1);
    }
    // Moves the current device row as a side effect.
    QString deviceChannel(int device, const char* field)
    {
        goTo(devices(), device);
        return text(devices(), field);
    }
};

TEST_F(InputRulesTest, ANewNameReachesTheInputsRadioZoneDevicesAndContactIdRow)
{
    // Rows current elsewhere, to be found there again afterwards.
    goTo(zones(), 0);
    goTo(devices(), 3);
    contactId().setRecNo(5);
    goTo(inputs(), 3);

    // The copies happen on assignment, before post. A message word then takes the first of the
    // four dash slots after the name.
    assign(inputs(), "_Nome", QStringLiteral("INGRESSO"));
    EXPECT_EQ(textsOf(zones(), "_Name"), QStringList({"", "INGRESSO"}));
    EXPECT_EQ(contactIdName(31), "INGRESSO - - - -");
    assign(inputs(), "_Msg1", QStringLiteral("PORTA"));
    EXPECT_EQ(contactIdName(31), "INGRESSO PORTA - - -") << "the message words follow the name";
    inputs().post();

    // After post, the rows made current before the edit are current again, and no other table is
    // left editing.
    EXPECT_EQ(zones().recNo(), 1);
    EXPECT_EQ(devices().recNo(), 3);
    EXPECT_EQ(contactId().recNo(), 5);
    EXPECT_FALSE(zones().isEditing() || devices().isEditing() || contactId().isEditing());

    // Input 3's name reaches every device channel tied to it: _Input1 and _Input4 on the first
    // device, _Input5 on the second. _Input2 keeps "ZONA 2", and _In1 holds the input number 3.
    EXPECT_EQ(textsOf(devices(), "_Input1"), QStringList({"INGRESSO", "", ""}));
    EXPECT_EQ(textsOf(devices(), "_Input2"), QStringList({"ZONA 2", "", ""}));
    EXPECT_EQ(textsOf(devices(), "_Input4"), QStringList({"INGRESSO", "", ""}));
    EXPECT_EQ(textsOf(devices(), "_Input5"), QStringList({"", "INGRESSO", ""}));
    EXPECT_EQ(textsOf(devices(), "_In1"), QStringList({"3", "", "0"}));
    // Rows at positions 30 and 3 keep their names, so only input 3's row changed.
    EXPECT_EQ(contactIdName(30), "ZONA 2 (-,-,-,-)");
    EXPECT_EQ(contactIdName(3), "EVENTO 3");
}

TEST_F(InputRulesTest, TheContactIdRowWaitsWhileThatTableIsBeingEdited)
{
    contactId().setRecNo(2);
    assign(contactId(), "_CodiceIDC", QStringLiteral("999"));
    goTo(inputs(), 3);
    assign(inputs(), "_Nome", QStringLiteral("INGRESSO"));

    // With the ContactID table in the user's own edit, its row is skipped and that edit is kept,
    // while the zone and device copies still go ahead.
    EXPECT_TRUE(contactId().isEditing()) << "the user's edit is neither posted nor dropped";
    EXPECT_EQ(text(contactId(), "_CodiceIDC"), "999");
    EXPECT_EQ(contactIdName(31), "ZONA 3 (-,-,-,-)");
    EXPECT_EQ(textsOf(zones(), "_Name").value(1), "INGRESSO") << "the other copies are made";
}

TEST_F(InputRulesTest, AContactIdTableTooShortForTheInputIsLeftAlone)
{
    contactId().last();
    // With the last row, input 4's, deleted, the rule finds no row for input 4 and changes
    // nothing.
    contactId().deleteRecord(); // input 4's row
    const QStringList before = textsOf(contactId(), "_Nome");
    goTo(inputs(), 4);
    assign(inputs(), "_Nome", QStringLiteral("RETRO"));
    EXPECT_EQ(textsOf(contactId(), "_Nome"), before);
}

TEST_F(InputRulesTest, AnInputWithoutANumberIsLinkedToNothing)
{
    // 0 is "no input" to the radio tables: the "no zone" row and the free device channels.
    const QStringList contactIdBefore = textsOf(contactId(), "_Nome");
    // The new row gets a name and a non-radio type and is posted. Zones, device channels and
    // ContactID names all stay as they were.
    ASSERT_TRUE(inputs().append());
    assign(inputs(), "_Nome", QStringLiteral("NUOVO"));
    assign(inputs(), "_TipoIngresso", QStringLiteral("1B-1K"));
    inputs().post();

    EXPECT_EQ(idsOf(zones()), QList<int>({0, 3}));
    EXPECT_EQ(textsOf(zones(), "_Name"), QStringList({"", "ZONA 3"}));
    EXPECT_EQ(textsOf(devices(), "_Input1"), QStringList({"ZONA 3", "", ""}));
    EXPECT_EQ(textsOf(contactId(), "_Nome"), contactIdBefore);
}

TEST_F(InputRulesTest, RadioAddsTheInputsZoneOnceAndAnotherTypeTakesItAway)
{
    // Zone 3 is made current so that the test can see it is still current once another zone is
    // added.
    zones().last();
    goTo(inputs(), 2);
    assign(inputs(), "_TipoIngresso", QStringLiteral("Radio"));
    inputs().post();
    // Zone 2 appears and the wireless view is redrawn once. Input 2's links on the first device
    // read empty and 0 afterwards.
    EXPECT_EQ(idsOf(zones()), QList<int>({0, 2, 3}));
    EXPECT_EQ(textsOf(zones(), "_Name").value(1), "ZONA 2");
    EXPECT_EQ(host.wirelessRedraws, 1);
    EXPECT_EQ(text(zones(), "_Name"), "ZONA 3") << "the current zone stays current";
    EXPECT_EQ(textsOf(devices(), "_Input2"), QStringList({"", "", ""}));
    EXPECT_EQ(textsOf(devices(), "_In2"), QStringList({"0", "", ""}));

    // Choosing Radio again for an input that already has its zone adds no second row and causes no
    // redraw.
    assign(inputs(), "_TipoIngresso", QStringLiteral("Radio"));
    inputs().post();
    EXPECT_EQ(idsOf(zones()), QList<int>({0, 2, 3}));
    EXPECT_EQ(host.wirelessRedraws, 1) << "nothing added, nothing to redraw";

    goTo(inputs(), 3);
    // Another type for input 3 removes zone 3 and sets every device channel that pointed at input
    // 3 to 0 with an empty name. Input 2's link is left alone.
    assign(inputs(), "_TipoIngresso", QStringLiteral("1B-1K"));
    inputs().post();
    EXPECT_EQ(idsOf(zones()), QList<int>({0, 2}));
    EXPECT_EQ(textsOf(devices(), "_In1"), QStringList({"0", "", "0"}));
    EXPECT_EQ(textsOf(devices(), "_In4"), QStringList({"0", "", ""}));
    EXPECT_EQ(textsOf(devices(), "_In5"), QStringList({"", "0", ""}));
    EXPECT_EQ(textsOf(devices(), "_Input5"), QStringList({"", "", ""}));
    EXPECT_EQ(textsOf(devices(), "_In2"), QStringList({"0", "", ""})) << "other links stay";
}

TEST_F(InputRulesTest, RadioIsMatchedExactlyAndNeedsAZoneTableWithRows)
{
    goTo(inputs(), 1);
    // The match is exact, so lowercase "radio" adds no zone.
    assign(inputs(), "_TipoIngresso", QStringLiteral("radio"));
    EXPECT_EQ(idsOf(zones()), QList<int>({0, 3}));

    // Once the zone table is empty, even "Radio" adds nothing and causes no redraw.
    while (!zones().isEmpty())
        zones().deleteRecord();
    assign(inputs(), "_TipoIngresso", QStringLiteral("Radio"));
    EXPECT_TRUE(zones().isEmpty());
    EXPECT_EQ(host.wirelessRedraws, 0);
}

TEST_F(InputRulesTest, OnlyTheArmingFunctionsOpenThePartialColumns)
{
    const struct
    {
        const char* function;
        bool partials;
    } cases[] = {
        {"On/Off", true},       {"Solo ON", true},
        {"Solo OFF", true},     {"solo on", false},
        {"Allarme 24h", false}, {"Panico silenzioso 24h", false},
        {"Tecnologico", false}, {"", false},
    };
    goTo(inputs(), 1);
    for (const auto& c : cases) {
        // Setting the opposite value first shows that the function assignment is what set
        // _EnablePzX. "solo on" and the empty function show that the match is exact.
        assign(inputs(), "_EnablePzX", !c.partials); // the opposite first
        assign(inputs(), "_FuncIngresso", QString::fromUtf8(c.function));
        EXPECT_EQ(inputs().fieldByName(u"_EnablePzX").asBoolean(), c.partials) << c.function;
    }
}

TEST_F(InputRulesTest, TheLinkedUserIsTheUserCurrentWhenTheNameIsChosen)
{
    // User 5 is made current before the name is chosen, and _LinkUserID follows that row.
    goTo(dm->CDSet_Utenti, 5);
    goTo(inputs(), 2);
    assign(inputs(), "_LinkUser", QStringLiteral("UTENTE Nr5"));
    EXPECT_EQ(inputs().fieldByName(u"_LinkUserID").asInteger(), 5);
}

} // namespace
