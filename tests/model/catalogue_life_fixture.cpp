/*
 * Drives the program's own data module on a temporary folder. One helper writes a catalogue of
 * named installations, each with one input, and ends the module as the program does, which saves.
 * Another starts a fresh module on the folder and lists each installation with its inputs. A
 * RecordingHost collects the module's messages, and writing asserts that none came.
 */
#include "catalogue_life_fixture.h"

#include "support/table_rows.h"

#include "datamodule/data_module.h"

#include <QDir>
#include <QFile>

namespace kvr::test {

QString CatalogueLifeTest::path() const
{
    return QDir(folder.path()).filePath(CatalogueKeeper::fileName());
}

QString CatalogueLifeTest::shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void CatalogueLifeTest::writeCatalogue(const QString& folder, const QStringList& names)
{
    RecordingHost writer;
    TDM dm(writer, folder);
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    for (const QString& name : names) {
        appendRow(dm.CDSet_Kelvaro,
                  {{"_ID", dm.CDSet_Kelvaro.recordCount() + 1}, {"_NomeCliente", name}});
        appendRow(dm.CDSet_Ingressi, {{"_Nome", name + QStringLiteral("-in")}});
    }
    dm.DataModuleDestroy();
    ASSERT_TRUE(writer.messages.isEmpty()) << writer.messages.join('\n').toStdString();
}

QStringList CatalogueLifeTest::contents(const QString& folder)
{
    RecordingHost reader;
    TDM dm(reader, folder);
    if (dm.DataModuleCreate() != TDM::StartResult::Ready)
        return {QStringLiteral("not opened: ") + reader.messages.join(QLatin1Char('\n'))};
    QStringList installations;
    for (int row = 1; row <= dm.CDSet_Kelvaro.recordCount(); ++row) {
        // setRecNo is 1-based, so the loop runs from 1 to recordCount.
        dm.CDSet_Kelvaro.setRecNo(row);
        QStringList inputs;
        for (dm.CDSet_Ingressi.first(); !dm.CDSet_Ingressi.eof(); dm.CDSet_Ingressi.next())
            inputs << text(dm.CDSet_Ingressi, "_Nome");
        installations << text(dm.CDSet_Kelvaro, "_NomeCliente") + QStringLiteral(": ") +
                             inputs.join(QStringLiteral(", "));
    }
    return installations;
}

QByteArray CatalogueLifeTest::fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList CatalogueLifeTest::entries() const
{
    // Hidden is included so that dot-files and other hidden entries in the folder are listed.
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace kvr::test
