#include "rule_groups.h"

#include "current_rows_keeper.h"
#include "row_walk.h"

#include "rule_binder.h"

#include "datamodule/configuration_tables.h"
#include "datamodule/data_module_host.h"
#include "dataset/field_value.h"
#include "texts/lookup_lists.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace kvr {

namespace {

// Every model reports its 28 system events ahead of one Contact ID row per input.
constexpr int kContactIdSystemRows = 28;
constexpr int kNumberedSlots = 5;

// Input numbers start at 1: in the radio tables 0 stands for "no input", so an input without a
// number yet is linked to nothing there.
int inputNumber(Table& inputs)
{
    return inputs.fieldByName(u"_ID").asInteger();
}

// The channels of a wireless device: the number of the input each feeds and that input's name.
std::vector<NumberedSlot> channelsOf(Table& devices)
{
    return numberedSlots(devices, QStringLiteral("_In"), QStringLiteral("_Input"), kNumberedSlots);
}

// Calls `rewrite(channel)` for every channel of every wireless device that feeds `input`, with
// the device row in edit state, and posts the rows it changed.
template <typename Rewrite> void rewriteChannelsOf(Table& devices, int input, Rewrite&& rewrite)
{
    const std::vector<NumberedSlot> channels = channelsOf(devices);
    const auto feeds = [&](int position, const NumberedSlot& channel) {
        return FieldValue::toInteger(devices.valueAt(position, channel.number.index())) == input;
    };
    CurrentRowsKeeper keeper({&devices});
    forEachRowWhere(
        devices,
        [&](int position) {
            return std::ranges::any_of(
                channels, [&](const NumberedSlot& channel) { return feeds(position, channel); });
        },
        [&](int position) {
            for (const NumberedSlot& channel : channels) {
                if (!feeds(position, channel))
                    continue;
                devices.edit();
                rewrite(channel);
            }
            devices.post();
        });
}

void copyNameToRadioZone(Table& zones, int input, const QString& name)
{
    CurrentRowsKeeper keeper({&zones});
    if (!zones.locate(u"_ID", input))
        return;
    zones.edit();
    zones.fieldByName(u"_Name").setValue(name);
    zones.post();
}

void copyNameToContactIdRow(Table& events, int input, const QString& text)
{
    const int position = kContactIdSystemRows + input;
    // A row being edited there belongs to the user, who is not to be overruled.
    if (events.isEditing() || events.recordCount() < position)
        return;
    CurrentRowsKeeper keeper({&events});
    events.setRecNo(position);
    events.edit();
    events.fieldByName(u"_Nome").setValue(text);
    events.post();
}

void CDSet_Ingressi_NomeChange(ConfigurationTables& tables, Field& field)
{
    Table& inputs = field.dataSet();
    const int input = inputNumber(inputs);
    if (input < 1)
        return;
    const QString name = inputs.fieldByName(u"_Nome").asString();
    copyNameToRadioZone(tables.table(u"CDSet_ZoneRadio"), input, name);
    rewriteChannelsOf(tables.table(u"CDSet_DeviceRadio"), input,
                      [&](const NumberedSlot& channel) { channel.text.setValue(name); });
    QStringList words{name};
    for (int slot = 1; slot <= kMessageSlots; ++slot)
        words << inputs.fieldByName(numberedText(QStringLiteral("_Msg"), slot)).asString();
    copyNameToContactIdRow(tables.table(u"CDSet_ContactID_Eventi"), input, words.join(u' '));
}

void addRadioZone(const RuleContext& rules, int input, const QString& name)
{
    Table& zones = rules.tables.table(u"CDSet_ZoneRadio");
    // Only an installation that has the "no zone" row gets radio zones.
    if (zones.isEmpty() || hasRowWithIdIn(zones, input, input))
        return;
    {
        CurrentRowsKeeper keeper({&zones});
        appendRow(zones, [&] {
            zones.fieldByName(u"_ID").setValue(input);
            zones.fieldByName(u"_Name").setValue(name);
        });
    }
    rules.host.redrawWirelessGrid();
}

void removeRadioZone(Table& zones, int input)
{
    CurrentRowsKeeper keeper({&zones});
    if (zones.locate(u"_ID", input))
        zones.deleteRecord();
}

void CDSet_Ingressi_TipoIngressoChange(const RuleContext& rules, Field& field)
{
    Table& inputs = field.dataSet();
    const int input = inputNumber(inputs);
    if (input < 1)
        return;
    if (field.asString() == lookupLists().BalanceTexts16.value(3)) // "Radio"
        addRadioZone(rules, input, inputs.fieldByName(u"_Nome").asString());
    else
        removeRadioZone(rules.tables.table(u"CDSet_ZoneRadio"), input);
    // A channel chose the input as it was; after a change of type it is chosen again.
    rewriteChannelsOf(rules.tables.table(u"CDSet_DeviceRadio"), input,
                      [](const NumberedSlot& channel) {
                          channel.text.setValue(QStringLiteral(""));
                          channel.number.setValue(0);
                      });
}

void CDSet_Ingressi_FuncIngressoChange(Field& field)
{
    // "On/Off", "Solo ON" and "Solo OFF" arm and disarm partials: only they need the input's
    // partial columns.
    const QStringList armingFunctions = lookupLists().InputFunctionTexts.mid(7, 3);
    field.dataSet().fieldByName(u"_EnablePzX").setValue(armingFunctions.contains(field.asString()));
}

void CDSet_Ingressi_LinkUserChange(ConfigurationTables& tables, Field& field)
{
    // The inputs page makes the chosen user current before it stores the user's name.
    Table& users = tables.table(u"CDSet_Utenti");
    if (users.isEmpty())
        return;
    field.dataSet().fieldByName(u"_LinkUserID").setValue(users.fieldByName(u"_ID").value());
}

} // namespace

void installInputRules(const RuleBinder& rules)
{
    RuleContext& context = rules.context();
    rules.bindChangeHandler(QStringLiteral("CDSet_Ingressi_NomeChange"), [&context](Field& field) {
        CDSet_Ingressi_NomeChange(context.tables, field);
    });
    rules.bindChangeHandler(
        QStringLiteral("CDSet_Ingressi_TipoIngressoChange"),
        [&context](Field& field) { CDSet_Ingressi_TipoIngressoChange(context, field); });
    rules.bindChangeHandler(QStringLiteral("CDSet_Ingressi_FuncIngressoChange"),
                            CDSet_Ingressi_FuncIngressoChange);
    rules.bindChangeHandler(
        QStringLiteral("CDSet_Ingressi_LinkUserChange"),
        [&context](Field& field) { CDSet_Ingressi_LinkUserChange(context.tables, field); });
}

} // namespace kvr
