#include "data_module.h"

#include "catalogue/background_check.h"
#include "catalogue/catalogue_busy_error.h"
#include "catalogue/catalogue_lock.h"
#include "catalogue_read_ahead.h"
#include "data_module_host.h"
#include "dataset/data_source.h"
#include "dataset/dataset_error.h"
#include "dataset/table_rows.h"
#include "errorlog/error_log.h"
#include "rules/data_rules.h"
#include "rules/rule_binder.h"
#include "schema/catalogue_schema.h"
#include "transfer_state.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kvr {

namespace {

const QString kUnusableCatalogue =
    QStringLiteral("Il catalogo non corrisponde alle tabelle presenti");
const QString kCatalogueInUse =
    QStringLiteral("Il catalogo %1 è già aperto in un'altra copia del programma.");
const QString kCatalogueBusy =
    QStringLiteral("Il catalogo %1 è in uso da parte di un altro programma.");
const QString kCreationFailed = QStringLiteral("Impossibile creare il catalogo %1:\n%2");
const QString kSaveFailed = QStringLiteral("Impossibile salvare il catalogo %1:\n%2");
const QString kBusyReason = QStringLiteral("il file è in uso da parte di un altro programma");
const QString kRewritten =
    QStringLiteral("Il catalogo %1 mancava ed è stato scritto di nuovo per intero.");
const QString kWrittenBeside =
    QStringLiteral("Al posto del catalogo %1 c'è un altro file, lasciato com'è: il catalogo è "
                   "stato scritto per intero in %2.");

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The order in which an installation's tables are emptied; the deeper tables go with the rows
// of their parents.
const char* const kDeletionOrder[] = {
    "CDSet_Parziali",
    "CDSet_Group",
    "CDSet_Ingressi",
    "CDSet_Adattamento",
    "CDSet_Uscite",
    "CDSet_Utenti",
    "CDSet_Programmi",
    "CDSet_ExpRadio",
    "CDSet_Timer",
    "CDSet_TimerProg",
    "CDSet_ParVari",
    "CDSet_Phone",
    "CDSet_ExpIngressi",
    "CDSet_ExpUscite",
    "CDSet_ExpGSM",
    "CDSet_Tastiere",
    "CDSet_Prese",
    "CDSet_Log",
    "CDSet_DeviceRadio",
    "CDSet_ZoneRadio",
    "CDSet_ContactID",
    "CDSet_ContactID_Eventi",
    "CDSet_Eventi_Sistema",
    "CDSet_Time_Day",
    "CDSet_Time_Esclusione_Data",
    "CDSet_FPT",
    "CDSet_ExpIP",
    "CDSet_Messaggi",
};

std::vector<std::unique_ptr<Table>> makeTables(ChangeJournal& journal)
{
    std::vector<std::unique_ptr<Table>> tables;
    for (const TableDef& def : catalogueSchema().tables()) {
        Table* parent =
            def.isNested() ? tables[static_cast<std::size_t>(def.parentTable)].get() : nullptr;
        tables.push_back(std::make_unique<Table>(def, parent, &journal));
    }
    return tables;
}

QHash<QString, Table*> indexByName(const std::vector<std::unique_ptr<Table>>& tables)
{
    QHash<QString, Table*> byName;
    for (const auto& table : tables)
        byName.insert(table->name(), table.get());
    return byName;
}

} // namespace

TDM::TDM(DataModuleHost& host, const QString& programFolder, CatalogueReadAhead* readAhead)
    : host_(host), programFolder_(programFolder), readAhead_(readAhead),
      tables_(makeTables(journal_)), tablesByName_(indexByName(tables_)),
      CDSet_Kelvaro(table(u"CDSet_Kelvaro")), CDSet_Ingressi(table(u"CDSet_Ingressi")),
      CDSet_Uscite(table(u"CDSet_Uscite")), CDSet_InLink(table(u"CDSet_InLink")),
      CDSet_UserLink(table(u"CDSet_UserLink")), CDSet_Utenti(table(u"CDSet_Utenti")),
      CDSet_Programmi(table(u"CDSet_Programmi")), CDSet_Group(table(u"CDSet_Group")),
      CDSet_Partial(table(u"CDSet_Partial")), CDSet_Log(table(u"CDSet_Log")),
      CDSet_Timer(table(u"CDSet_Timer")), CDSet_ContactID(table(u"CDSet_ContactID")),
      CDSet_ContactID_Eventi(table(u"CDSet_ContactID_Eventi")),
      CDSet_TimerProg(table(u"CDSet_TimerProg")), CDSet_Phone(table(u"CDSet_Phone")),
      CDSet_ExpIngressi(table(u"CDSet_ExpIngressi")), CDSet_ExpUscite(table(u"CDSet_ExpUscite")),
      CDSet_ExpRadio(table(u"CDSet_ExpRadio")), CDSet_ExpGSM(table(u"CDSet_ExpGSM")),
      CDSet_ExpIP(table(u"CDSet_ExpIP")), CDSet_Tastiere(table(u"CDSet_Tastiere")),
      CDSet_Prese(table(u"CDSet_Prese")), CDSet_Leds(table(u"CDSet_Leds")),
      CDSet_ParVari(table(u"CDSet_ParVari")), CDSet_Parziali(table(u"CDSet_Parziali")),
      CDSet_Zone(table(u"CDSet_Zone")), CDSet_DeviceRadio(table(u"CDSet_DeviceRadio")),
      CDSet_ZoneRadio(table(u"CDSet_ZoneRadio")),
      CDSet_Eventi_Sistema(table(u"CDSet_Eventi_Sistema")),
      CDSet_Time_Day(table(u"CDSet_Time_Day")), CDSet_Time_Timers(table(u"CDSet_Time_Timers")),
      CDSet_Time_Uscite(table(u"CDSet_Time_Uscite")),
      CDSet_Time_Parziali(table(u"CDSet_Time_Parziali")),
      CDSet_Time_Utenti(table(u"CDSet_Time_Utenti")),
      CDSet_Time_Esclusione_Data(table(u"CDSet_Time_Esclusione_Data")),
      CDSet_FPT(table(u"CDSet_FPT")), CDSet_Messaggi(table(u"CDSet_Messaggi")),
      CDSet_Adattamento(table(u"CDSet_Adattamento"))
{
    for (const auto& table : tables_) {
        for (int i = 0; i < table->fieldCount(); ++i)
            fieldsByComponent_.insert(table->field(i).componentName(), &table->field(i));
        const QString& sourceName = table->def().dataSourceName;
        if (sourceName.isEmpty())
            continue;
        auto source = std::make_unique<DataSource>(*table);
        dataSourcesByName_.insert(sourceName, source.get());
        dataSources_.push_back(std::move(source));
    }
    CDSet_Kelvaro.setRowLoader([this](Record& installation) { loadNestedRows(installation); });
    rules_ = std::make_unique<RuleContext>(
        RuleContext{*this, host_, [this] { return transferActive(); }});
    std::vector<Table*> everyTable;
    for (const auto& table : tables_)
        everyTable.push_back(table.get());
    installDataRules(everyTable, *rules_);
}

bool TDM::transferActive() const
{
    return transferState_ && transferState_->transferActive();
}

// The data sources, declared after the tables they watch, go first.
TDM::~TDM() = default;

const Schema& TDM::schema() const
{
    return catalogueSchema();
}

QString TDM::cataloguePath() const
{
    if (file_ && !file_->path().isEmpty())
        return file_->path();
    return cataloguePathIn(programFolder_);
}

QString TDM::cataloguePathIn(const QString& programFolder)
{
    return QDir(programFolder).filePath(catalogueFileName());
}

Table& TDM::table(QStringView name)
{
    if (Table* found = tablesByName_.value(name.toString()))
        return *found;
    throw DatasetError(QStringLiteral("Table '%1' not found").arg(name));
}

Field& TDM::field(QStringView componentName)
{
    if (Field* found = fieldsByComponent_.value(componentName.toString()))
        return *found;
    throw DatasetError(QStringLiteral("Field '%1' not found").arg(componentName));
}

DataSource& TDM::dataSource(QStringView name)
{
    if (DataSource* found = dataSourcesByName_.value(name.toString()))
        return *found;
    throw DatasetError(QStringLiteral("Data source '%1' not found").arg(name));
}

TDM::StartResult TDM::DataModuleCreate()
{
    host_.createMainWindow();
    const QString path = cataloguePath();
    CatalogueReadAhead::Result readAhead = readAhead_ != nullptr && readAhead_->path() == path
                                               ? readAhead_->take()
                                               : CatalogueReadAhead::Result{};
    std::unique_ptr<CatalogueLock> lock = std::move(readAhead.lock);
    if (!lock) {
        lock = std::make_unique<CatalogueLock>(path);
        if (!lock->tryLock()) {
            host_.showMessage(kCatalogueInUse.arg(shown(path)));
            return StartResult::CatalogueInUse;
        }
    }
    lock_ = std::move(lock);

    if (readAhead.file) {
        file_.emplace(std::move(*readAhead.file));
        CDSet_Kelvaro.ownRows() = std::move(readAhead.installations);
    } else if (const auto refused = openCatalogue(path)) {
        return *refused;
    }
    // An installation that cannot be read leaves the others usable; it is reported once the
    // windows stand.
    QString unreadable;
    try {
        CDSet_Kelvaro.reload();
    } catch (const DatasetError& error) {
        unreadable = error.message();
    }
    loaded_ = true;

    host_.createRegistryWindow();
    host_.createPortDialog();
    host_.createTraceWindow();
    host_.createProgressDialog();
    host_.createPanelModelDialog();
    host_.setMainWindowVisible(!CDSet_Kelvaro.isEmpty());
    host_.showRegistryWindow();
    host_.showCataloguePath(QDir::toNativeSeparators(path));
    if (!unreadable.isEmpty())
        host_.showMessage(unreadable);
    // Start-up reads only what it shows; the rest of the file is checked meanwhile.
    if (file_)
        check_ = std::make_unique<BackgroundCheck>(
            file_->path(), catalogueSchema(),
            [this](const CheckOutcome& outcome) { catalogueChecked(outcome); });
    return StartResult::Ready;
}

// Opens the catalogue at the path, or creates it empty when there is none, and reads its
// installations; the result is given only when the catalogue is refused.
std::optional<TDM::StartResult> TDM::openCatalogue(const QString& path)
{
    if (QFileInfo::exists(path) || !createEmptyCatalogue(path)) {
        try {
            file_.emplace(catalogueSchema());
            file_->open(path);
        } catch (const CatalogueError& error) {
            return refuseCatalogue(error, QStringLiteral("CDSet_Kelvaro FileExists"));
        }
    }
    if (file_) {
        try {
            CDSet_Kelvaro.ownRows() = file_->readInstallations();
        } catch (const CatalogueError& error) {
            return refuseCatalogue(error, QStringLiteral("CDSet_Kelvaro  Open"));
        }
    }
    return std::nullopt;
}

// A file that another program keeps locked is in use, not unusable.
TDM::StartResult TDM::refuseCatalogue(const CatalogueError& error, const QString& context)
{
    file_.reset();
    LogError(programFolder_, &error, context);
    if (dynamic_cast<const CatalogueBusyError*>(&error)) {
        host_.showMessage(kCatalogueBusy.arg(shown(error.path())));
        return StartResult::CatalogueInUse;
    }
    host_.showMessage(kUnusableCatalogue);
    return StartResult::CatalogueUnusable;
}

// False when a file has taken the path since it was looked at: that one is to be opened, never
// replaced.
bool TDM::createEmptyCatalogue(const QString& path)
{
    try {
        if (!CatalogueFile::createEmpty(path, catalogueSchema()))
            return false;
        file_.emplace(catalogueSchema());
        file_->open(path);
    } catch (const CatalogueError& error) {
        // The program still works on an empty catalogue; the next save writes the file.
        file_.reset();
        host_.showMessage(kCreationFailed.arg(shown(error.path()), error.reason()));
    }
    return true;
}

bool TDM::DataModuleDestroy()
{
    if (!loaded_)
        return true;
    if (!Save())
        return false;
    // Once saved, the catalogue is free for the next copy of the program; a copy that stays
    // after a failed save keeps it to itself.
    lock_.reset();
    return true;
}

void TDM::endPendingEdits()
{
    for (const auto& table : tables_)
        table->checkBrowseMode();
}

bool TDM::Save()
{
    if (!loaded_)
        return false;
    endPendingEdits();
    if (!file_)
        file_.emplace(catalogueSchema());
    QString notice;
    const BackgroundCheck::Pause pause(check_.get());
    try {
        if (!file_->isAtItsPath())
            notice = rewriteCatalogue();
        file_->save(CDSet_Kelvaro.ownRows(), journal_);
    } catch (const CatalogueBusyError& error) {
        host_.showMessage(kSaveFailed.arg(shown(error.path()), kBusyReason));
        return false;
    } catch (const CatalogueError& error) {
        host_.showMessage(kSaveFailed.arg(shown(error.path()), error.reason()));
        return false;
    }
    if (!notice.isEmpty())
        host_.showMessage(notice);
    return true;
}

bool TDM::hasUnsavedChanges()
{
    if (!journal_.isEmpty())
        return true;
    for (const auto& table : tables_)
        if (table->isModified()) // a row being edited, which the next save posts
            return true;
    const RecordList& installations = CDSet_Kelvaro.ownRows();
    return std::any_of(installations.cbegin(), installations.cend(), [](const auto& installation) {
        return installation->fileRowId == 0 || installation->modified ||
               installation->unsavedChanges;
    });
}

// The file was deleted, moved or replaced since it was opened, or never made: the catalogue as
// last saved goes to a new file at its path, or beside whatever has taken it, and the save goes
// on there. Returns what to tell the user.
QString TDM::rewriteCatalogue()
{
    const QString path = cataloguePath();
    const QString written = file_->rewrite(path);
    host_.showCataloguePath(shown(written));
    return written == path ? kRewritten.arg(shown(path))
                           : kWrittenBeside.arg(shown(path), shown(written));
}

void TDM::loadNestedRows(Record& installation)
{
    try {
        readNestedRows(installation);
    } catch (const CatalogueBusyError& error) {
        LogError(programFolder_, &error, QStringLiteral("CDSet_Kelvaro  Open"));
        throw DatasetError(kCatalogueBusy.arg(shown(error.path())));
    }
}

void TDM::DeleteConfiguration()
{
    if (refuseDeletingUnreadable())
        return;
    for (const char* name : kDeletionOrder)
        deleteAllRows(table(QString::fromLatin1(name)));
    CDSet_Kelvaro.checkBrowseMode();
    if (CDSet_Kelvaro.isEmpty())
        return;
    try {
        CDSet_Kelvaro.deleteRecord();
    } catch (const DatasetError& error) {
        // The deletion is complete; the installation now current could not be read, and is
        // reported as when it is chosen.
        host_.showMessage(error.message());
    }
}

} // namespace kvr
