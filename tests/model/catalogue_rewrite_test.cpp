// A save that finds no catalogue at its path, or another file there, and what a failed save
// tells the user.
#include "catalogue_life_fixture.h"

#include "support/table_rows.h"

#include "catalogue/sqlite_database.h"
#include "datamodule/data_module.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kvr::test {

namespace {

// Message expected when the save finds the catalogue gone and writes all of it again; %1 is the
// catalogue's shown path.
const QString kRewritten =
    QStringLiteral("Il catalogo %1 mancava ed è stato scritto di nuovo per intero.");
// Message expected when another file holds the path; %1 is the catalogue's path, %2 the file
// written instead.
const QString kWrittenBeside =
    QStringLiteral("Al posto del catalogo %1 c'è un altro file, lasciato com'è: il catalogo è "
                   "stato scritto per intero in %2.");

class CatalogueRewriteTest : public CatalogueLifeTest
{
protected:
    QString besidePath(const QString& inFolder) const
    {
        // The name the save is expected to use for the catalogue when another file holds its path,
        // in the same folder.
        return QDir(inFolder).filePath(QStringLiteral("Q9ZKelvaro (2).cds"));
    }

    // What the catalogue file at `file` holds, read by a data module in a folder of its own.
    static QStringList contentsOfFile(const QString& file)
    {
        QTemporaryDir elsewhere;
        // The copy takes the name the keeper looks for, in a temporary folder, so a data module
        // reads it as its own catalogue without touching the original.
        QFile::copy(file, QDir(elsewhere.path()).filePath(CatalogueKeeper::fileName()));
        return contents(elsewhere.path());
    }

    static void renameInput(TDM& dm, const QString& name)
    {
        // Edits whichever input record is current, which belongs to the current installation.
        dm.CDSet_Ingressi.edit();
        dm.CDSet_Ingressi.fieldByName(u"_Nome").setValue(name);
        dm.CDSet_Ingressi.post();
    }
};

struct Disappearance
{
    const char* name;
    std::function<void(const QString& path)> act;
    // When true, the test expects the catalogue to be written beside the path and the file at the
    // path to stay unchanged.
    bool pathTaken; // another file is at the path afterwards
};

void PrintTo(const Disappearance& disappearance, std::ostream* out)
{
    *out << disappearance.name;
}

// The old catalogue is moved under this suffix so its bytes can still be compared after the save.
const QString movedSuffix = QStringLiteral(".moved");
const QByteArray otherFile = QByteArrayLiteral("another program's file");

const Disappearance disappearances[] = {
    {"Deleted", [](const QString& path) { QFile::remove(path); }, false},
    {"RenamedAway", [](const QString& path) { QFile::rename(path, path + movedSuffix); }, false},
    {"ReplacedByAnotherFile",
     [](const QString& path) {
         // The catalogue is moved aside first, and only then does another file take its path.
         QFile::rename(path, path + movedSuffix);
         QFile file(path);
         file.open(QIODevice::WriteOnly);
         file.write(otherFile);
     },
     true},
};

class CatalogueGone : public CatalogueRewriteTest,
                      public ::testing::WithParamInterface<Disappearance>
{};

// Only the current installation's rows are in memory; the others come from the file as it was
// when it was last saved, which the program still holds open.
TEST_P(CatalogueGone, TheSaveWritesTheWholeCatalogueAgainNeverOverAnotherFile)
{
    const Disappearance& disappearance = GetParam();
    TDM dm(host, folder.path());
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    for (const char* name : {"inst1", "inst2", "inst3"}) {
        // _ID counts up from the record count, giving 1, 2 and 3.
        appendRow(dm.CDSet_Kelvaro, {{"_ID", dm.CDSet_Kelvaro.recordCount() + 1},
                                     {"_NomeCliente", QString::fromLatin1(name)}});
        appendRow(dm.CDSet_Ingressi, {{"_Nome", QString::fromLatin1(name) + "-in"}});
    }
    ASSERT_TRUE(dm.Save());
    dm.CDSet_Kelvaro.setRecNo(1);
    // Moving to the second installation makes inst2 current, so only its inputs are in memory when
    // the edit and the disappearance happen.
    dm.CDSet_Kelvaro.setRecNo(2);
    renameInput(dm, QStringLiteral("inst2-edited"));
    // Snapshot of the last save, to check later that the moved file was never written again.
    const QByteArray lastSaved = fileBytes(path());

    disappearance.act(path());
    ASSERT_TRUE(dm.Save());

    const QString written = disappearance.pathTaken ? besidePath(folder.path()) : path();
    EXPECT_EQ(host.messages, QStringList(disappearance.pathTaken
                                             ? kWrittenBeside.arg(shownPath(), shown(written))
                                             : kRewritten.arg(shownPath())));
    // The host and the data module both switch to the file actually written.
    EXPECT_EQ(host.cataloguePath, shown(written));
    EXPECT_EQ(dm.catalogue().path(), written);
    if (disappearance.pathTaken) {
        EXPECT_EQ(fileBytes(path()), otherFile);
    }
    if (QFile::exists(path() + movedSuffix)) {
        EXPECT_EQ(fileBytes(path() + movedSuffix), lastSaved);
    }
    // All three installations must be present although only inst2's rows were in memory; the
    // others come from the file the program still holds open.
    EXPECT_EQ(contentsOfFile(written),
              QStringList({"inst1: inst1-in", "inst2: inst2-edited", "inst3: inst3-in"}));

    // The new file is the catalogue from now on.
    renameInput(dm, QStringLiteral("inst2-again"));
    ASSERT_TRUE(dm.Save());
    // Saving into the new file adds no further message, so the count stays at one.
    EXPECT_EQ(host.messages.size(), 1);
    EXPECT_EQ(contentsOfFile(written),
              QStringList({"inst1: inst1-in", "inst2: inst2-again", "inst3: inst3-in"}));
}

INSTANTIATE_TEST_SUITE_P(CatalogueRewriteTest, CatalogueGone, ::testing::ValuesIn(disappearances),
                         [](const auto& info) { return std::string(info.param.name); });

class FirstCreationFailed : public CatalogueRewriteTest,
                            public ::testing::WithParamInterface<bool>
{};

// The program's folder is missing at the first start, so no catalogue can be made; it appears
// later, empty or with another copy's catalogue in it.
TEST_P(FirstCreationFailed, ALaterSaveWritesTheCatalogueNeverOverAFileMadeSince)
{
    const bool anotherCatalogue = GetParam();
    const QString programFolder = QDir(folder.path()).filePath(QStringLiteral("program"));
    const QString catalogue = QDir(programFolder).filePath(CatalogueKeeper::fileName());
    TDM dm(host, programFolder);
    // The folder does not exist yet, so creating the catalogue fails with one message, but the
    // data module still starts Ready.
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith(
        QStringLiteral("Impossibile creare il catalogo %1:\n").arg(shown(catalogue))));
    appendRow(dm.CDSet_Kelvaro, {{"_NomeCliente", QStringLiteral("ours")}});
    appendRow(dm.CDSet_Ingressi, {{"_Nome", QStringLiteral("ours-in")}});

    // The folder appears only after the start, before the first save.
    ASSERT_TRUE(QDir().mkpath(programFolder));
    if (anotherCatalogue)
        writeCatalogue(programFolder, {QStringLiteral("theirs")});
    // Snapshot of whatever is at the catalogue's path now, to check the save leaves it alone.
    const QByteArray theirs = fileBytes(catalogue);
    ASSERT_TRUE(dm.Save());

    const QString written = anotherCatalogue ? besidePath(programFolder) : catalogue;
    // mid(1) skips the creation-failure message shown at the start.
    EXPECT_EQ(host.messages.mid(1), QStringList(anotherCatalogue
                                                    ? kWrittenBeside.arg(shown(catalogue),
                                                                         shown(written))
                                                    : kRewritten.arg(shown(catalogue))));
    EXPECT_EQ(contentsOfFile(written), QStringList(QStringLiteral("ours: ours-in")));
    if (anotherCatalogue) {
        EXPECT_EQ(fileBytes(catalogue), theirs);
        EXPECT_EQ(contentsOfFile(catalogue), QStringList(QStringLiteral("theirs: theirs-in")));
    }
}

// testing::Bool runs the test with false and then true; the lambda gives each a readable name.
INSTANTIATE_TEST_SUITE_P(CatalogueRewriteTest, FirstCreationFailed, ::testing::Bool(),
                         [](const auto& info) {
                             return info.param ? std::string("AnotherCatalogueAppears")
                                               : std::string("TheFolderAppearsEmpty");
                         });

TEST_F(CatalogueRewriteTest, AFailedSaveShowsThePathAndSQLitesShortReason)
{
    TDM dm(host, folder.path());
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    appendRow(dm.CDSet_Kelvaro, {{"_NomeCliente", QStringLiteral("inst")}});
    ASSERT_TRUE(dm.Save());
    // A temporary database object adds a trigger that aborts every insert into CDSet_Ingressi with
    // a known text, so the next save fails with a predictable SQLite message.
    SqliteDatabase(path(), SqliteDatabase::OpenMode::ExistingFile)
        .exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"CDSet_Ingressi\" "
                             "BEGIN SELECT RAISE(ABORT, 'the disk refused the write'); END"));
    appendRow(dm.CDSet_Ingressi, {{"_Nome", QStringLiteral("in")}});

    EXPECT_FALSE(dm.Save());

    // The message must hold the shown path followed by SQLite's own error text, exactly as the
    // trigger raised it.
    EXPECT_EQ(host.messages,
              QStringList(QStringLiteral("Impossibile salvare il catalogo %1:\n"
                                         "the disk refused the write")
                              .arg(shownPath())));
}

} // namespace

} // namespace kvr::test
