/*
 * Deletes the first row of each listed table and checks that every table's row count drops by
 * exactly the listed amount. The check is made twice: once in the open model, and once after
 * saving and reopening the catalogue. Expected counts start from nestedRowCounts taken before the
 * delete, so each case states only the differences.
 */
#include "rules_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace kvr;
using kvr::test::nestedRowCounts;
using kvr::test::RulesFixture;

namespace {

// One parameter: the table whose first row is deleted, with the rows each affected table loses.
struct CascadeCase
{
    const char* table;
    // How many rows each table loses with the first row; the others keep theirs.
    QMap<QString, int> removed;
};

// Lets gtest name a case by its table, not by the raw bytes of the struct.
void PrintTo(const CascadeCase& c, std::ostream* out)
{
    *out << c.table;
}

// Per timer: 5 users, 2 partials, 11 outputs.
const CascadeCase kCascades[] = {
    {"CDSet_Uscite", {{"CDSet_Uscite", 1}, {"CDSet_InLink", 2}, {"CDSet_UserLink", 3}}},
    {"CDSet_Group", {{"CDSet_Group", 1}, {"CDSet_Partial", 2}}},
    {"CDSet_Parziali", {{"CDSet_Parziali", 1}, {"CDSet_Zone", 2}}},
    {"CDSet_Prese", {{"CDSet_Prese", 1}, {"CDSet_Leds", 2}}},
    {"CDSet_Time_Day",
     {{"CDSet_Time_Day", 1},
      {"CDSet_Time_Timers", 2},
      {"CDSet_Time_Utenti", 10},
      {"CDSet_Time_Parziali", 4},
      {"CDSet_Time_Uscite", 22}}},
    {"CDSet_Time_Timers",
     {{"CDSet_Time_Timers", 1},
      {"CDSet_Time_Utenti", 5},
      {"CDSet_Time_Parziali", 2},
      {"CDSet_Time_Uscite", 11}}},
};

class DeleteCascadeTest : public RulesFixture, public ::testing::WithParamInterface<CascadeCase>
{};

TEST_P(DeleteCascadeTest, TakesExactlyTheRowsBelowTheDeletedRowAlsoInTheSavedCatalogue)
{
    const CascadeCase& c = GetParam();
    // Tables missing from the case map keep their count. Example: a CDSet_Time_Day row has two
    // timers, so deleting it removes 2 timers, 10 users (2 × 5), 4 partials and 22 outputs (2 ×
    // 11).
    QMap<QString, int> expected = nestedRowCounts(*dm);
    for (auto [table, count] : c.removed.asKeyValueRange())
        expected[table] -= count;

    Table& doomed = dm->table(QString::fromLatin1(c.table));
    doomed.first();
    doomed.deleteRecord();
    EXPECT_EQ(nestedRowCounts(*dm), expected);

    ASSERT_TRUE(dm->Save());
    // The first model is destroyed before reopening, so the reopened TDM sees only what Save wrote
    // to folder.path().
    dm.reset();
    TDM reopened(host, folder.path());
    // Counts are compared only once the reopened model has started.
    ASSERT_EQ(reopened.DataModuleCreate(), TDM::StartResult::Ready);
    EXPECT_EQ(nestedRowCounts(reopened), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteCascadeTest, ::testing::ValuesIn(kCascades));

} // namespace
