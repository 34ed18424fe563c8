// Two programs on one catalogue: a second copy of this program, and any program holding the
// file locked. The other program runs as a process of its own (tests/support/catalogue_driver).
#include "catalogue_life_fixture.h"
#include "driver_process.h"

#include "datamodule/data_module.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace kvr::test {

namespace {

using CatalogueSharingTest = CatalogueLifeTest;

// The driver process opens the catalogue as a started copy of the program, and only then is a
// second copy started in this process. The second copy must report CatalogueInUse and leave both
// the file's bytes and its entries unchanged.
TEST_F(CatalogueSharingTest, ASecondCopyIsToldTheCatalogueIsInUseAndTouchesNothing)
{
    writeCatalogue({QStringLiteral("first")});
    DriverProcess first({QStringLiteral("start"), folder.path()});
    // Waiting for the "started" line puts the two starts in order. Without it, the in-process copy
    // could reach the catalogue first and the two roles would swap.
    ASSERT_EQ(first.waitForLine(QStringLiteral("started")), QStringLiteral("started Ready"));
    // Both snapshots are taken while the first copy still holds the catalogue, so any later
    // difference can only come from the refused start.
    const QByteArray bytes = fileBytes(path());
    const QStringList before = entries();

    {
        TDM second(host, folder.path());
        EXPECT_EQ(second.DataModuleCreate(), TDM::StartResult::CatalogueInUse);
        // DataModuleDestroy is called on the refused copy too, so the test also shows that ending
        // it writes nothing.
        second.DataModuleDestroy();
    }

    EXPECT_EQ(host.messages,
              QStringList(QStringLiteral("Il catalogo %1 è già aperto in un'altra copia del "
                                         "programma.")
                              .arg(shownPath())));
    EXPECT_FALSE(host.registryShown);
    EXPECT_EQ(fileBytes(path()), bytes);
    EXPECT_EQ(entries(), before);
}

// One way for the process holding the catalogue to go away. The name becomes the suffix of each
// instantiated test.
struct Ending
{
    const char* name;
    std::function<void(DriverProcess&)> end;
};

// Lets gtest print the parameter by its name, instead of its raw bytes, in failure output.
void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class LockEnds : public CatalogueSharingTest, public ::testing::WithParamInterface<Ending>
{};

TEST_P(LockEnds, WithTheProcessThatHeldIt)
{
    writeCatalogue({QStringLiteral("first")});
    DriverProcess first({QStringLiteral("start"), folder.path()});
    ASSERT_EQ(first.waitForLine(QStringLiteral("started")), QStringLiteral("started Ready"));

    // contents() is read only after end() has returned, so the catalogue must hold what the driver
    // had saved whether it quit or was killed.
    GetParam().end(first);

    EXPECT_EQ(contents(), QStringList(QStringLiteral("first: first-in")));
}

INSTANTIATE_TEST_SUITE_P(CatalogueSharingTest, LockEnds,
                         ::testing::Values(Ending{"Quitting", &DriverProcess::finish},
                                           Ending{"Killed", &DriverProcess::kill}),
                         [](const auto& info) { return std::string(info.param.name); });

// Copies started together on their first run: each either saves its installation or is told
// the catalogue is in use; whatever one reports saved is in the catalogue.
TEST_F(CatalogueSharingTest, CopiesStartedTogetherOnAFirstRunLoseNoSavedInstallation)
{
    // Each round uses a fresh subfolder, so every round is again a first run with no catalogue.
    constexpr int copies = 3;
    constexpr int rounds = 2;
    for (int round = 0; round < rounds; ++round) {
        const QString roundFolder = QDir(folder.path()).filePath(QString::number(round));
        QDir().mkpath(roundFolder);
        std::vector<std::unique_ptr<DriverProcess>> drivers;
        for (int copy = 0; copy < copies; ++copy)
            drivers.push_back(std::make_unique<DriverProcess>(QStringList{
                QStringLiteral("start"), roundFolder, QStringLiteral("copy%1").arg(copy)}));
        QStringList saved;
        for (int copy = 0; copy < copies; ++copy) {
            DriverProcess& driver = *drivers[static_cast<std::size_t>(copy)];
            const QString started = driver.waitForLine(QStringLiteral("started"));
            // A copy counts as saved only if it started Ready and then answered "saved". Every
            // other copy must have started InUse, and the driver's whole output is printed when it
            // did not.
            if (started == QLatin1String("started Ready") &&
                driver.waitForLine(QStringLiteral("save")) == QLatin1String("saved"))
                saved << QStringLiteral("copy%1: ").arg(copy);
            else
                EXPECT_EQ(started, QStringLiteral("started InUse"))
                    << driver.lines().join('\n').toStdString();
        }
        // Destroying the drivers ends their processes before the catalogue is read.
        drivers.clear();

        EXPECT_FALSE(saved.isEmpty()) << "round " << round;
        QStringList stored = contents(roundFolder);
        // saved is built in copy order, which is already sorted, so only stored needs sorting for
        // the comparison to ignore the order the entries come back in.
        stored.sort();
        EXPECT_EQ(stored, saved) << "round " << round;
    }
}

TEST_F(CatalogueSharingTest, AStartWaitsAWhileForAnotherProgramsLock)
{
    writeCatalogue({QStringLiteral("first")});
    // Unlike the locker in the next test, this one is given the extra argument "1500". The start
    // must still come up Ready, with its one installation and no message.
    DriverProcess locker({QStringLiteral("lock"), path(), QStringLiteral("1500")});
    ASSERT_EQ(locker.waitForLine(QStringLiteral("locked")), QStringLiteral("locked"));

    TDM dm(host, folder.path());
    EXPECT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
    EXPECT_EQ(dm.CDSet_Kelvaro.recordCount(), 1);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join('\n').toStdString();
}

TEST_F(CatalogueSharingTest, AStartFindingTheCatalogueLockedTooLongSaysItIsInUse)
{
    writeCatalogue({QStringLiteral("first")});
    // Started without that argument, the locker holds the file until finish() is called below. The
    // start therefore gives up and reports the catalogue in use.
    DriverProcess locker({QStringLiteral("lock"), path()});
    ASSERT_EQ(locker.waitForLine(QStringLiteral("locked")), QStringLiteral("locked"));
    const QByteArray bytes = fileBytes(path());

    {
        TDM dm(host, folder.path());
        EXPECT_EQ(dm.DataModuleCreate(), TDM::StartResult::CatalogueInUse);
        dm.DataModuleDestroy();
    }

    EXPECT_EQ(host.messages,
              QStringList(QStringLiteral("Il catalogo %1 è in uso da parte di un altro programma.")
                              .arg(shownPath())));
    EXPECT_FALSE(host.registryShown);
    // The locker is finished first, and only then is the file compared with the bytes taken while
    // it was held.
    locker.finish();
    EXPECT_EQ(fileBytes(path()), bytes);
}

} // namespace

} // namespace kvr::test
