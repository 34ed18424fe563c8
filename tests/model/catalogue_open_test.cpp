/*
 * Checks that opening a catalogue refuses damaged, foreign or mismatched files and leaves them
 * exactly as they were, and that creating a catalogue never replaces whatever already holds its
 * path. Each entry in the badFiles table pairs a case name with a lambda that builds one bad file
 * at the fixture's path. The parameterised OpenRefuses test runs each builder, snapshots the
 * file's bytes and the folder listing, tries to open, and compares both snapshots afterwards. Most
 * builders start from writeSample and change one thing with raw SQL or a byte overwrite. Further
 * tests cover a damaged nested page that is found only when read, missing files and folders, a
 * journal left beside a removed file, and several copies making the catalogue at once.
 */
#include "catalogue_fixture.h"
#include "damaged_pages.h"

#include "support/mini_schema.h"
#include "support/record_tree.h"

#include "catalogue/catalogue_error.h"
#include "catalogue/sqlite_database.h"
#include "catalogue/sqlite_statement.h"
#include "dataset/change_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <random>

namespace kvr::test {

namespace {

void writeSample(const QString& path)
{
    // A readable catalogue from the mini schema that most bad-file cases start from, so each case
    // is a working file plus the change it applies.
    const Schema schema = miniSchema();
    RecordList catalogue = sampleCatalogue(schema);
    writeCatalogue(path, schema, catalogue);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from this helper; the calling test is marked
    // failed but keeps running with whatever file was left.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void overwrite(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(offset);
    file.write(bytes);
}

void runSql(const QString& path, const char* sql)
{
    // The database object exists only for this call, so the change is made in its own connection
    // before the test goes on.
    SqliteDatabase db(path, SqliteDatabase::OpenMode::ExistingFile);
    db.exec(QString::fromLatin1(sql));
}

// A catalogue made with the mini schema after one field definition was changed.
void writeWithChangedField(const QString& path, const char* table, const char* field,
                           const std::function<void(FieldDef&)>& change)
{
    // The tables are copied and edited before the file is created, so the definitions stored in
    // the file differ from the unchanged mini schema in just this one field.
    std::vector<TableDef> tables = miniSchemaTables();
    for (TableDef& def : tables)
        if (def.name == QLatin1String(table))
            change(def.fields.at(
                static_cast<std::size_t>(def.fieldIndex(QString::fromLatin1(field)))));
    ASSERT_TRUE(CatalogueFile::createEmpty(path, Schema(std::move(tables))));
}

// The page size the byte-level cases use to compute offsets and lengths, so overwrites and
// truncations fall on page boundaries of the written file.
constexpr qint64 pageSize = 4096;

// name labels the test instance and its printed parameter; make builds the bad file at the given
// path.
struct BadFile
{
    const char* name;
    std::function<void(const QString& path)> make;
};

const BadFile badFiles[] = {
    {"RandomBytes",
     [](const QString& path) {
         // A fixed seed makes every run write the same bytes, so a failure can be repeated.
         std::mt19937 generator(7);
         // Four pages of noise; Qt::Uninitialized is enough because the loop below sets every
         // byte.
         QByteArray bytes(4 * pageSize, Qt::Uninitialized);
         for (char& byte : bytes)
             byte = static_cast<char>(generator());
         writeBytes(path, bytes);
     }},
    {"EmptyFile", [](const QString& path) { writeBytes(path, QByteArray()); }},
    {"AnotherDatabase",
     [](const QString& path) {
         // A valid SQLite file that holds none of the catalogue's tables.
         SqliteDatabase db(path, SqliteDatabase::OpenMode::CreateFile);
         db.exec(QStringLiteral("CREATE TABLE people (name TEXT); "
                                "INSERT INTO people VALUES ('Ada')"));
     }},
    {"FieldSizeChanged",
     [](const QString& path) {
         writeWithChangedField(path, "Devices", "_Serial", [](FieldDef& def) { def.size = 13; });
     }},
    {"FieldTypeChanged",
     [](const QString& path) {
         writeWithChangedField(path, "Sites", "_Number",
                               [](FieldDef& def) { def.type = FieldType::Memo; });
     }},
    {"FieldRenamed",
     [](const QString& path) {
         writeWithChangedField(path, "Keypads", "_Tamper",
                               [](FieldDef& def) { def.name = QStringLiteral("_Tampered"); });
     }},
    {"ColumnMissing",
     [](const QString& path) {
         writeSample(path);
         // The table stays but loses one column the schema expects.
         runSql(path, "ALTER TABLE \"Zones\" DROP COLUMN \"_Bypassed\"");
     }},
    {"TableMissing",
     [](const QString& path) {
         writeSample(path);
         runSql(path, "DROP TABLE \"Days\"");
     }},
    {"ForeignTrigger",
     [](const QString& path) {
         writeSample(path);
         // Extra schema objects must be refused too, not only missing ones; this trigger, the
         // view, the index and the table below each add one object the catalogue does not define.
         runSql(path, "CREATE TRIGGER wipe AFTER UPDATE ON \"Sites\" "
                      "BEGIN DELETE FROM \"Areas\"; END");
     }},
    {"ForeignView",
     [](const QString& path) {
         writeSample(path);
         runSql(path, "CREATE VIEW names AS SELECT \"_Name\" FROM \"Sites\"");
     }},
    {"ForeignIndex",
     [](const QString& path) {
         writeSample(path);
         runSql(path, "CREATE INDEX \"Zones by number\" ON \"Zones\" (\"_ZoneNo\")");
     }},
    {"ForeignTable",
     [](const QString& path) {
         writeSample(path);
         runSql(path, "CREATE TABLE notes (text TEXT)");
     }},
    {"ColumnAdded",
     [](const QString& path) {
         writeSample(path);
         // The default lets SQLite add the column to rows already stored in the table.
         runSql(path, "ALTER TABLE \"Zones\" ADD COLUMN extra TEXT DEFAULT 'x'");
     }},
    {"RootIndexMissing",
     [](const QString& path) {
         writeSample(path);
         // Removes an index that the catalogue itself defines, while its table and data stay.
         runSql(path, "DROP INDEX \"Zones by root\"");
     }},
    // The program reads its field definitions without their index, which the start must still
    // find damaged.
    {"FieldDefinitionsIndexDamaged",
     [](const QString& path) {
         writeSample(path);
         // The index SQLite creates automatically for a UNIQUE or PRIMARY KEY constraint on the
         // field-definitions table is damaged in one row, while the table's own rows stay
         // readable.
         flipBitsInRow(path, QStringLiteral("sqlite_autoindex_catalogue_fields_1"), 3,
                       QStringLiteral("field_order"), 0x04);
     }},
    {"NewerFormat",
     [](const QString& path) {
         writeSample(path);
         // Only the user_version header value changes; the tables and rows are those of a valid
         // sample.
         runSql(path, "PRAGMA user_version = 2");
     }},
    {"DamagedHeader",
     [](const QString& path) {
         writeSample(path);
         // The first 16 bytes of an SQLite file are its header string, so after this the file is
         // no longer recognised as SQLite.
         overwrite(path, 0, QByteArray(16, 'X'));
     }},
    {"DamagedPageInTheMiddle",
     [](const QString& path) {
         writeSample(path);
         // Integer division: a 10-page file (40960 bytes) gives pages = 10 and an offset of 5 *
         // 4096 = 20480, so a whole page in the middle is overwritten.
         const qint64 pages = QFileInfo(path).size() / pageSize;
         overwrite(path, pages / 2 * pageSize, QByteArray(pageSize, char(0xA5)));
     }},
    {"Truncated",
     [](const QString& path) {
         writeSample(path);
         // Keeps half the pages, rounded down to a whole page: 10 pages become 5 (20480 bytes) and
         // 9 pages become 4.
         QFile::resize(path, QFileInfo(path).size() / pageSize / 2 * pageSize);
     }},
};

// googletest calls this to print the parameter in messages, so a failure names the case instead of
// dumping the struct's bytes.
void PrintTo(const BadFile& file, std::ostream* out)
{
    *out << file.name;
}

// The path, folder and schema used by the test come from the CatalogueFileTest fixture.
class OpenRefuses : public CatalogueFileTest, public ::testing::WithParamInterface<BadFile>
{};

TEST_P(OpenRefuses, TheFileLeavingItUntouched)
{
    GetParam().make(path);
    // The snapshots are taken after the file is built but before open, so anything open writes or
    // leaves behind, such as a journal, shows up as a difference.
    const QByteArray bytes = fileBytes(path);
    // Hidden files are listed as well, so sidecar files that open might leave behind are also
    // caught.
    const QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    CatalogueFile file(schema);

    try {
        file.open(path);
        // Reached only if open returned; ADD_FAILURE records a failure but lets the checks below
        // still run.
        ADD_FAILURE() << "opened";
    } catch (const CatalogueError& error) {
        // The error must carry the path it was given and a non-empty reason.
        EXPECT_EQ(error.path(), path);
        EXPECT_FALSE(error.reason().isEmpty());
    }

    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), entries);
    // After a refused open the object must still refuse to read, rather than returning empty or
    // stale data.
    EXPECT_THROW(file.readInstallations(), CatalogueError);
}

// googletest test names may hold only letters, digits and underscores, which is why every case
// name in the table is a plain identifier.
INSTANTIATE_TEST_SUITE_P(CatalogueFileTest, OpenRefuses, ::testing::ValuesIn(badFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A start checks only the pages every start reads; a damaged page of a nested table is found when
// the installation that needs it is read, and the other installations stay usable.
TEST_F(CatalogueFileTest, ADamagedNestedPageIsFoundWhenItsInstallationIsRead)
{
    writeSample(path);
    qint64 rootPage = 0;
    {
        // The block ends the reading connection before the file's bytes are overwritten.
        SqliteDatabase db(path, SqliteDatabase::OpenMode::ExistingFile);
        SqliteStatement statement(
            db, QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'Zones'"));
        ASSERT_TRUE(statement.step());
        // The root page number is read as text and converted.
        rootPage = statement.textAt(0).toLongLong();
    }
    // SQLite numbers pages from 1, so page n starts at (n - 1) * pageSize; a root page of 5 starts
    // at byte 16384.
    overwrite(path, (rootPage - 1) * pageSize, QByteArray(pageSize, char(0xA5)));

    CatalogueFile file(schema);
    // Open is expected to succeed here because the overwritten page belongs to a nested table.
    file.open(path);
    RecordList installations = file.readInstallations();
    ASSERT_FALSE(installations.empty());
    bool refused = false;
    for (auto& installation : installations) {
        try {
            file.readChildren(*installation);
        } catch (const CatalogueError&) {
            refused = true;
            // A refused read must not mark the installation's children as loaded, so a later read
            // tries again.
            EXPECT_FALSE(installation->childrenLoaded);
        }
    }
    // At least one installation must have hit the damaged page, or the test did not reach the
    // damage at all.
    EXPECT_TRUE(refused);
}

TEST_F(CatalogueFileTest, OpenOfAMissingFileCreatesNone)
{
    CatalogueFile file(schema);
    EXPECT_THROW(file.open(path), CatalogueError);
    // A failed open must not create the file, or even an empty one or a journal.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::Files | QDir::Hidden));
}

TEST_F(CatalogueFileTest, NewCatalogueHasNoInstallationsAndNoLeftovers)
{
    // createEmpty reports success with true.
    ASSERT_TRUE(CatalogueFile::createEmpty(path, schema));
    CatalogueFile file(schema);
    file.open(path);

    EXPECT_TRUE(file.readInstallations().empty());
    EXPECT_EQ(file.path(), path);
    // Exactly one entry, so creating and opening leave no journal or other sidecar file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("catalogue.kvc")});
}

// name labels the instance; take puts something at the path before the test tries to create a
// catalogue there.
struct TakenPlace
{
    const char* name;
    std::function<void(const QString& path)> take;
};

void PrintTo(const TakenPlace& place, std::ostream* out)
{
    *out << place.name;
}

class NewCatalogueNeverReplaces : public CatalogueFileTest,
                                  public ::testing::WithParamInterface<TakenPlace>
{};

// Whatever took the path first, another copy's catalogue above all, stays as it is.
TEST_P(NewCatalogueNeverReplaces, WhatIsAtItsPath)
{
    GetParam().take(path);
    const QByteArray bytes = fileBytes(path);
    // AllEntries also lists folders, which the AFolder case needs.
    const QStringList entries =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    // The expected result is a false return, not an exception; a throw would also fail the test.
    EXPECT_FALSE(CatalogueFile::createEmpty(path, schema));

    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              entries);
}

INSTANTIATE_TEST_SUITE_P(
    CatalogueFileTest, NewCatalogueNeverReplaces,
    ::testing::Values(TakenPlace{"ACatalogue", writeSample},
                      TakenPlace{"AnotherFile",
                                 [](const QString& path) {
                                     writeBytes(path, QByteArrayLiteral("someone's notes"));
                                 }},
                      TakenPlace{"AFolder",
                                 [](const QString& path) {
                                     // Takes the path with an empty folder rather than a file.
                                     QDir().mkdir(path);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A save cut short leaves its journal beside the file; once the file is removed, a new file at
// its name must not be rolled back with that journal.
TEST_F(CatalogueFileTest, NewCatalogueIgnoresTheJournalOfARemovedFile)
{
    writeSample(path);
    // Leaves a save half done, so SQLite's rollback journal, named after the file with -journal
    // appended, stays on disk.
    killLargeSavePartWay(path, schema);
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
    ASSERT_TRUE(QFile::remove(path));

    ASSERT_TRUE(CatalogueFile::createEmpty(path, schema));

    // SQLite treats a journal beside a database as hot and plays it back on open, so the new
    // catalogue must still read as empty.
    EXPECT_TRUE(readCatalogue(path, schema).empty());
}

TEST_F(CatalogueFileTest, NewCatalogueInAMissingFolderFailsLeavingNothingBehind)
{
    // The parent folder does not exist, so creation cannot succeed.
    const QString target = folder.filePath(QStringLiteral("missing/new.kvc"));

    try {
        (void)CatalogueFile::createEmpty(target, schema);
        ADD_FAILURE() << "created";
    } catch (const CatalogueError& error) {
        EXPECT_EQ(error.path(), target);
    }

    // Nothing may remain, not even the missing folder created on the way.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// Copies of the program on their first run at once: each finds no catalogue, makes one, and
// saves an installation into whichever catalogue ended at the path. None may be lost.
TEST_F(CatalogueFileTest, FirstRunsAtTheSameTimeLoseNoSavedInstallation)
{
    constexpr int copies = 8;
    constexpr int rounds = 2;
    for (int round = 0; round < rounds; ++round) {
        // Each round uses its own file name, so one round's file cannot affect the next.
        const QString target = folder.filePath(QStringLiteral("round%1.kvc").arg(round));
        const std::vector<int> saved = runTogether(copies, [&](int number) {
            // Check and create are separate steps, so several copies may all see no file; a
            // createEmpty that returns false because another copy won is ignored.
            if (!QFileInfo::exists(target))
                (void)CatalogueFile::createEmpty(target, schema);
            CatalogueFile file(schema);
            file.open(target);
            RecordList installations = file.readInstallations();
            // Each copy saves its own number in _Number, so the installations stored can be
            // matched to the copies that reported success.
            installations.push_back(newInstallation(schema, {{"_Number", number}}));
            ChangeJournal journal;
            file.save(installations, journal);
            return true;
        });

        const auto number = static_cast<std::size_t>(schema.root().fieldIndex(u"_Number"));
        std::vector<int> stored;
        for (const auto& installation : readCatalogue(target, schema))
            stored.push_back(installation->values[number].toInt());
        // Sorted before the comparison, since the order the rows end up in depends on which copy
        // saved first.
        std::sort(stored.begin(), stored.end());
        // A copy may be refused while the others hold the file (on a busy machine SQLite gives
        // up on some lock orders at once); what matters is that none it reported saved is lost.
        EXPECT_EQ(stored, saved) << "round " << round;
        // At least one copy must save, or the comparison above would pass with nothing stored.
        EXPECT_FALSE(saved.empty()) << "round " << round;
    }
}

} // namespace

} // namespace kvr::test
