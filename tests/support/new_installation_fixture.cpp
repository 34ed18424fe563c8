/*
 * Gives each test a freshly created data module under fixed ":" and "/" separators, plus helpers
 * that read a table's view by 1-based position and field name, count the rows nested below the
 * current installation, and print values with their type for failure messages. SetUpTestSuite
 * calls InitLanguage once per suite, before any SetUp creates a data module.
 */
#include "support/new_installation_fixture.h"

#include "schema/catalogue_schema.h"
#include "texts/locale_separators.h"
#include "texts/main_window_texts.h"

namespace kvr::test {

namespace {

// Recurses through every NestedTable field of the row and adds one per child row under that
// table's name, so grandchildren are counted under their own table as well.
void countBelow(const TableDef& table, const Record& row, QMap<QString, int>& counts)
{
    for (const FieldDef& field : table.fields) {
        if (field.type != FieldType::NestedTable)
            continue;
        const TableDef& nested = catalogueSchema().table(field.nestedTable);
        for (const auto& child : row.children[static_cast<std::size_t>(field.childSlot)]) {
            ++counts[nested.name];
            countBelow(nested, *child, counts);
        }
    }
}

} // namespace

void NewInstallationTest::SetUpTestSuite()
{
    InitLanguage();
}

void NewInstallationTest::SetUp()
{
    overrideLocaleSeparators(QLatin1Char(':'), QLatin1Char('/'));
    ASSERT_EQ(dm.DataModuleCreate(), TDM::StartResult::Ready);
}

void NewInstallationTest::TearDown()
{
    overrideLocaleSeparators(std::nullopt, std::nullopt);
}

QMap<QString, int> nestedRowCounts(const TDM& dm)
{
    QMap<QString, int> counts;
    // Every nested table starts at 0 so tables without rows still appear; with no current
    // installation all counts stay 0.
    for (const TableDef& table : catalogueSchema().tables())
        if (table.isNested())
            counts.insert(table.name, 0);
    if (const Record* installation = dm.CDSet_Kelvaro.currentRecord())
        countBelow(catalogueSchema().root(), *installation, counts);
    return counts;
}

int totalOf(const QMap<QString, int>& counts)
{
    int total = 0;
    for (const int count : counts)
        total += count;
    return total;
}

QVariant valueAt(const Table& table, int position, const char* field)
{
    const int index = table.def().fieldIndex(QString::fromLatin1(field));
    EXPECT_GE(index, 0) << table.name().toStdString() << " has no field " << field;
    // Positions count from 1, so position 1 reads view row 0; a missing field gives a non-fatal
    // failure and a null value.
    return index < 0 ? QVariant() : table.valueAt(position - 1, index);
}

QList<int> idsOf(const Table& table)
{
    QList<int> ids;
    for (int position = 1; position <= table.recordCount(); ++position)
        ids << valueAt(table, position, "_ID").toInt();
    return ids;
}

QStringList messageWordsOf(const Table& table, int words)
{
    QStringList values;
    // For words = 2 each row yields _IMsg1, _Msg1, _IMsg2, _Msg2 in that order.
    for (int position = 1; position <= table.recordCount(); ++position)
        for (int word = 1; word <= words; ++word)
            for (const char* field : {"_IMsg%1", "_Msg%1"})
                values << valueAt(table, position,
                                  QString::fromLatin1(field).arg(word).toLatin1().constData())
                              .toString();
    return values;
}

std::string describe(const QVariant& value)
{
    if (value.isNull())
        return "null";
    const QString text = value.typeId() == QMetaType::QString
                             ? QLatin1Char('"') + value.toString() + QLatin1Char('"')
                             : value.toString();
    return std::string(value.typeName()) + ' ' + text.toStdString();
}

} // namespace kvr::test
