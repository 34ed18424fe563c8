/*
 * Checks the fixed schema that catalogueSchema() returns: its table count and nesting, data-source
 * and component names, field order, sizes, ranges, defaults, edit masks and handler names. Three
 * local helpers look tables and fields up by name and throw instead of returning null, so a
 * misspelt name fails the test at once instead of crashing. Every check compares against literal
 * expected values, so a change to the schema must be matched here.
 */
#include "schema/catalogue_schema.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace kvr;

namespace {

const TableDef& tableNamed(const char* name)
{
    const TableDef* table = catalogueSchema().findTable(QString::fromLatin1(name));
    // The exception carries the table name; googletest reports it as an uncaught exception and
    // fails only the current test.
    if (!table)
        throw std::runtime_error(name);
    return *table;
}

const FieldDef& fieldOf(const char* table, const char* field)
{
    const TableDef& def = tableNamed(table);
    // at() throws std::out_of_range if fieldIndex returns a negative value, because the cast turns
    // it into a huge index.
    return def.fields.at(static_cast<std::size_t>(def.fieldIndex(QString::fromLatin1(field))));
}

QStringList fieldNames(const char* table)
{
    QStringList names;
    for (const FieldDef& field : tableNamed(table).fields)
        names << field.name;
    return names;
}

} // namespace

TEST(CatalogueSchema, HasTheInstallationsTableAndItsNestedTreeOfThirtySevenTables)
{
    const Schema& schema = catalogueSchema();
    // 38 tables: the installations root plus the 37 nested tables named in the test.
    ASSERT_EQ(schema.tables().size(), 38u);
    EXPECT_EQ(schema.root().name, QStringLiteral("CDSet_Kelvaro"));
    // 28 tables hang directly under the root; the nine listed below have other parents.
    EXPECT_EQ(schema.root().childCount, 28);

    const std::pair<const char*, const char*> deeper[] = {
        {"CDSet_InLink", "CDSet_Uscite"},           {"CDSet_UserLink", "CDSet_Uscite"},
        {"CDSet_Partial", "CDSet_Group"},           {"CDSet_Leds", "CDSet_Prese"},
        {"CDSet_Zone", "CDSet_Parziali"},           {"CDSet_Time_Timers", "CDSet_Time_Day"},
        {"CDSet_Time_Uscite", "CDSet_Time_Timers"}, {"CDSet_Time_Parziali", "CDSet_Time_Timers"},
        {"CDSet_Time_Utenti", "CDSet_Time_Timers"},
    };
    // parentTable is an index that schema.table turns back into a definition, so its name can be
    // compared.
    for (const auto& [child, parent] : deeper)
        EXPECT_EQ(schema.table(tableNamed(child).parentTable).name, QString::fromLatin1(parent))
            << child;
    // orderField names the field by which each table's rows are ordered.
    EXPECT_EQ(tableNamed("CDSet_Log").orderField, QStringLiteral("_DataOra1"));
    EXPECT_EQ(tableNamed("CDSet_Ingressi").orderField, QStringLiteral("_ID"));
}

TEST(CatalogueSchema, NamesThirtySixDataSourcesWithTheTwoOddNames)
{
    // Tables with no data source are skipped, and the set drops duplicates, so the count below is
    // of distinct names.
    QSet<QString> sources;
    for (const TableDef& table : catalogueSchema().tables())
        if (!table.dataSourceName.isEmpty())
            sources.insert(table.dataSourceName);
    // 36 distinct names: the two tables checked at the end of this test have none.
    EXPECT_EQ(sources.size(), 36);
    EXPECT_EQ(tableNamed("CDSet_Kelvaro").dataSourceName, QStringLiteral("DataSource_Vantor"));
    EXPECT_EQ(tableNamed("CDSet_DeviceRadio").dataSourceName,
              QStringLiteral("DataSource_RadioDevice"));
    EXPECT_EQ(tableNamed("CDSet_Time_Esclusione_Data").dataSourceName,
              QStringLiteral("DataSource_Time_Esclusione_Data"));
    EXPECT_TRUE(tableNamed("CDSet_Timer").dataSourceName.isEmpty());
    EXPECT_TRUE(tableNamed("CDSet_TimerProg").dataSourceName.isEmpty());
}

TEST(CatalogueSchema, FieldComponentsAreTableAndFieldNameExceptTheSixOddOnes)
{
    EXPECT_EQ(fieldOf("CDSet_Ingressi", "_Nome").componentName,
              QStringLiteral("CDSet_Ingressi_Nome"));
    // Each tuple holds table, field and expected component name, for the six fields whose
    // component name does not follow the table-plus-field pattern.
    const std::tuple<const char*, const char*, const char*> odd[] = {
        {"CDSet_Kelvaro", "_Uscite", "pp"},
        {"CDSet_Kelvaro", "_RadioDevice", "CDSet_Kelvaro_DeviceRadio"},
        {"CDSet_Log", "_Log_ColorRowDate", "CDSet_Log_ColorRowDate"},
        {"CDSet_Utenti", "_ParzialeTot", "CDSet_UtentiParzialeTot"},
        {"CDSet_Phone", "_ConfermaRisposta", "CDSet_Phone_ConfermaChiamata"},
        {"CDSet_Group", "_Parzial", "CDSet_Group_Partial"},
    };
    for (const auto& [table, field, component] : odd)
        EXPECT_EQ(fieldOf(table, field).componentName, QString::fromLatin1(component)) << field;

    QSet<QString> components;
    int fields = 0;
    for (const TableDef& table : catalogueSchema().tables())
        for (const FieldDef& field : table.fields) {
            components.insert(field.componentName);
            ++fields;
        }
    // 470 fields in all tables together.
    EXPECT_EQ(fields, 470);
    // The set size equals the field count only if no two fields share a component name.
    EXPECT_EQ(components.size(), fields) << "every field object has a name of its own";
}

TEST(CatalogueSchema, KeepsStoredOrderSizesRangesDefaultsMasksAndHandlers)
{
    // mid(1, 6) skips the first field; the stored order is kept as it is, with _Msg3 before _Msg2.
    EXPECT_EQ(fieldNames("CDSet_Uscite").mid(1, 6),
              QStringList({"_Nome", "_Msg1", "_Msg3", "_Msg2", "_Msg4", "_Msg5"}));
    // Fields 15 to 22 of the users table, again in stored order rather than by number.
    EXPECT_EQ(
        fieldNames("CDSet_Utenti").mid(15, 8),
        QStringList({"_Grp1", "_Grp3", "_Grp2", "_Grp5", "_Grp4", "_Grp6", "_Grp7", "_Grp8"}));
    EXPECT_EQ(fieldNames("CDSet_Phone").last(), QStringLiteral("_Ev16"));
    EXPECT_EQ(fieldOf("CDSet_Utenti", "_Nome").size, 16);
    EXPECT_EQ(fieldOf("CDSet_ContactID_Eventi", "_Nome").size, 72);

    const FieldDef& pause = fieldOf("CDSet_ParVari", "_PausaSirena");
    // ASSERT first, so range is never dereferenced when empty.
    ASSERT_TRUE(pause.range.has_value());
    EXPECT_EQ(pause.range->lower, 0);
    EXPECT_EQ(pause.range->upper, 255);
    EXPECT_EQ(pause.defaultValue, QVariant(45));
    EXPECT_EQ(fieldOf("CDSet_Phone", "_TipoChiamata").range->upper, 3);
    EXPECT_EQ(fieldOf("CDSet_Ingressi", "_AssTel").range->upper, 8);
    EXPECT_EQ(fieldOf("CDSet_Parziali", "_TempoUscita").defaultValue, QVariant(30));
    // A field with no default holds an invalid QVariant.
    EXPECT_FALSE(fieldOf("CDSet_Ingressi", "_ID").defaultValue.isValid());

    // The edit masks are compared as exact strings.
    EXPECT_EQ(fieldOf("CDSet_Uscite", "_PulseDelay").editMask, QStringLiteral("!99:99:99;1;_"));
    EXPECT_EQ(fieldOf("CDSet_ParVari", "_Data").editMask, QStringLiteral("!99 >L<LL \\1\\900;1;_"));
    EXPECT_EQ(fieldOf("CDSet_Kelvaro", "_PswTeleGestione").editMask, QStringLiteral("!999999;1;_"));
    EXPECT_EQ(fieldOf("CDSet_Phone", "_Tel").editMask, QStringLiteral("!#999999999999999;1;_"));
    EXPECT_EQ(fieldOf("CDSet_Kelvaro", "_Net_DNS2").editMask,
              QStringLiteral("!999.999.999.999;1; "));

    EXPECT_EQ(fieldOf("CDSet_Ingressi", "_Msg5").onChangeHandler,
              QStringLiteral("CDSet_Ingressi_NomeChange"));
    EXPECT_EQ(tableNamed("CDSet_Time_Timers").beforeDeleteHandler,
              QStringLiteral("CDSet_Time_TimersBeforeDelete"));
    // An empty QString stands for a table with no handler.
    EXPECT_EQ(tableNamed("CDSet_ExpIP").beforeInsertHandler, QString());
    EXPECT_EQ(fieldOf("CDSet_TimerProg", "_Ora").type, FieldType::Date);
}
