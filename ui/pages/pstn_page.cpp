/*
 * Builds the PSTN page's controls, each bound to a field of DataSource_Vantor and placed into its
 * group box by FieldPlacement. Three priority and pause fields become combo boxes with item lists,
 * two become byte spin boxes, and four become on/off boxes. The notify setting's group box is then
 * given its caption.
 */
#include "pstn_page.h"

#include "field_placement.h"
#include "page_context.h"

#include "fields/field_combo_box.h"

#include "datamodule/data_module.h"
#include "texts/main_window_texts.h"
#include "texts/ring_pause_texts.h"

#include <QGroupBox>

namespace kvr {

namespace {

// Each entry gives the group box, the editor's name and the bound field.
constexpr PlacedField PstnLists[] = {
    {"GroupBox45", "DBComboBox4", "_PSTN_VoicePriority"},
    {"GroupBox46", "DBComboBox8", "_PSTN_ContactIdPriority"},
    {"GroupBox52", "DBComboBox25", "_PSTN_PauseRingB"},
};

constexpr PlacedField PstnNumbers[] = {
    {"GroupBox80", "DBSpinEdit_PSTN_SkypSegretery", "_PSTN_SkypSegretery"},
    {"GroupBox105", "DBSpinEdit_PSTN_AmpDTMF", "_PSTN_AmpDTMF"},
};

constexpr PlacedField PstnSwitches[] = {
    {"GroupBox36", "DBCheckBox_PSTN_DialtoneControl", "_PSTN_DialtoneControl"},
    {"GroupBox56", "DBCheckBox_PSTN_LineControl", "_PSTN_LineControl"},
    {"GroupBox47", "DBCheckBox_PSTN_CtrlRingB", "_PSTN_CtrlRingB"},
    {"GroupBox_PSTN_Notify", "DBCheckBox_PSTN_Notify", "_PSTN_Notify"},
};

// The one line setting that no caption of the window's texts names.
const QString NotifyCaption = QStringLiteral("Notifiche PSTN");

// The priorities' items are the window's texts; the pauses are the form's own list.
QStringList itemsOf(const QString& list)
{
    // DBComboBox25 takes its items from RingPauseTexts; the other lists are looked up by editor
    // name among the window's texts.
    if (list == u"DBComboBox25")
        return RingPauseTexts();
    return mainWindowTexts().editorItems.value(list);
}

} // namespace

PstnLinePage::PstnLinePage(const PageContext& page, QObject* parent) : QObject(parent)
{
    FieldPlacement fields(page, page.dm.dataSource(u"DataSource_Vantor"));
    for (const PlacedField& def : PstnLists) {
        // The name is converted once because it serves both the placement and the item lookup.
        const QString name = QString::fromLatin1(def.name);
        fields.place(QString::fromLatin1(def.groupBox), name,
                     new FieldComboBox(fields.source(), QString::fromLatin1(def.field),
                                       itemsOf(name)));
    }
    for (const PlacedField& def : PstnNumbers)
        fields.byteBox(def);
    for (const PlacedField& def : PstnSwitches)
        fields.onOffBox(def);
    // Runs after the on/off boxes are placed and sets the caption that the window's texts do not
    // provide.
    fields.groupBox(u"GroupBox_PSTN_Notify").setTitle(NotifyCaption);
}

} // namespace kvr
