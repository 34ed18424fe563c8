#include "catalogue_life_fixture.h"
#include "driver_process.h"

#include "support/table_rows.h"

#include "datamodule/catalogue_read_ahead.h"
#include "datamodule/data_module.h"
#include "schema/catalogue_schema.h"

#include <QFile>

#include <functional>
#include <memory>

using namespace kvr;
using namespace kvr::test;

namespace {

using CatalogueReadAheadTest = CatalogueLifeTest;

struct StartOutcome
{
    TDM::StartResult result;
    QStringList messages;
    QStringList installations; // the names in the registry
    bool registryShown;
};

StartOutcome startUp(const QString& folder, CatalogueReadAhead* readAhead)
{
    RecordingHost host;
    TDM dm(host, folder, readAhead);
    StartOutcome outcome{dm.DataModuleCreate(), {}, {}, host.registryShown};
    for (int row = 1; row <= dm.CDSet_Kelvaro.recordCount(); ++row) {
        dm.CDSet_Kelvaro.setRecNo(row);
        outcome.installations << text(dm.CDSet_Kelvaro, "_NomeCliente");
    }
    if (outcome.result == TDM::StartResult::Ready)
        dm.DataModuleDestroy();
    outcome.messages = host.messages;
    return outcome;
}

struct Situation
{
    const char* name;
    // Prepares the program's folder; what it returns is kept until the start-ups are over.
    std::function<std::shared_ptr<void>(const QString& folder)> prepare;
};

} // namespace

// Whatever the catalogue's state, a start-up that was read ahead ends as one that was not: the
// same result, the same messages, the same installations.
TEST_F(CatalogueReadAheadTest, AStartUpReadAheadEndsAsOneThatReadsAtLogin)
{
    const Situation situations[] = {
        {"first start", [](const QString&) { return std::shared_ptr<void>(); }},
        {"installations",
         [](const QString& folder) {
             writeCatalogue(folder, {QStringLiteral("Rossi"), QStringLiteral("Bianchi")});
             return std::shared_ptr<void>();
         }},
        {"not a catalogue",
         [](const QString& folder) {
             QFile file(CatalogueKeeper::pathIn(folder));
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray(8192, 'x'));
             return std::shared_ptr<void>();
         }},
        {"in use by another copy",
         [](const QString& folder) {
             writeCatalogue(folder, {QStringLiteral("Verdi")});
             auto other =
                 std::make_shared<DriverProcess>(QStringList{QStringLiteral("start"), folder});
             EXPECT_EQ(other->waitForLine(QStringLiteral("started")),
                       QStringLiteral("started Ready"));
             return std::static_pointer_cast<void>(other);
         }},
    };
    for (const Situation& situation : situations) {
        StartOutcome plain;
        StartOutcome ahead;
        {
            // Both start-ups see the same folder, one after the other.
            const std::shared_ptr<void> kept = situation.prepare(folder.path());
            const QByteArray bytes = fileBytes(path());
            plain = startUp(folder.path(), nullptr);
            if (bytes.isEmpty()) {
                QFile::remove(path()); // the first start made it: start afresh
            } else {
                ASSERT_EQ(fileBytes(path()), bytes) << situation.name;
            }
            CatalogueReadAhead readAhead(path(), catalogueSchema());
            ahead = startUp(folder.path(), &readAhead);
        }
        EXPECT_EQ(ahead.result, plain.result) << situation.name;
        EXPECT_EQ(ahead.messages, plain.messages) << situation.name;
        EXPECT_EQ(ahead.installations, plain.installations) << situation.name;
        EXPECT_EQ(ahead.registryShown, plain.registryShown) << situation.name;
        QFile::remove(path());
    }
}

// The installations read ahead are the program's own: what is changed in them is saved.
TEST_F(CatalogueReadAheadTest, ChangesToWhatWasReadAheadAreSaved)
{
    writeCatalogue({QStringLiteral("Rossi"), QStringLiteral("Bianchi")});
    {
        CatalogueReadAhead readAhead(path(), catalogueSchema());
        TDM dm(host, folder.path(), &readAhead);
        ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
        ASSERT_TRUE(dm.CDSet_Kelvaro.locate(u"_NomeCliente", QStringLiteral("Rossi")));
        dm.DeleteConfiguration();
        appendRow(dm.CDSet_Ingressi, {{"_Nome", QStringLiteral("Bianchi-porta")}});
        dm.DataModuleDestroy();
    }
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join('\n').toStdString();
    EXPECT_EQ(contents(), QStringList(QStringLiteral("Bianchi: Bianchi-in, Bianchi-porta")));
}

// From the read on, no other copy of the program can change the catalogue under what was read.
TEST_F(CatalogueReadAheadTest, NoOtherCopyTakesTheCatalogueOnceItIsReadAhead)
{
    writeCatalogue({QStringLiteral("Rossi")});
    CatalogueReadAhead readAhead(path(), catalogueSchema());
    TDM dm(host, folder.path(), &readAhead);
    {
        DriverProcess other({QStringLiteral("start"), folder.path(), QStringLiteral("Neri")});
        EXPECT_EQ(other.waitForLine(QStringLiteral("started")), QStringLiteral("started InUse"));
    }
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    dm.DataModuleDestroy();
    EXPECT_EQ(contents(), QStringList(QStringLiteral("Rossi: Rossi-in")));
}
