#pragma once

#include "catalogue/catalogue_file.h"
#include "configuration_tables.h"
#include "dataset/change_journal.h"
#include "dataset/table.h"
#include "panel/panel_limits.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace kvr {

class BackgroundCheck;
class CatalogueError;
class CatalogueLock;
class CatalogueReadAhead;
struct CheckOutcome;
class DataModuleHost;
class DataSource;
struct RuleContext;
class Schema;
class TransferState;

// The catalogue in memory: every table of the catalogue with its field objects and data
// sources, and the catalogue file they are loaded from and saved to.
class TDM : public ConfigurationTables
{
public:
    enum class StartResult
    {
        Ready,
        CatalogueUnusable, // logged and shown; the program must end without saving
        CatalogueInUse     // shown; another program holds the file, which must stay untouched
    };

    // A read-ahead of the catalogue in the program's folder, when given, must outlive the call
    // to DataModuleCreate, which takes what it read.
    TDM(DataModuleHost& host, const QString& programFolder,
        CatalogueReadAhead* readAhead = nullptr);
    ~TDM() override;
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // Makes the program's windows, loads the catalogue file or creates it empty, and shows the
    // windows the catalogue calls for.
    StartResult DataModuleCreate();
    // Saves the catalogue when it was loaded; failures are shown to the user. False when the
    // catalogue could not be saved. Once saved, the catalogue is free for the next copy of the
    // program.
    bool DataModuleDestroy();
    // Writes every change since the last save in one step. Returns false, after telling the
    // user, when the file could not be written; the file then holds the last save. When the
    // file is no longer at its path, the whole catalogue is written to a new one first.
    bool Save();
    // Whether the catalogue holds work that the file does not: new, changed or deleted rows, or
    // an edit that the next save would post.
    bool hasUnsavedChanges();
    // Deletes the current installation with all its rows; the file changes at the next save.
    // When the installation that becomes current cannot be read, that is shown to the user. One
    // whose rows cannot be read is not deleted, and the user is told why.
    void DeleteConfiguration();
    // An installation whose nested rows cannot be read from the file can be current, with no
    // rows below it, but is never opened: this reads them once more and throws DatasetError,
    // telling which installation, when they still cannot be read.
    void readCurrentInstallation();

    // Where the catalogue is kept: beside the program, unless a save had to write it elsewhere.
    QString cataloguePath() const;
    static QString catalogueFileName() { return QStringLiteral("Q9ZKelvaro.cds"); }
    static QString cataloguePathIn(const QString& programFolder);
    const QString& programFolder() const { return programFolder_; }

    const Schema& schema() const;
    Table& table(QStringView name) override;
    Field& field(QStringView componentName);
    DataSource& dataSource(QStringView name);
    const std::vector<std::unique_ptr<Table>>& tables() const { return tables_; }

    // Panel models and capacity limits.
    int GetPanelType() const override; // the type code of the current installation's model
    void SetPanelLimits(int typeCode);
    const PanelLimits& panelLimits() const override { return limits_; }
    // Asked before the user begins a new row in a grid: false once the table holds as many
    // rows as the loaded limits allow. Rows the program appends are never refused.
    bool BeforeInsert(const Table& table) const;

    // Appends a new installation of the model at `modelIndex` (1 to 3 in PanelModelNames) with
    // all its default rows and makes it current. Codes in the settings that are no codes give
    // way to the factory codes, and the user is warned once for each such set of values.
    void AddDataSet(int modelIndex);

    // The link's state, read by the user-code warnings; none means no transfer.
    void setTransferState(const TransferState* state) { transferState_ = state; }
    bool transferActive() const;
    DataModuleHost& host() { return host_; }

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

    DataModuleHost& host_;
    QString programFolder_;
    CatalogueReadAhead* readAhead_;
    ChangeJournal journal_;
    // What the data rules bound to the tables reach; it goes after them.
    std::unique_ptr<RuleContext> rules_;
    std::vector<std::unique_ptr<Table>> tables_;
    QHash<QString, Table*> tablesByName_;
    QHash<QString, Field*> fieldsByComponent_;
    std::vector<std::unique_ptr<DataSource>> dataSources_;
    QHash<QString, DataSource*> dataSourcesByName_;
    std::unique_ptr<CatalogueLock> lock_;
    std::optional<CatalogueFile> file_;
    std::unique_ptr<BackgroundCheck> check_; // goes before the file it reads
    std::set<std::int64_t> damaged_;         // installations, by file row id, never read again
    bool loaded_ = false;
    PanelLimits limits_;
    const TransferState* transferState_ = nullptr;
    QStringList toldRefusedCodes_; // the settings' default codes last found wrong

public:
    // The tables under the names the rest of the program knows them by.
    Table& CDSet_Kelvaro;
    Table& CDSet_Ingressi;
    Table& CDSet_Uscite;
    Table& CDSet_InLink;
    Table& CDSet_UserLink;
    Table& CDSet_Utenti;
    Table& CDSet_Programmi;
    Table& CDSet_Group;
    Table& CDSet_Partial;
    Table& CDSet_Log;
    Table& CDSet_Timer;
    Table& CDSet_ContactID;
    Table& CDSet_ContactID_Eventi;
    Table& CDSet_TimerProg;
    Table& CDSet_Phone;
    Table& CDSet_ExpIngressi;
    Table& CDSet_ExpUscite;
    Table& CDSet_ExpRadio;
    Table& CDSet_ExpGSM;
    Table& CDSet_ExpIP;
    Table& CDSet_Tastiere;
    Table& CDSet_Prese;
    Table& CDSet_Leds;
    Table& CDSet_ParVari;
    Table& CDSet_Parziali;
    Table& CDSet_Zone;
    Table& CDSet_DeviceRadio;
    Table& CDSet_ZoneRadio;
    Table& CDSet_Eventi_Sistema;
    Table& CDSet_Time_Day;
    Table& CDSet_Time_Timers;
    Table& CDSet_Time_Uscite;
    Table& CDSet_Time_Parziali;
    Table& CDSet_Time_Utenti;
    Table& CDSet_Time_Esclusione_Data;
    Table& CDSet_FPT;
    Table& CDSet_Messaggi;
    Table& CDSet_Adattamento;
};

} // namespace kvr
