// The PSTN and NETWORK SETUP pages and the call parameters of TELEFONI and ADEMCO: each setting
// of the installation in one control on its page, and what the controls show after a read from
// a simulated panel and send in the next write.

#include "bound_controls.h"
#include "page_window_fixture.h"

#include "support/link_rig.h"

#include "engine/main_window_names.h"

#include "registry/main_window_shaping.h"

#include "texts/ring_pause_texts.h"
#include "texts/shared_texts.h"

#include <QGroupBox>
#include <QLabel>

#include <span>
#include <vector>

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

// One expected binding. It gives the field, the tab sheet and group box that hold its single
// control, and optionally the label whose buddy the control is and the control's exact class name.
struct BoundCase
{
    // A field name in the table the caller passes; the table itself is not part of the case.
    const char* field;
    const char* sheet;
    const char* groupBox;
    const char* label; // the label beside the control, if any
    const char* control =
        nullptr; // the class the value asks for, when not a line edit or check box
};

// Settings of CDSet_Kelvaro on TabSheet22; every case names its class, so each control's kind is
// checked.
const BoundCase PstnFields[] = {
    {"_PSTN_VoicePriority", "TabSheet22", "GroupBox45", nullptr, "kvr::FieldComboBox"},
    {"_PSTN_ContactIdPriority", "TabSheet22", "GroupBox46", nullptr, "kvr::FieldComboBox"},
    {"_PSTN_PauseRingB", "TabSheet22", "GroupBox52", nullptr, "kvr::FieldComboBox"},
    {"_PSTN_SkypSegretery", "TabSheet22", "GroupBox80", nullptr, "kvr::FieldSpinBox"},
    {"_PSTN_AmpDTMF", "TabSheet22", "GroupBox105", nullptr, "kvr::FieldSpinBox"},
    {"_PSTN_DialtoneControl", "TabSheet22", "GroupBox36", nullptr, "kvr::FieldCheckBox"},
    {"_PSTN_LineControl", "TabSheet22", "GroupBox56", nullptr, "kvr::FieldCheckBox"},
    {"_PSTN_CtrlRingB", "TabSheet22", "GroupBox47", nullptr, "kvr::FieldCheckBox"},
    {"_PSTN_Notify", "TabSheet22", "GroupBox_PSTN_Notify", nullptr, "kvr::FieldCheckBox"},
};

// Fields of CDSet_ParVari, split between TabSheet30 and TabSheet12, all of them spin boxes or
// check boxes.
const BoundCase CallParameterFields[] = {
    {"_NumTentativiChiamate", "TabSheet30", "GroupBox69", nullptr, "kvr::FieldSpinBox"},
    {"_TempoTentativiChiamate", "TabSheet30", "GroupBox107", nullptr, "kvr::FieldSpinBox"},
    {"_RipetizioneMessaggio", "TabSheet30", "GroupBox109", nullptr, "kvr::FieldSpinBox"},
    {"_AttesaRisposta", "TabSheet30", "GroupBox108", nullptr, "kvr::FieldSpinBox"},
    {"_IDC_NumTentativi", "TabSheet12", "GroupBox111", nullptr, "kvr::FieldSpinBox"},
    {"_IDC_Attesa_Risposta", "TabSheet12", "GroupBox110", nullptr, "kvr::FieldSpinBox"},
    {"_IDC_AmpImpulso", "TabSheet12", "GroupBox104", nullptr, "kvr::FieldSpinBox"},
    {"_IDC_RipristinoZone", "TabSheet12", "GroupBox113", nullptr, "kvr::FieldCheckBox"},
    {"_IDC_RitardoRipristino", "TabSheet12", "GroupBox114", nullptr, "kvr::FieldCheckBox"},
};

// The switches captioned "ON" or "OFF" on these pages.
const char* const OnOffBoxes[] = {"DBCheckBox_PSTN_DialtoneControl", "DBCheckBox_PSTN_LineControl",
                                  "DBCheckBox_PSTN_CtrlRingB", "DBCheckBox_PSTN_Notify",
                                  "DBCheckBox_IDC_RipristinoZone"};

// Network settings of CDSet_Kelvaro on TabSheet27. Cases with a label check that label's buddy
// text; the DHCP case and the three notification cases have none. No case names a class, so the
// class goes unchecked.
const BoundCase NetworkFields[] = {
    {"_Net_UserName", "TabSheet27", "GroupBox120", "USER ID"},
    {"_Net_PSW", "TabSheet27", "GroupBox120", "PASSWORD"},
    {"_Net_IDCode", "TabSheet27", "GroupBox120", "ID CODE"},
    {"_Net_LocalIPAddress", "TabSheet27", "GroupBox121", "IP Address"},
    {"_Net_LocalSubAddress", "TabSheet27", "GroupBox121", "Subnet Mask"},
    {"_Net_LocalGwAddress", "TabSheet27", "GroupBox121", "Gateway"},
    {"_Net_DNS1", "TabSheet27", "GroupBox121", "DNS1"},
    {"_Net_DNS2", "TabSheet27", "GroupBox121", "DNS2"},
    {"_Net_DHCP", "TabSheet27", "GroupBox121", nullptr},
    {"_Net_CloudName", "TabSheet27", "GroupBox122", "DOMAIN"},
    {"_Net_URL1", "TabSheet27", "GroupBox122", "URL1"},
    {"_Net_URL2", "TabSheet27", "GroupBox122", "URL2"},
    {"_Net_URL3", "TabSheet27", "GroupBox122", "URL3"},
    {"_NET_Notify_Ins", "TabSheet27", "GroupBox115", nullptr},
    {"_Net_Notify_Utenti", "TabSheet27", "GroupBox115", nullptr},
    {"_Net_Notify_Allarmi", "TabSheet27", "GroupBox115", nullptr},
};

class PstnNetworkPagesTest : public PageWindowTest
{
protected:
    void SetUp() override
    {
        PageWindowTest::SetUp();
        // Every test starts from the same catalogue, whose defaults the tests read, such as DHCP
        // being on.
        open(Gorm, 12);
    }

    // Every control of the window bound to the field.
    QList<QWidget*> controlsOf(const Field& field)
    {
        // Finds controls by the field's table and name, so a field bound twice returns two
        // controls.
        return test::controlsOf(window, field.dataSet(), field.fieldName());
    }

    Field& installation(const char* field)
    {
        return dm.CDSet_Kelvaro.fieldByName(QString::fromLatin1(field));
    }

    // The record is posted at once, so bound controls change as they do after any stored change,
    // with no click.
    void setInstallation(const char* field, const QVariant& value)
    {
        dm.CDSet_Kelvaro.edit();
        installation(field).setValue(value);
        dm.CDSet_Kelvaro.post();
    }

    // The case fails unless the field has exactly one control. The class is compared by its
    // metaObject name, so even a subclass does not match.
    void expectBoundOnce(Table& table, const BoundCase& expected)
    {
        SCOPED_TRACE(expected.field);
        const QList<QWidget*> controls =
            controlsOf(table.fieldByName(QString::fromLatin1(expected.field)));
        ASSERT_EQ(controls.size(), 1);
        QWidget& control = *controls.first();
        if (expected.control != nullptr) {
            EXPECT_STREQ(control.metaObject()->className(), expected.control);
        }
        // The sheet may be any ancestor of the control, but the group box must be its direct
        // parent.
        EXPECT_TRUE(component<QWidget>(QString::fromLatin1(expected.sheet)).isAncestorOf(&control));
        EXPECT_EQ(control.parentWidget(),
                  &component<QGroupBox>(QString::fromLatin1(expected.groupBox)));
        if (expected.label != nullptr) {
            // Ends as the text of the last label in the parent whose buddy is the control, or
            // empty if there is none, which then fails the comparison.
            QString beside;
            for (const QLabel* each : control.parentWidget()->findChildren<QLabel*>())
                if (each->buddy() == &control)
                    beside = each->text();
            EXPECT_EQ(beside, QString::fromLatin1(expected.label));
        }
    }

    // The tables of these pages with their controls' cases.
    std::vector<std::pair<Table*, std::span<const BoundCase>>> everyControl()
    {
        // CDSet_Kelvaro appears twice, once for each case list, so a loop over the pairs covers
        // every list.
        return {{&dm.CDSet_Kelvaro, PstnFields},
                {&dm.CDSet_Kelvaro, NetworkFields},
                {&dm.CDSet_ParVari, CallParameterFields}};
    }

    // The controls of the five fixed address fields, in that order; value(0) gives nullptr for a
    // field with no control, which callers assert against.
    QList<QWidget*> addressEdits()
    {
        QList<QWidget*> edits;
        for (const char* field : {"_Net_LocalIPAddress", "_Net_LocalSubAddress",
                                  "_Net_LocalGwAddress", "_Net_DNS1", "_Net_DNS2"})
            edits << controlsOf(installation(field)).value(0);
        return edits;
    }
};

TEST_F(PstnNetworkPagesTest, EveryNetworkSettingHasOneControlUnderItsCaption)
{
    for (const BoundCase& expected : NetworkFields)
        expectBoundOnce(dm.CDSet_Kelvaro, expected);
    const QStringList notifications{component<FieldCheckBox>(u"DBCheckBox14").text(),
                                    component<FieldCheckBox>(u"DBCheckBox15").text(),
                                    component<FieldCheckBox>(u"DBCheckBox18").text()};
    EXPECT_EQ(notifications, QStringList({"INSERIMENTI", "UTENTI", "ALLARMI"}));
    EXPECT_EQ(&component<FieldCheckBox>(u"DBCheckBox14").field(), &installation("_NET_Notify_Ins"));
    EXPECT_EQ(component<QGroupBox>(u"GroupBox121").title(), QStringLiteral("LAN SETUP"));
}

TEST_F(PstnNetworkPagesTest, DhcpClosesTheFixedAddressesWhicheverWayItIsSet)
{
    // DBCheckBox13 is the DHCP box: clicking it changes _Net_DHCP below.
    auto& dhcp = component<FieldCheckBox>(u"DBCheckBox13");
    showWidget(dhcp);
    const QList<QWidget*> edits = addressEdits();
    ASSERT_FALSE(edits.contains(nullptr));
    ASSERT_TRUE(installation("_Net_DHCP").asBoolean()); // a new installation's default
    for (const QWidget* edit : edits)
        EXPECT_FALSE(edit->isEnabled());

    // A click near the left edge at mid height toggles the box, which the field's change confirms.
    QTest::mouseClick(&dhcp, Qt::LeftButton, {}, QPoint(6, dhcp.height() / 2));
    EXPECT_FALSE(installation("_Net_DHCP").asBoolean());
    for (const QWidget* edit : edits)
        EXPECT_TRUE(edit->isEnabled());

    // The panel's settings, or another installation's, set the box as a click does.
    setInstallation("_Net_DHCP", true);
    // Storing true through the table checks the box again and closes the edits, without a click.
    EXPECT_TRUE(dhcp.isChecked());
    for (const QWidget* edit : edits)
        EXPECT_FALSE(edit->isEnabled());
}

TEST_F(PstnNetworkPagesTest, TypedTextsReachTheInstallation)
{
    // DHCP goes off first, otherwise the address edit is disabled and takes no typing.
    setInstallation("_Net_DHCP", false);
    struct
    {
        const char* field;
        const char* typed;
        const char* stored;
    } const cases[] = {
        {"_Net_UserName", "installatore", "installatore"},
        {"_Net_CloudName", "cloud.example.net:443", "cloud.example.net:443"},
        {"_Net_LocalIPAddress", "010.000.000.007", "010.000.000.007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // value(0) gives nullptr for a field with no control and qobject_cast keeps it null, as it
        // does for a control of another class; the assertion catches both.
        auto* edit = qobject_cast<FieldLineEdit*>(controlsOf(installation(c.field)).value(0));
        ASSERT_NE(edit, nullptr);
        showWidget(*edit);
        edit->setFocus();
        edit->selectAll();
        // Delete on the selection clears the old text before typing.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        // What is stored is exactly what was typed; the address keeps its leading zeros,
        // 010.000.000.007.
        EXPECT_EQ(installation(c.field).asString(), QString::fromLatin1(c.stored));
    }
    // No text was refused, so no error dialog was raised.
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// The panel keeps 64 characters of each text it is sent, where the catalogue holds server names
// and paths of up to 128: typing stops at 64. A longer name already stored shows whole, to be
// read and shortened, never lengthened.
TEST_F(PstnNetworkPagesTest, TheSentTextsTakeNoMoreThanThePanelKeeps)
{
    // These four fields are limited: typing 70 x characters stores 64.
    for (const char* field : {"_Net_CloudName", "_Net_URL1", "_Net_UserName", "_Net_PSW"}) {
        SCOPED_TRACE(field);
        auto& edit = component<FieldLineEdit>(QStringLiteral("DBEdit") + QLatin1String(field));
        typeAndEnter(edit, QString(70, u'x'));
        EXPECT_EQ(installation(field).asString(), QString(64, u'x'));
    }
    auto& url2 = component<FieldLineEdit>(u"DBEdit_Net_URL2"); // never sent
    // URL2 takes all 70 characters.
    typeAndEnter(url2, QString(70, u'x'));
    EXPECT_EQ(installation("_Net_URL2").asString(), QString(70, u'x'));

    setInstallation("_Net_CloudName", QString(100, u'c'));
    auto& cloud = component<FieldLineEdit>(u"DBEdit_Net_CloudName");
    // A 100-character value set through the table shows whole, longer than typing would allow.
    EXPECT_EQ(cloud.text(), QString(100, u'c'));
    cloud.setFocus();
    // Moves the cursor to the end without selecting anything.
    cloud.end(false);
    QTest::keyClick(&cloud, Qt::Key_Backspace);
    QTest::keyClicks(&cloud, QStringLiteral("dd"));
    QTest::keyClick(&cloud, Qt::Key_Return);
    // Backspace leaves 99 characters and the two d's are refused, since the text is already past
    // 64, so 99 c's are stored: shortening is accepted, lengthening is not.
    EXPECT_EQ(installation("_Net_CloudName").asString(), QString(99, u'c'));
    // Retyping the whole field brings it back within the limit, as 64 d's.
    typeAndEnter(cloud, QString(70, u'd'));
    EXPECT_EQ(installation("_Net_CloudName").asString(), QString(64, u'd'));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(PstnNetworkPagesTest, EveryPstnSettingAndCallParameterHasOneControlOfItsKind)
{
    // Each PSTN setting and each call parameter is checked against its own table for one control
    // of its class.
    for (const BoundCase& expected : PstnFields)
        expectBoundOnce(dm.CDSet_Kelvaro, expected);
    for (const BoundCase& expected : CallParameterFields)
        expectBoundOnce(dm.CDSet_ParVari, expected);
    EXPECT_EQ(component<QGroupBox>(u"GroupBox_PSTN_Notify").title(),
              QStringLiteral("Notifiche PSTN"));
    EXPECT_EQ(component<QGroupBox>(u"GroupBox46").title(), QStringLiteral("Chiamate ADEMCO"));
    EXPECT_EQ(component<QGroupBox>(u"GroupBox69").title(), QStringLiteral("TENTATIVI CHIAMATE"));
    EXPECT_EQ(component<QGroupBox>(u"GroupBox113").title(), QStringLiteral("RIPRISTINO ZONA"));
}

TEST_F(PstnNetworkPagesTest, ListsOfferTheirItemsAndShowTheStoredOne)
{
    const struct
    {
        const char* list;
        QStringList items;
        const char* shown; // a new installation's
    } cases[] = {
        {"DBComboBox4", CommPriorityNames(), "Solo PSTN"},
        {"DBComboBox8", CommPriorityNames(), "Solo PSTN"},
        {"DBComboBox25", RingPauseTexts(), "4,5 Sec."},
    };
    // Each list must offer exactly its text list, in order, and show a new installation's value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const auto& list = component<FieldComboBox>(QString::fromLatin1(c.list));
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(list.currentText(), QString::fromLatin1(c.shown));
    }
    setInstallation("_PSTN_PauseRingB", QStringLiteral("1,1 Sec."));
    // Storing 1,1 Sec. selects index 11 of the ring pause list.
    EXPECT_EQ(component<FieldComboBox>(u"DBComboBox25").currentIndex(), 11);
}

TEST_F(PstnNetworkPagesTest, SwitchesShowOnOrOffAndAClickInvertsTheirSetting)
{
    for (const char* name : OnOffBoxes) {
        SCOPED_TRACE(name);
        auto& box = component<FieldCheckBox>(QString::fromLatin1(name));
        showWidget(box);
        const bool before = box.field().asBoolean();
        // The caption follows the stored value: ON when true, OFF when false.
        EXPECT_EQ(box.text(), before ? QStringLiteral("ON") : QStringLiteral("OFF"));
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
        EXPECT_EQ(box.field().asBoolean(), !before);
        EXPECT_EQ(box.text(), before ? QStringLiteral("OFF") : QStringLiteral("ON"));
        // After the click the value is !before, and the font is bold exactly when the new value is
        // true.
        EXPECT_EQ(box.font().bold(), !before);
    }
}

TEST_F(PstnNetworkPagesTest, NumbersStayWithinAByteAndAnyOtherIsToldAndNotStored)
{
    const char* const boxes[] = {"DBSpinEdit_PSTN_SkypSegretery", "DBSpinEdit_NumTentativiChiamate",
                                 "DBSpinEdit_IDC_AmpImpulso"};
    for (const char* name : boxes) {
        SCOPED_TRACE(name);
        auto& box = component<FieldSpinBox>(QString::fromLatin1(name));
        EXPECT_EQ(box.minimum(), 0);
        EXPECT_EQ(box.maximum(), 255);
        // bringPagesToFront then makes the pages holding the box current, so that key clicks reach
        // it.
        box.show(); // the amplitude on GSM waits hidden on the three models
        bringPagesToFront(box);
        const int before = box.field().asInteger();
        box.setFocus();
        box.selectAll();
        // 300 is outside 0 to 255, so Return must leave the field unchanged and report one error.
        QTest::keyClicks(&box, QStringLiteral("300"));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.field().asInteger(), before);

        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("17"));
        QTest::keyClick(&box, Qt::Key_Return);
        // An in-range 17 is stored without another error.
        EXPECT_EQ(box.field().asInteger(), 17);
    }
    // One error for each box's 300 makes three; the joined texts show if the count differs.
    EXPECT_EQ(dialogs.errors.size(), 3) << dialogs.errors.join(u'\n').toStdString();
}

// Each model shows what it has of these pages and keeps the rest hidden: the DTMF amplitudes
// on PSTN and on GSM are for none of the three.
TEST_F(PstnNetworkPagesTest, EachModelShowsItsOwnShareOfThePages)
{
    // Only the two DTMF amplitude group boxes are hidden; every other control must show on all
    // three types.
    const QStringList hiddenOnModels{"GroupBox105", "GroupBox104"};
    // With DHCP off, the fixed address edits are enabled, so the isEnabled check holds for them as
    // well.
    setInstallation("_Net_DHCP", false); // the fixed addresses open
    for (const int type : {10, 11, 12}) {
        SCOPED_TRACE(type);
        // Types 10, 11 and 12 are applied to the same window one after another, each checked in
        // full.
        shapeMainWindow(window, type);
        for (const auto& [table, cases] : everyControl()) {
            for (const BoundCase& c : cases) {
                SCOPED_TRACE(c.field);
                QWidget* control =
                    controlsOf(table->fieldByName(QString::fromLatin1(c.field))).value(0);
                ASSERT_NE(control, nullptr);
                showWidget(*control);
                // Even after showWidget, a control inside a hidden group box must still report
                // that it is not visible.
                EXPECT_EQ(control->isVisible(),
                          !hiddenOnModels.contains(QString::fromLatin1(c.groupBox)));
                EXPECT_TRUE(control->isEnabled());
            }
        }
    }
}

// The main window on the catalogue of a link to a simulated panel: what a read brings shows in
// the pages' controls, and what the user changes there goes out in the next write.
class PagesOverTheLinkTest : public ::testing::Test
{
protected:
    // Direction codes passed to the rig: 0 reads from the panel and 1 writes to it.
    static constexpr int ReadDirection = 0;
    static constexpr int WriteDirection = 1;

    void SetUp() override
    {
        // The pages are bound to the rig's dm, so a read lands in the tables the controls show.
        window.showPages(rig.dm);
        window.resize(1200, 800);
        window.show();
        // Waits until the window is exposed so that clicks and key presses reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <typename T> T& component(QStringView name)
    {
        return window.components().get<T>(name);
    }

    // Earlier boxes are cleared so that only this run's messages count, and the run must end with
    // the single success message.
    void transfer(int section, int direction)
    {
        rig.dialogs.boxes.clear();
        ASSERT_TRUE(rig.run(section, direction));
        EXPECT_EQ(rig.dialogs.boxes,
                  QStringList({QStringLiteral("message: Operazione conclusa con successo")}));
    }

    // The panel's image of the part with `bytes` put in at `at`.
    void changePartImage(int part, int at, const QByteArray& bytes)
    {
        // Overwrites bytes.size() bytes at `at` in the panel's current image and keeps every other
        // byte.
        QByteArray image = rig.panel.partImage(part);
        image.replace(at, bytes.size(), bytes);
        rig.panel.setPartImage(part, image);
    }

    void click(QCheckBox& box)
    {
        // The box's page is brought to front so the click lands on it.
        bringPagesToFront(box);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    }

    LinkRig rig{Gorm};
    RecordingMainWindowDialogs dialogs;
    // The window is declared after rig and dialogs, so both exist when it is built from rig.state
    // and dialogs.
    TForm6 window{rig.state, linkCommands(), dialogs};
    QString savedUserName; // the user name as the Save command found it

private:
    // The window's transfer commands start the rig's transfers.
    MainWindowCommands linkCommands()
    {
        MainWindowCommands commands;
        // The window's transfers start on the rig's engine, so its commands drive the simulated
        // link.
        commands.startTransfer = [this](int section, int direction) {
            rig.engine.StartTransfer(section, direction);
        };
        // Save records the user name as the table holds it at that moment, which shows whether
        // typed text was stored before the save.
        commands.saveCatalogue = [this] {
            savedUserName = rig.dm.CDSet_Kelvaro.fieldByName(u"_Net_UserName").asString();
        };
        return commands;
    }
};

// Pads the text with zero bytes to 64; a text of 64 or more characters is cut to 64.
QByteArray textBlock(const char* text)
{
    QByteArray block(text);
    block.resize(64, '\0');
    return block;
}

TEST_F(PagesOverTheLinkTest, NetworkSettingsReadShowAndAnEditGoesOutInTheNextWrite)
{
    // The address block, zero-filled to 64. Bytes 0 to 19 hold IP, mask, gateway, DNS1 and DNS2,
    // four bytes each, and bytes 20 to 23 hold the DHCP and notification switches.
    QByteArray addresses(64, '\0');
    const unsigned char bytes[] = {10, 0, 0, 7, 255, 255, 0, 0, 10, 0, 0, 1,
                                   9,  9, 9, 9, 1,   1,   1, 1, 0,  1, 0, 1};
    for (int i = 0; i < int(std::size(bytes)); ++i)
        addresses[i] = char(bytes[i]);
    // Part 51 is five 64-byte blocks: password, user name, cloud name, URL1 and then the
    // addresses, as the edits below show after the read.
    rig.panel.setPartImage(51, textBlock("segreto") + textBlock("tecnico") +
                                   textBlock("cloud.example.net:443") + textBlock("ws/x") +
                                   addresses);
    // Section 16 brings part 51 into the network page's fields.
    transfer(16, ReadDirection);

    const struct
    {
        const char* edit;
        const char* shown;
    } shown[] = {
        {"DBEdit_Net_PSW", "segreto"},
        {"DBEdit_Net_UserName", "tecnico"},
        {"DBEdit_Net_CloudName", "cloud.example.net:443"},
        {"DBEdit_Net_URL1", "ws/x"},
        {"DBEdit_Net_LocalIPAddress", "10.0.0.7"},
        {"DBEdit_Net_LocalSubAddress", "255.255.0.0"},
        {"DBEdit_Net_LocalGwAddress", "10.0.0.1"},
        {"DBEdit_Net_DNS1", "9.9.9.9"},
        {"DBEdit_Net_DNS2", "1.1.1.1"},
    };
    for (const auto& c : shown) {
        const auto& edit = component<FieldLineEdit>(QString::fromLatin1(c.edit));
        // Spaces are removed before comparing, so the address edits may show padding.
        EXPECT_EQ(edit.text().remove(u' '), QString::fromLatin1(c.shown)) << c.edit;
        // The edits are enabled because the read set DHCP off.
        EXPECT_TRUE(edit.isEnabled()) << c.edit; // DHCP came off
    }
    EXPECT_FALSE(component<FieldCheckBox>(u"DBCheckBox13").isChecked());
    EXPECT_TRUE(component<FieldCheckBox>(u"DBCheckBox15").isChecked());
    EXPECT_FALSE(component<FieldCheckBox>(u"DBCheckBox14").isChecked());
    EXPECT_TRUE(component<FieldCheckBox>(u"DBCheckBox18").isChecked());

    typeAndEnter(component<FieldLineEdit>(u"DBEdit_Net_UserName"), QStringLiteral("manutentore"));
    // An address typed with leading zeros goes out as the bytes 8, 8, 4, 4.
    typeAndEnter(component<FieldLineEdit>(u"DBEdit_Net_DNS2"), QStringLiteral("008.008.004.004"));
    click(component<FieldCheckBox>(u"DBCheckBox14"));
    transfer(16, WriteDirection);
    // Block 1 of part 51 is the user name, padded to 64.
    EXPECT_EQ(rig.panel.writtenBlock(51, 1), textBlock("manutentore"));
    const QByteArray sent = rig.panel.writtenBlock(51, 4);
    EXPECT_EQ(sent.mid(16, 4), QByteArray("\x08\x08\x04\x04"));
    // The click on DBCheckBox14 turns byte 22 from 0 to 1; the other three switch bytes stay as
    // read.
    EXPECT_EQ(sent.mid(20, 4), QByteArray("\x00\x01\x01\x01", 4));
    // The untouched IP address is written back exactly as it was read.
    EXPECT_EQ(sent.left(4), QByteArray("\x0a\x00\x00\x07", 4));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
}

// Puts the values at the start of a zero-filled block of `size`, each one cut to a char.
QByteArray bytes(std::initializer_list<int> values, int size)
{
    QByteArray block(size, '\0');
    int at = 0;
    for (const int value : values)
        block[at++] = char(value);
    return block;
}

TEST_F(PagesOverTheLinkTest, PstnSettingsReadShowAndAnEditGoesOutInTheNextWrite)
{
    // Notify on, voice "GSM con PSTN in backup", Contact ID "Solo GSM", no dial tone check, ring
    // back on, a pause of 1,2 s, no line check, 4 rings, amplitude 60.
    rig.panel.setPartImage(48, bytes({1, 2, 3, 0, 1, 12, 0, 4, 60}, 64));
    // Section 14 brings part 48 into the PSTN page.
    transfer(14, ReadDirection);

    // Priority byte 2 shows item 2 of CommPriorityNames and byte 3 shows item 3, so each byte is
    // the list index.
    EXPECT_EQ(component<FieldComboBox>(u"DBComboBox4").currentText(), CommPriorityNames().at(2));
    EXPECT_EQ(component<FieldComboBox>(u"DBComboBox8").currentText(), CommPriorityNames().at(3));
    // Pause byte 12 shows 1,2 Sec., one after index 11 with 1,1 Sec., so the pause byte is the
    // combo index.
    EXPECT_EQ(component<FieldComboBox>(u"DBComboBox25").currentText(), QStringLiteral("1,2 Sec."));
    EXPECT_EQ(component<FieldSpinBox>(u"DBSpinEdit_PSTN_SkypSegretery").value(), 4);
    EXPECT_EQ(component<FieldSpinBox>(u"DBSpinEdit_PSTN_AmpDTMF").value(), 60);
    const struct
    {
        const char* box;
        const char* caption;
    } switches[] = {{"DBCheckBox_PSTN_Notify", "ON"},
                    {"DBCheckBox_PSTN_DialtoneControl", "OFF"},
                    {"DBCheckBox_PSTN_CtrlRingB", "ON"},
                    {"DBCheckBox_PSTN_LineControl", "OFF"}};
    for (const auto& c : switches)
        EXPECT_EQ(component<FieldCheckBox>(QString::fromLatin1(c.box)).text(),
                  QString::fromLatin1(c.caption))
            << c.box;

    auto& voice = component<FieldComboBox>(u"DBComboBox4");
    bringPagesToFront(voice);
    voice.setFocus();
    // Down moves the voice priority from index 2 to 3.
    QTest::keyClick(&voice, Qt::Key_Down); // "Solo GSM"
    auto& pause = component<FieldComboBox>(u"DBComboBox25");
    pause.setFocus();
    // Up moves the pause from index 12 to 11.
    QTest::keyClick(&pause, Qt::Key_Up); // "1,1 Sec."
    auto& rings = component<FieldSpinBox>(u"DBSpinEdit_PSTN_SkypSegretery");
    rings.setFocus();
    rings.selectAll();
    QTest::keyClicks(&rings, QStringLiteral("9"));
    QTest::keyClick(&rings, Qt::Key_Return);
    // The line control switch goes from 0 to 1.
    click(component<FieldCheckBox>(u"DBCheckBox_PSTN_LineControl"));
    transfer(14, WriteDirection);
    // Bytes 1, 5, 6 and 7 carry the edits (3, 11, 1, 9), and every other byte goes out as it was
    // read.
    EXPECT_EQ(rig.panel.writtenBlock(48, 0), bytes({1, 3, 3, 0, 1, 11, 1, 9, 60}, 64));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
}

// The panel first holds what the installation has, so that reading a page brings back only the
// call parameters changed here.
TEST_F(PagesOverTheLinkTest, VoiceCallParametersReadShowAndAnEditGoesOutInTheNextWrite)
{
    // Writing first puts the installation's values in the panel, so the read below changes only
    // the four bytes patched in.
    transfer(4, WriteDirection);
    // The attempts, the time between them, the repetitions and the wait for the answer.
    changePartImage(31, 8, bytes({5, 6, 7, 8}, 4));
    transfer(4, ReadDirection);
    const struct
    {
        const char* box;
        int shown;
    } shown[] = {{"DBSpinEdit_NumTentativiChiamate", 5},
                 {"DBSpinEdit_TempoTentativiChiamate", 6},
                 {"DBSpinEdit_RipetizioneMessaggio", 7},
                 {"DBSpinEdit_AttesaRisposta", 8}};
    for (const auto& c : shown)
        EXPECT_EQ(component<FieldSpinBox>(QString::fromLatin1(c.box)).value(), c.shown) << c.box;

    auto& attempts = component<FieldSpinBox>(u"DBSpinEdit_NumTentativiChiamate");
    bringPagesToFront(attempts);
    attempts.setFocus();
    // Up raises the attempts from 5 to 6, the only byte changed in the write.
    QTest::keyClick(&attempts, Qt::Key_Up);
    transfer(4, WriteDirection);
    // Bytes 8 to 11 of part 31's block 0 hold the four parameters in the order read.
    EXPECT_EQ(rig.panel.writtenBlock(31, 0).mid(8, 4), bytes({6, 6, 7, 8}, 4));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
}

TEST_F(PagesOverTheLinkTest, ContactIdCallParametersReadShowAndAnEditGoesOutInTheNextWrite)
{
    // As above, a write first puts the installation in the panel, so only the patched bytes differ
    // on the read.
    transfer(10, WriteDirection);
    // The attempts, the wait, the amplitude and the zone restore; the restore delay.
    changePartImage(34, 40, bytes({4, 20, 50, 1}, 4));
    // The restore delay sits in part 49 at block 5, byte 16; after the read, DBCheckBox9 shows it
    // as ON.
    changePartImage(49, 5 * 64 + 16, bytes({1}, 1));
    transfer(10, ReadDirection);
    const struct
    {
        const char* box;
        int shown;
    } shown[] = {{"DBSpinEdit_IDC_NumTentativi", 4},
                 {"DBSpinEdit_IDC_Attesa_Risposta", 20},
                 {"DBSpinEdit_IDC_AmpImpulso", 50}};
    for (const auto& c : shown)
        EXPECT_EQ(component<FieldSpinBox>(QString::fromLatin1(c.box)).value(), c.shown) << c.box;
    EXPECT_EQ(component<FieldCheckBox>(u"DBCheckBox_IDC_RipristinoZone").text(), "ON");
    EXPECT_EQ(component<FieldCheckBox>(u"DBCheckBox9").text(), "ON");

    auto& wait = component<FieldSpinBox>(u"DBSpinEdit_IDC_Attesa_Risposta");
    typeAndEnter(wait, QStringLiteral("30"));
    click(component<FieldCheckBox>(u"DBCheckBox_IDC_RipristinoZone"));
    transfer(10, WriteDirection);
    // The wait goes from 20 to 30 and the zone restore from 1 to 0; the attempts and the amplitude
    // go out unchanged.
    EXPECT_EQ(rig.panel.writtenBlock(34, 0).mid(40, 4), bytes({4, 30, 50, 0}, 4));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
}

// The installer types and sends the page, or saves, at once, without Enter and without leaving
// the edit: what the edit shows is what the panel gets and the catalogue keeps.
TEST_F(PagesOverTheLinkTest, SendingOrSavingTakesWhatIsBeingTypedWithIt)
{
    auto& user = component<FieldLineEdit>(u"DBEdit_Net_UserName");
    bringPagesToFront(user);
    user.setFocus();
    user.selectAll();
    QTest::keyClicks(&user, QStringLiteral("manutentore"));
    auto& rings = component<FieldSpinBox>(u"DBSpinEdit_PSTN_SkypSegretery");

    // The user name is still being typed, with no Return, when the send starts. The written block
    // and the table both hold the new name, so sending stores the edit first.
    window.action(MainAction::SendTables)->trigger();
    // Advances the rig by 5000 so the transfer started by the action completes.
    rig.tick(5000);
    EXPECT_EQ(rig.panel.writtenBlock(51, 1), textBlock("manutentore"));
    EXPECT_EQ(rig.dm.CDSet_Kelvaro.fieldByName(u"_Net_UserName").asString(), "manutentore");

    bringPagesToFront(rings);
    rings.setFocus();
    rings.selectAll();
    // The rings are typed as 6 without Return, and byte 7 of part 48's block 0 must carry them.
    QTest::keyClicks(&rings, QStringLiteral("6"));
    window.action(MainAction::SendTables)->trigger();
    rig.tick(5000);
    EXPECT_EQ(rig.panel.writtenBlock(48, 0).at(7), 6);

    bringPagesToFront(user);
    user.setFocus();
    user.selectAll();
    QTest::keyClicks(&user, QStringLiteral("tecnico"));
    // Saving without Return: savedUserName, taken inside the save command, must already read
    // tecnico.
    window.action(MainAction::Save)->trigger();
    EXPECT_EQ(savedUserName, QStringLiteral("tecnico"));
}

} // namespace
} // namespace kvr::test
