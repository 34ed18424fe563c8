/*
 * Binds the call parameters on the TELEFONI and ADEMCO pages to fields of DataSource_ParVari. Each
 * entry names the group box, the editor widget and the field it edits; seven numbers are placed
 * through byteBox and the zone restore switch through onOffBox.
 */
#include "call_parameters.h"

#include "field_placement.h"
#include "page_context.h"


#include "datamodule/data_module.h"

namespace kvr {

namespace {

constexpr PlacedField CallNumbers[] = {
    // TELEFONI
    {"GroupBox69", "DBSpinEdit_NumTentativiChiamate", "_NumTentativiChiamate"},
    {"GroupBox107", "DBSpinEdit_TempoTentativiChiamate", "_TempoTentativiChiamate"},
    {"GroupBox109", "DBSpinEdit_RipetizioneMessaggio", "_RipetizioneMessaggio"},
    {"GroupBox108", "DBSpinEdit_AttesaRisposta", "_AttesaRisposta"},
    // ADEMCO
    {"GroupBox111", "DBSpinEdit_IDC_NumTentativi", "_IDC_NumTentativi"},
    {"GroupBox110", "DBSpinEdit_IDC_Attesa_Risposta", "_IDC_Attesa_Risposta"},
    {"GroupBox104", "DBSpinEdit_IDC_AmpImpulso", "_IDC_AmpImpulso"},
};

// The restore delay beside it is among the parameters' switches the window makes first.
constexpr PlacedField ZoneRestore{"GroupBox113", "DBCheckBox_IDC_RipristinoZone",
                                  "_IDC_RipristinoZone"};

} // namespace

CallParameters::CallParameters(const PageContext& page, QObject* parent) : QObject(parent)
{
    // One FieldPlacement serves all eight entries, since they all edit the same data source.
    FieldPlacement fields(page, page.dm.dataSource(u"DataSource_ParVari"));
    for (const PlacedField& def : CallNumbers)
        fields.byteBox(def);
    fields.onOffBox(ZoneRestore);
}

} // namespace kvr
