#include "catalogue_check.h"

#include "catalogue_error.h"
#include "catalogue_sql.h"
#include "sqlite_statement.h"
#include "sqlite_transaction.h"

#include "schema/schema.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

#include <sqlite3.h>

namespace kvr {

namespace {

const QString kSound = QStringLiteral("ok");

bool isSet(void* flag)
{
    return *static_cast<const std::atomic<bool>*>(flag);
}

// A save of the program holds the file for a moment; the check waits for it unless told to
// stop.
int waitForLock(void* interrupted, int)
{
    if (isSet(interrupted))
        return 0;
    sqlite3_sleep(20);
    return 1;
}

// Nonzero ends the statement under way.
int stopWhenInterrupted(void* interrupted)
{
    return isSet(interrupted) ? 1 : 0;
}

// Words SQLite uses for an index that does not match its table.
bool isAboutIndexOnly(const QString& finding)
{
    return finding.contains(QLatin1String(" from index ")) ||
           finding.contains(QLatin1String(" entries in index ")) ||
           finding.contains(QLatin1String(" entry in index "));
}

std::vector<std::int64_t> pageNumbers(const QString& finding)
{
    static const QRegularExpression page(QStringLiteral("\\bpage (\\d+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    std::vector<std::int64_t> pages;
    for (auto it = page.globalMatch(finding); it.hasNext();)
        pages.push_back(it.next().captured(1).toLongLong());
    return pages;
}

// The rows are damaged unless every finding is about the index: an entry it lacks or has too
// many of, or a page that is not one of the table's own. Pages that cannot be told apart count
// against the rows.
bool rowsAreDamaged(const QStringList& findings,
                    const std::optional<std::vector<std::int64_t>>& tablePages)
{
    return std::any_of(findings.begin(), findings.end(), [&](const QString& finding) {
        if (isAboutIndexOnly(finding))
            return false;
        const std::vector<std::int64_t> pages = pageNumbers(finding);
        if (pages.empty() || !tablePages)
            return true;
        return std::any_of(pages.begin(), pages.end(), [&](std::int64_t page) {
            return std::binary_search(tablePages->begin(), tablePages->end(), page);
        });
    });
}

} // namespace

CatalogueCheck::CatalogueCheck(const QString& path, const Schema& schema)
    : schema_(schema), db_(path, SqliteDatabase::OpenMode::ReadOnly)
{
    sqlite3_busy_handler(db_.handle(), waitForLock, &interrupted_);
    sqlite3_progress_handler(db_.handle(), 1000, stopWhenInterrupted, &interrupted_);
}

void CatalogueCheck::throwIfInterrupted() const
{
    if (wasInterrupted())
        throw CatalogueError(db_.path(), QStringLiteral("the check was interrupted"));
}

std::vector<TableDamage> CatalogueCheck::checkAll()
{
    std::vector<TableDamage> damage;
    for (const TableDef& table : schema_.tables())
        if (table.isNested())
            if (std::optional<TableDamage> found = checkTable(table))
                damage.push_back(std::move(*found));
    return damage;
}

std::optional<TableDamage> CatalogueCheck::checkTable(const TableDef& table)
{
    const SqliteTransaction transaction(db_, SqliteTransaction::Kind::Read);
    const Findings found = findings(table.name);
    if (found.shown.isEmpty())
        return std::nullopt;

    // The rows as the table itself holds them, by installation, and as reading through the
    // index gives them, as the program reads them.
    std::map<std::int64_t, std::vector<std::int64_t>> stored;
    std::map<std::int64_t, std::int64_t> storedInstallation; // by row
    bool storedWhole = true;
    try {
        SqliteStatement scan(db_, QStringLiteral("SELECT row_id, root_id FROM %1 NOT INDEXED")
                                      .arg(CatalogueSql::quoted(table.name)));
        while (scan.step()) {
            stored[scan.int64At(1)].push_back(scan.int64At(0));
            storedInstallation.emplace(scan.int64At(0), scan.int64At(1));
        }
    } catch (const CatalogueError&) {
        throwIfInterrupted();
        storedWhole = false;
    }

    const std::vector<std::int64_t> installations = installationIds();
    std::set<std::int64_t> affected;
    // A row the index files under another installation than the row itself names: one of the
    // two is wrong, and which cannot be told. Rebuilding the index from the rows would hand the
    // row to the installation it names for good, so it counts as a damaged row of both.
    bool misfiled = false;
    SqliteStatement select(db_, CatalogueSql::selectRows(table));
    for (const std::int64_t installation : installations) {
        std::vector<std::int64_t> rows;
        try {
            StatementScope scope(select);
            select.bindInt64(1, installation);
            while (select.step())
                rows.push_back(select.int64At(0));
        } catch (const CatalogueError&) {
            throwIfInterrupted();
            affected.insert(installation);
            continue;
        }
        if (!storedWhole || rows == stored[installation])
            continue;
        affected.insert(installation);
        for (const std::int64_t row : rows) {
            const auto named = storedInstallation.find(row);
            if (named != storedInstallation.end() && named->second == installation)
                continue;
            misfiled = true;
            if (named != storedInstallation.end() &&
                std::binary_search(installations.begin(), installations.end(), named->second))
                affected.insert(named->second);
        }
    }

    TableDamage damage{table.name,
                       !storedWhole || misfiled ||
                           rowsAreDamaged(found.telling, tablePages(table.name)),
                       found.shown,
                       {affected.begin(), affected.end()}};
    // Rows on pages that cannot be read belong to installations nobody can name.
    if (!storedWhole && damage.installations.empty())
        damage.installations = installations;
    // Nothing was written: the read ends by the transaction's rollback, which, unlike a commit,
    // cannot fail over a damaged page met on the way.
    return damage;
}

// integrity_check stops with an error where it cannot compare the table with its index; the
// structural check then names the pages that cannot be read.
CatalogueCheck::Findings CatalogueCheck::findings(const QString& table)
{
    const QString quoted = CatalogueSql::quoted(table);
    try {
        const QStringList rows = pragmaRows(QStringLiteral("integrity_check(%1)").arg(quoted));
        if (rows == QStringList{kSound})
            return {};
        return {rows, rows};
    } catch (const CatalogueError& error) {
        throwIfInterrupted();
        Findings found{{error.reason()}, {}};
        try {
            const QStringList rows = pragmaRows(QStringLiteral("quick_check(%1)").arg(quoted));
            if (rows != QStringList{kSound}) {
                found.shown += rows;
                found.telling = rows;
            }
        } catch (const CatalogueError& again) {
            throwIfInterrupted();
            found.shown << again.reason();
            found.telling << again.reason();
        }
        return found;
    }
}

QStringList CatalogueCheck::pragmaRows(const QString& pragma)
{
    SqliteStatement statement(db_, QStringLiteral("PRAGMA ") + pragma);
    QStringList rows;
    while (statement.step())
        for (const QString& line : statement.textAt(0).split(QLatin1Char('\n')))
            if (!line.startsWith(QLatin1String("*** in database")))
                rows << line;
    return rows;
}

// The pages of the table's own tree, sorted; none when SQLite cannot list them.
std::optional<std::vector<std::int64_t>> CatalogueCheck::tablePages(const QString& table)
{
    try {
        SqliteStatement pages(db_, QStringLiteral("SELECT pageno FROM dbstat WHERE name = ?"));
        pages.bindText(1, table);
        std::vector<std::int64_t> found;
        while (pages.step())
            found.push_back(pages.int64At(0));
        std::sort(found.begin(), found.end());
        return found;
    } catch (const CatalogueError&) {
        throwIfInterrupted();
        return std::nullopt;
    }
}

std::vector<std::int64_t> CatalogueCheck::installationIds()
{
    SqliteStatement select(db_, QStringLiteral("SELECT row_id FROM %1 ORDER BY row_id")
                                    .arg(CatalogueSql::quoted(schema_.root().name)));
    std::vector<std::int64_t> ids;
    while (select.step())
        ids.push_back(select.int64At(0));
    return ids;
}

} // namespace kvr
