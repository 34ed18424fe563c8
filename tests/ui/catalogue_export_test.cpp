#include "registry_window_fixture.h"

#include "registry/catalogue_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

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
    void SetUp() override { write(source(), QByteArrayLiteral("catalogue\0bytes")); }

    QString source() const { return folder.filePath(QStringLiteral("Q9ZKelvaro.cds")); }

    QTemporaryDir folder;
    QString failure;
};

TEST_F(CopyDBFileTest, CopiesAndReplacesAnExistingFile)
{
    const QString dest = folder.filePath(QStringLiteral("copy.cds"));
    ASSERT_TRUE(CopyDBFile(source(), dest, failure)) << failure.toStdString();
    EXPECT_EQ(contentsOf(dest), contentsOf(source()));

    write(dest, QByteArrayLiteral("an older and longer export than the catalogue"));
    ASSERT_TRUE(CopyDBFile(source(), dest, failure)) << failure.toStdString();
    EXPECT_EQ(contentsOf(dest), contentsOf(source()));
}

TEST_F(CopyDBFileTest, FailuresGiveTheReasonAndLeaveTheTargetAlone)
{
    const QString missingFolder = folder.filePath(QStringLiteral("missing/copy.cds"));
    EXPECT_FALSE(CopyDBFile(source(), missingFolder, failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    failure.clear();
    const QString aFolder = folder.filePath(QStringLiteral("folder.cds"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.cds")));
    EXPECT_FALSE(CopyDBFile(source(), aFolder, failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_TRUE(QFileInfo(aFolder).isDir());

    failure.clear();
    EXPECT_FALSE(CopyDBFile(folder.filePath(QStringLiteral("none.cds")),
                            folder.filePath(QStringLiteral("copy.cds")), failure));
    EXPECT_FALSE(failure.isEmpty());
}

TEST_F(CopyDBFileTest, AReadOnlyFolderIsReported)
{
    const QString readOnly = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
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

    QTemporaryDir exports;
};

TEST_F(ExportTest, ExportsTheFileAsLastSavedUnderTheChosenName)
{
    dm.AddDataSet(Tarn);
    ASSERT_TRUE(dm.Save());
    const QByteArray saved = contentsOf(dm.cataloguePath());
    dm.AddDataSet(Gorm); // not saved, so not exported

    exportAnswer = target("bk");
    registry().Action1->trigger();
    EXPECT_EQ(exportAsked, (QStringList{dm.programFolder(), dm.cataloguePath()}));
    EXPECT_EQ(contentsOf(target("bk.cds")), saved);
    EXPECT_FALSE(QFileInfo::exists(target("bk")));
    EXPECT_TRUE(messages.isEmpty());

    exportAnswer = target("b.CDS");
    registry().Action1Execute();
    EXPECT_EQ(contentsOf(target("b.CDS.cds")), saved);
    EXPECT_FALSE(QFileInfo::exists(target("b.CDS")));
}

TEST_F(ExportTest, AnExistingFileIsReplacedWithoutAsking)
{
    write(target("old.cds"), QByteArrayLiteral("an export of long ago"));
    exportAnswer = target("old.cds");
    registry().Action1Execute();
    EXPECT_EQ(contentsOf(target("old.cds")), contentsOf(dm.cataloguePath()));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExportTest, AFailingCopyIsReportedWithTheTargetAndTheReason)
{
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
    exportAnswer = std::nullopt;
    registry().Action1Execute();
    EXPECT_EQ(exportAsked.size(), 2);
    EXPECT_TRUE(QDir(exports.path()).isEmpty());

    exportAsked.clear();
    ASSERT_TRUE(QFile::remove(dm.cataloguePath()));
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
    exportAnswer = dm.cataloguePath();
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
