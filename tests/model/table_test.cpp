/*
 * Exercises the Table dataset through the small Sites > Zones > Sensors fixture. The tests cover
 * field conversion and validation, ordering by _ID, cursor navigation and bookmarks, nesting under
 * a parent's current row, edit and cancel, change and before-insert/delete hooks, indexes, ranges
 * and filters, observer batching under ControlsDisabler, and the journal of deleted saved rows.
 * Each test builds a fresh fixture and adds rows with helpers that post at once. It then reads the
 * state back through fields, recNo and names().
 */
#include "table_fixture.h"

#include "support/time_zone.h"

#include "dataset/dataset_error.h"
#include "dataset/table_observer.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace kvr;
using kvr::test::TableFixture;

namespace {

// Counts every observer callback, so a test can check how many notifications a batch of changes
// produced.
struct CountingObserver : TableObserver
{
    int resets = 0, inserts = 0, removes = 0, moves = 0, changes = 0, currents = 0;
    // Starts at -2, so the later check for position 0 can only pass after a currentChanged call.
    int lastCurrent = -2;
    void tableReset() override { ++resets; }
    void rowInserted(int) override { ++inserts; }
    void rowRemoved(int) override { ++removes; }
    void rowMoved(int, int) override { ++moves; }
    void rowChanged(int) override { ++changes; }
    void currentChanged(int position) override
    {
        ++currents;
        lastCurrent = position;
    }
    // Adds up the row-level callbacks only, leaving out resets and current changes.
    int perRow() const { return inserts + removes + moves + changes; }
};

} // namespace

TEST(FieldValues, TextIsCutToTheFieldSizeAndNullsReadAsEmptyFalseAndZero)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("ABCDEFGHIJKLMNOPQ")); // 17 letters into a 16-letter field
    EXPECT_EQ(f.sites.fieldByName(u"_Nome").asString(), QStringLiteral("ABCDEFGHIJKLMNOP"));

    f.zones.append();
    // Posting an empty new row leaves the fields without a default null. Reading them then gives
    // empty text, false and 0.
    f.zones.post();
    EXPECT_TRUE(f.zones.fieldByName(u"_Nome").isNull());
    EXPECT_EQ(f.zones.fieldByName(u"_Nome").asString(), QString());
    EXPECT_FALSE(f.zones.fieldByName(u"_Enable").asBoolean());
    EXPECT_EQ(f.zones.fieldByName(u"_Phone").asInteger(), 0);
    EXPECT_EQ(f.zones.fieldByName(u"_Delay").asInteger(), 30) << "default applied on insert";
}

// The panel has no time zone: an hour that a local clock skips or repeats is an hour like any
// other.
TEST(FieldValues, DateTimesKeepTheClockTheyWereGivenInAnyTimeZone)
{
    // Switches the process time zone to one with daylight saving for the length of the test. This
    // way the two dates hold a skipped and a repeated 02:30.
    const test::ScopedTimeZone rome("Europe/Rome");
    TableFixture f;
    f.addSite(1, QStringLiteral("s"));
    f.addZone(1, QStringLiteral("z"));
    f.addSensor(1, QStringLiteral("s1"));
    Field& seen = f.sensors.fieldByName(u"_Seen");
    struct Case
    {
        const char* name;
        QVariant given;
        QDate date;
        QString shown;
    };
    const QDate spring(2024, 3, 31);
    const QDate autumn(2024, 10, 27);
    const Case cases[] = {
        {"skipped hour", QDateTime(spring, QTime(2, 30)), spring, "31 Mar 2024 02:30:00"},
        {"repeated hour", QDateTime(autumn, QTime(2, 30)), autumn, "27 Oct 2024 02:30:00"},
        {"skipped hour typed", QStringLiteral("2024-03-31T02:30:00"), spring,
         "31 Mar 2024 02:30:00"},
    };
    // Each case edits the same sensor row. The stored value must read back with the same date and
    // the 02:30 clock, and text input must parse to the same result.
    for (const Case& c : cases) {
        f.sensors.edit();
        seen.setValue(c.given);
        f.sensors.post();
        EXPECT_TRUE(seen.asDateTime().isValid()) << c.name;
        EXPECT_EQ(seen.asDateTime().date(), c.date) << c.name;
        EXPECT_EQ(seen.asDateTime().time(), QTime(2, 30)) << c.name;
        EXPECT_EQ(seen.asString(), c.shown) << c.name;
    }
}

TEST(FieldValues, OutOfRangeIntegerIsRefusedWithItsMessageAndKeepsTheOldValue)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("A"));
    f.zones.append();
    Field& phone = f.zones.fieldByName(u"_Phone");
    // A valid value is set first, so each refusal can be checked against a known old value of 3.
    phone.setValue(3);
    // 9 is just above the range 1 to 8, 0 is just below it, and -1 is negative.
    for (const int bad : {9, 0, -1}) {
        try {
            phone.setValue(bad);
            FAIL() << bad << " was accepted";
        } catch (const DatasetError& error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("%1 is not a valid value for field '_Phone'. The allowed "
                                     "range is 1 to 8")
                          .arg(bad));
        }
        EXPECT_EQ(phone.asInteger(), 3);
    }
    // The refused assignments leave nothing behind, so posting keeps 3.
    f.zones.post();
    EXPECT_EQ(phone.asInteger(), 3);
}

TEST(FieldValues, AssigningOutsideEditOrInsertStateFails)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("A"));
    // addSite posted the row, so the table is in browse state. setValue therefore throws, and the
    // stored text is unchanged.
    EXPECT_THROW(f.sites.fieldByName(u"_Nome").setValue(QStringLiteral("B")), DatasetError);
    EXPECT_EQ(f.sites.fieldByName(u"_Nome").asString(), QStringLiteral("A"));
}

// A field is looked up by a name the table must have: a misspelt one stops the code that asked,
// whichever lookup it went through. Only the find forms probe, and answer none.
TEST(TableFields, AMisspeltFieldNameIsRefusedByEveryLookup)
{
    TableFixture f;
    Table& zones = f.zones;
    // Each lookup is wrapped in a callable, so one try/catch can check that every path throws the
    // same message, prefixed with the table name.
    const std::pair<const char*, std::function<void()>> lookups[] = {
        {"fieldIndex", [&] { zones.def().fieldIndex(u"_Nom"); }},
        {"fieldByName", [&] { zones.fieldByName(u"_Nom"); }},
        {"locate", [&] { zones.locate(u"_Nom", QStringLiteral("a")); }},
        {"addIndex",
         [&] { zones.addIndex(QStringLiteral("ByNom"), QStringLiteral("_Nom"), false); }},
        {"setIndexFieldNames", [&] { zones.setIndexFieldNames(QStringLiteral("_Nom")); }},
    };
    for (const auto& [lookup, call] : lookups) {
        try {
            call();
            ADD_FAILURE() << lookup << " took the name";
        } catch (const DatasetError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Zones: Field '_Nom' not found")) << lookup;
        }
    }
    // The find forms answer -1 and nullptr instead of throwing. On an existing name they agree
    // with the throwing forms.
    EXPECT_EQ(zones.def().findFieldIndex(u"_Nom"), -1);
    EXPECT_EQ(zones.findField(u"_Nom"), nullptr);
    EXPECT_EQ(zones.def().fieldIndex(u"_Nome"), zones.def().findFieldIndex(u"_Nome"));
    EXPECT_EQ(&zones.fieldByName(u"_Nome"), zones.findField(u"_Nome"));
}

TEST(TableOrder, RowsFollowIdAndEqualIdsAreAllKeptInInsertionOrder)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("S"));
    f.addZone(3, QStringLiteral("c"));
    f.addZone(1, QStringLiteral("a1"));
    f.addZone(2, QStringLiteral("b"));
    f.addZone(1, QStringLiteral("a2"));
    // Rows sort by _ID, and equal IDs keep the order they were added in, so a1 comes before a2.
    EXPECT_EQ(f.names(f.zones), QStringList({"a1", "a2", "b", "c"}));

    // The last row is c with _ID 3. Setting its _ID to 0 moves it to the front, and recNo 1 shows
    // that recNo counts from 1.
    f.zones.last();
    f.zones.edit();
    f.zones.fieldByName(u"_ID").setValue(0);
    f.zones.post();
    EXPECT_EQ(f.names(f.zones), QStringList({"c", "a1", "a2", "b"}));
    EXPECT_EQ(f.zones.recNo(), 1) << "the edited row stays current after it moves";
}

TEST(TableNavigation, WalkingWithNextEndsAtEofAndRecNoRoundTrips)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("S"));
    for (int i = 1; i <= 5; ++i)
        f.addZone(i, QString::number(i));
    QStringList seen;
    // eof() turns true only after next() steps past the last row, so the loop reads all five rows.
    for (f.zones.first(); !f.zones.eof(); f.zones.next())
        seen << f.zones.fieldByName(u"_Nome").asString();
    EXPECT_EQ(seen, QStringList({"1", "2", "3", "4", "5"}));
    // With IDs 1 to 5 in order, position 3 holds _ID 3.
    f.zones.setRecNo(3);
    EXPECT_EQ(f.zones.fieldByName(u"_ID").asInteger(), 3);
    EXPECT_TRUE(f.zones.locate(u"_Nome", QStringLiteral("5")));
    EXPECT_EQ(f.zones.recNo(), 5);
    // A failed locate leaves the cursor where it was, on row 5.
    EXPECT_FALSE(f.zones.locate(u"_Nome", QStringLiteral("9")));
    EXPECT_EQ(f.zones.recNo(), 5);

    const Bookmark mark = f.zones.bookmark();
    f.zones.first();
    EXPECT_TRUE(f.zones.gotoBookmark(mark));
    EXPECT_EQ(f.zones.recNo(), 5);
    // Once the bookmarked row is deleted, the bookmark no longer counts as valid.
    f.zones.deleteRecord();
    EXPECT_FALSE(f.zones.bookmarkValid(mark));
}

TEST(TableNesting, EachLevelShowsOnlyTheRowsOfItsParentsCurrentRow)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("one"));
    f.addZone(1, QStringLiteral("one-z1"));
    f.addSensor(1, QStringLiteral("one-z1-s1"));
    f.addZone(2, QStringLiteral("one-z2"));
    f.addSensor(1, QStringLiteral("one-z2-s1"));
    f.addSensor(2, QStringLiteral("one-z2-s2"));
    f.addSite(2, QStringLiteral("two"));
    // Adding site two makes it current, and it has no zones yet.
    EXPECT_EQ(f.zones.recordCount(), 0);
    f.addZone(1, QStringLiteral("two-z1"));

    f.sites.first();
    EXPECT_EQ(f.names(f.zones), QStringList({"one-z1", "one-z2"}));
    EXPECT_EQ(f.names(f.sensors), QStringList({"one-z1-s1"}));
    // Moving to zone z2 switches the sensors view to that zone's rows.
    f.zones.next();
    EXPECT_EQ(f.names(f.sensors), QStringList({"one-z2-s1", "one-z2-s2"}));
    f.sites.next();
    EXPECT_EQ(f.names(f.zones), QStringList({"two-z1"}));
    EXPECT_EQ(f.sensors.recordCount(), 0);
}

TEST(TableEditing, CancelDropsANewRowAndRestoresAnEditedOne)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("A"));
    f.sites.append();
    f.sites.fieldByName(u"_Nome").setValue(QStringLiteral("B"));
    EXPECT_EQ(f.sites.recordCount(), 2);
    // Cancel drops a new row entirely. On an edited row it puts back the posted values.
    f.sites.cancel();
    EXPECT_EQ(f.sites.recordCount(), 1);

    f.sites.edit();
    f.sites.fieldByName(u"_Nome").setValue(QStringLiteral("changed"));
    EXPECT_EQ(f.sites.fieldByName(u"_Nome").asString(), QStringLiteral("changed"));
    f.sites.cancel();
    EXPECT_EQ(f.sites.fieldByName(u"_Nome").asString(), QStringLiteral("A"));

    f.sites.edit();
    f.sites.fieldByName(u"_Nome").setValue(QStringLiteral("moved away"));
    f.sites.first(); // moving posts a pending change
    EXPECT_EQ(f.sites.fieldByName(u"_Nome").asString(), QStringLiteral("moved away"));
}

TEST(TableEditing, DeletingARowTakesItsNestedRowsAndKeepsTheOthers)
{
    TableFixture f;
    for (int site = 1; site <= 3; ++site) {
        f.addSite(site, QStringLiteral("site%1").arg(site));
        f.addZone(1, QStringLiteral("zone of %1").arg(site));
        f.addSensor(1, QStringLiteral("sensor of %1").arg(site));
    }
    // Deleting site 2 also removes its zone and that zone's sensor. Site 3 then becomes current,
    // so its rows show below.
    f.sites.setRecNo(2);
    f.sites.deleteRecord();
    EXPECT_EQ(f.names(f.sites), QStringList({"site1", "site3"}));
    EXPECT_EQ(f.names(f.zones), QStringList({"zone of 3"})) << "the next row became current";
    EXPECT_EQ(f.names(f.sensors), QStringList({"sensor of 3"}));
    f.sites.first();
    EXPECT_EQ(f.names(f.sensors), QStringList({"sensor of 1"}));

    // After first(), only sites 1 and 3 remain. Two deletes empty the table, and the third delete
    // throws.
    EXPECT_THROW(
        {
            f.sites.deleteRecord();
            f.sites.deleteRecord();
            f.sites.deleteRecord();
        },
        DatasetError);
}

TEST(TableEvents, ChangeHandlersRunAfterEveryAssignmentEvenWithTheSameValue)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("A"));
    QStringList heard;
    // The handler fires on every setValue, including one that stores the value already held.
    f.sites.fieldByName(u"_Nome").setOnChange([&](Field& field) { heard << field.asString(); });
    f.sites.edit();
    f.sites.fieldByName(u"_Nome").setValue(QStringLiteral("A"));
    f.sites.fieldByName(u"_Nome").setValue(QStringLiteral("B"));
    f.sites.post();
    EXPECT_EQ(heard, QStringList({"A", "B"}));
}

TEST(TableEvents, BeforeInsertCanRefuseAndBeforeDeleteRunsOnTheDoomedRow)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("A"));
    // The hook counts the rows in view. With two zones present it refuses, so append returns false
    // and the table stays in Browse.
    f.zones.setBeforeInsert([](Table& table) { return table.recordCount() < 2; });
    f.addZone(1, QStringLiteral("z1"));
    f.addZone(2, QStringLiteral("z2"));
    EXPECT_FALSE(f.zones.append());
    EXPECT_EQ(f.zones.state(), Table::State::Browse);
    EXPECT_EQ(f.zones.recordCount(), 2);

    QString doomed;
    f.zones.setBeforeDelete([&](Table& table) {
        doomed = table.fieldByName(u"_Nome").asString();
        table.first(); // a handler that moves must not change which row goes
    });
    f.zones.last();
    f.zones.deleteRecord();
    EXPECT_EQ(doomed, QStringLiteral("z2"));
    EXPECT_EQ(f.names(f.zones), QStringList({"z1"}));
}

TEST(TableIndexes, NamedIndexesRangesAndFiltersShapeTheView)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("S"));
    const QStringList letters = {"d", "a", "c", "b", "e"};
    for (int i = 0; i < letters.size(); ++i)
        f.addZone(i + 1, letters[i]);

    // The third argument true gives a descending order on _Nome.
    f.zones.addIndex(QStringLiteral("_Nome__IdxD"), QStringLiteral("_Nome"), true);
    f.zones.setIndexName(QStringLiteral("_Nome__IdxD"));
    EXPECT_EQ(f.names(f.zones), QStringList({"e", "d", "c", "b", "a"}));
    f.zones.setIndexFieldNames(QStringLiteral("_Nome"));
    EXPECT_EQ(f.names(f.zones), QStringList({"a", "b", "c", "d", "e"}));
    EXPECT_THROW(f.zones.setIndexName(QStringLiteral("missing")), DatasetError);

    f.zones.setIndexFieldNames(QStringLiteral("_ID"));
    // With _ID as the index, setRange(2, 4) keeps IDs 2 to 4, whose names are a, c and b.
    f.zones.setRange(2, 4);
    EXPECT_EQ(f.names(f.zones), QStringList({"a", "c", "b"}));
    f.zones.cancelRange();
    EXPECT_EQ(f.zones.recordCount(), 5);

    const int name = f.zones.def().fieldIndex(u"_Nome");
    // The filter reads the raw Record by field position and hides any row whose _Nome is c.
    f.zones.setFilter([name](const Table&, const Record& row) {
        return row.values[static_cast<std::size_t>(name)].toString() != QStringLiteral("c");
    });
    EXPECT_EQ(f.zones.recordCount(), 5) << "a filter acts only once filtering is on";
    f.zones.setFiltered(true);
    EXPECT_EQ(f.names(f.zones), QStringList({"d", "a", "b", "e"}));

    // The first filtered row is d. Once it is changed to c and posted, it stops passing and leaves
    // the view.
    f.zones.first();
    f.zones.edit();
    f.zones.fieldByName(u"_Nome").setValue(QStringLiteral("c"));
    f.zones.post();
    EXPECT_EQ(f.names(f.zones), QStringList({"a", "b", "e"})) << "a row that stops passing leaves";
}

TEST(TableControls, DisabledControlsGetNoPerRowNotificationsAndOneRefreshAtTheEnd)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("S"));
    CountingObserver observer;
    f.zones.addObserver(&observer);
    {
        // While the disabler is alive, the observer gets no per-row calls. When it ends, it gets a
        // single reset and the current position 0 set by first().
        ControlsDisabler quiet(f.zones);
        for (int i = 1; i <= 10; ++i)
            f.addZone(i, QString::number(i));
        f.zones.first();
    }
    EXPECT_EQ(observer.perRow(), 0);
    EXPECT_EQ(observer.resets, 1);
    EXPECT_EQ(observer.lastCurrent, 0);

    // The scope here is left by the exception raised for 99, which is outside 1 to 8. The check
    // below shows controls are enabled again anyway.
    try {
        ControlsDisabler quiet(f.zones);
        f.zones.edit();
        f.zones.fieldByName(u"_Phone").setValue(99);
    } catch (const DatasetError&) {
    }
    EXPECT_FALSE(f.zones.controlsDisabled()) << "enabled again when the scope ends by an error";
    // The exception left the edit begun inside the try still open, so cancel ends it.
    f.zones.cancel();

    // With the counters cleared, one added row gives exactly one insert notification once controls
    // are on.
    observer = CountingObserver();
    f.addZone(11, QStringLiteral("11"));
    EXPECT_EQ(observer.inserts, 1);
    f.zones.removeObserver(&observer);
}

TEST(TableJournal, DeletionsOfSavedRowsAreJournalledWithEverySavedRowBelow)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("S"));
    f.addZone(1, QStringLiteral("z"));
    f.addSensor(1, QStringLiteral("s"));
    f.addSensor(2, QStringLiteral("never saved"));
    // Pretend a save gave the rows their file keys.
    const_cast<Record*>(f.sites.currentRecord())->fileRowId = 3;
    const_cast<Record*>(f.zones.currentRecord())->fileRowId = 7;
    f.sensors.first();
    const_cast<Record*>(f.sensors.currentRecord())->fileRowId = 70;

    // Deleting the zone journals the zone and its saved sensor, each with the site's file key 3.
    // The sensor that never had a file key is left out, and the site row is marked as holding
    // unsaved changes.
    f.zones.deleteRecord();
    const auto& deleted = f.journal.deletedNestedRows();
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[0], (DeletedNestedRow{f.zones.def().index, 7, 3}));
    EXPECT_EQ(deleted[1], (DeletedNestedRow{f.sensors.def().index, 70, 3}));
    EXPECT_TRUE(f.sites.currentRecord()->unsavedChanges);
}

TEST(TableJournal, DeletingAnInstallationLeavesOnlyItsOwnDeletionOfItsRows)
{
    TableFixture f;
    f.addSite(1, QStringLiteral("kept"));
    const_cast<Record*>(f.sites.currentRecord())->fileRowId = 2;
    f.addZone(1, QStringLiteral("z"));
    const_cast<Record*>(f.zones.currentRecord())->fileRowId = 20;
    f.zones.deleteRecord();
    f.addSite(2, QStringLiteral("deleted"));
    const_cast<Record*>(f.sites.currentRecord())->fileRowId = 3;
    f.addZone(2, QStringLiteral("z"));
    const_cast<Record*>(f.zones.currentRecord())->fileRowId = 30;
    f.zones.deleteRecord();

    // Deleting site 3 journals only its installation key 3 and drops the earlier entry for its
    // zone 30. The entry for zone 20 under the kept site remains.
    f.sites.deleteRecord();

    EXPECT_EQ(f.journal.deletedInstallations(), std::vector<std::int64_t>{3});
    EXPECT_EQ(f.journal.deletedNestedRows(),
              std::vector<DeletedNestedRow>{(DeletedNestedRow{f.zones.def().index, 20, 2})});
}
