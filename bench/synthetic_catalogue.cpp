/*
 * Writes a catalogue of many installations quickly. It first builds one template installation
 * through the data module, with rows in its nested tables and every value of its own row set, and
 * saves it. It then copies the template's rows with SQLite statements on the saved file, shifting
 * their keys. The TDM is destroyed before the file is opened directly, and the copies need the
 * template to be saved as installation 1.
 */
#include "synthetic_catalogue.h"

#include "datamodule/data_module.h"
#include "quiet_host.h"
#include "schema/catalogue_schema.h"

#include <QDateTime>
#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

namespace kvr::bench {

namespace {

void addRows(Table& table, int count, const std::function<void(Table&)>& below = {})
{
    // Each table gets keys 1..count. `below` runs after each posted row, so the nested tables are
    // filled once for every parent row.
    for (int id = 1; id <= count; ++id) {
        table.append();
        table.fieldByName(u"_ID").setValue(id);
        if (Field* name = table.findField(u"_Nome"))
            name->setValue(QStringLiteral("%1 %2").arg(table.name()).arg(id));
        table.post();
        if (below)
            below(table);
    }
}

// Every value of the installation's own row filled, as a user's installation has them: the
// registry reads these for every installation at each start.
void fillEveryValue(Table& table)
{
    table.edit();
    for (int i = 0; i < table.fieldCount(); ++i) {
        Field& field = table.field(i);
        const FieldDef& def = field.def();
        switch (def.type) {
        case FieldType::String:
            // A string fills its whole declared size, so size 4 gives "7777".
            field.setValue(QString(def.size, u'7'));
            break;
        case FieldType::Memo:
            field.setValue(QStringLiteral("Via del Campo 12, 16124 Genova (GE)"));
            break;
        case FieldType::Integer:
            if (def.name != QLatin1String("_ID"))
                field.setValue(def.range ? def.range->lower : 1);
            break;
        case FieldType::Boolean:
            field.setValue(true);
            break;
        case FieldType::Date:
        case FieldType::Time:
        case FieldType::DateTime:
            field.setValue(QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15)));
            break;
        case FieldType::NestedTable:
            // Nested-table fields get no value here; their rows are added by addRows.
            break;
        }
    }
    table.post();
}

// One installation of about 5,100 nested rows.
void addTemplateInstallation(TDM& dm)
{
    addRows(dm.CDSet_Kelvaro, 1);
    fillEveryValue(dm.CDSet_Kelvaro);
    addRows(dm.CDSet_Ingressi, 64);
    // Each of the 17 rows gets 64 InLink rows and 32 UserLink rows, which is 1088 and 544 rows in
    // all.
    addRows(dm.CDSet_Uscite, 17, [&](Table&) {
        addRows(dm.CDSet_InLink, 64);
        addRows(dm.CDSet_UserLink, 32);
    });
    addRows(dm.CDSet_Utenti, 32);
    addRows(dm.CDSet_Programmi, 8);
    addRows(dm.CDSet_Group, 8, [&](Table&) { addRows(dm.CDSet_Partial, 8); });
    addRows(dm.CDSet_Parziali, 8, [&](Table&) { addRows(dm.CDSet_Zone, 64); });
    // Seven days with 4 timers each make 28 timer rows. Each timer gets 17 + 8 + 32 = 57 rows, so
    // 1596 rows in all.
    addRows(dm.CDSet_Time_Day, 7, [&](Table&) {
        addRows(dm.CDSet_Time_Timers, 4, [&](Table&) {
            addRows(dm.CDSet_Time_Uscite, 17);
            addRows(dm.CDSet_Time_Parziali, 8);
            addRows(dm.CDSet_Time_Utenti, 32);
        });
    });
    addRows(dm.CDSet_Prese, 16, [&](Table&) { addRows(dm.CDSet_Leds, 8); });
    for (Table* table : {&dm.CDSet_ParVari, &dm.CDSet_ExpIP})
        addRows(*table, 1);
    for (Table* table :
         {&dm.CDSet_ExpIngressi, &dm.CDSet_ExpUscite, &dm.CDSet_ExpRadio, &dm.CDSet_Tastiere,
          &dm.CDSet_Phone, &dm.CDSet_ContactID, &dm.CDSet_Time_Esclusione_Data})
        addRows(*table, 8);
    for (Table* table : {&dm.CDSet_DeviceRadio, &dm.CDSet_ZoneRadio, &dm.CDSet_Adattamento,
                         &dm.CDSet_ContactID_Eventi})
        addRows(*table, 64);
    addRows(dm.CDSet_Eventi_Sistema, 23);
    addRows(dm.CDSet_FPT, 28);
    addRows(dm.CDSet_Messaggi, 187);
    addRows(dm.CDSet_Log, 1001);
}

void exec(sqlite3* db, const QString& sql)
{
    char* error = nullptr;
    // The message is copied into a std::string before sqlite3_free releases it, then thrown.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error(reason);
    }
}

QStringList columnsOf(sqlite3* db, const QString& table)
{
    QStringList columns;
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA table_info(\"%1\")").arg(table).toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        columns << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
    return columns;
}

// Copies installation 1 with every key moved by a multiple of a step larger than any key of
// the template, so that the copies' rows keep pointing at their own parents; its nested rows go
// only into the first `copiesWithRows` copies.
void copyTemplate(const QString& path, const Schema& schema, int copies, int copiesWithRows)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open the synthetic catalogue");
    // A single transaction around all inserts makes them commit once instead of once per
    // statement.
    exec(db, QStringLiteral("BEGIN"));
    for (const TableDef& table : schema.tables()) {
        QStringList selected;
        static const QStringList keys = {"row_id", "owner_id", "root_id"};
        for (const QString& column : columnsOf(db, table.name))
            selected << (keys.contains(column) ? QStringLiteral("%1 + ?1").arg(column)
                                               : QStringLiteral("\"%1\"").arg(column));
        // Top-level tables copy the template's own row (row_id 1). Nested tables copy every row
        // whose root_id is 1, meaning every row under installation 1.
        const QString key = table.isNested() ? QStringLiteral("root_id") : QStringLiteral("row_id");
        const QByteArray sql =
            QStringLiteral("INSERT INTO \"%1\" SELECT %2 FROM \"%1\" WHERE %3 = 1")
                .arg(table.name, selected.join(u','), key)
                .toUtf8();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
        // With 1000 installations of which 1 has rows, top-level tables get 999 copies and nested
        // tables get none.
        const int tableCopies = table.isNested() ? copiesWithRows : copies;
        for (int copy = 1; copy <= tableCopies; ++copy) {
            // Copy 3 adds 30000, so row_id 1 becomes 30001 and owner_id 57 becomes 30057.
            sqlite3_bind_int64(statement, 1, sqlite3_int64{copy} * 10000);
            if (sqlite3_step(statement) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(db));
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }
    exec(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
}

} // namespace

void writeSyntheticCatalogue(const QString& folder, int installations, int installationsWithRows)
{
    // A negative count gives every installation nested rows.
    if (installationsWithRows < 0)
        installationsWithRows = installations;
    QuietHost host;
    QString path;
    {
        TDM dm(host, folder);
        dm.DataModuleCreate();
        addTemplateInstallation(dm);
        if (!dm.Save())
            throw std::runtime_error("cannot save the synthetic catalogue");
        path = dm.catalogue().path();
    }
    // One is taken from each count because the template is already installation 1: 10000
    // installations with rows in 1 give 9999 copies and 0 nested copies.
    copyTemplate(path, catalogueSchema(), installations - 1, installationsWithRows - 1);
}

} // namespace kvr::bench
