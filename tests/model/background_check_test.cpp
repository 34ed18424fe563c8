#include "catalogue_fixture.h"

#include "catalogue/background_check.h"
#include "catalogue/catalogue_error.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace kvr::test {

namespace {

using BackgroundCheckTest = CatalogueFileTest;

// Whatever a table's check throws ends the check with its text as the failure, on the thread
// that made the check, and leaves a save free to pause it.
TEST_F(BackgroundCheckTest, EveryKindOfFailureEndsInTheOutcome)
{
    RecordList installations = sampleCatalogue(schema);
    writeCatalogue(path, schema, installations);

    struct NotAnException
    {};
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        QString failure;
    };
    const Case cases[] = {
        {"catalogue", [this] { throw CatalogueError(path, QStringLiteral("unreadable")); },
         path + QStringLiteral(": unreadable")},
        {"standard", [] { throw std::out_of_range("no such page"); },
         QStringLiteral("no such page")},
        {"unknown", [] { throw NotAnException(); }, QStringLiteral("An error of unknown kind")},
    };
    for (const Case& c : cases) {
        std::optional<CheckOutcome> outcome;
        BackgroundCheck check(
            path, schema, [&](const CheckOutcome& done) { outcome = done; },
            [&](CatalogueCheck&, const TableDef&) -> std::optional<TableDamage> {
                c.raise();
                return std::nullopt;
            });
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000)) << c.name;
        EXPECT_EQ(outcome->failure, c.failure) << c.name;
        EXPECT_TRUE(outcome->damage.empty()) << c.name;
        const BackgroundCheck::Pause pause(&check);
    }
}

} // namespace

} // namespace kvr::test
