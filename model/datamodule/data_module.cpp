/*
 * Builds the data module around the catalogue schema: one Table per schema table in schema order,
 * an index by name, a reference member for each named table, the catalogue keeper, a DataSource
 * for each table that names one, an index of fields by component name, and the data rules bound to
 * every table. Each lookup by name returns the one it finds or throws DatasetError naming what was
 * asked for. The rules ask transferActive, which is false until a transfer state is set.
 */
#include "data_module.h"

#include "dataset/data_source.h"
#include "dataset/dataset_error.h"
#include "rules/data_rules.h"
#include "rules/rule_binder.h"
#include "schema/catalogue_schema.h"
#include "transfer_state.h"

namespace kvr {

namespace {

std::vector<std::unique_ptr<Table>> makeTables(ChangeJournal& journal)
{
    std::vector<std::unique_ptr<Table>> tables;
    for (const TableDef& def : catalogueSchema().tables()) {
        // The parent comes from the tables already built, so a nested table's parentTable must
        // index an earlier table in the schema.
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

// Members initialise in declaration order: tables_ and tablesByName_ must come before the named
// table references, which table() fills and which throw DatasetError for a name the schema lacks,
// and before catalogue_, which is given those tables.
TDM::TDM(DataModuleHost& host, const QString& programFolder, CatalogueReadAhead* readAhead)
    : host_(host), tables_(makeTables(journal_)), tablesByName_(indexByName(tables_)),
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
      CDSet_Adattamento(table(u"CDSet_Adattamento")),
      catalogue_(*this, journal_, host, programFolder, readAhead)
{
    for (const auto& table : tables_) {
        // QHash::insert replaces the previous value, so when two fields share a component name,
        // the last table in schema order wins.
        for (int i = 0; i < table->fieldCount(); ++i)
            fieldsByComponent_.insert(table->field(i).componentName(), &table->field(i));
        const QString& sourceName = table->def().dataSourceName;
        if (sourceName.isEmpty())
            continue;
        // The pointer is taken before the move; moving a unique_ptr keeps the object where it is,
        // so the index stays valid.
        auto source = std::make_unique<DataSource>(*table);
        dataSourcesByName_.insert(sourceName, source.get());
        dataSources_.push_back(std::move(source));
    }
    // The callback captures this, so the rule context must not outlive the module that owns it.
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

// The catalogue keeper and the data sources, declared after the tables they reach, go first.
TDM::~TDM() = default;

const Schema& TDM::schema() const
{
    return catalogueSchema();
}

Table& TDM::table(QStringView name)
{
    // value() gives nullptr for a missing name, which falls through to the throw.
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

} // namespace kvr
