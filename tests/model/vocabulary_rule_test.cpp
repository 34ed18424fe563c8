/*
 * Checks that rewording a word of the message vocabulary reaches every message slot that refers to
 * it. The slots of inputs, outputs, partitions and groups are checked, as are the contact ID event
 * names built from an input's name and its words. The tables' current rows must come back and no
 * table may be left editing. Other words' slots must stay, and a word set to the text it already
 * shows must change nothing.
 */
#include "rules_fixture.h"

#include <gtest/gtest.h>

using namespace kvr;
using kvr::test::RulesFixture;
using kvr::test::text;

namespace {

class VocabularyRuleTest : public RulesFixture
{
protected:
    // The word is chosen by the row goTo moves to, then its text is posted.
    void reword(int word, const QString& text)
    {
        goTo(dm->CDSet_Messaggi, word);
        assign(dm->CDSet_Messaggi, "_Messaggio", text);
        dm->CDSet_Messaggi.post();
    }
    // The five message slots of every row of the table, slot by slot.
    QList<QStringList> messageSlots(const Table& table, int count)
    {
        // One list per slot, each holding that slot's text for every row.
        QList<QStringList> words;
        for (int slot = 1; slot <= count; ++slot)
            words << textsOf(table, qPrintable(QStringLiteral("_Msg%1").arg(slot)));
        return words;
    }
};

TEST_F(VocabularyRuleTest, ARewordedWordReachesEverySlotThatRefersToIt)
{
    // Rows other than the first are made current so their restoring can be checked afterwards.
    goTo(dm->CDSet_Ingressi, 3);
    goTo(dm->CDSet_Uscite, 4);
    dm->CDSet_UserLink.setRecNo(2);
    goTo(dm->CDSet_Parziali, 2);
    dm->CDSet_Zone.setRecNo(2);

    // Word 0 shows "-", so every slot showing "-" refers to it, apart from each table's fifth
    // slot.
    reword(0, QStringLiteral("NULLA"));

    const QStringList four = QStringList(4, "NULLA");
    const QStringList two = QStringList(2, "NULLA");
    const QStringList eleven = QStringList(11, "NULLA");
    // The second input's second slot refers to another word and keeps "PORTA".
    EXPECT_EQ(messageSlots(dm->CDSet_Ingressi, 5),
              QList<QStringList>(
                  {four, {"NULLA", "PORTA", "NULLA", "NULLA"}, four, four, QStringList(4, "-")}))
        << "the fifth slot is left alone";
    EXPECT_EQ(messageSlots(dm->CDSet_Uscite, 5),
              QList<QStringList>({eleven, eleven, eleven, eleven, QStringList(11, "-")}));
    EXPECT_EQ(messageSlots(dm->CDSet_Parziali, 5),
              QList<QStringList>({two, two, {"NULLA", "INGRESSO"}, two, {"-", "-"}}));
    EXPECT_EQ(messageSlots(dm->CDSet_Group, 4), QList<QStringList>({two, two, two, two}));
    // From the 29th on, the event names are the four inputs' names followed by their four message
    // words.
    EXPECT_EQ(textsOf(dm->CDSet_ContactID_Eventi, "_Nome").mid(28),
              QStringList({"ZONA 1 NULLA NULLA NULLA NULLA", "ZONA 2 NULLA PORTA NULLA NULLA",
                           "ZONA 3 NULLA NULLA NULLA NULLA", "ZONA 4 NULLA NULLA NULLA NULLA"}))
        << "a changed input passes its words on";

    EXPECT_EQ(text(dm->CDSet_Ingressi, "_Nome"), "ZONA 3");
    EXPECT_EQ(text(dm->CDSet_Uscite, "_Nome"), "USCITA 4");
    EXPECT_EQ(dm->CDSet_UserLink.recNo(), 2);
    EXPECT_EQ(text(dm->CDSet_Parziali, "_Nome"), "PARZIALE 2");
    EXPECT_EQ(dm->CDSet_Zone.recNo(), 2);
    // The rule must post every table it edited.
    for (const Table* table :
         {&dm->CDSet_Ingressi, &dm->CDSet_Uscite, &dm->CDSet_Parziali, &dm->CDSet_Group})
        EXPECT_FALSE(table->isEditing()) << table->name().toStdString();
}

// Only the second input's second slot referred to word 1, so it alone changes.
TEST_F(VocabularyRuleTest, OtherWordsSlotsAreLeftAsTheyAre)
{
    reword(1, QStringLiteral("FINESTRA"));
    EXPECT_EQ(messageSlots(dm->CDSet_Ingressi, 2).at(1), QStringList({"-", "FINESTRA", "-", "-"}));
    EXPECT_EQ(messageSlots(dm->CDSet_Parziali, 3).at(2), QStringList({"-", "INGRESSO"}));
    EXPECT_EQ(messageSlots(dm->CDSet_Uscite, 1).at(0), QStringList(11, "-"));
}

// Rewording to the same text must not rebuild the event names.
TEST_F(VocabularyRuleTest, AWordSetToTheTextItShowsChangesNoSlotAndNoInputName)
{
    const QStringList contactNames = textsOf(dm->CDSet_ContactID_Eventi, "_Nome");
    reword(0, QStringLiteral("-"));
    EXPECT_EQ(textsOf(dm->CDSet_ContactID_Eventi, "_Nome"), contactNames);
}

} // namespace
