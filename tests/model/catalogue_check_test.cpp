/*
 * Checks that CatalogueCheck finds damage in a saved catalogue file and names the table, whether
 * its rows or only its index are damaged, and the installations affected. Each test writes three
 * sites of 900 keypads each, then damages a leaf page of the keypad table or of its index, or
 * flips a bit in one row, and compares the check's findings with what reading the sites back
 * actually loses. It also shows that rebuilding a damaged index restores the hidden rows and that
 * an interrupted check throws until its flag is cleared.
 */
#include "catalogue_fixture.h"
#include "damaged_pages.h"

#include "support/record_tree.h"

#include "catalogue/catalogue_check.h"
#include "catalogue/catalogue_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace kvr::test {

namespace {

constexpr int kSites = 3;
constexpr int kKeypadsPerSite = 900;

// Enough keypads that their table and its index each take several pages, every site's rows
// on pages of their own.
void writeManyKeypads(const QString& path, const Schema& schema)
{
    RecordList sites;
    for (int site = 1; site <= kSites; ++site) {
        auto installation = newInstallation(schema, {{"_Name", QStringLiteral("S%1").arg(site)}});
        // Every keypad hangs under the site's single area, so a site reads back whole only when
        // that area has all 900.
        Record& area = appendRow(schema, *installation, "Areas", {{"_AreaNo", 1}});
        for (int keypad = 1; keypad <= kKeypadsPerSite; ++keypad)
            appendRow(schema, area, "Keypads", {{"_KeypadNo", keypad}, {"_Tamper", true}});
        sites.push_back(std::move(installation));
    }
    writeCatalogue(path, schema, sites);
}

// The file row ids of the sites that do not read back whole: fewer keypads, or a failure.
std::vector<std::int64_t> sitesReadShort(const QString& path, const Schema& schema)
{
    CatalogueFile file(schema);
    file.open(path);
    std::vector<std::int64_t> short_;
    // A site counts as short if loading its children throws a CatalogueError or its area holds a
    // keypad count other than 900.
    for (auto& site : file.readInstallations()) {
        try {
            file.readChildren(*site);
            if (childRows(schema, *childRows(schema, *site, "Areas").at(0), "Keypads").size() ==
                kKeypadsPerSite)
                continue;
        } catch (const CatalogueError&) {
        }
        // fileRowId is what the check reports too, so the two lists can be compared directly.
        short_.push_back(site->fileRowId);
    }
    return short_;
}

struct Damage
{
    const char* name;
    const char* tree;
    std::function<void(QByteArray&)> change;
    bool rowsDamaged;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

// rowsDamaged is true only when a page of the table itself is damaged; damage to the "by root"
// index leaves the rows intact.
const Damage damages[] = {
    {"IndexPageMissingCells", "Keypads by root", halveCellCount, false},
    {"IndexPageOfJunk", "Keypads by root", fillWithJunk, false},
    {"TablePageMissingCells", "Keypads", halveCellCount, true},
    {"TablePageOfJunk", "Keypads", fillWithJunk, true},
};

class CheckFinds : public CatalogueFileTest, public ::testing::WithParamInterface<Damage>
{};

TEST_P(CheckFinds, TheDamagedTableItsKindAndTheSitesThatReadShort)
{
    writeManyKeypads(path, schema);
    // At least three leaves make the middle one, picked by size / 2, neither the first nor the
    // last.
    const std::vector<qint64> leaves = leafPages(path, QString::fromLatin1(GetParam().tree));
    ASSERT_GE(leaves.size(), 3u);
    changePage(path, leaves[leaves.size() / 2], GetParam().change);
    const std::vector<std::int64_t> readShort = sitesReadShort(path, schema);
    // Without this the damage might hit nothing a reader notices, and the comparison below would
    // prove nothing.
    ASSERT_FALSE(readShort.empty()) << "the damage must hide or spoil some rows";

    CatalogueCheck check(path, schema);
    const std::vector<TableDamage> found = check.checkAll();

    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].table, QStringLiteral("Keypads"));
    EXPECT_EQ(found[0].rowsDamaged, GetParam().rowsDamaged);
    EXPECT_FALSE(found[0].findings.isEmpty());
    for (const std::int64_t site : readShort)
        EXPECT_NE(std::find(found[0].installations.begin(), found[0].installations.end(), site),
                  found[0].installations.end())
            << "site " << site;
    // With the table itself damaged the check may list more sites than read short, so equality is
    // required only for index damage.
    if (!GetParam().rowsDamaged) {
        EXPECT_EQ(found[0].installations, readShort) << "only the sites that read short";
    }
}

INSTANTIATE_TEST_SUITE_P(CatalogueCheckTest, CheckFinds, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueFileTest, ASoundCatalogueChecksClean)
{
    writeManyKeypads(path, schema);
    CatalogueCheck check(path, schema);
    EXPECT_TRUE(check.checkAll().empty());
}

// One flipped bit moves a keypad of site 3 to site 1 in the table while its index entry still
// names site 3. Which of the two is right cannot be told, and rebuilding the index from the
// table would hand the row to site 1 for good: both sites' rows count as damaged.
TEST_F(CatalogueFileTest, ARowStoredUnderAnotherSiteThanItsIndexEntryDamagesBothSites)
{
    writeManyKeypads(path, schema);
    // Taking row ids in write order, site 3's keypads are rows 1801 to 2700 and this picks row
    // 2251; flipping bit 0x02 of its root_id turns 3 into 1.
    const qint64 keypadOfSite3 = 2 * kKeypadsPerSite + 1 + kKeypadsPerSite / 2;
    flipBitsInRow(path, QStringLiteral("Keypads"), keypadOfSite3, QStringLiteral("root_id"), 0x02);

    CatalogueCheck check(path, schema);
    const std::vector<TableDamage> found = check.checkAll();

    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].table, QStringLiteral("Keypads"));
    EXPECT_TRUE(found[0].rowsDamaged);
    EXPECT_EQ(found[0].installations, (std::vector<std::int64_t>{1, 3}));
}

TEST_F(CatalogueFileTest, RebuildingADamagedIndexGivesBackTheRowsItHid)
{
    writeManyKeypads(path, schema);
    const std::vector<qint64> leaves = leafPages(path, QStringLiteral("Keypads by root"));
    changePage(path, leaves[leaves.size() / 2], halveCellCount);
    ASSERT_FALSE(sitesReadShort(path, schema).empty());

    {
        CatalogueFile file(schema);
        file.open(path);
        // The index is rebuilt from the table rows; the scope closes the file before the sites are
        // read again.
        file.rebuildIndex(*schema.findTable(u"Keypads"));
    }
    EXPECT_TRUE(sitesReadShort(path, schema).empty());
    EXPECT_EQ(integrityCheck(path), QStringLiteral("ok"));
}

TEST_F(CatalogueFileTest, AnInterruptedCheckFailsAndCanRunAgain)
{
    writeManyKeypads(path, schema);
    CatalogueCheck check(path, schema);
    // An interrupted run throws and stays marked; clearInterrupt is needed before the same object
    // can check again.
    check.interrupt();
    EXPECT_THROW(check.checkAll(), CatalogueError);
    EXPECT_TRUE(check.wasInterrupted());
    check.clearInterrupt();
    EXPECT_TRUE(check.checkAll().empty());
}

} // namespace

} // namespace kvr::test
