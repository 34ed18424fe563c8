#pragma once

#include "catalogue/catalogue_file.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

namespace kvr {

class BackgroundCheck;
class CatalogueError;
class CatalogueLock;
class CatalogueReadAhead;
class ChangeJournal;
struct CheckOutcome;
class DataModuleHost;
struct Record;
class TDM;

// The life of the catalogue file behind the data module's tables: the lock that keeps other
// copies of the program off it, loading it or creating it empty at the start, saving it, deleting
// an installation, reading an installation's rows when it is first opened, and keeping the
// installations that the file cannot give whole from ever being opened or written over.
class CatalogueKeeper
{
public:
    enum class StartResult
    {
        Ready,
        CatalogueUnusable, // logged and shown; the program must end without saving
        CatalogueInUse     // shown; another program holds the file, which must stay untouched
    };

    // The keeper fills and saves the tables of `dataModule`, whose changes `journal` records; both
    // must outlive it. A read-ahead of the catalogue in the program's folder, when given, must
    // outlive the call to start, which takes what it read.
    CatalogueKeeper(TDM& dataModule, ChangeJournal& journal, DataModuleHost& host,
                    const QString& programFolder, CatalogueReadAhead* readAhead);
    ~CatalogueKeeper();
    CatalogueKeeper(const CatalogueKeeper&) = delete;
    CatalogueKeeper& operator=(const CatalogueKeeper&) = delete;

    // Makes the program's windows, loads the catalogue file or creates it empty, and shows the
    // windows the catalogue calls for.
    StartResult start();
    // Saves the catalogue when it was loaded; failures are shown to the user. False when the
    // catalogue could not be saved. Once saved, the catalogue is free for the next copy of the
    // program.
    bool close();
    // Writes every change since the last save in one step. Returns false, after telling the
    // user, when the file could not be written; the file then holds the last save. When the
    // file is no longer at its path, the whole catalogue is written to a new one first.
    bool save();
    // Whether the catalogue holds work that the file does not: new, changed or deleted rows, or
    // an edit that the next save would post.
    bool hasUnsavedChanges();
    // Deletes the current installation with all its rows; the file changes at the next save.
    // When the installation that becomes current cannot be read, that is shown to the user. One
    // whose rows cannot be read is not deleted, and the user is told why.
    void deleteCurrentInstallation();
    // An installation whose nested rows cannot be read from the file can be current, with no
    // rows below it, but is never opened: this reads them once more and throws DatasetError,
    // telling which installation, when they still cannot be read.
    void readCurrentInstallation();

    // Where the catalogue is kept: beside the program, unless a save had to write it elsewhere.
    QString path() const;
    static QString fileName() { return QStringLiteral("Q9ZKelvaro.cds"); }
    static QString pathIn(const QString& programFolder);
    const QString& programFolder() const { return programFolder_; }

private:
    void loadNestedRows(Record& installation);
    // Throws CatalogueBusyError while the file is locked, DatasetError naming the installation
    // when its rows cannot be read.
    void readNestedRows(Record& installation);
    bool createEmptyCatalogue(const QString& path);
    std::optional<StartResult> openCatalogue(const QString& path);
    StartResult refuseCatalogue(const CatalogueError& error, const QString& context);
    QString rewriteCatalogue(); // throws CatalogueError
    // Rebuilds the indexes found damaged, keeps the installations whose rows are damaged from
    // being opened, and tells the user.
    void catalogueChecked(const CheckOutcome& outcome);
    // Deleting rows the file cannot read would make every later save fail: tells the user and
    // returns true when the current installation's rows cannot be read.
    bool refuseDeletingUnreadable();
    void endPendingEdits();

    TDM& dm_;
    ChangeJournal& journal_;
    DataModuleHost& host_;
    QString programFolder_;
    CatalogueReadAhead* readAhead_;
    std::unique_ptr<CatalogueLock> lock_;
    std::optional<CatalogueFile> file_;
    std::unique_ptr<BackgroundCheck> check_; // goes before the file it reads
    std::set<std::int64_t> damaged_;         // installations, by file row id, never read again
    bool loaded_ = false;
};

} // namespace kvr
