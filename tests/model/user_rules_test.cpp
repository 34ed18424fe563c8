/*
 * Checks the rules that run when a user's code or name is stored. A code another user already has
 * gives one warning, and a code equal to the installer or reset code gives another. The code is
 * stored either way and the current row is kept. No warning comes while a transfer writes received
 * codes. A renamed user's name reaches the links of every output.
 */
#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace kvr;
using kvr::test::appendRow;
using kvr::test::RulesFixture;
using kvr::test::text;

namespace {

// Compared verbatim with the recorded warnings, so they must match the program's texts character
// for character.
const QString kShared = QStringLiteral("Attenzione più utenti hanno password identiche");
const QString kPanelCode = QStringLiteral("Attenzione uno o più utenti hanno Password identica\n"
                                          "alla password Reset Chiamate o Password Installatore");

class UserRulesTest : public RulesFixture
{
protected:
    Table& users() { return dm->CDSet_Utenti; }

    // Rows are numbered from 1 here; the rules run as the code is assigned and posted.
    void giveCode(int position, const QString& code)
    {
        users().setRecNo(position);
        assign(users(), "_Codice", code);
        users().post();
    }
};

// The warnings are expected in the order they are given.
struct CodeCase
{
    const char* what;
    int position;
    const char* code;
    QStringList warnings;
};

// Lets the test framework print a case by its description instead of its raw bytes.
void PrintTo(const CodeCase& c, std::ostream* out)
{
    *out << c.what;
}

class UserCodeTest : public UserRulesTest, public ::testing::WithParamInterface<CodeCase>
{};

// Users by row: 1 "690425", 2 "111111", 4 "------", 5 "555555", 6 "------".
const CodeCase kCodeCases[] = {
    {"another user's code", 4, "111111", {kShared}},
    {"six dashes", 4, "------", {}},
    {"four dashes", 4, "----", {}},
    {"no code", 4, "", {}},
    {"a code of its own", 2, "222222", {}},
    {"its own code again", 1, "690425", {}},
    {"installer code", 4, "473618", {kPanelCode}},
    {"reset code", 2, "250837", {kPanelCode}},
    // From the third row on the users' numbers differ from their row numbers.
    {"new code for number 4 on row 3", 3, "777777", {}},
    {"own code again for number 5 on row 4", 4, "555555", {}},
    {"code of number 5 given to number 6", 5, "555555", {kShared}},
};

TEST_P(UserCodeTest, IsWarnedOfWhenUsedTwiceOrEqualToAPanelCodeAndAlwaysStored)
{
    const CodeCase& c = GetParam();
    giveCode(c.position, QString::fromUtf8(c.code));
    EXPECT_EQ(host.warnings, c.warnings);
    // The row list is numbered from 0 while row positions start at 1.
    EXPECT_EQ(textsOf(users(), "_Codice").value(c.position - 1), c.code);
    // Checking the other users must leave the current row where it was.
    EXPECT_EQ(users().recNo(), c.position);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserCodeTest, ::testing::ValuesIn(kCodeCases));

// The first assignment already warns of the panel code, so the warnings are cleared and only the
// second one's pair is compared, shared code first.
TEST_F(UserRulesTest, ACodeBothDoubledAndAPanelCodeShowsBothWarnings)
{
    giveCode(2, "473618");
    host.warnings.clear();
    giveCode(4, "473618");
    EXPECT_EQ(host.warnings, QStringList({kShared, kPanelCode}));
}

// During a transfer, duplicates and panel codes are stored as received without a word: rows 2 and
// 4 both end with "111111".
TEST_F(UserRulesTest, NoWarningWhileATransferWritesReceivedCodes)
{
    transfer.active = true;
    giveCode(4, "111111");
    giveCode(5, "473618");
    EXPECT_TRUE(host.warnings.isEmpty());
    EXPECT_EQ(textsOf(users(), "_Codice"),
              QStringList({"690425", "111111", "------", "111111", "473618"}));
}

// Output 2 gets a fourth link and output 5's third link is made current before the rename, so the
// rule must walk every output and then restore both positions.
TEST_F(UserRulesTest, ARenamedUserIsRenamedInTheFirstLinkOfEveryOutput)
{
    goTo(dm->CDSet_Uscite, 2);
    appendRow(dm->CDSet_UserLink, {{"_ID", 4}, {"_Nome", QStringLiteral("SECONDO")}});
    goTo(dm->CDSet_Uscite, 5);
    dm->CDSet_UserLink.setRecNo(3);

    goTo(users(), 4);
    assign(users(), "_Nome", QStringLiteral("PORTINAIO"));
    users().post();

    // The output and link the user stood on are current again.
    EXPECT_EQ(text(dm->CDSet_Uscite, "_Nome"), "USCITA 5");
    EXPECT_EQ(dm->CDSet_UserLink.recNo(), 3);
    // The link table shows the links of the output the loop stands on; output 2's appended link
    // keeps its name.
    for (dm->CDSet_Uscite.first(); !dm->CDSet_Uscite.eof(); dm->CDSet_Uscite.next()) {
        const QStringList expected =
            text(dm->CDSet_Uscite, "_ID") == "2"
                ? QStringList({"UTENTE Nr1", "UTENTE Nr2", "PORTINAIO", "SECONDO"})
                : QStringList({"UTENTE Nr1", "UTENTE Nr2", "PORTINAIO"});
        EXPECT_EQ(textsOf(dm->CDSet_UserLink, "_Nome"), expected)
            << text(dm->CDSet_Uscite, "_Nome").toStdString();
    }
}

} // namespace
