/*
 * Tests the catalogue export: the extension rule of exportFileName, the byte copy CopyDBFile with
 * its failure reason, and the registry's export action. CopyDBFileTest writes a small source file
 * into a temporary folder before each test. ExportTest adds a second temporary folder as the place
 * exports go. The action first asks about unsaved work, recorded in asked and answered from
 * answerSaveBeforeExport. It then asks for a file, recorded in exportAsked and answered from
 * exportAnswer, and it reports failures in messages. Where the content matters, an export is
 * opened with a fresh TDM to count the installations it holds.
 */
#include "registry_window_fixture.h"

#include "registry/catalogue_export.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace kvr::test {
namespace {

// An unreadable or missing file gives empty bytes, so it compares equal to an empty file; tests
// that need a file to be absent check QFileInfo::exists instead.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper only leaves this helper; the calling test goes on after a failed
// open.
void write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The match is case-sensitive: "x.cds" is kept, while "/tmp/b.CDS", "c.cdsx" and "d." each get
// ".cds" appended, giving "d..cds" for the last.
TEST(ExportFileName, AddsTheExtensionUnlessTheNameEndsWithItExactly)
{
    const struct
    {
        const char* chosen;
        const char* exported;
    } cases[] = {
        {"bk", "bk.cds"},         {"/tmp/b.CDS", "/tmp/b.CDS.cds"},
        {"x.cds", "x.cds"},       {"/a/b.Cds", "/a/b.Cds.cds"},
        {"c.cdsx", "c.cdsx.cds"}, {"d.", "d..cds"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportFileName(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.exported))
            << c.chosen;
}

class CopyDBFileTest : public ::testing::Test
{
protected:
    // QByteArrayLiteral keeps the bytes after the embedded NUL, so the comparisons below check a
    // byte-exact copy, not one cut at a terminator.
    void SetUp() override { write(source(), QByteArrayLiteral("catalogue\0bytes")); }

    QString source() const { return folder.filePath(QStringLiteral("Q9ZKelvaro.cds")); }

    QTemporaryDir folder;
    // Filled by CopyDBFile with the reason when it returns false; cleared between checks so each
    // check sees only its own reason.
    QString failure;
};

TEST_F(CopyDBFileTest, CopiesAndReplacesAnExistingFile)
{
    const QString dest = folder.filePath(QStringLiteral("copy.cds"));
    ASSERT_TRUE(CopyDBFile(source(), dest, failure)) << failure.toStdString();
    EXPECT_EQ(contentsOf(dest), contentsOf(source()));

    // The destination is made longer than the source, so the equality after the second copy shows
    // that no old tail is left behind.
    write(dest, QByteArrayLiteral("an older and longer export than the catalogue"));
    ASSERT_TRUE(CopyDBFile(source(), dest, failure)) << failure.toStdString();
    EXPECT_EQ(contentsOf(dest), contentsOf(source()));
}

TEST_F(CopyDBFileTest, FailuresGiveTheReasonAndLeaveTheTargetAlone)
{
    // The parent folder does not exist, so the copy cannot create the file.
    const QString missingFolder = folder.filePath(QStringLiteral("missing/copy.cds"));
    EXPECT_FALSE(CopyDBFile(source(), missingFolder, failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    failure.clear();
    // The target name is a folder, and it must still be a folder after the refused copy.
    const QString aFolder = folder.filePath(QStringLiteral("folder.cds"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.cds")));
    EXPECT_FALSE(CopyDBFile(source(), aFolder, failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_TRUE(QFileInfo(aFolder).isDir());

    failure.clear();
    // The source is missing.
    EXPECT_FALSE(CopyDBFile(folder.filePath(QStringLiteral("none.cds")),
                            folder.filePath(QStringLiteral("copy.cds")), failure));
    EXPECT_FALSE(failure.isEmpty());
}

TEST_F(CopyDBFileTest, AReadOnlyFolderIsReported)
{
    const QString readOnly = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits may not bind for some users; the test is skipped rather than failed when the
    // folder stays writable.
    if (QFileInfo(readOnly).isWritable())
        GTEST_SKIP() << "this user writes into read-only folders";
    const QString dest = QDir(readOnly).filePath(QStringLiteral("copy.cds"));
    EXPECT_FALSE(CopyDBFile(source(), dest, failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dest));
}

TEST_F(CopyDBFileTest, CopyingAFileOntoItselfLeavesItAsItIs)
{
    const QByteArray before = contentsOf(source());
    // The path differs in text but names the source itself; the copy must report success and leave
    // the bytes as they were.
    const QString sameFile = folder.filePath(QStringLiteral("./Q9ZKelvaro.cds"));
    EXPECT_TRUE(CopyDBFile(source(), sameFile, failure));
    EXPECT_EQ(contentsOf(source()), before);
}

// --- Export DB in the registry ---

class ExportTest : public RegistryWindowTest
{
protected:
    QString target(const char* name) const
    {
        return QDir(exports.path()).filePath(QString::fromLatin1(name));
    }

    // Kept apart from the catalogue's folder so tests can check that nothing was written there.
    QTemporaryDir exports;
};

TEST_F(ExportTest, ExportsTheFileAsLastSavedUnderTheChosenName)
{
    dm.AddDataSet(Tarn);
    ASSERT_TRUE(dm.Save());
    const QByteArray saved = contentsOf(dm.catalogue().path());
    // Gorm is added after the save; with ExportAsSaved, the export must equal the bytes that the
    // save wrote.
    dm.AddDataSet(Gorm); // not saved, and the user chooses to leave it out
    answerSaveBeforeExport = SaveBeforeExport::ExportAsSaved;

    exportAnswer = target("bk");
    registry().Action1->trigger();
    EXPECT_EQ(asked, QStringList{QStringLiteral("save before export")});
    // The file dialog opens on the program folder and proposes the catalogue's own path.
    EXPECT_EQ(exportAsked, (QStringList{dm.catalogue().programFolder(), dm.catalogue().path()}));
    EXPECT_EQ(contentsOf(target("bk.cds")), saved);
    // Only the name with the extension added is written.
    EXPECT_FALSE(QFileInfo::exists(target("bk")));
    EXPECT_TRUE(messages.isEmpty());

    exportAnswer = target("b.CDS");
    registry().Action1Execute();
    EXPECT_EQ(contentsOf(target("b.CDS.cds")), saved);
    EXPECT_FALSE(QFileInfo::exists(target("b.CDS")));
}

// The export copies the file, so unsaved work would be missing from it without a word: the user
// chooses to save it first, to leave it out, or not to export.
TEST_F(ExportTest, UnsavedWorkIsSavedFirstLeftOutOrStopsTheExportAsTheUserSays)
{
    struct Case
    {
        const char* name;
        SaveBeforeExport answer;
        // Each case adds Feld to a catalogue saved with Tarn: Save exports 2 installations,
        // ExportAsSaved exports 1, and Cancel exports nothing.
        int exportedInstallations; // -1: nothing exported
        bool savedAfter;
    };
    const Case cases[] = {
        {"Sì", SaveBeforeExport::Save, 2, true},
        {"No", SaveBeforeExport::ExportAsSaved, 1, false},
        {"Annulla", SaveBeforeExport::Cancel, -1, false},
    };
    dm.AddDataSet(Tarn);
    ASSERT_TRUE(dm.Save());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dm.AddDataSet(Feld);
        asked.clear();
        exportAsked.clear();
        answerSaveBeforeExport = c.answer;
        exportAnswer = target(c.name);
        registry().Action1Execute();

        EXPECT_EQ(asked, QStringList{QStringLiteral("save before export")});
        EXPECT_EQ(exportAsked.isEmpty(), c.exportedInstallations < 0) << "the file dialog";
        EXPECT_EQ(!dm.catalogue().hasUnsavedChanges(), c.savedAfter);
        const QString exported = target(c.name) + QStringLiteral(".cds");
        if (c.exportedInstallations < 0) {
            EXPECT_FALSE(QFileInfo::exists(exported));
            continue;
        }
        // The export is copied into another folder under the catalogue's file name, so a second
        // TDM opens it as its catalogue and counts its installations.
        QTemporaryDir other;
        ASSERT_TRUE(
            QFile::copy(exported, QDir(other.path()).filePath(CatalogueKeeper::fileName())));
        RecordingHost otherHost;
        TDM opened(otherHost, other.path());
        ASSERT_EQ(opened.DataModuleCreate(), TDM::StartResult::Ready);
        EXPECT_EQ(opened.CDSet_Kelvaro.recordCount(), c.exportedInstallations);
        dm.DeleteConfiguration(); // the next case starts from the saved catalogue
        ASSERT_TRUE(dm.Save());
    }
    EXPECT_TRUE(messages.isEmpty());
}

// Every kind of work the file does not hold yet is asked about; a catalogue as saved is not.
TEST_F(ExportTest, TheQuestionComesOnlyWithWorkTheFileDoesNotHold)
{
    dm.AddDataSet(Tarn);
    dm.AddDataSet(Gorm);
    ASSERT_TRUE(dm.Save());
    struct Case
    {
        const char* name;
        std::function<void()> work;
        bool asks;
    };
    // Cases run in order on one catalogue, and each ends with a save, so the next case starts with
    // nothing unsaved.
    const Case cases[] = {
        {"nothing since the save", [] {}, false},
        {"the installation opened", [this] { dm.catalogue().readCurrentInstallation(); }, false},
        {"a name typed and not yet entered",
         [this] {
             // Typing needs focus, which is why the window is shown and made active before the
             // cases run.
             registry().DBEdit1->setFocus();
             ASSERT_TRUE(registry().DBEdit1->hasFocus());
             registry().DBEdit1->selectAll();
             QTest::keyClicks(registry().DBEdit1, QStringLiteral("Rossi"));
         },
         true},
        {"a nested row changed",
         [this] {
             dm.CDSet_Ingressi.edit();
             dm.CDSet_Ingressi.fieldByName(u"_Nome").setValue(QStringLiteral("PORTA"));
             dm.CDSet_Ingressi.post();
         },
         true},
        {"an installation deleted", [this] { dm.DeleteConfiguration(); }, true},
    };
    registry().show();
    QApplication::setActiveWindow(&registry());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.work();
        asked.clear();
        exportAsked.clear();
        registry().Action1Execute();
        EXPECT_EQ(asked.size(), c.asks ? 1 : 0);
        // With the fixture's answer left as it is, a question ends the export before the file
        // dialog opens.
        EXPECT_EQ(exportAsked.isEmpty(), c.asks) << "Annulla stops the export";
        ASSERT_TRUE(dm.Save());
    }
}

TEST_F(ExportTest, AnExistingFileIsReplacedWithoutAsking)
{
    // An older file at the chosen name is overwritten with the catalogue's bytes, and no message
    // is shown.
    write(target("old.cds"), QByteArrayLiteral("an export of long ago"));
    exportAnswer = target("old.cds");
    registry().Action1Execute();
    EXPECT_EQ(contentsOf(target("old.cds")), contentsOf(dm.catalogue().path()));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExportTest, AFailingCopyIsReportedWithTheTargetAndTheReason)
{
    // The folder is missing: the message names the target with the extension added and native
    // separators, and the reason comes after the colon.
    exportAnswer = target("missing/bk");
    registry().Action1Execute();
    ASSERT_EQ(messages.size(), 1);
    const QString shownTarget = QDir::toNativeSeparators(target("missing/bk.cds"));
    EXPECT_TRUE(messages.at(0).startsWith(
        QStringLiteral("Impossibile esportare il catalogo in %1:\n").arg(shownTarget)))
        << messages.at(0).toStdString();
    EXPECT_GT(messages.at(0).size(),
              QStringLiteral("Impossibile esportare il catalogo in %1:\n").arg(shownTarget).size())
        << "the reason follows";
}

TEST_F(ExportTest, NothingHappensWhenCancelledOrWithoutACatalogueFile)
{
    // A cancelled file dialog: the dialog was asked, with its two recorded entries, but no file is
    // written.
    exportAnswer = std::nullopt;
    registry().Action1Execute();
    EXPECT_EQ(exportAsked.size(), 2);
    EXPECT_TRUE(QDir(exports.path()).isEmpty());

    exportAsked.clear();
    // With the catalogue file removed, the action stops before any dialog.
    ASSERT_TRUE(QFile::remove(dm.catalogue().path()));
    exportAnswer = target("bk");
    registry().Action1Execute();
    EXPECT_TRUE(exportAsked.isEmpty()) << "no dialog without a file to export";
    EXPECT_TRUE(QDir(exports.path()).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExportTest, ExportingOntoTheCatalogueItselfKeepsLaterSavesInIt)
{
    dm.AddDataSet(Tarn);
    ASSERT_TRUE(dm.Save());
    // The export target is the catalogue itself; a later save must still land in it. This is
    // checked by reopening the catalogue after the data module is destroyed and finding 2
    // installations, Tarn and Feld.
    exportAnswer = dm.catalogue().path();
    registry().Action1Execute();
    EXPECT_TRUE(messages.isEmpty());

    dm.AddDataSet(Feld);
    ASSERT_TRUE(dm.Save());
    dm.DataModuleDestroy(); // the program ends, leaving the catalogue to the next start
    RecordingHost otherHost;
    TDM reopened(otherHost, folder.path());
    ASSERT_EQ(reopened.DataModuleCreate(), TDM::StartResult::Ready);
    EXPECT_EQ(reopened.CDSet_Kelvaro.recordCount(), 2);
}

} // namespace
} // namespace kvr::test
