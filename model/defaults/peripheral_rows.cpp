/*
 * Appends the default expansion, module, keypad, key socket and radio rows, each numbered from 1
 * up to its panel limit, plus one placeholder radio zone. The GSM and LAN modules, and every
 * keypad except the first, start disabled. The LED rows are added in a second pass over the socket
 * rows just appended.
 */
#include "datamodule/data_module.h"
#include "default_rows.h"
#include "row_writer.h"
#include "rules/row_walk.h"
#include "texts/shared_texts.h"

namespace kvr::defaults {

namespace {

// Like appendNamedRows, but each row also has _Enable cleared, for modules that are absent by
// default.
void appendAbsentModules(Table& table, int count, const QString& prefix)
{
    for (int n = 1; n <= count; ++n) {
        RowWriter::appendTo(table)
            .set(u"_ID", n)
            .set(u"_Nome", numberedText(prefix, n))
            .set(u"_Enable", false)
            .post();
    }
}

} // namespace

void appendExpansions(TDM& dm)
{
    const PanelLimits& limits = dm.panelLimits();
    appendNamedRows(dm.CDSet_ExpIngressi, limits.MaxInputExpansions, QStringLiteral("Espansione "));
    appendNamedRows(dm.CDSet_ExpUscite, limits.MaxOutputExpansions, QStringLiteral("Espansione "));
    appendNamedRows(dm.CDSet_ExpRadio, limits.MaxRadioExpansions,
                    QStringLiteral("Espansione Radio "));
    appendAbsentModules(dm.CDSet_ExpGSM, limits.MaxGsmModules, QStringLiteral("GSM Modulo "));
    appendAbsentModules(dm.CDSet_ExpIP, limits.MaxLanModules, QStringLiteral("Modulo LAN "));
}

void appendKeypads(TDM& dm)
{
    for (int n = 1; n <= dm.panelLimits().MaxKeypads; ++n) {
        RowWriter keypad = RowWriter::appendTo(dm.CDSet_Tastiere);
        keypad.set(u"_ID", n).set(u"_Nome", numberedText(QStringLiteral("Tastiera "), n));
        // Only the keypad that comes with the panel is there from the start.
        if (n == 1)
            keypad.set(u"_Enable", true).setEach(u"_Sound", 1, 4, true);
        else
            keypad.set(u"_Enable", false);
        keypad.post();
    }
}

void appendKeySockets(TDM& dm)
{
    appendNamedRows(dm.CDSet_Prese, dm.panelLimits().MaxKeySockets, QStringLiteral("Presa "));
    // MaxSocketLeds LED rows, named after partials 1.., are appended for each socket row that
    // forEachRow visits.
    forEachRow(dm.CDSet_Prese, [&dm] {
        for (int n = 1; n <= dm.panelLimits().MaxSocketLeds; ++n) {
            RowWriter::appendTo(dm.CDSet_Leds)
                .set(u"_ID", n)
                .set(u"_Nome", numberedText(QStringLiteral("PARZIALE "), n))
                .setEach(u"_Led", 1, 5, false)
                .post();
        }
    });
}

void appendRadioDevices(TDM& dm)
{
    // Type 0 serves both as the stored device type and as the index of the name shown for it.
    const int noDevice = 0;
    for (int n = 1; n <= dm.panelLimits().MaxRadioDevices; ++n) {
        RowWriter::appendTo(dm.CDSet_DeviceRadio)
            .set(u"_ID", n)
            .set(u"_Tipo", noDevice)
            .set(u"_Nome", RadioDeviceTypeNames().at(noDevice))
            .set(u"_ExpNum", numberedText(QStringLiteral("Esp. N° "), n / 33 + 1))
            .post();
    }
}

void appendRadioZonePlaceholder(TDM& dm)
{
    // The radio-zone rule adds rows only to a table that has some; this row is never an input.
    RowWriter::appendTo(dm.CDSet_ZoneRadio).set(u"_ID", 0).set(u"_Name", QString()).post();
}

} // namespace kvr::defaults
