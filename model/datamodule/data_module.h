#pragma once

#include "catalogue_keeper.h"
#include "configuration_tables.h"
#include "dataset/change_journal.h"
#include "dataset/table.h"
#include "panel/panel_limits.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace kvr {

class CatalogueReadAhead;
class DataModuleHost;
class DataSource;
struct RuleContext;
class Schema;
class TransferState;

// The catalogue in memory: every table of the catalogue with its field objects, data sources and
// data rules, and the capacity limits of the current installation's panel model. Its catalogue
// keeper loads the tables from the catalogue file and saves them to it.
class TDM : public ConfigurationTables
{
public:
    using StartResult = CatalogueKeeper::StartResult;

    // A read-ahead of the catalogue in the program's folder, when given, must outlive the call
    // to DataModuleCreate, which takes what it read.
    TDM(DataModuleHost& host, const QString& programFolder,
        CatalogueReadAhead* readAhead = nullptr);
    ~TDM() override;
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // The catalogue's life under the names the rest of the program calls it by; the keeper
    // tells what each does.
    StartResult DataModuleCreate() { return catalogue_.start(); }
    bool DataModuleDestroy() { return catalogue_.close(); }
    bool Save() { return catalogue_.save(); }
    void DeleteConfiguration() { catalogue_.deleteCurrentInstallation(); }
    // The rest of it: where the file is, whether work is unsaved, reading an installation again.
    CatalogueKeeper& catalogue() { return catalogue_; }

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
    DataModuleHost& host_;
    ChangeJournal journal_;
    // What the data rules bound to the tables reach; it goes after them.
    std::unique_ptr<RuleContext> rules_;
    std::vector<std::unique_ptr<Table>> tables_;
    QHash<QString, Table*> tablesByName_;
    QHash<QString, Field*> fieldsByComponent_;
    std::vector<std::unique_ptr<DataSource>> dataSources_;
    QHash<QString, DataSource*> dataSourcesByName_;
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

private:
    // Reaches the tables above; it goes first, with the check it may be running on their file.
    CatalogueKeeper catalogue_;
};

} // namespace kvr
