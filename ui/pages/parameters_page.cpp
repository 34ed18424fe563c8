/*
 * Places the settings controls from constant tables. Each row names the group box, the control's
 * object name and the field, and labelled rows add a label name. placeParameterControls binds the
 * switches, numbers and choices to DataSource_ParVari. It then binds the two codes to
 * DataSource_Vantor through a FieldPlacement of their own. Plain switches and numbers go through
 * onOffBox and byteBox. The labelled ones are built here with the same on/off look or the
 * PanelByte range.
 */
#include "parameters_page.h"

#include "field_placement.h"
#include "page_context.h"

#include "fields/field_check_box.h"
#include "fields/field_combo_box.h"
#include "fields/field_line_edit.h"
#include "fields/field_radio_group.h"
#include "fields/field_spin_box.h"

#include "datamodule/data_module.h"
#include "texts/main_window_texts.h"

#include <QGroupBox>
#include <QLayout>

namespace kvr {

namespace {

// A control with a label of the window's texts beside it, in its group box's form.
struct LabelledParameter
{
    // Object name of the label placed beside the control.
    const char* label;
    PlacedField placed;
};

// The "ON"/"OFF" switches alone in their group boxes. The call switches, the hands-free and the
// zone display have theirs already (page_controls).
constexpr PlacedField ParameterSwitches[] = {
    {"GroupBox126", "DBCheckBox_SirenaInTastiera", "_SirenaInTastiera"},
    {"GroupBox68", "DBCheckBox_InserimentoRapido", "_InserimentoRapido"},
    {"GroupBox51", "DBCheckBox_EN50131", "_EN50131"},
    {"GroupBox9", "DBCheckBox_Manutenzione", "_Manutenzione"},
    {"GroupBox53", "DBCheckBox_VisualizzaStatoImp", "_VisualizzaStatoImp"},
    {"GroupBox77", "DBCheckBox_SaturazioneRadio", "_SaturazioneRadio"},
    {"GroupBox11", "DBCheckBox_DisturboRadio", "_DisturboRadio"},
    // BLOCCO INSERIMENTO: what keeps the installation from being armed.
    {"GroupBox91", "DBCheckBox_BLKNO220", "_BLKNO220"},
    {"GroupBox92", "DBCheckBox_BLKbatteria", "_BLKbatteria"},
    {"GroupBox93", "DBCheckBox_BLKTamper", "_BLKTamper"},
    {"GroupBox95", "DBCheckBox_BLKTamperLinea", "_BLKTamperLinea"},
    {"GroupBox96", "DBCheckBox_BLKTamperPeriferica", "_BLKTamperPeriferica"},
    {"GroupBox97", "DBCheckBox_BLKGSM", "_BLKGSM"},
    {"GroupBox55", "DBCheckBox_BLKPSTN", "_BLKPSTN"},
    {"GroupBox119", "DBCheckBox_BLKGuastoInterconnessione", "_BLKGuastoInterconnessione"},
};

// The first two share GroupBox32, each under its own label.
constexpr LabelledParameter LabelledParameterSwitches[] = {
    {"Label15", {"GroupBox32", "DBCheckBox_TampeCentrale", "_TampeCentrale"}},
    {"Label20", {"GroupBox32", "DBCheckBox_TamperPeriferiche", "_TamperPeriferiche"}},
    {"Label8", {"GroupBox76", "DBCheckBox_TamperLinea", "_TamperLinea"}},
};

constexpr PlacedField ParameterNumbers[] = {
    {"GroupBox100", "DBSpinEdit_TestInVita", "_TestInVita"},
    {"GroupBox99", "DBSpinEdit_SquilliRisposta", "_SquilliRisposta"},
    {"GroupBox98", "DBSpinEdit_DelayEventi", "_DelayEventi"},
    {"GroupBox50", "DBSpinEdit_CicliAutoesc", "_CicliAutoesc"},
    {"GroupBox101", "DBSpinEdit_TimeNo220", "_TimeNo220"},
};

constexpr LabelledParameter LabelledParameterNumbers[] = {
    {"Label3", {"GroupBox31", "DBSpinEdit_PausaSirena", "_PausaSirena"}},
    {"Label7", {"GroupBox31", "DBSpinEdit_TempoSirena", "_TempoSirena"}},
    {"Label4", {"GroupBox31", "DBSpinEdit_CicliSirena", "_CicliSirena"}},
};

constexpr PlacedField InstallationCodeEdits[] = {
    {"GroupBox66", "DBEdit13", "_PswInstallatore"},
    {"GroupBox67", "DBEdit14", "_PswReset"},
};

// A template, so check boxes and spin boxes go through the same labelled placement.
template <typename Control>
void placeLabelled(FieldPlacement& fields, const LabelledParameter& def, Control* control)
{
    fields.labelled(QString::fromLatin1(def.placed.groupBox), QString::fromLatin1(def.label),
                    QString::fromLatin1(def.placed.name), control);
}

void placeSwitches(FieldPlacement& fields)
{
    for (const PlacedField& def : ParameterSwitches)
        fields.onOffBox(def);
    for (const LabelledParameter& def : LabelledParameterSwitches) {
        // Built here rather than by onOffBox, because the control needs a label; the on/off look
        // is set once it is placed.
        auto* box = new FieldCheckBox(fields.source(), QString::fromLatin1(def.placed.field));
        placeLabelled(fields, def, box);
        box->setOnOffLook(true);
    }
}

void placeNumbers(FieldPlacement& fields)
{
    // Numbers without a label of their own go through byteBox.
    for (const PlacedField& def : ParameterNumbers)
        fields.byteBox(def);
    for (const LabelledParameter& def : LabelledParameterNumbers)
        placeLabelled(
            fields, def,
            new FieldSpinBox(fields.source(), QString::fromLatin1(def.placed.field), PanelByte));
}

void placeChoices(FieldPlacement& fields)
{
    const MainWindowTexts& texts = mainWindowTexts();
    fields.place(u"GroupBox76", u"DBComboBox18",
                 new FieldComboBox(fields.source(), QStringLiteral("_TipoTamperLinea"),
                                   texts.editorItems.value(QStringLiteral("DBComboBox18"))));
    // The two items store "0" and "1" in the order they are listed.
    fields.place(u"GroupBox78", u"DBRadioGroup4",
                 new FieldRadioGroup(fields.source(), QStringLiteral("_TipoApprendimento"),
                                     windowCaption(u"DBRadioGroup4"),
                                     texts.editorItems.value(QStringLiteral("DBRadioGroup4")),
                                     {QStringLiteral("0"), QStringLiteral("1")}));
}

void placeCodes(const PageContext& page)
{
    // The codes belong to the installation's table, so they use their own placement over
    // DataSource_Vantor.
    FieldPlacement fields(page, page.dm.dataSource(u"DataSource_Vantor"));
    for (const PlacedField& def : InstallationCodeEdits)
        fields
            .place(QString::fromLatin1(def.groupBox), QString::fromLatin1(def.name),
                   new FieldLineEdit(fields.source(), QString::fromLatin1(def.field)))
            .setPostOnEnter(true);
}

} // namespace

void placeParameterControls(const PageContext& page)
{
    FieldPlacement fields(page, page.dm.dataSource(u"DataSource_ParVari"));
    // The four columns of settings fit the window's first width only when the frame around them
    // keeps no side margins of its own.
    QLayout& columns = *fields.groupBox(u"GroupBox13").layout();
    // Only the side margins are cleared; top and bottom keep the layout's values.
    const QMargins margins = columns.contentsMargins();
    columns.setContentsMargins(0, margins.top(), 0, margins.bottom());
    // The switches, numbers and choices all share the ParVari placement made above.
    placeSwitches(fields);
    placeNumbers(fields);
    placeChoices(fields);
    placeCodes(page);
}

} // namespace kvr
