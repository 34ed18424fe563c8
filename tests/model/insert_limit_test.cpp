/*
 * Checks BeforeInsert, which tells whether a new row may be begun in a table after AddDataSet.
 * Inputs are capped by the board's inputs and outputs by the expansions. Several tables of a new
 * installation start full, while others have no limit. The program's own rows may go past a cap.
 */
#include "support/new_installation_fixture.h"

using namespace kvr;
using namespace kvr::test;

namespace {

// Each row's _ID is set to recordCount() at that moment, then posted, so every row is complete
// before the next one.
void appendRows(Table& table, int count)
{
    for (int i = 0; i < count; ++i) {
        table.append();
        table.fieldByName(u"_ID").setValue(table.recordCount());
        table.post();
    }
}

} // namespace

TEST_F(NewInstallationTest, AnInputCanBeBegunOnlyBelowTheBoardInputs)
{
    dm.AddDataSet(Tarn);
    ASSERT_EQ(dm.CDSet_Ingressi.recordCount(), 12) << "rows the program makes are never refused";
    // Twelve rows are over the cap of 4, so no row may be begun. Deleting down to 4 still refuses,
    // and only at 3 is a row accepted.
    EXPECT_FALSE(dm.BeforeInsert(dm.CDSet_Ingressi));
    while (dm.CDSet_Ingressi.recordCount() > 4)
        dm.CDSet_Ingressi.deleteRecord();
    EXPECT_FALSE(dm.BeforeInsert(dm.CDSet_Ingressi)) << "4 of 4";
    dm.CDSet_Ingressi.deleteRecord();
    EXPECT_TRUE(dm.BeforeInsert(dm.CDSet_Ingressi)) << "3 of 4";
}

TEST_F(NewInstallationTest, OutputsCanBeBegunUntilTheExpansionsAreFull)
{
    dm.AddDataSet(Gorm);
    // The "16 of 17" count means the data starts with 5 outputs: 5 + 11 = 16, one short of the
    // cap, and one more row fills it.
    appendRows(dm.CDSet_Uscite, 11);
    EXPECT_TRUE(dm.BeforeInsert(dm.CDSet_Uscite)) << "16 of 17";
    appendRows(dm.CDSet_Uscite, 1);
    EXPECT_FALSE(dm.BeforeInsert(dm.CDSet_Uscite)) << "17 of 17";
}

TEST_F(NewInstallationTest, FullTablesOfANewInstallationRefuseAndOthersAccept)
{
    dm.AddDataSet(Tarn);
    struct Case
    {
        Table& table;
        bool mayBegin;
    };
    const Case cases[] = {
        {dm.CDSet_Messaggi, false},         // 187 words
        {dm.CDSet_ContactID_Eventi, false}, // 40 rows, limit 28
        {dm.CDSet_Utenti, false},
        {dm.CDSet_Time_Timers, false},   // 4 timers of the current day
        {dm.CDSet_Time_Utenti, false},   // 32 users of the current timer
        {dm.CDSet_Uscite, true},         // 5 of 5 + 3 × 1
        {dm.CDSet_Time_Uscite, true},    // the same under the current timer
        {dm.CDSet_Programmi, true},      // no limit
        {dm.CDSet_Zone, true},           // no limit
        {dm.CDSet_Eventi_Sistema, true}, // no limit
    };
    // Each table is only asked, not changed, and the streamed name shows which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(dm.BeforeInsert(c.table), c.mayBegin) << c.table.name().toStdString();
}
