/*
 * Adds controls bound to fields of the parameters data source to the window's pages. The controls
 * are an on/off check box inside each listed group box, and a two-choice code-length radio group
 * added to the users' splitter. addPageControls gets that source from the data module once and
 * passes it to both helpers. Each helper finds its host widgets by object name, so those widgets
 * and their layouts must already be built.
 */
#include "page_controls.h"

#include "fields/field_check_box.h"
#include "fields/field_radio_group.h"

#include "datamodule/data_module.h"
#include "kit/window_components.h"

#include <QLayout>
#include <QSplitter>

namespace kvr {

namespace {

// Every setting here is a field of the installation's parameters.
const QString Parameters = QStringLiteral("DataSource_ParVari");

// Each entry names the check box to create, the group box that holds it and the parameters field
// it edits.
struct OnOffBoxDef
{
    const char* name;
    const char* groupBox;
    const char* field;
};

constexpr OnOffBoxDef OnOffBoxes[] = {
    {"DBCheckBox36", "GroupBox94", "_AccettaChiamate"},
    {"DBCheckBox37", "GroupBox86", "_SquilloPassante"},
    {"DBCheckBox38", "GroupBox37", "_VivaVoce"},
    {"DBCheckBox10", "GroupBox106", "_VisualizzaZone"},
    {"DBCheckBox9", "GroupBox114", "_IDC_RitardoRipristino"},
};

template <typename T> T& childOf(const WindowComponents& window, const char* name)
{
    return window.get<T>(QString::fromLatin1(name));
}

void addOnOffBoxes(const WindowComponents& window, DataSource& parameters)
{
    for (const OnOffBoxDef& def : OnOffBoxes) {
        auto& box = childOf<QWidget>(window, def.groupBox);
        auto* check = new FieldCheckBox(parameters, QString::fromLatin1(def.field), &box);
        check->setObjectName(QString::fromLatin1(def.name));
        check->setOnOffLook(true);
        // The group box's layout is used without a check, so it must exist; buildPageLayouts gives
        // each group box a QVBoxLayout.
        box.layout()->addWidget(check);
    }
}

// Below the users, next to their grid.
void addCodeLength(const WindowComponents& window, DataSource& parameters)
{
    auto& splitter = childOf<QSplitter>(window, "Splitter4");
    // The first choice stores "0" in _Spare2, the second "1".
    auto* codeLength = new FieldRadioGroup(
        parameters, QStringLiteral("_Spare2"), QStringLiteral("LUNGHEZZA CODICI"),
        {QStringLiteral("- - - - - - "), QStringLiteral("- - - -")},
        {QStringLiteral("0"), QStringLiteral("1")}, &splitter);
    codeLength->setObjectName(QStringLiteral("DBRadioGroup1"));
    // It becomes pane 1, after GroupBox14, which the page layout put in Splitter4 as pane 0.
    splitter.addWidget(codeLength);
    // The users' grid takes what the window gains; the two choices need little room.
    splitter.setStretchFactor(0, 1);
    splitter.setStretchFactor(1, 0);
    codeLength->setMaximumHeight(codeLength->sizeHint().height());
    codeLength->hide();
}

} // namespace

void addPageControls(const WindowComponents& window, TDM& dm)
{
    DataSource& parameters = dm.dataSource(Parameters);
    addOnOffBoxes(window, parameters);
    addCodeLength(window, parameters);
}

} // namespace kvr
