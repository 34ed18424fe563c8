/*
 * Builds the hand-made test catalogue from the schema builder's helpers. Each nested field names
 * the child table it holds. miniSchemaTables returns fresh definitions on each call, and
 * miniSchema turns them into a Schema.
 */
#include "mini_schema.h"

#include "schema_builder.h"

namespace kvr::test {

std::vector<TableDef> miniSchemaTables()
{
    // The name given to each nested field must be the name of a table defined in this list.
    return {
        table("Sites", {field("_Name", FieldType::String, 5), field("_Number", FieldType::Integer),
                        field("_Armed", FieldType::Boolean), field("_Installed", FieldType::Date),
                        field("_OpensAt", FieldType::Time), field("_Serviced", FieldType::DateTime),
                        field("_Notes", FieldType::Memo), nested("_Areas", "Areas"),
                        nested("_Week", "Week")}),
        table("Areas",
              {field("_AreaNo", FieldType::Integer), field("_AreaName", FieldType::String, 16),
               nested("_Zones", "Zones"), nested("_Keypads", "Keypads")}),
        table("Week", {nested("_Days", "Days")}),
        table("Zones", {field("_ZoneNo", FieldType::Integer),
                        field("_Bypassed", FieldType::Boolean), nested("_Devices", "Devices")}),
        table("Keypads",
              {field("_KeypadNo", FieldType::Integer), field("_Tamper", FieldType::Boolean)}),
        table("Days", {field("_DayNo", FieldType::Integer), field("_Start", FieldType::Time)}),
        table("Devices", {field("_Serial", FieldType::String, 12),
                          field("_Fitted", FieldType::DateTime), field("_Label", FieldType::Memo)}),
    };
}

Schema miniSchema()
{
    // Built from a new set of definitions each time, so a test changing one set leaves others
    // untouched.
    return Schema(miniSchemaTables());
}

} // namespace kvr::test
