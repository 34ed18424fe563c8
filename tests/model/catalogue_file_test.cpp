/*
 * Tests the catalogue file against SQLite files written from a sample record tree. Each test
 * writes the tree, reads or edits it through a CatalogueFile, and compares dumpTree of what the
 * file holds with the expected tree. Deletions go through a ChangeJournal that a save consumes. A
 * callback given to CatalogueFile receives the write count; the tests read it to learn how many
 * statements a save issued, and in CatalogueSaveTest it throws at a chosen count to test rollback.
 * Other failures come from a second connection holding a lock and from a child process killed
 * mid-save.
 */
#include "catalogue_fixture.h"

#include "support/record_tree.h"
#include "support/time_zone.h"

#include "catalogue/catalogue_error.h"
#include "catalogue/sqlite_database.h"
#include "catalogue/sqlite_statement.h"
#include "dataset/change_journal.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTime>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <ostream>

namespace kvr::test {

namespace {

// Counts the rows in every table of the schema with one count(*) per table, straight from the
// file, so rows that no longer hang under any installation are counted too.
int storedRowCount(const QString& path, const Schema& schema)
{
    SqliteDatabase db(path, SqliteDatabase::OpenMode::ExistingFile);
    int total = 0;
    for (const TableDef& table : schema.tables()) {
        SqliteStatement count(db, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table.name));
        count.step();
        total += static_cast<int>(count.int64At(0));
    }
    return total;
}

// Counts each row and, recursively, every row in each of its child lists. When this equals
// storedRowCount, the file holds no rows beyond those in the tree.
int treeRowCount(const RecordList& rows)
{
    int total = 0;
    for (const auto& row : rows) {
        ++total;
        for (const RecordList& children : row->children)
            total += treeRowCount(children);
    }
    return total;
}

int tableIndex(const Schema& schema, const char* table)
{
    return schema.findTable(QString::fromLatin1(table))->index;
}

// What a table does when a row is deleted: the row and each of its descendants are journalled.
void journalDeletion(const Schema& schema, int table, const Record& row,
                     std::int64_t installationRowId, ChangeJournal& journal)
{
    // The row is journalled before its descendants. Recursion follows only NestedTable fields,
    // using each field's childSlot to find the matching child list, so the row's children must
    // have been read first.
    journal.nestedRowDeleted({table, row.fileRowId, installationRowId});
    for (const FieldDef& field : schema.table(table).fields)
        if (field.type == FieldType::NestedTable)
            for (const auto& child : row.children.at(static_cast<std::size_t>(field.childSlot)))
                journalDeletion(schema, field.nestedTable, *child, installationRowId, journal);
}

TEST_F(CatalogueFileTest, EveryFieldTypeAndNestingLevelComesBackUnchanged)
{
    RecordList catalogue = sampleCatalogue(schema);
    writeCatalogue(path, schema, catalogue);

    // A full write and read-back must reproduce the tree exactly, including nulls, empty texts,
    // extremes and identical neighbour rows.
    EXPECT_EQ(fileDump(), dumpTree(schema, catalogue));
}

TEST_F(CatalogueFileTest, InstallationsAreReadWithoutTheirNestedRowsUntilAsked)
{
    RecordList catalogue = sampleCatalogue(schema);
    writeCatalogue(path, schema, catalogue);
    CatalogueFile file(schema);
    file.open(path);

    // Only the first installation has its nested rows read, so the expected tree is the sample
    // with every other installation's child lists emptied and marked not loaded.
    RecordList installations = file.readInstallations();
    file.readChildren(*installations.front());

    // Starts at 1 because the first installation was read in full.
    for (std::size_t i = 1; i < catalogue.size(); ++i) {
        catalogue[i]->children = std::vector<RecordList>(catalogue[i]->children.size());
        catalogue[i]->childrenLoaded = false;
    }
    EXPECT_EQ(dumpTree(schema, installations), dumpTree(schema, catalogue));
}

// A row whose owner is not in the file cannot be placed in the tree.
TEST_F(CatalogueFileTest, ReadingNestedRowsWithoutTheirOwnerFailsLeavingTheInstallationUnread)
{
    RecordList catalogue = sampleCatalogue(schema);
    writeCatalogue(path, schema, catalogue);
    // Every device is pointed at an owner id that no row has, so the nested read of the first
    // installation cannot place them.
    SqliteDatabase(path, SqliteDatabase::OpenMode::ExistingFile)
        .exec(QStringLiteral("UPDATE \"Devices\" SET owner_id = 999999"));
    CatalogueFile file(schema);
    file.open(path);
    RecordList installations = file.readInstallations();
    // Snapshot taken before the failing read, so the check after it shows that nothing was half
    // attached to the installation.
    const QString unread = dumpTree(schema, installations);

    EXPECT_THROW(file.readChildren(*installations.front()), CatalogueError);

    EXPECT_EQ(dumpTree(schema, installations), unread);
}

TEST_F(CatalogueFileTest, ValuesAreStoredInTheirColumnFormats)
{
    struct Case
    {
        const char* field;
        QVariant value;
        const char* stored; // as SQLite quotes it: texts in quotes, integers bare
    };
    // Each case becomes its own installation, so row i of the file answers case i. The cases show
    // that booleans become 0 and 1, and that dates and times become ISO text with milliseconds and
    // no zone suffix. They also show that an empty text stays '' and does not become NULL.
    const Case cases[] = {
        {"_Name", QStringLiteral("O'Ha"), "'O''Ha'"},
        {"_Name", QString(QLatin1String("")), "''"},
        {"_Number", -7, "-7"},
        {"_Armed", true, "1"},
        {"_Armed", false, "0"},
        {"_Installed", QDate(2024, 2, 29), "'2024-02-29'"},
        {"_OpensAt", QTime(7, 5, 9, 4), "'07:05:09.004'"},
        {"_Serviced", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123)),
         "'2024-02-29T23:59:58.123'"},
        {"_Notes", QVariant(), "NULL"},
    };
    RecordList installations;
    for (const Case& c : cases)
        installations.push_back(newInstallation(schema, {{c.field, c.value}}));
    // The save sets each installation's fileRowId, which the query below uses to find its row.
    writeCatalogue(path, schema, installations);

    SqliteDatabase db(path, SqliteDatabase::OpenMode::ExistingFile);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // quote() returns the value as an SQL literal, so the type is checked along with the text:
        // '1' would fail where 1 passes.
        SCOPED_TRACE(cases[i].stored);
        SqliteStatement select(
            db, QStringLiteral("SELECT quote(\"%1\") FROM \"Sites\" WHERE row_id = %2")
                    .arg(QLatin1String(cases[i].field))
                    .arg(installations[i]->fileRowId));
        ASSERT_TRUE(select.step());
        EXPECT_EQ(select.textAt(0), QLatin1String(cases[i].stored));
    }
}

// Catalogues written on machines in any zone hold the panel's own clock; they read back and save
// again unchanged, also in the hours that a local clock skips or repeats.
TEST_F(CatalogueFileTest, DateTimesReadBackAndSaveAgainUnchangedInAnyTimeZone)
{
    const ScopedTimeZone rome("Europe/Rome");
    const QString stamps[] = {
        QStringLiteral("2024-03-31T02:30:00.000"), // skipped when the clocks go forward
        QStringLiteral("2024-10-27T02:30:00.000"), // repeated when they go back
        QStringLiteral("2024-07-01T12:00:00.001"),
    };
    RecordList written;
    for (std::size_t i = 0; i < std::size(stamps); ++i)
        written.push_back(newInstallation(schema, {{"_Number", int(i)}}));
    writeCatalogue(path, schema, written);
    {
        SqliteDatabase db(path, SqliteDatabase::OpenMode::ExistingFile);
        // The stamps are written with raw SQL, bypassing the writer, so the reader meets exactly
        // this text.
        for (std::size_t i = 0; i < std::size(stamps); ++i)
            db.exec(QStringLiteral("UPDATE \"Sites\" SET \"_Serviced\" = '%1' WHERE row_id = %2")
                        .arg(stamps[i])
                        .arg(written[i]->fileRowId));
    }

    RecordList read = readCatalogue(path, schema);
    const int serviced = schema.findTable(u"Sites")->fieldIndex(u"_Serviced");
    ASSERT_EQ(read.size(), std::size(stamps));
    for (std::size_t i = 0; i < std::size(stamps); ++i) {
        const QDateTime value = read[i]->values[static_cast<std::size_t>(serviced)].toDateTime();
        EXPECT_TRUE(value.isValid()) << stamps[i].toStdString();
        // Date and time are formatted separately so that no zone offset enters the comparison. A
        // shifted hour, such as 02:30 moved to 03:30 in the skipped hour, would show here.
        EXPECT_EQ(value.date().toString(Qt::ISODate) + u'T' +
                      value.time().toString(Qt::ISODateWithMs),
                  stamps[i]);
    }

    const QString copy = folder.filePath(QStringLiteral("copy.cds"));
    // Reset so the three rows are written into the copy as new rows rather than tied to ids from
    // the first file.
    for (auto& installation : read)
        installation->fileRowId = 0;
    writeCatalogue(copy, schema, read);
    SqliteDatabase db(copy, SqliteDatabase::OpenMode::ExistingFile);
    // Ordering by _Number, which was set to each stamp's index, gives the rows back in the order
    // of the stamps.
    SqliteStatement select(
        db, QStringLiteral("SELECT \"_Serviced\" FROM \"Sites\" ORDER BY \"_Number\""));
    for (const QString& stamp : stamps) {
        ASSERT_TRUE(select.step());
        EXPECT_EQ(select.textAt(0), stamp);
    }
}

TEST_F(CatalogueFileTest, SaveWritesOnlyTheRowsThatChanged)
{
    RecordList catalogue;
    // 1000 installations, each holding one area with one zone and one device, so that a save which
    // rewrote everything would show in both the write count and the time.
    for (int number = 0; number < 1000; ++number) {
        catalogue.push_back(newInstallation(schema, {{"_Number", number}}));
        Record& area = appendRow(schema, *catalogue.back(), "Areas", {{"_AreaNo", 1}});
        Record& zone = appendRow(schema, area, "Zones", {{"_ZoneNo", 1}});
        appendRow(schema, zone, "Devices", {{"_Serial", QStringLiteral("SN")}});
    }
    writeCatalogue(path, schema, catalogue);
    int writes = 0;
    CatalogueFile file(schema, [&writes](int count) { writes = count; });
    file.open(path);
    RecordList installations = file.readInstallations();
    // Only this installation's nested rows are read; the other 999 stay unloaded and must not be
    // written.
    Record& chosen = *installations[500];
    file.readChildren(chosen);
    const auto zone = [this](Record& installation) -> Record& {
        return *childRows(schema, *childRows(schema, installation, "Areas").front(), "Zones")
                    .front();
    };
    editRow(schema, zone(chosen), "Zones", {{"_Bypassed", true}});
    ChangeJournal journal;

    QElapsedTimer timer;
    timer.start();
    // The elapsed time is stored as a test property in gtest's output and is not asserted.
    file.save(installations, journal);
    RecordProperty("save_ms", static_cast<int>(timer.elapsed()));
    // A single changed zone needs exactly one statement.
    EXPECT_EQ(writes, 1);

    writes = 0;
    // A second save with no new edits writes nothing, so the first save must have cleared every
    // mark of change.
    file.save(installations, journal);
    EXPECT_EQ(writes, 0);

    const int bypassed = schema.findTable(u"Zones")->fieldIndex(u"_Bypassed");
    // The same edit is applied to the original tree to build the expected dump.
    zone(*catalogue[500]).values[static_cast<std::size_t>(bypassed)] = true;
    EXPECT_EQ(fileDump(), dumpTree(schema, catalogue));
}

TEST_F(CatalogueFileTest, DeletingAnInstallationKeepsTheOthersWhole)
{
    RecordList catalogue = sampleCatalogue(schema);
    writeCatalogue(path, schema, catalogue);
    CatalogueFile file(schema);
    file.open(path);
    RecordList installations = file.readInstallations();
    ChangeJournal journal;

    // The first installation has rows in every nested table.
    journal.installationDeleted(installations.front()->fileRowId);
    installations.erase(installations.begin());
    file.save(installations, journal);

    // The save consumes the journal entries it carried out.
    EXPECT_TRUE(journal.isEmpty());
    catalogue.erase(catalogue.begin());
    EXPECT_EQ(fileDump(), dumpTree(schema, catalogue));
    // Catches nested rows of the deleted installation that would be left in the file without any
    // owner.
    EXPECT_EQ(storedRowCount(path, schema), treeRowCount(catalogue));
}

// The installation's delete covers its rows deleted one by one before it: each row leaves the
// file once, by the 7 statements of the installation's delete.
TEST_F(CatalogueFileTest, DeletingAnInstallationAfterSomeOfItsRowsDeletesEachRowOnce)
{
    RecordList catalogue = sampleCatalogue(schema);
    writeCatalogue(path, schema, catalogue);
    int writes = 0;
    CatalogueFile file(schema, [&writes](int count) { writes = count; });
    file.open(path);
    RecordList installations = file.readInstallations();
    file.readChildren(*installations.front());
    ChangeJournal journal;

    RecordList& areas = childRows(schema, *installations.front(), "Areas");
    journalDeletion(schema, tableIndex(schema, "Areas"), *areas.front(),
                    installations.front()->fileRowId, journal);
    areas.erase(areas.begin());
    journal.installationDeleted(installations.front()->fileRowId);
    installations.erase(installations.begin());
    file.save(installations, journal);

    // Deleting one area and then its installation takes 7 statements, not 7 plus separate deletes
    // for the area and its descendants.
    EXPECT_EQ(writes, 7);
    EXPECT_TRUE(journal.isEmpty());
    catalogue.erase(catalogue.begin());
    EXPECT_EQ(fileDump(), dumpTree(schema, catalogue));
    EXPECT_EQ(storedRowCount(path, schema), treeRowCount(catalogue));
}

TEST_F(CatalogueFileTest, DeletingANestedRowDeletesItsDescendants)
{
    RecordList catalogue = sampleCatalogue(schema);
    writeCatalogue(path, schema, catalogue);
    CatalogueFile file(schema);
    file.open(path);
    RecordList installations = file.readInstallations();
    file.readChildren(*installations.front());
    ChangeJournal journal;

    // The first area holds zones with devices and keypads: rows on two levels below it.
    RecordList& areas = childRows(schema, *installations.front(), "Areas");
    journalDeletion(schema, tableIndex(schema, "Areas"), *areas.front(),
                    installations.front()->fileRowId, journal);
    areas.erase(areas.begin());
    file.save(installations, journal);

    RecordList& expectedAreas = childRows(schema, *catalogue.front(), "Areas");
    expectedAreas.erase(expectedAreas.begin());
    EXPECT_EQ(fileDump(), dumpTree(schema, catalogue));
    // Equal counts show that the area's zones, devices and keypads left the file with it.
    EXPECT_EQ(storedRowCount(path, schema), treeRowCount(catalogue));
}

// The statements the changes below need: 7 to delete an installation, 1 nested deletion, 2
// updates and 11 inserts.
constexpr int writesOfChanges = 21;

// A catalogue read back from its file with every nested row, and a save that changes it in
// every way: deletions at both levels, edits, new rows under existing and under new rows, and a
// new installation.
class CatalogueSaveTest : public CatalogueFileTest
{
protected:
    // Every installation's nested rows are read before the changes, so every row can be edited and
    // dumped in full.
    void SetUp() override
    {
        RecordList catalogue = sampleCatalogue(schema);
        writeCatalogue(path, schema, catalogue);
        file.open(path);
        installations = file.readInstallations();
        for (auto& installation : installations)
            file.readChildren(*installation);
        makeChanges();
    }

    void makeChanges()
    {
        // installations[1] is the second sample installation; its deletion accounts for the 7
        // statements.
        journal.installationDeleted(installations[1]->fileRowId);
        installations.erase(installations.begin() + 1);

        Record& site = *installations.front();
        Record& ground = *childRows(schema, site, "Areas").front();
        RecordList& keypads = childRows(schema, ground, "Keypads");
        // The single nested deletion. The _Number and _Bypassed edits make the 2 updates, and the
        // appends below make the 11 inserts counted in writesOfChanges.
        journalDeletion(schema, tableIndex(schema, "Keypads"), *keypads.back(), site.fileRowId,
                        journal);
        keypads.pop_back();

        editRow(schema, site, "Sites", {{"_Number", 42}});
        Record& secondZone = *childRows(schema, ground, "Zones").back();
        editRow(schema, secondZone, "Zones", {{"_Bypassed", true}});
        appendRow(schema, secondZone, "Devices", {{"_Serial", QStringLiteral("SN-NEW")}});
        Record& upstairs = *childRows(schema, site, "Areas").back();
        Record& newZone = appendRow(schema, upstairs, "Zones", {{"_ZoneNo", 3}});
        appendRow(schema, newZone, "Devices", {{"_Label", QStringLiteral("new under new")}});
        Record& newArea = appendRow(schema, site, "Areas", {{"_AreaNo", 3}});
        appendRow(schema, newArea, "Keypads", {{"_KeypadNo", 7}});

        auto added = newInstallation(schema, {{"_Name", QStringLiteral("Eps")}});
        Record& area = appendRow(schema, *added, "Areas", {{"_AreaNo", 1}});
        // The zone and the device are added without values, so the insert of a row with no values
        // is covered too.
        appendRow(schema, appendRow(schema, area, "Zones"), "Devices");
        appendRow(schema, appendRow(schema, *added, "Week"), "Days", {{"_DayNo", 5}});
        installations.push_back(std::move(added));
    }

    // The save must fail and leave the file, the records and the journal exactly as they were.
    void expectSaveFailsChangingNothing()
    {
        const QString recordsBefore = dumpTree(schema, installations);
        const auto deletedInstallations = journal.deletedInstallations();
        const auto deletedNestedRows = journal.deletedNestedRows();
        // Both the raw bytes and the dump are kept: the bytes catch any change to a page, and the
        // dump shows which rows differ.
        const QByteArray bytesBefore = fileBytes(path);
        const QString fileBefore = fileDump();

        EXPECT_THROW(file.save(installations, journal), CatalogueError);

        EXPECT_EQ(dumpTree(schema, installations), recordsBefore);
        EXPECT_EQ(journal.deletedInstallations(), deletedInstallations);
        EXPECT_EQ(journal.deletedNestedRows(), deletedNestedRows);
        EXPECT_EQ(fileBytes(path), bytesBefore);
        EXPECT_EQ(fileDump(), fileBefore);
    }

    void expectSaveWritesEverything()
    {
        // With failAt at 0, the full 21-write save is expected to go through.
        failAt = 0;
        file.save(installations, journal);
        // When this runs after a failed save, it shows that the records and the journal still held
        // every change needed for the retry.
        EXPECT_EQ(writes, writesOfChanges);
        EXPECT_TRUE(journal.isEmpty());
        EXPECT_EQ(fileDump(), dumpTree(schema, installations));
        EXPECT_EQ(storedRowCount(path, schema), treeRowCount(installations));
    }

    int failAt = 0;
    int writes = 0;
    // The callback keeps the latest count in writes and throws when the count reaches failAt,
    // which makes the save fail after that many writes.
    CatalogueFile file{schema, [this](int count) {
                           writes = count;
                           if (count == failAt)
                               throw CatalogueError(path, QStringLiteral("simulated failure"));
                       }};
    RecordList installations;
    ChangeJournal journal;
};

TEST_F(CatalogueSaveTest, SavesEveryKindOfChange)
{
    expectSaveWritesEverything();
}

class SaveFailingPartWay : public CatalogueSaveTest, public ::testing::WithParamInterface<int>
{};

TEST_P(SaveFailingPartWay, ChangesNothingAndCanBeRetried)
{
    failAt = GetParam();
    expectSaveFailsChangingNothing();
    expectSaveWritesEverything();
}

// After the first write, after the deletions, among the inserts, and after the last write just
// before the commit.
INSTANTIATE_TEST_SUITE_P(CatalogueSaveTest, SaveFailingPartWay,
                         ::testing::Values(1, 8, 14, writesOfChanges));

struct Blocker
{
    const char* name;
    const char* sql; // run on another connection to the file, kept open during the save
};

// Names the parameter in gtest's output as the blocker's name instead of a byte dump.
void PrintTo(const Blocker& blocker, std::ostream* out)
{
    *out << blocker.name;
}

class SaveBlockedByAnotherConnection : public CatalogueSaveTest,
                                       public ::testing::WithParamInterface<Blocker>
{};

TEST_P(SaveBlockedByAnotherConnection, ChangesNothingAndCanBeRetried)
{
    {
        // The inner scope closes this connection, releasing its lock, before the retry below.
        SqliteDatabase other(path, SqliteDatabase::OpenMode::ExistingFile);
        // A reserved lock from BEGIN IMMEDIATE stops the save from starting its own write
        // transaction. An open read transaction holds a shared lock, which stops the commit from
        // taking the exclusive lock that a rollback-journal file needs.
        other.exec(QString::fromLatin1(GetParam().sql));
        expectSaveFailsChangingNothing();
    }
    expectSaveWritesEverything();
}

INSTANTIATE_TEST_SUITE_P(CatalogueSaveTest, SaveBlockedByAnotherConnection,
                         ::testing::Values(
                             // The save cannot begin.
                             Blocker{"Writer", "BEGIN IMMEDIATE"},
                             // The save is written but cannot commit.
                             Blocker{"Reader", "BEGIN; SELECT count(*) FROM catalogue_fields"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueFileTest, SaveKilledPartWayLeavesTheLastSavedCatalogue)
{
    RecordList catalogue = sampleCatalogue(schema);
    writeCatalogue(path, schema, catalogue);
    const QByteArray bytesBefore = fileBytes(path);

    const int status = killLargeSavePartWay(path, schema);
    // The child must die by SIGKILL inside the save. If the save ended any other way, the child
    // exits with 1 and this fails.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    // A leftover -journal file and changed main-file bytes show that SQLite had written into the
    // file before the kill.
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
    ASSERT_NE(fileBytes(path), bytesBefore);

    // Opening the file again rolls back the hot journal, restoring the last saved catalogue and
    // then deleting the journal.
    EXPECT_EQ(fileDump(), dumpTree(schema, catalogue));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

} // namespace

} // namespace kvr::test
