#include "rules_fixture.h"

#include "schema/schema.h"
#include "texts/locale_separators.h"

#include <QVariant>

namespace kvr::test {

namespace {

const QList<int> kUserIds = {1, 2, 4, 5, 6};
const QStringList kUserCodes = {"690425", "111111", "------", "555555", "------"};
const QList<int> kFittedOutputs = {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14};

QString numbered(const char* prefix, int number)
{
    return QString::fromUtf8(prefix) + QString::number(number);
}

void countRows(const Schema& schema, const TableDef& def, const Record& row,
               QMap<QString, int>& counts)
{
    for (const FieldDef& field : def.fields) {
        if (field.nestedTable < 0)
            continue;
        const TableDef& nested = schema.table(field.nestedTable);
        for (const auto& child : row.children[static_cast<std::size_t>(field.childSlot)]) {
            ++counts[nested.name];
            countRows(schema, nested, *child, counts);
        }
    }
}

template <typename Visit> void forEachTimer(TDM& dm, Visit&& visit)
{
    for (dm.CDSet_Time_Day.first(); !dm.CDSet_Time_Day.eof(); dm.CDSet_Time_Day.next())
        for (dm.CDSet_Time_Timers.first(); !dm.CDSet_Time_Timers.eof(); dm.CDSet_Time_Timers.next())
            visit();
}

} // namespace

void RulesFixture::addRow(Table& table, FieldValues values)
{
    ASSERT_TRUE(table.append()) << table.name().toStdString();
    for (const auto& [field, value] : values)
        table.fieldByName(QString::fromLatin1(field)).setValue(value);
    table.post();
}

void RulesFixture::assign(Table& table, const char* field, const QVariant& value)
{
    table.edit();
    table.fieldByName(QString::fromLatin1(field)).setValue(value);
}

QString RulesFixture::text(Table& table, const char* field)
{
    return table.fieldByName(QString::fromLatin1(field)).asString();
}

void RulesFixture::goTo(Table& table, int id)
{
    ASSERT_TRUE(table.locate(u"_ID", id)) << table.name().toStdString() << " " << id;
}

QList<int> RulesFixture::idsOf(const Table& table)
{
    QList<int> ids;
    const int field = table.def().fieldIndex(u"_ID");
    for (int position = 0; position < table.recordCount(); ++position)
        ids << table.valueAt(position, field).toInt();
    return ids;
}

QStringList RulesFixture::textsOf(const Table& table, const char* field)
{
    QStringList texts;
    const int index = table.def().fieldIndex(QString::fromLatin1(field));
    for (int position = 0; position < table.recordCount(); ++position)
        texts << table.valueAt(position, index).toString();
    return texts;
}

QList<QList<int>> RulesFixture::timerOutputIds()
{
    QList<QList<int>> ids;
    forEachTimer(*dm, [&] { ids << idsOf(dm->CDSet_Time_Uscite); });
    return ids;
}

QMap<QString, int> installationRowCounts(const TDM& dm)
{
    QMap<QString, int> counts;
    const Schema& schema = dm.schema();
    countRows(schema, schema.root(), *dm.CDSet_Kelvaro.currentRecord(), counts);
    return counts;
}

void RulesFixture::SetUp()
{
    overrideLocaleSeparators(QChar(u':'), QChar(u'/'));
    dm = std::make_unique<TDM>(host, folder.path());
    ASSERT_EQ(dm->DataModuleCreate(), TDM::StartResult::Ready);
    dm->setTransferState(&transfer);

    addRow(dm->CDSet_Kelvaro, {{"_ID", 1},
                               {"_NomeCliente", QStringLiteral("Prova")},
                               {"_PswInstallatore", QStringLiteral("473618")},
                               {"_PswReset", QStringLiteral("250837")}});
    const QStringList words = {"-", "PORTA", "INGRESSO"};
    for (int word = 0; word < words.size(); ++word)
        addRow(dm->CDSet_Messaggi, {{"_ID", word}, {"_Messaggio", words[word]}});

    for (int i = 0; i < kUserIds.size(); ++i)
        addRow(dm->CDSet_Utenti, {{"_ID", kUserIds[i]},
                                  {"_Nome", numbered("UTENTE Nr", kUserIds[i])},
                                  {"_Codice", kUserCodes[i]}});

    for (int input = 1; input <= 4; ++input) {
        Table& inputs = dm->CDSet_Ingressi;
        addRow(inputs, {{"_ID", input}, {"_Nome", numbered("ZONA ", input)}});
        for (int slot = 1; slot <= 5; ++slot) {
            const bool door = input == 2 && slot == 2;
            assign(inputs, qPrintable(numbered("_IMsg", slot)), door ? 1 : 0);
            assign(inputs, qPrintable(numbered("_Msg", slot)), door ? "PORTA" : "-");
        }
        inputs.post();
    }

    for (int partial = 1; partial <= 2; ++partial) {
        Table& partials = dm->CDSet_Parziali;
        addRow(partials, {{"_ID", partial}, {"_Nome", numbered("PARZIALE ", partial)}});
        for (int slot = 1; slot <= 5; ++slot) {
            const bool entrance = partial == 2 && slot == 3;
            assign(partials, qPrintable(numbered("_IMsg", slot)), entrance ? 2 : 0);
            assign(partials, qPrintable(numbered("_Msg", slot)), entrance ? "INGRESSO" : "-");
        }
        partials.post();
        for (int input = 1; input <= 2; ++input)
            addRow(dm->CDSet_Zone, {{"_ID", input}, {"_Nome", numbered("ZONA ", input)}});
    }
    for (int group = 1; group <= 2; ++group) {
        Table& groups = dm->CDSet_Group;
        addRow(groups, {{"_ID", group}, {"_Nome", numbered("Gruppo ", group)}});
        for (int slot = 1; slot <= 4; ++slot) {
            assign(groups, qPrintable(numbered("_IMsg", slot)), 0);
            assign(groups, qPrintable(numbered("_Msg", slot)), "-");
        }
        groups.post();
        for (int partial = 1; partial <= 2; ++partial)
            addRow(dm->CDSet_Partial,
                   {{"_ID", partial}, {"_Nome", numbered("PARZIALE ", partial)}});
    }

    for (int expansion = 1; expansion <= 4; ++expansion)
        addRow(dm->CDSet_ExpUscite,
               {{"_ID", expansion}, {"_Nome", numbered("Espansione ", expansion)}});

    for (int day = 1; day <= 2; ++day) {
        addRow(dm->CDSet_Time_Day, {{"_ID", day}, {"_Nome", numbered("Giorno ", day)}});
        for (int timer = 1; timer <= 2; ++timer) {
            addRow(dm->CDSet_Time_Timers, {{"_ID", timer},
                                           {"_Nome", numbered("TIMER N°", timer)},
                                           {"_Ora", QStringLiteral("08:30")}});
            for (const int user : kUserIds)
                addRow(dm->CDSet_Time_Utenti, {{"_ID", user},
                                               {"_Nome", numbered("UTENTE Nr", user)},
                                               {"_OnOff", QStringLiteral("NON ASSEGNATO")}});
            for (int partial = 1; partial <= 2; ++partial)
                addRow(dm->CDSet_Time_Parziali, {{"_ID", partial},
                                                 {"_Nome", numbered("PARZIALE ", partial)},
                                                 {"_OnOff", QStringLiteral("NON ASSEGNATO")}});
        }
    }
    addOutputs(kFittedOutputs);

    addRow(dm->CDSet_ZoneRadio, {{"_ID", 0}, {"_Name", QString()}});
    addRow(dm->CDSet_ZoneRadio, {{"_ID", 3}, {"_Name", QStringLiteral("ZONA 3")}});
    addRow(dm->CDSet_DeviceRadio, {{"_ID", 1},
                                   {"_In1", 3},
                                   {"_Input1", QStringLiteral("ZONA 3")},
                                   {"_In2", 2},
                                   {"_Input2", QStringLiteral("ZONA 2")},
                                   {"_In4", 3},
                                   {"_Input4", QStringLiteral("ZONA 3")}});
    addRow(dm->CDSet_DeviceRadio, {{"_ID", 2}, {"_In5", 3}, {"_Input5", QStringLiteral("ZONA 3")}});
    addRow(dm->CDSet_DeviceRadio, {{"_ID", 3}, {"_In1", 0}, {"_Input1", QString()}});

    for (int event = 1; event <= 28; ++event)
        addRow(dm->CDSet_ContactID_Eventi, {{"_ID", event}, {"_Nome", numbered("EVENTO ", event)}});
    for (int input = 1; input <= 4; ++input)
        addRow(dm->CDSet_ContactID_Eventi,
               {{"_ID", 28 + input}, {"_Nome", numbered("ZONA ", input) + " (-,-,-,-)"}});

    for (int socket = 1; socket <= 2; ++socket) {
        addRow(dm->CDSet_Prese, {{"_ID", socket}, {"_Nome", numbered("Presa ", socket)}});
        for (int led = 1; led <= 2; ++led)
            addRow(dm->CDSet_Leds, {{"_ID", led}, {"_Nome", numbered("PARZIALE ", led)}});
    }
    addRow(dm->CDSet_Time_Esclusione_Data,
           {{"_ID", 1}, {"_Data1", QStringLiteral("01/01")}, {"_Data2", QStringLiteral("31/12")}});

    for (const auto& table : dm->tables())
        table->first();
    host.warnings.clear();
    host.wirelessRedraws = 0;
}

void RulesFixture::TearDown()
{
    dm.reset();
    overrideLocaleSeparators(std::nullopt, std::nullopt);
}

void RulesFixture::addOutputs(const QList<int>& numbers)
{
    Table& outputs = dm->CDSet_Uscite;
    for (const int output : numbers) {
        addRow(outputs, {{"_ID", output}, {"_Nome", numbered("USCITA ", output)}});
        for (int slot = 1; slot <= 5; ++slot) {
            assign(outputs, qPrintable(numbered("_IMsg", slot)), 0);
            assign(outputs, qPrintable(numbered("_Msg", slot)), "-");
        }
        outputs.post();
        for (int input = 1; input <= 2; ++input)
            addRow(dm->CDSet_InLink, {{"_ID", input}, {"_Nome", numbered("ZONA ", input)}});
        for (const int user : {1, 2, 4})
            addRow(dm->CDSet_UserLink, {{"_ID", user}, {"_Nome", numbered("UTENTE Nr", user)}});
    }
    forEachTimer(*dm, [&] {
        for (const int output : numbers)
            addRow(dm->CDSet_Time_Uscite, {{"_ID", output},
                                           {"_Nome", numbered("USCITA ", output)},
                                           {"_OnOff", QStringLiteral("NON ASSEGNATO")}});
    });
}

void RulesFixture::useOutputs(const QList<int>& numbers)
{
    Table& outputs = dm->CDSet_Uscite;
    while (!outputs.isEmpty()) {
        outputs.first();
        outputs.deleteRecord();
    }
    forEachTimer(*dm, [&] {
        while (!dm->CDSet_Time_Uscite.isEmpty()) {
            dm->CDSet_Time_Uscite.first();
            dm->CDSet_Time_Uscite.deleteRecord();
        }
    });
    addOutputs(numbers);
    for (const auto& table : dm->tables())
        table->first();
}

} // namespace kvr::test
