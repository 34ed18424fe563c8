#include "catalogue_keeper.h"

#include "catalogue/background_check.h"
#include "catalogue/catalogue_busy_error.h"
#include "catalogue/catalogue_lock.h"
#include "catalogue_read_ahead.h"
#include "data_module.h"
#include "data_module_host.h"
#include "dataset/change_journal.h"
#include "dataset/dataset_error.h"
#include "dataset/table_rows.h"
#include "errorlog/error_log.h"
#include "schema/catalogue_schema.h"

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

} // namespace

CatalogueKeeper::CatalogueKeeper(TDM& dataModule, ChangeJournal& journal, DataModuleHost& host,
                                 const QString& programFolder, CatalogueReadAhead* readAhead)
    : dm_(dataModule), journal_(journal), host_(host), programFolder_(programFolder),
      readAhead_(readAhead)
{
    dm_.CDSet_Kelvaro.setRowLoader([this](Record& installation) { loadNestedRows(installation); });
}

CatalogueKeeper::~CatalogueKeeper() = default;

QString CatalogueKeeper::path() const
{
    if (file_ && !file_->path().isEmpty())
        return file_->path();
    return pathIn(programFolder_);
}

QString CatalogueKeeper::pathIn(const QString& programFolder)
{
    return QDir(programFolder).filePath(fileName());
}

CatalogueKeeper::StartResult CatalogueKeeper::start()
{
    host_.createMainWindow();
    const QString catalogue = path();
    CatalogueReadAhead::Result readAhead = readAhead_ != nullptr && readAhead_->path() == catalogue
                                               ? readAhead_->take()
                                               : CatalogueReadAhead::Result{};
    std::unique_ptr<CatalogueLock> lock = std::move(readAhead.lock);
    if (!lock) {
        lock = std::make_unique<CatalogueLock>(catalogue);
        if (!lock->tryLock()) {
            host_.showMessage(kCatalogueInUse.arg(shown(catalogue)));
            return StartResult::CatalogueInUse;
        }
    }
    lock_ = std::move(lock);

    if (readAhead.file) {
        file_.emplace(std::move(*readAhead.file));
        dm_.CDSet_Kelvaro.ownRows() = std::move(readAhead.installations);
    } else if (const auto refused = openCatalogue(catalogue)) {
        return *refused;
    }
    // An installation that cannot be read leaves the others usable; it is reported once the
    // windows stand.
    QString unreadable;
    try {
        dm_.CDSet_Kelvaro.reload();
    } catch (const DatasetError& error) {
        unreadable = error.message();
    }
    loaded_ = true;

    host_.createRegistryWindow();
    host_.createPortDialog();
    host_.createTraceWindow();
    host_.createProgressDialog();
    host_.createPanelModelDialog();
    host_.setMainWindowVisible(!dm_.CDSet_Kelvaro.isEmpty());
    host_.showRegistryWindow();
    host_.showCataloguePath(QDir::toNativeSeparators(catalogue));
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
std::optional<CatalogueKeeper::StartResult> CatalogueKeeper::openCatalogue(const QString& path)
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
            dm_.CDSet_Kelvaro.ownRows() = file_->readInstallations();
        } catch (const CatalogueError& error) {
            return refuseCatalogue(error, QStringLiteral("CDSet_Kelvaro  Open"));
        }
    }
    return std::nullopt;
}

// A file that another program keeps locked is in use, not unusable.
CatalogueKeeper::StartResult CatalogueKeeper::refuseCatalogue(const CatalogueError& error,
                                                              const QString& context)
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
bool CatalogueKeeper::createEmptyCatalogue(const QString& path)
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

bool CatalogueKeeper::close()
{
    if (!loaded_)
        return true;
    if (!save())
        return false;
    // Once saved, the catalogue is free for the next copy of the program; a copy that stays
    // after a failed save keeps it to itself.
    lock_.reset();
    return true;
}

void CatalogueKeeper::endPendingEdits()
{
    for (const auto& table : dm_.tables())
        table->checkBrowseMode();
}

bool CatalogueKeeper::save()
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
        file_->save(dm_.CDSet_Kelvaro.ownRows(), journal_);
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

bool CatalogueKeeper::hasUnsavedChanges()
{
    if (!journal_.isEmpty())
        return true;
    for (const auto& table : dm_.tables())
        if (table->isModified()) // a row being edited, which the next save posts
            return true;
    const RecordList& installations = dm_.CDSet_Kelvaro.ownRows();
    return std::any_of(installations.cbegin(), installations.cend(), [](const auto& installation) {
        return installation->fileRowId == 0 || installation->modified ||
               installation->unsavedChanges;
    });
}

// The file was deleted, moved or replaced since it was opened, or never made: the catalogue as
// last saved goes to a new file at its path, or beside whatever has taken it, and the save goes
// on there. Returns what to tell the user.
QString CatalogueKeeper::rewriteCatalogue()
{
    const QString catalogue = path();
    const QString written = file_->rewrite(catalogue);
    host_.showCataloguePath(shown(written));
    return written == catalogue ? kRewritten.arg(shown(catalogue))
                                : kWrittenBeside.arg(shown(catalogue), shown(written));
}

void CatalogueKeeper::loadNestedRows(Record& installation)
{
    try {
        readNestedRows(installation);
    } catch (const CatalogueBusyError& error) {
        LogError(programFolder_, &error, QStringLiteral("CDSet_Kelvaro  Open"));
        throw DatasetError(kCatalogueBusy.arg(shown(error.path())));
    }
}

void CatalogueKeeper::deleteCurrentInstallation()
{
    if (refuseDeletingUnreadable())
        return;
    for (const char* name : kDeletionOrder)
        deleteAllRows(dm_.table(QString::fromLatin1(name)));
    dm_.CDSet_Kelvaro.checkBrowseMode();
    if (dm_.CDSet_Kelvaro.isEmpty())
        return;
    try {
        dm_.CDSet_Kelvaro.deleteRecord();
    } catch (const DatasetError& error) {
        // The deletion is complete; the installation now current could not be read, and is
        // reported as when it is chosen.
        host_.showMessage(error.message());
    }
}

} // namespace kvr
