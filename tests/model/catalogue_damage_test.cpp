/*
 * Drives the data module through a saved catalogue whose event-log table or index has been damaged
 * on purpose, checking what the user is told and what stays usable. Damage away from the
 * installation opened at start is reported later by one message through the host, which the tests
 * wait for by running the event loop. Index damage is rebuilt and said to have lost nothing;
 * damaged rows keep their installation closed and undeletable while the others load, save and
 * delete normally; a row filed under the wrong installation closes both.
 */
#include "damaged_pages.h"

#include "support/recording_host.h"
#include "support/table_rows.h"

#include "datamodule/data_module.h"
#include "dataset/dataset_error.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace kvr;
using kvr::test::appendRow;
using kvr::test::RecordingHost;
using kvr::test::text;

namespace {

constexpr int kLogRows = 900;

// A saved catalogue of three installations, "inst1" to "inst3", whose event logs are long
// enough to take pages of their own, in the table and in its index alike.
class CatalogueDamageTest : public ::testing::Test
{
protected:
    // The setup uses its own quiet host, so nothing said while building the catalogue is in
    // host.messages when a test starts.
    void SetUp() override
    {
        RecordingHost quiet;
        TDM dm(quiet, folder.path());
        ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
        // Each event gets its own second after the start time; every installation's rows reuse the
        // _ID values 1 to 900.
        const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
        for (int i = 1; i <= 3; ++i) {
            appendRow(dm.CDSet_Kelvaro,
                      {{"_ID", i}, {"_NomeCliente", QStringLiteral("inst%1").arg(i)}});
            for (int row = 1; row <= kLogRows; ++row)
                appendRow(dm.CDSet_Log, {{"_ID", row}, {"_DataOra1", start.addSecs(row)}});
        }
        // This saved file is what each test damages before starting a fresh data module on it.
        ASSERT_TRUE(dm.Save());
    }

    QString path() const { return QDir(folder.path()).filePath(QStringLiteral("Q9ZKelvaro.cds")); }
    QString log() const
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("LogError.txt")));
        // An absent log file reads as empty text rather than failing.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Damages a leaf page of the table or index: the first holds rows of inst1 only, the
    // middle one rows of inst2 only.
    qint64 damageLeaf(const char* tree, bool first, void (*change)(QByteArray&))
    {
        const std::vector<qint64> leaves = test::leafPages(path(), QString::fromLatin1(tree));
        // Six leaves or more give the first and the middle leaf one installation's rows each,
        // which the tests rely on.
        EXPECT_GE(leaves.size(), 6u) << tree;
        const qint64 page = first ? leaves.front() : leaves[leaves.size() / 2];
        test::changePage(path(), page, change);
        return page;
    }

    QByteArray pageBytes(qint64 page) const
    {
        QFile file(path());
        file.open(QIODevice::ReadOnly);
        // Pages are numbered from 1 and are 4096 bytes long, so page n begins at (n - 1) * 4096.
        file.seek((page - 1) * 4096);
        return file.read(4096);
    }

    // Runs the event loop, as the program does, until the data module has said something.
    void waitForMessage()
    {
        QElapsedTimer waited;
        waited.start();
        // The check reports through the event loop, so waiting without processing events would
        // never see its message; after 30 seconds it gives up and the size assertions fail
        // instead.
        while (host.messages.isEmpty() && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    void goTo(TDM& dm, const char* name)
    {
        ASSERT_TRUE(dm.CDSet_Kelvaro.locate(u"_NomeCliente", QString::fromLatin1(name)));
    }

    QTemporaryDir folder;
    RecordingHost host;
};

TEST_F(CatalogueDamageTest, ADamagedIndexPageIsFoundAfterTheStartRebuiltAndItsInstallationNamed)
{
    damageLeaf("CDSet_Log by root", false, test::halveCellCount);
    TDM dm(host, folder.path());
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    // The damage lies in inst2's index entries, away from the installation opened at start.
    EXPECT_TRUE(host.messages.isEmpty()) << "the start reads only what it shows";

    waitForMessage();
    ASSERT_EQ(host.messages.size(), 1);
    const QString& message = host.messages[0];
    EXPECT_TRUE(message.contains(QStringLiteral("CDSet_Log"))) << message.toStdString();
    // Only the installation whose entries sat on the damaged page is named, with its row in the
    // catalogue.
    EXPECT_TRUE(message.contains(QStringLiteral("\"inst2\" (riga 2)"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("\"inst1\""))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Nessun dato è andato perso")))
        << message.toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("CDSet_Kelvaro  Check CDSet_Log")));

    // After the rebuild every installation reads back all 900 events, inst2 included.
    for (const char* name : {"inst1", "inst2", "inst3"}) {
        goTo(dm, name);
        EXPECT_EQ(dm.CDSet_Log.recordCount(), kLogRows) << name;
    }
    EXPECT_EQ(test::integrityCheck(path()), QStringLiteral("ok"));
}

TEST_F(CatalogueDamageTest, DamagedRowsKeepTheirInstallationClosedAndAreNeverWrittenOver)
{
    const qint64 page = damageLeaf("CDSet_Log", false, test::fillWithJunk);
    const QByteArray damaged = pageBytes(page);
    TDM dm(host, folder.path());
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);

    waitForMessage();
    ASSERT_EQ(host.messages.size(), 1);
    const QString& message = host.messages[0];
    EXPECT_TRUE(message.contains(QStringLiteral("danneggiato nelle righe delle tabelle CDSet_Log")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\"inst2\""))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("\"inst1\""))) << message.toStdString();

    // Opening inst2 throws, yet the cursor stays on it, with an empty log rather than a partial
    // one.
    EXPECT_THROW(goTo(dm, "inst2"), DatasetError);
    EXPECT_EQ(text(dm.CDSet_Kelvaro, "_NomeCliente"), QStringLiteral("inst2"));
    EXPECT_EQ(dm.CDSet_Log.recordCount(), 0) << "never shown as if it were complete";
    EXPECT_THROW(dm.catalogue().readCurrentInstallation(), DatasetError);
    EXPECT_THROW(dm.CDSet_Log.append(), DatasetError);

    // Deleting the damaged installation is refused with a second message, and all three catalogue
    // rows remain.
    dm.DeleteConfiguration();
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 3) << "its rows cannot be deleted from the file";
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_TRUE(host.messages[1].contains(QStringLiteral("\"inst2\" non può essere eliminata")))
        << host.messages[1].toStdString();

    goTo(dm, "inst3");
    EXPECT_EQ(dm.CDSet_Log.recordCount(), kLogRows);
    dm.CDSet_Log.edit();
    dm.CDSet_Log.fieldByName(u"_ID").setValue(7777);
    dm.CDSet_Log.post();
    ASSERT_TRUE(dm.Save());
    // Saving an edit to inst3 must not rewrite the damaged page: its bytes are compared with the
    // copy taken before the start.
    EXPECT_EQ(pageBytes(page), damaged);
}

// One flipped bit stores an event of inst3 under inst1 while its index entry still names inst3.
// Neither installation can be trusted to be whole, nothing may claim that no data was lost, and
// the index is not rebuilt over the damage, so every later start finds it again.
TEST_F(CatalogueDamageTest, ARowWhoseInstallationDiffersFromItsIndexEntryKeepsBothClosed)
{
    // In write order inst3's events are rows 1801 to 2700, so this is row 2529; flipping bit 0x02
    // of root_id turns 3 into 1.
    const qint64 eventOfInst3 = 2 * kLogRows + 729;
    test::flipBitsInRow(path(), QStringLiteral("CDSet_Log"), eventOfInst3,
                        QStringLiteral("root_id"), 0x02);
    // The second start meets the same file because the index was not rebuilt, and must report the
    // same two installations.
    for (const char* start : {"first start", "next start"}) {
        host.messages.clear();
        TDM dm(host, folder.path());
        ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready) << start;

        waitForMessage();
        ASSERT_EQ(host.messages.size(), 1) << start;
        const QString& message = host.messages[0];
        EXPECT_TRUE(message.contains(QStringLiteral("danneggiato nelle righe delle tabelle "
                                                    "CDSet_Log")))
            << start << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("\"inst1\" (riga 1)")))
            << start << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("\"inst3\" (riga 3)")))
            << start << ": " << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("\"inst2\"")))
            << start << ": " << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("Nessun dato è andato perso")))
            << start << ": " << message.toStdString();

        // inst2 is untouched by the flipped row and still opens with all its events.
        goTo(dm, "inst2");
        EXPECT_EQ(dm.CDSet_Log.recordCount(), kLogRows) << start;
        EXPECT_THROW(goTo(dm, "inst1"), DatasetError) << start;
        EXPECT_THROW(goTo(dm, "inst3"), DatasetError) << start;
    }
}

// A rebuilt index in one table and damaged rows in another: the rows of the rebuilt table are all
// there, but the message never says that nothing was lost.
TEST_F(CatalogueDamageTest, ARebuiltIndexBesideDamagedRowsElsewhereNeverClaimsNothingWasLost)
{
    {
        RecordingHost quiet;
        TDM dm(quiet, folder.path());
        ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
        for (const char* name : {"inst1", "inst3"}) {
            goTo(dm, name);
            // inst1 and inst3 each get one input, saved in that order, so inst3's is row 2 of
            // CDSet_Ingressi.
            appendRow(dm.CDSet_Ingressi, {{"_ID", 1}, {"_Nome", QString::fromLatin1(name)}});
        }
        ASSERT_TRUE(dm.Save());
    }
    // The log index is damaged in inst2's part, a kind that can be rebuilt, while the flipped
    // input row damages rows in another table.
    damageLeaf("CDSet_Log by root", false, test::halveCellCount);
    // inst3's input, the second saved, is stored under inst1.
    test::flipBitsInRow(path(), QStringLiteral("CDSet_Ingressi"), 2, QStringLiteral("root_id"),
                        0x02);
    TDM dm(host, folder.path());
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);

    waitForMessage();
    ASSERT_EQ(host.messages.size(), 1);
    const QString& message = host.messages[0];
    // Both kinds are listed in the one message, each with its own table.
    EXPECT_TRUE(message.contains(QStringLiteral("indice danneggiato nelle tabelle CDSet_Log")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("danneggiato nelle righe delle tabelle "
                                                "CDSet_Ingressi")))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Nessun dato è andato perso")))
        << message.toStdString();
}

TEST_F(CatalogueDamageTest, DamageInTheFirstInstallationLeavesTheOthersUsable)
{
    damageLeaf("CDSet_Log", true, test::fillWithJunk);
    TDM dm(host, folder.path());
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    // Here the damaged installation is the one opened at start, so its message comes during the
    // start itself and the host records registryShown.
    EXPECT_TRUE(host.registryShown);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("\"inst1\" non può essere aperta")))
        << host.messages[0].toStdString();
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 3);
    // The cursor stays on inst1 with no events shown.
    EXPECT_EQ(dm.CDSet_Log.recordCount(), 0);

    goTo(dm, "inst2");
    EXPECT_EQ(dm.CDSet_Log.recordCount(), kLogRows);
}

TEST_F(CatalogueDamageTest, DeletingAnInstallationWhoseNextIsDamagedCompletesAndGoesOn)
{
    damageLeaf("CDSet_Log", false, test::fillWithJunk);
    {
        TDM dm(host, folder.path());
        ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
        goTo(dm, "inst1");
        // The delete itself succeeds; moving on to the damaged inst2 only adds a message.
        EXPECT_NO_THROW(dm.DeleteConfiguration());
        EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 2);
        EXPECT_EQ(text(dm.CDSet_Kelvaro, "_NomeCliente"), QStringLiteral("inst2"));
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_TRUE(host.messages[0].contains(QStringLiteral("\"inst2\" non può essere aperta")))
            << host.messages[0].toStdString();
        ASSERT_TRUE(dm.Save());
    }
    RecordingHost again;
    TDM dm(again, folder.path());
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    // A fresh start on the saved file shows inst1 gone and inst3 whole.
    EXPECT_FALSE(dm.CDSet_Kelvaro.locate(u"_NomeCliente", QStringLiteral("inst1")));
    goTo(dm, "inst3");
    EXPECT_EQ(dm.CDSet_Log.recordCount(), kLogRows);
}

} // namespace
