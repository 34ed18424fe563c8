// The PARAMETRI VARI and BLOCCO INSERIMENTO pages and the codes on the users page: one control
// per setting under its caption, and the panel's values shown in them and sent from them.

#include "bound_controls.h"
#include "page_window_fixture.h"

#include "support/link_rig.h"

#include "texts/main_window_texts.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace kvr;
using kvr::test::controlsOf;
using kvr::test::Gorm;
using kvr::test::LinkRig;
using kvr::test::PageWindowTest;

namespace {

// True when the control is the container itself or lies anywhere below it in the widget tree, so a
// control nested several widgets deep inside a group box still counts as standing in it.
bool standsIn(const QWidget& control, const QWidget& container)
{
    return &control == &container || container.isAncestorOf(&control);
}

// A field, the tab sheet that must hold its control, and the container whose caption the control
// stands under. Sheet and container are both looked up by object name.
struct Placement
{
    const char* field;
    const char* sheet;
    const char* groupBox;
};

// Every setting of the parameters these pages show, and where its caption puts it.
constexpr Placement ParameterPlaces[] = {
    {"_PausaSirena", "TabSheet6", "GroupBox31"},
    {"_TempoSirena", "TabSheet6", "GroupBox31"},
    {"_CicliSirena", "TabSheet6", "GroupBox31"},
    {"_TampeCentrale", "TabSheet6", "GroupBox32"},
    {"_TamperPeriferiche", "TabSheet6", "GroupBox32"},
    {"_TamperLinea", "TabSheet6", "GroupBox76"},
    {"_TipoTamperLinea", "TabSheet6", "GroupBox76"},
    {"_SirenaInTastiera", "TabSheet6", "GroupBox126"},
    {"_TestInVita", "TabSheet6", "GroupBox100"},
    {"_SquilliRisposta", "TabSheet6", "GroupBox99"},
    {"_DelayEventi", "TabSheet6", "GroupBox98"},
    {"_AccettaChiamate", "TabSheet6", "GroupBox94"},
    {"_SquilloPassante", "TabSheet6", "GroupBox86"},
    {"_VivaVoce", "TabSheet6", "GroupBox37"},
    {"_CicliAutoesc", "TabSheet6", "GroupBox50"},
    {"_TimeNo220", "TabSheet6", "GroupBox101"},
    {"_InserimentoRapido", "TabSheet6", "GroupBox68"},
    {"_EN50131", "TabSheet6", "GroupBox51"},
    {"_Manutenzione", "TabSheet6", "GroupBox9"},
    {"_VisualizzaZone", "TabSheet6", "GroupBox106"},
    {"_VisualizzaStatoImp", "TabSheet6", "GroupBox53"},
    {"_TipoApprendimento", "TabSheet6", "GroupBox78"},
    {"_SaturazioneRadio", "TabSheet6", "GroupBox77"},
    {"_DisturboRadio", "TabSheet6", "GroupBox11"},
    {"_BLKNO220", "TabSheet14", "GroupBox91"},
    {"_BLKbatteria", "TabSheet14", "GroupBox92"},
    {"_BLKTamper", "TabSheet14", "GroupBox93"},
    {"_BLKTamperLinea", "TabSheet14", "GroupBox95"},
    {"_BLKTamperPeriferica", "TabSheet14", "GroupBox96"},
    {"_BLKGSM", "TabSheet14", "GroupBox97"},
    {"_BLKPSTN", "TabSheet14", "GroupBox55"},
    {"_BLKGuastoInterconnessione", "TabSheet14", "GroupBox119"},
    {"_Spare2", "TabSheet4", "Splitter4"},
};

// The two codes are fields of the CDSet_Kelvaro table, not of the parameters table, so they are
// checked against that table.
constexpr Placement CodePlaces[] = {
    {"_PswInstallatore", "TabSheet4", "GroupBox66"},
    {"_PswReset", "TabSheet4", "GroupBox67"},
};

class ParametersPageTest : public PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        open(Gorm, 12);
    }

    // Finds the controls bound to the field and requires exactly one. That one control must stand
    // both in the sheet and in the container. The title is compared only when the container is a
    // group box, so for a container such as Splitter4 only the placement is checked.
    void expectOneControlUnderItsCaption(const Table& table, const Placement& place)
    {
        const QList<QWidget*> controls =
            controlsOf(window, table, QString::fromLatin1(place.field));
        // A failed ASSERT inside this helper returns from the helper only, so the calling loop
        // goes on with the next place.
        ASSERT_EQ(controls.size(), 1);
        const auto& sheet = component<QWidget>(QString::fromLatin1(place.sheet));
        const auto& container = component<QWidget>(QString::fromLatin1(place.groupBox));
        EXPECT_TRUE(standsIn(*controls.front(), sheet));
        EXPECT_TRUE(standsIn(*controls.front(), container));
        if (auto* box = qobject_cast<const QGroupBox*>(&container)) {
            EXPECT_EQ(box->title(),
                      mainWindowTexts().captions.value(QString::fromLatin1(place.groupBox)));
        }
    }
};

// One window for all of them: opening it is what takes the time.
TEST_F(ParametersPageTest, EverySettingHasOneControlUnderItsCaption)
{
    for (const Placement& place : ParameterPlaces) {
        // Names the field in any failure reported inside this iteration.
        SCOPED_TRACE(place.field);
        expectOneControlUnderItsCaption(dm.CDSet_ParVari, place);
    }
    for (const Placement& place : CodePlaces) {
        SCOPED_TRACE(place.field);
        expectOneControlUnderItsCaption(dm.CDSet_Kelvaro, place);
    }
}

// Every setting a transfer carries can be seen and changed: all the parameters but the row
// number, the entry time and the stored date and time, which no part carries (the panel's clock
// comes from the DATA/ORA pickers).
TEST_F(ParametersPageTest, EveryParameterTheLinkCarriesHasExactlyOneControl)
{
    // Fields that have no control: these four are skipped, and every other field defined on the
    // table must have exactly one control.
    const QStringList uncarried{"_ID", "_TempoIngresso", "_Data", "_Ora"};
    for (const FieldDef& def : dm.CDSet_ParVari.def().fields) {
        if (uncarried.contains(def.name))
            continue;
        EXPECT_EQ(controlsOf(window, dm.CDSet_ParVari, def.name).size(), 1)
            << def.name.toStdString();
    }
}

TEST_F(ParametersPageTest, TheSettingsFitTheWindowOfAFirstStartWithoutScrolling)
{
    // After the resize, a scroll range of 0 in both directions means the whole settings group box
    // is visible without scrolling.
    window.resize(944, 732); // the size a first start gives the window
    auto& settings = component<QWidget>(u"GroupBox13");
    showWidget(settings);
    // The settings box is the scroll area's content widget, so its parent is the viewport and the
    // viewport's parent is the scroll area.
    auto* scroller = qobject_cast<QScrollArea*>(settings.parentWidget()->parentWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
}

TEST_F(ParametersPageTest, LabelledControlsStandBesideTheWindowsTexts)
{
    // Each of these labels must show the caption stored under its own object name.
    for (const char* label : {"Label3", "Label4", "Label7", "Label8", "Label15", "Label20"}) {
        const QString name = QString::fromLatin1(label);
        EXPECT_EQ(component<QLabel>(name).text(), mainWindowTexts().captions.value(name)) << label;
    }
    auto& learning = component<FieldRadioGroup>(u"DBRadioGroup4");
    EXPECT_EQ(learning.title(), u"TIPO DI APPRENDIMENTO RADIO");
    // The radio items are compared in the order findChildren returns them.
    const QList<QRadioButton*> items = learning.findChildren<QRadioButton*>();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0)->text(), u"QUALSIASI SEGNALE");
    EXPECT_EQ(items.at(1)->text(), u"SOLO TASTO LEARN");
    auto& lineTamper = component<FieldComboBox>(u"DBComboBox18");
    ASSERT_EQ(lineTamper.count(), 2);
    EXPECT_EQ(lineTamper.itemText(1), u"Bilanciato");
}

TEST_F(ParametersPageTest, EverySwitchShowsOnOrOffInBoldWhenOn)
{
    int switches = 0;
    // findChildren covers the whole window, so switches bound to other tables are skipped by
    // comparing their data set.
    for (FieldCheckBox* box : window.findChildren<FieldCheckBox*>()) {
        if (&box->field().dataSet() != &dm.CDSet_ParVari)
            continue;
        ++switches;
        // The text and the bold face both follow the field's stored value, not the box's checked
        // state.
        const bool on = box->field().asBoolean();
        EXPECT_EQ(box->text(), on ? u"ON" : u"OFF") << box->objectName().toStdString();
        EXPECT_EQ(box->font().bold(), on) << box->objectName().toStdString();
    }
    // All of the parameters' flags; the ones on the ADEMCO page included.
    EXPECT_GE(switches, 22);
}

TEST_F(ParametersPageTest, AValueTheSirenPauseRefusesIsToldAndNotStored)
{
    auto& pause = component<FieldSpinBox>(u"DBSpinEdit_PausaSirena");
    // 400 is above the field's range of 0 to 255.
    test::typeAndEnter(pause, QStringLiteral("400"));

    // Exactly one error is recorded, and the field keeps 15, the value it held before the typing,
    // so nothing was stored.
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.front(),
              u"400 is not a valid value for field '_PausaSirena'. The allowed range is 0 to 255");
    EXPECT_EQ(dm.CDSet_ParVari.fieldByName(u"_PausaSirena").asInteger(), 15);
}

TEST_F(ParametersPageTest, EnterInTheInstallerCodePostsIt)
{
    auto& installerCode = component<FieldLineEdit>(u"DBEdit13");
    test::typeAndEnter(installerCode, QStringLiteral("918273"));
    // Browse means Enter posted the edit instead of leaving the table in edit state.
    EXPECT_EQ(dm.CDSet_Kelvaro.state(), Table::State::Browse);
    EXPECT_EQ(dm.CDSet_Kelvaro.fieldByName(u"_PswInstallatore").asString(), u"918273");
}

// ---- through the link -----------------------------------------------------------------------

constexpr int ParametersSection = 5;
// UserCodesBlocks blocks of UserCodesBlockSize bytes make up the codes part: 11 × 36 = 396 bytes.
constexpr int UsersSection = 0;
constexpr int ParametersPart = 29;
constexpr int UserCodesPart = 28;
constexpr int UserCodesBlockSize = 36;
constexpr int UserCodesBlocks = 11;

// A spin box, the byte of the 64-byte parameters image that carries it, and the value the tests
// write there. Every value fits in one byte.
struct NumberByte
{
    const char* control;
    int byte;
    int value;
};

constexpr NumberByte NumberBytes[] = {
    {"DBSpinEdit_PausaSirena", 1, 33}, {"DBSpinEdit_TempoSirena", 2, 90},
    {"DBSpinEdit_CicliSirena", 3, 7},  {"DBSpinEdit_TestInVita", 7, 24},
    {"DBSpinEdit_TimeNo220", 8, 20},   {"DBSpinEdit_SquilliRisposta", 9, 4},
    {"DBSpinEdit_DelayEventi", 10, 9}, {"DBSpinEdit_CicliAutoesc", 13, 200},
};

// A check box and the byte of the parameters image that carries its flag.
struct FlagByte
{
    const char* control;
    int byte;
};

constexpr FlagByte FlagBytes[] = {
    {"DBCheckBox_TampeCentrale", 4},
    {"DBCheckBox_TamperLinea", 5},
    {"DBCheckBox36", 11},
    {"DBCheckBox37", 12},
    {"DBCheckBox38", 14},
    {"DBCheckBox_InserimentoRapido", 15},
    {"DBCheckBox_TamperPeriferiche", 16},
    {"DBCheckBox_EN50131", 17},
    {"DBCheckBox_SaturazioneRadio", 18},
    {"DBCheckBox_VisualizzaStatoImp", 20},
    {"DBCheckBox_BLKNO220", 21},
    {"DBCheckBox_BLKbatteria", 22},
    {"DBCheckBox_BLKTamper", 23},
    {"DBCheckBox_BLKTamperLinea", 24},
    {"DBCheckBox_BLKTamperPeriferica", 25},
    {"DBCheckBox_BLKGSM", 26},
    {"DBCheckBox_Manutenzione", 27},
    {"DBCheckBox_DisturboRadio", 28},
    {"DBCheckBox_BLKPSTN", 36},
    {"DBCheckBox10", 37},
    {"DBCheckBox_BLKGuastoInterconnessione", 38},
    {"DBCheckBox_SirenaInTastiera", 39},
};

// Byte 6 carries the line tamper combo's item index, and byte 19 carries the learning radio
// group's item index.
constexpr int LineTamperTypeByte = 6;
constexpr int RadioLearningByte = 19;

class ParametersLinkTest : public ::testing::Test
{
protected:
    // Runs once for the whole suite, before any test window is built.
    static void SetUpTestSuite() { InitLanguage(); }

    void SetUp() override
    {
        window.showPages(rig.dm);
        window.resize(1200, 800);
        window.show();
        // Tests below click and type into controls, so the window must be exposed before any of
        // them starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <typename T> T& component(const char* name)
    {
        return window.components().get<T>(QString::fromLatin1(name));
    }

    // Every flag the panel keeps set the other way from the new installation's value.
    QByteArray flippedParameters()
    {
        // Starts from 64 zero bytes. Each flag byte is set to the opposite of its box's current
        // state, so a read that changed nothing would fail every flag check. A line tamper type of
        // 1 selects combo item 1, and a learning value of 0 selects radio item 0.
        QByteArray image(64, '\0');
        for (const NumberByte& number : NumberBytes)
            image[number.byte] = char(number.value);
        for (const FlagByte& flag : FlagBytes)
            image[flag.byte] = component<FieldCheckBox>(flag.control).isChecked() ? 0 : 1;
        image[LineTamperTypeByte] = 1;
        image[RadioLearningByte] = 0;
        return image;
    }

    // Members are built in declaration order, and the window takes rig.state and dialogs, so both
    // must be declared above it.
    LinkRig rig{Gorm};
    test::RecordingMainWindowDialogs dialogs;
    TForm6 window{rig.state, {}, dialogs};
};

TEST_F(ParametersLinkTest, AReadShowsThePanelsParametersInTheControls)
{
    const QByteArray image = flippedParameters();
    // The states are taken before the read, because the read changes the boxes.
    std::map<std::string, bool> before;
    for (const FlagByte& flag : FlagBytes)
        before[flag.control] = component<FieldCheckBox>(flag.control).isChecked();
    rig.panel.setPartImage(ParametersPart, image);

    // Second argument 0 runs the read this test checks; the write test below passes 1.
    ASSERT_TRUE(rig.run(ParametersSection, 0));

    for (const NumberByte& number : NumberBytes)
        EXPECT_EQ(component<FieldSpinBox>(number.control).value(), number.value) << number.control;
    for (const FlagByte& flag : FlagBytes) {
        auto& box = component<FieldCheckBox>(flag.control);
        // Each flag must now be the opposite of what it was, and its text must follow.
        EXPECT_EQ(box.isChecked(), !before[flag.control]) << flag.control;
        EXPECT_EQ(box.text(), box.isChecked() ? u"ON" : u"OFF") << flag.control;
    }
    // Byte 6 set to 1 selects item 1, which is "Bilanciato".
    EXPECT_EQ(component<FieldComboBox>("DBComboBox18").currentText(), u"Bilanciato");
    EXPECT_EQ(component<FieldRadioGroup>("DBRadioGroup4").itemIndex(), 0);
}

TEST_F(ParametersLinkTest, EditsInTheControlsReachThePanelInTheNextWrite)
{
    test::typeAndEnter(component<FieldSpinBox>("DBSpinEdit_TempoSirena"), QStringLiteral("120"));
    // The value is read back after the step, so the check does not depend on the value the field
    // started with.
    component<FieldSpinBox>("DBSpinEdit_TestInVita").stepUp();
    auto& gsm = component<FieldCheckBox>("DBCheckBox_BLKGSM");
    const bool gsmBefore = gsm.isChecked();
    // The page holding the control is brought to the front before the click, and likewise for the
    // key press below.
    test::bringPagesToFront(gsm);
    gsm.click();
    auto& lineTamper = component<FieldComboBox>("DBComboBox18");
    test::bringPagesToFront(lineTamper);
    // Down moves the combo to its next item; the write must then carry 1 in byte 6.
    QTest::keyClick(&lineTamper, Qt::Key_Down);
    auto& learning = component<FieldRadioGroup>("DBRadioGroup4");
    // The first radio item is index 0, which the write must carry in byte 19.
    learning.findChildren<QRadioButton*>().at(0)->click();
    const int lifeTest = component<FieldSpinBox>("DBSpinEdit_TestInVita").value();

    ASSERT_TRUE(rig.run(ParametersSection, 1));

    // The parameters are written as one 64-byte block, block 0 of the part.
    const QByteArray sent = rig.panel.writtenBlock(ParametersPart, 0);
    ASSERT_EQ(sent.size(), 64);
    EXPECT_EQ(std::uint8_t(sent[2]), 120);
    EXPECT_EQ(std::uint8_t(sent[7]), lifeTest);
    // Byte 26 carries the GSM flag; any non-zero byte counts as on, and it must be the opposite of
    // the state before the click.
    EXPECT_EQ(sent[26] != 0, !gsmBefore);
    EXPECT_EQ(sent[LineTamperTypeByte], 1);
    EXPECT_EQ(sent[RadioLearningByte], 0);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(ParametersLinkTest, TheCodesEditsShowWhatIsReadAndSendWhatIsTyped)
{
    // 384 = 10 × 36 + 24, so the twelve code digits sit at offset 24 of the last block: the
    // installer code's six digits, then the reset code's six.
    QByteArray codes(UserCodesBlockSize * UserCodesBlocks, '\0');
    codes.replace(384, 12, "112233445566");
    // The block size is set before the image is given, which makes the panel deliver 11 blocks of
    // 36 bytes.
    rig.panel.setBlockSize(UserCodesPart, UserCodesBlockSize);
    rig.panel.setPartImage(UserCodesPart, codes);
    ASSERT_TRUE(rig.run(UsersSection, 0));
    auto& installerCode = component<FieldLineEdit>("DBEdit13");
    auto& resetCode = component<FieldLineEdit>("DBEdit14");
    EXPECT_EQ(installerCode.text(), u"112233");
    EXPECT_EQ(resetCode.text(), u"445566");

    test::typeAndEnter(resetCode, QStringLiteral("975310"));
    ASSERT_TRUE(rig.run(UsersSection, 1));

    // Block 10 is the last one, and bytes 24 to 35 of it hold the same twelve digits read earlier:
    // the installer code is unchanged and the typed reset code follows it.
    const QByteArray lastBlock = rig.panel.writtenBlock(UserCodesPart, UserCodesBlocks - 1);
    EXPECT_EQ(lastBlock.mid(24, 12), QByteArray("112233975310"));
}

} // namespace
