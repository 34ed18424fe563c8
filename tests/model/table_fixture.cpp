/*
 * Builds the four-table schema used by the dataset tests and creates one Table per definition,
 * each wired to its parent table and to the shared change journal. It also provides helpers that
 * append and post one row at a time, and a reader that collects the _Nome column of every row in
 * view.
 */
#include "table_fixture.h"

#include "support/schema_builder.h"

namespace kvr::test {

namespace {

// Definitions are listed parents first: Sites nests Zones and Notes, and Zones nests Sensors. The
// range tests rely on _Phone accepting only 1 to 8, and the default test relies on _Delay
// defaulting to 30.
Schema makeSchema()
{
    FieldDef phone = field("_Phone", FieldType::Integer);
    phone.range = IntegerRange{1, 8};
    FieldDef delay = field("_Delay", FieldType::Integer);
    delay.defaultValue = 30;
    return Schema({
        table("Sites",
              {field("_ID", FieldType::Integer), field("_Nome", FieldType::String, 16),
               nested("_Zones", "Zones"), nested("_Notes", "Notes")},
              "_ID"),
        table("Zones",
              {field("_ID", FieldType::Integer), field("_Nome", FieldType::String, 16), phone,
               delay, field("_Enable", FieldType::Boolean), nested("_Sensors", "Sensors")},
              "_ID"),
        table("Notes", {field("_ID", FieldType::Integer), field("_Nome", FieldType::Memo)}, "_ID"),
        table("Sensors",
              {field("_ID", FieldType::Integer), field("_Nome", FieldType::String, 16),
               field("_Seen", FieldType::DateTime)},
              "_ID"),
    });
}

} // namespace

TableFixture::TableFixture()
    : schema(makeSchema()), tables([this] {
          std::vector<std::unique_ptr<Table>> made;
          for (const TableDef& def : schema.tables()) {
              Table* parent = def.parentTable >= 0
                                  ? made[static_cast<std::size_t>(def.parentTable)].get()
                                  : nullptr;
              made.push_back(std::make_unique<Table>(def, parent, &journal));
          }
          return made;
      }()),
      sites(*tables[0]), zones(*tables[1]), sensors(*tables[3]), notes(*tables[2])
{}

static void addRow(Table& table, int id, const QString& name)
{
    // On a nested table, append() creates the row under the parent's current row. For example, a
    // zone lands under whichever site was added or made current last.
    table.append();
    table.fieldByName(u"_ID").setValue(id);
    table.fieldByName(u"_Nome").setValue(name);
    // Posting straight away leaves the table in browse state with the new row current.
    table.post();
}

void TableFixture::addSite(int id, const QString& name)
{
    addRow(sites, id, name);
}

void TableFixture::addZone(int id, const QString& name)
{
    addRow(zones, id, name);
}

void TableFixture::addSensor(int id, const QString& name)
{
    addRow(sensors, id, name);
}

QStringList TableFixture::names(Table& table)
{
    QStringList result;
    // Reads each row of the view by position with valueAt instead of stepping the cursor.
    for (int i = 0; i < table.recordCount(); ++i)
        result << table.valueAt(i, table.def().fieldIndex(u"_Nome")).toString();
    return result;
}

} // namespace kvr::test
