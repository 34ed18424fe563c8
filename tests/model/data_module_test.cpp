/*
 * Drives TDM through starting, saving, reloading and deleting, on a catalogue file in a temporary
 * folder, with a RecordingHost capturing the windows created, the messages and the visibility.
 * Each test builds a TDM on the folder, calls DataModuleCreate and checks its StartResult. Data
 * reaches the file through Save or DataModuleDestroy, and a fresh TDM on the same folder shows
 * what was stored. Foreign and damaged files are made with raw sqlite3 calls and the damaged_pages
 * helpers. A SHA-256 hash of the file shows whether a step wrote to it.
 */
#include "damaged_pages.h"

#include "support/catalogue_held_elsewhere.h"
#include "support/recording_host.h"
#include "support/table_rows.h"

#include "datamodule/data_module.h"
#include "dataset/dataset_error.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace kvr;
using kvr::test::appendRow;
using kvr::test::CatalogueHeldElsewhere;
using kvr::test::RecordingHost;
using kvr::test::text;

namespace {

// The one message the host must receive in every unusable-file case.
const QString kUnusable = QStringLiteral("Il catalogo non corrisponde alle tabelle presenti");

// Returns an empty array when the file cannot be opened, so a missing file compares equal only to
// another missing file.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Three installations, each with rows at every depth that name their installation.
void addInstallations(TDM& dm, int count)
{
    // Installations are numbered from 1. Each gets _ID i in CDSet_Kelvaro, then one row in each
    // nested table appended right after it, every name prefixed "instN". A row read back therefore
    // names the installation it came from. The log row's day of the month is i, so each
    // installation's timestamp differs.
    for (int i = 1; i <= count; ++i) {
        const QString tag = QStringLiteral("inst%1").arg(i);
        appendRow(dm.CDSet_Kelvaro, {{"_ID", i}, {"_NomeCliente", tag}});
        appendRow(dm.CDSet_Ingressi, {{"_ID", 1}, {"_Nome", tag + "-in1"}});
        appendRow(dm.CDSet_Uscite, {{"_ID", 1}, {"_Nome", tag + "-out1"}});
        appendRow(dm.CDSet_InLink, {{"_ID", 1}, {"_Nome", tag + "-link1"}, {"_Enable", true}});
        appendRow(dm.CDSet_Time_Day, {{"_ID", 1}, {"_Nome", tag + "-day1"}});
        appendRow(dm.CDSet_Time_Timers, {{"_ID", 1}, {"_Nome", tag + "-timer1"}});
        appendRow(dm.CDSet_Time_Uscite, {{"_ID", 2}, {"_Nome", tag + "-tout2"}});
        appendRow(dm.CDSet_Log, {{"_ID", 1},
                                 {"_DataOra1", QDateTime(QDate(2026, 1, i), QTime(10, 0))},
                                 {"_Reading", true}});
    }
}

// A catalogue saved by the program at `path`.
void writeTwoInstallations(const QString& path)
{
    // A separate host keeps this setup's windows and messages out of the test's own host.
    RecordingHost quiet;
    // TDM is given the folder, not the file, so the catalogue is written under the program's own
    // file name in that folder.
    TDM dm(quiet, QFileInfo(path).absolutePath());
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    addInstallations(dm, 2);
    // DataModuleDestroy returns whether its save succeeded. The damage cases must start from a
    // catalogue that was really written.
    ASSERT_TRUE(dm.DataModuleDestroy());
}

class DataModuleTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    RecordingHost host;
    QString path() const { return QDir(folder.path()).filePath(QStringLiteral("Q9ZKelvaro.cds")); }
    QString logPath() const { return QDir(folder.path()).filePath(QStringLiteral("LogError.txt")); }
};

} // namespace

TEST_F(DataModuleTest, FirstStartCreatesAnEmptyCatalogueAndShowsOnlyTheRegistry)
{
    TDM dm(host, folder.path());
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    EXPECT_TRUE(QFile::exists(path())) << "the file is written at once";
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 0);
    // The windows must be created in exactly this order. On a first start the main window stays
    // hidden and only the registry is shown.
    EXPECT_EQ(host.created,
              QStringList({"main", "registry", "port", "trace", "progress", "panel model"}));
    EXPECT_FALSE(host.mainWindowVisible);
    EXPECT_TRUE(host.registryShown);
    EXPECT_EQ(host.cataloguePath, QDir::toNativeSeparators(path()));
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(DataModuleTest, SavedInstallationsComeBackWithTheirRowsAtEveryDepth)
{
    {
        TDM dm(host, folder.path());
        ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
        addInstallations(dm, 3);
        dm.DataModuleDestroy();
    }
    RecordingHost again;
    TDM dm(again, folder.path());
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    EXPECT_TRUE(again.mainWindowVisible);
    ASSERT_EQ(dm.CDSet_Kelvaro.recordCount(), 3);
    // Visiting the installations out of order, and the second one twice, checks that the nested
    // tables follow the current CDSet_Kelvaro row each time rather than keeping the rows last
    // loaded.
    for (const int i : {2, 1, 3, 2}) {
        const QString tag = QStringLiteral("inst%1").arg(i);
        dm.CDSet_Kelvaro.setRecNo(i);
        EXPECT_EQ(text(dm.CDSet_Kelvaro, "_NomeCliente"), tag);
        EXPECT_EQ(text(dm.CDSet_Ingressi, "_Nome"), tag + "-in1");
        EXPECT_EQ(text(dm.CDSet_InLink, "_Nome"), tag + "-link1");
        EXPECT_TRUE(dm.CDSet_InLink.fieldByName(u"_Enable").asBoolean());
        EXPECT_EQ(text(dm.CDSet_Time_Timers, "_Nome"), tag + "-timer1");
        EXPECT_EQ(text(dm.CDSet_Time_Uscite, "_Nome"), tag + "-tout2");
        EXPECT_EQ(dm.CDSet_Log.fieldByName(u"_DataOra1").asDateTime(),
                  QDateTime(QDate(2026, 1, i), QTime(10, 0)));
        EXPECT_EQ(dm.CDSet_Ingressi.recordCount(), 1);
        // CDSet_Utenti never got rows, so any count but zero would mean rows leaked in from
        // elsewhere.
        EXPECT_EQ(dm.CDSet_Utenti.recordCount(), 0);
    }
}

// An input of installation 1 is edited, the current installation moves to 2 and back, and the edit
// must survive and be stored as one row, not a second one.
TEST_F(DataModuleTest, EditsAfterSwitchingAwayAndBackAreSavedOnce)
{
    {
        TDM dm(host, folder.path());
        dm.DataModuleCreate();
        addInstallations(dm, 2);
        ASSERT_TRUE(dm.Save());
        dm.CDSet_Kelvaro.first();
        dm.CDSet_Ingressi.edit();
        dm.CDSet_Ingressi.fieldByName(u"_Nome").setValue(QStringLiteral("renamed"));
        dm.CDSet_Kelvaro.last(); // posts the edit and switches installation
        dm.CDSet_Kelvaro.first();
        EXPECT_EQ(text(dm.CDSet_Ingressi, "_Nome"), QStringLiteral("renamed"));
        ASSERT_TRUE(dm.Save());
    }
    TDM dm(host, folder.path());
    dm.DataModuleCreate();
    dm.CDSet_Kelvaro.first();
    EXPECT_EQ(text(dm.CDSet_Ingressi, "_Nome"), QStringLiteral("renamed"));
    EXPECT_EQ(dm.CDSet_Ingressi.recordCount(), 1);
}

TEST_F(DataModuleTest, DeletingOneInstallationOfThreeLeavesTheOthersWhole)
{
    {
        TDM dm(host, folder.path());
        dm.DataModuleCreate();
        addInstallations(dm, 3);
        ASSERT_TRUE(dm.Save());
        const QByteArray saved = fileHash(path());
        dm.CDSet_Kelvaro.setRecNo(2);
        // DeleteConfiguration changes only the data in memory. The hash comparison before Save
        // shows the file is untouched until the save.
        dm.DeleteConfiguration();
        EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 2);
        EXPECT_EQ(fileHash(path()), saved) << "the file changes only at the next save";
        ASSERT_TRUE(dm.Save());
    }
    TDM dm(host, folder.path());
    dm.DataModuleCreate();
    ASSERT_EQ(dm.CDSet_Kelvaro.recordCount(), 2);
    for (const int i : {1, 2}) {
        dm.CDSet_Kelvaro.setRecNo(i);
        const QString tag = text(dm.CDSet_Kelvaro, "_NomeCliente");
        // Installations 1 and 3 may come back in either order, so each tag is checked against both
        // names, and its nested rows against its own tag.
        EXPECT_TRUE(tag == "inst1" || tag == "inst3") << tag.toStdString();
        EXPECT_EQ(text(dm.CDSet_Time_Uscite, "_Nome"), tag + "-tout2");
        EXPECT_EQ(text(dm.CDSet_InLink, "_Nome"), tag + "-link1");
    }
}

TEST_F(DataModuleTest, AnUnusableFileIsLoggedShownAndLeftExactlyAsItWas)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"random bytes",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             for (int i = 0; i < 4096; ++i)
                 f.putChar(char((i * 7919) % 251));
         }},
        {"empty file",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
         }},
        {"another database",
         [](const QString& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.toUtf8().constData(), &db);
             sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }},
        // Left in, its trigger would empty every installation's inputs at the next save.
        {"a catalogue with another program's trigger",
         [](const QString& p) {
             writeTwoInstallations(p);
             sqlite3* db = nullptr;
             sqlite3_open(p.toUtf8().constData(), &db);
             sqlite3_exec(db,
                          "CREATE TRIGGER wipe AFTER UPDATE ON CDSet_Kelvaro "
                          "BEGIN DELETE FROM CDSet_Ingressi; END",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a catalogue whose field definitions' index is damaged",
         [](const QString& p) {
             writeTwoInstallations(p);
             // Flips bit 0x04 of field_order in the index entry for row 3. The index then
             // disagrees with its table while the file still opens as a database.
             test::flipBitsInRow(p, QStringLiteral("sqlite_autoindex_catalogue_fields_1"), 3,
                                 QStringLiteral("field_order"), 0x04);
         }},
    };
    for (const Case& c : cases) {
        // Both the catalogue and the log are removed, so each case starts without the previous
        // case's file or log lines.
        QFile::remove(path());
        QFile::remove(logPath());
        c.make(path());
        const QByteArray before = fileHash(path());
        RecordingHost failing;
        {
            TDM dm(failing, folder.path());
            EXPECT_EQ(dm.DataModuleCreate(), TDM::StartResult::CatalogueUnusable) << c.name;
            dm.DataModuleDestroy(); // must never save over the file
        }
        EXPECT_EQ(fileHash(path()), before) << c.name;
        EXPECT_EQ(failing.messages, QStringList({kUnusable})) << c.name;
        const QString log = readAll(logPath());
        // Exactly one such line must appear, so the failure is logged once per start.
        EXPECT_EQ(log.count(QStringLiteral("Error String:  CDSet_Kelvaro FileExists")), 1)
            << c.name;
        EXPECT_TRUE(log.contains(QStringLiteral("Error Class: kvr::CatalogueError"))) << c.name;
        EXPECT_FALSE(failing.registryShown) << c.name;
    }
}

TEST_F(DataModuleTest, AFailedSaveIsReportedWithThePathAndKeepsTheLastGoodCatalogue)
{
    TDM dm(host, folder.path());
    dm.DataModuleCreate();
    addInstallations(dm, 1);
    ASSERT_TRUE(dm.Save());
    const QByteArray saved = fileHash(path());

    // Another program holding the file locked makes the save fail.
    {
        // The file stays locked only for this block. Leaving the block releases it before the
        // retried save below.
        const CatalogueHeldElsewhere other(path());
        ASSERT_TRUE(other.held());
        dm.CDSet_Ingressi.edit();
        dm.CDSet_Ingressi.fieldByName(u"_Nome").setValue(QStringLiteral("changed"));
        EXPECT_FALSE(dm.Save());
        // The message names the catalogue by its path with native separators.
        EXPECT_EQ(host.messages,
                  QStringList(QStringLiteral("Impossibile salvare il catalogo %1:\n"
                                             "il file è in uso da parte di un altro programma")
                                  .arg(QDir::toNativeSeparators(path()))));
    }
    // The failed save left the file exactly as the last good save wrote it.
    EXPECT_EQ(fileHash(path()), saved);

    ASSERT_TRUE(dm.Save()) << "the change is still pending and goes out with the next save";
    dm.DataModuleDestroy(); // the program ends, leaving the catalogue to the next start
    // A new TDM reads the file as a later start of the program would.
    TDM reopened(host, folder.path());
    reopened.DataModuleCreate();
    EXPECT_EQ(text(reopened.CDSet_Ingressi, "_Nome"), QStringLiteral("changed"));
}

TEST_F(DataModuleTest, FieldObjectsAndDataSourcesAreFoundByTheirNames)
{
    TDM dm(host, folder.path());
    dm.DataModuleCreate();
    // field() resolves a lookup name that need not equal the field's own name.
    // "CDSet_Phone_ConfermaChiamata" gives a field named _ConfermaRisposta, and a table-prefixed
    // name gives that table's own field object.
    EXPECT_EQ(&dm.field(u"pp").dataSet(), &dm.CDSet_Kelvaro);
    EXPECT_EQ(dm.field(u"CDSet_Phone_ConfermaChiamata").fieldName(),
              QStringLiteral("_ConfermaRisposta"));
    EXPECT_EQ(&dm.field(u"CDSet_Ingressi_Nome"), dm.CDSet_Ingressi.findField(u"_Nome"));
    EXPECT_NO_THROW(dm.dataSource(u"DataSource_Vantor"));
    EXPECT_NO_THROW(dm.dataSource(u"DataSource_RadioDevice"));
    // An unknown data source or field name throws DatasetError instead of returning an empty
    // object.
    EXPECT_THROW(dm.dataSource(u"DataSource_Timer"), DatasetError);
    EXPECT_THROW(dm.field(u"CDSet_Ingressi_Missing"), DatasetError);
}
