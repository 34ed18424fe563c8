// How the catalogue keeper meets a damaged catalogue: installations whose rows cannot be read, and
// what the full check of the file finds after the start.

#include "catalogue_keeper.h"

#include "catalogue/background_check.h"
#include "catalogue/catalogue_busy_error.h"
#include "data_module.h"
#include "data_module_host.h"
#include "dataset/dataset_error.h"
#include "errorlog/error_log.h"
#include "schema/catalogue_schema.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace kvr {

namespace {

const QString kUnreadableInstallation =
    QStringLiteral("La configurazione \"%1\" non può essere aperta: il catalogo è danneggiato e "
                   "le sue righe non si possono leggere tutte.\nLe altre configurazioni si "
                   "possono usare; le righe di questa restano nel file come sono.");
const QString kUndeletableInstallation =
    QStringLiteral("La configurazione \"%1\" non può essere eliminata: il catalogo è danneggiato "
                   "proprio nelle sue righe, che non si possono leggere né cancellare.\nPer "
                   "recuperarla o eliminarla serve una copia integra del catalogo.");

QString installationName(const Record& installation)
{
    const int name = catalogueSchema().root().fieldIndex(u"_NomeCliente");
    return installation.values.at(static_cast<std::size_t>(name)).toString();
}

// The name and the registry row, as installations may share a name.
QString nameAndRow(const Table& master, const Record& installation)
{
    int row = 1;
    while (row <= master.recordCount() && master.recordAt(row - 1) != &installation)
        ++row;
    return QStringLiteral("\"%1\" (riga %2)").arg(installationName(installation)).arg(row);
}

QString listOf(const QStringList& names)
{
    return names.isEmpty() ? QStringLiteral("nessuna") : names.join(QStringLiteral(", "));
}

// SQLite names up to a hundred rows one by one; the first few tell what the rest do.
QString someFindings(const QStringList& findings)
{
    constexpr int shown = 5;
    if (findings.size() <= shown)
        return findings.join(QStringLiteral("; "));
    return findings.mid(0, shown).join(QStringLiteral("; ")) +
           QStringLiteral("; ... (%1 in all)").arg(findings.size());
}

// What the check found, once the damaged indexes that could be were rebuilt.
struct Repair
{
    QStringList rebuiltTables;
    QStringList lostTables; // damaged rows, or an index that could not be rebuilt
    std::set<std::int64_t> recovered;
    std::set<std::int64_t> lost;
};

// An index is rebuilt from the table's rows, which are all there; damaged rows are left as they
// are, for whoever can recover them from a copy of the file.
Repair rebuildDamagedIndexes(CatalogueFile& file, const QString& logFolder,
                             const std::vector<TableDamage>& damage)
{
    Repair repair;
    for (const TableDamage& table : damage) {
        LogError(logFolder, nullptr,
                 QStringLiteral("CDSet_Kelvaro  Check %1: %2")
                     .arg(table.table, someFindings(table.findings)));
        bool rowsDamaged = table.rowsDamaged;
        if (!rowsDamaged) {
            try {
                file.rebuildIndex(*catalogueSchema().findTable(table.table));
                repair.rebuiltTables << table.table;
            } catch (const CatalogueError& error) {
                LogError(logFolder, &error, QStringLiteral("CDSet_Kelvaro  Check"));
                rowsDamaged = true;
            }
        }
        if (rowsDamaged)
            repair.lostTables << table.table;
        (rowsDamaged ? repair.lost : repair.recovered)
            .insert(table.installations.begin(), table.installations.end());
    }
    return repair;
}

struct AffectedNames
{
    QStringList recovered;
    QStringList lost;
    QStringList unsaved; // recovered, but still showing what was read before
};

QString damageMessage(const QString& path, const Repair& repair, const AffectedNames& names)
{
    QStringList message;
    // Nothing was lost only when no rows are damaged anywhere in the file.
    const QString nothingLost =
        repair.lostTables.isEmpty() ? QStringLiteral(" Nessun dato è andato perso.") : QString();
    if (!repair.rebuiltTables.isEmpty())
        message << QStringLiteral("Il catalogo %1 aveva l'indice danneggiato nelle tabelle %2: "
                                  "è stato ricostruito dalle righe, che sono tutte nel file.%3"
                                  "\nConfigurazioni interessate, ora lette per intero: %4")
                       .arg(path, repair.rebuiltTables.join(QStringLiteral(", ")), nothingLost,
                            listOf(names.recovered));
    if (!names.unsaved.isEmpty())
        message << QStringLiteral("Le configurazioni %1 hanno modifiche non salvate e mostrano "
                                  "ancora le righe lette prima: quelle mancanti si vedono "
                                  "riaprendole dopo il salvataggio.")
                       .arg(listOf(names.unsaved));
    if (!repair.lostTables.isEmpty())
        message << QStringLiteral("Il catalogo %1 è danneggiato nelle righe delle tabelle %2."
                                  "\nConfigurazioni interessate: %3\nQueste configurazioni non "
                                  "vengono né aperte né eliminate e le loro righe nel file non "
                                  "vengono sovrascritte; le altre si possono usare. Conservare "
                                  "una copia del catalogo (Export DB) per recuperarle.")
                       .arg(path, repair.lostTables.join(QStringLiteral(", ")), listOf(names.lost));
    return message.join(QStringLiteral("\n\n"));
}

} // namespace

void CatalogueKeeper::readNestedRows(Record& installation)
{
    if (!damaged_.count(installation.fileRowId)) {
        try {
            file_->readChildren(installation);
            return;
        } catch (const CatalogueBusyError&) {
            throw;
        } catch (const CatalogueError& error) {
            LogError(programFolder_, &error, QStringLiteral("CDSet_Kelvaro  Open"));
        }
    }
    throw DatasetError(kUnreadableInstallation.arg(installationName(installation)));
}

void CatalogueKeeper::readCurrentInstallation()
{
    const Record* current = dm_.CDSet_Kelvaro.currentRecord();
    if (!current)
        return;
    if (damaged_.count(current->fileRowId))
        throw DatasetError(kUnreadableInstallation.arg(installationName(*current)));
    if (!current->childrenLoaded)
        dm_.CDSet_Kelvaro.rereadChildren(*current);
}

bool CatalogueKeeper::refuseDeletingUnreadable()
{
    const Record* current = dm_.CDSet_Kelvaro.currentRecord();
    // A current installation has its rows in memory unless they could not be read.
    if (!current || (current->childrenLoaded && !damaged_.count(current->fileRowId)))
        return false;
    host_.showMessage(kUndeletableInstallation.arg(installationName(*current)));
    return true;
}

void CatalogueKeeper::catalogueChecked(const CheckOutcome& outcome)
{
    if (!outcome.failure.isEmpty())
        LogError(programFolder_, nullptr,
                 QStringLiteral("CDSet_Kelvaro  Check: ") + outcome.failure);
    if (outcome.damage.empty() || !file_)
        return;

    const Repair repair = rebuildDamagedIndexes(*file_, programFolder_, outcome.damage);
    const bool editing = std::any_of(dm_.tables().begin(), dm_.tables().end(),
                                     [](const auto& table) { return table->isEditing(); });
    AffectedNames names;
    for (const auto& installation : dm_.CDSet_Kelvaro.ownRows()) {
        const bool lost = repair.lost.count(installation->fileRowId) > 0;
        if (!lost && !repair.recovered.count(installation->fileRowId))
            continue;
        const QString named = nameAndRow(dm_.CDSet_Kelvaro, *installation);
        (lost ? names.lost : names.recovered) << named;
        if (lost)
            damaged_.insert(installation->fileRowId);
        if (!installation->childrenLoaded)
            continue;
        // Rows read before the check may lack some; unsaved edits are never thrown away.
        if (installation->unsavedChanges || editing) {
            if (!lost)
                names.unsaved << named;
            continue;
        }
        try {
            dm_.CDSet_Kelvaro.rereadChildren(*installation);
        } catch (const DatasetError&) {
            // A damaged installation that was current stays current, with nothing below it.
        }
    }
    host_.showMessage(damageMessage(QDir::toNativeSeparators(file_->path()), repair, names));
}

} // namespace kvr
