// The PSTN and NETWORK SETUP pages and the call parameters of TELEFONI and ADEMCO: each setting
// of the installation in one control on its page, and what the controls show after a read from
// a simulated panel and send in the next write.

#include "page_window_fixture.h"

#include "support/link_rig.h"

#include "fields/field_check_box.h"
#include "fields/field_line_edit.h"

#include "dataset/field.h"
#include "dataset/table.h"
#include "texts/main_window_texts.h"

#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

// The field a data-aware control shows, or none for any other widget.
const Field* boundField(const QWidget& widget)
{
    if (const auto* box = qobject_cast<const FieldCheckBox*>(&widget))
        return &box->field();
    if (const auto* edit = qobject_cast<const FieldLineEdit*>(&widget))
        return &edit->field();
    return nullptr;
}

struct BoundCase
{
    const char* field;
    const char* sheet;
    const char* groupBox;
    const char* label; // the label beside the control, if any
};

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
        open(Gorm, 12);
    }

    // Every control of the window bound to the field.
    QList<QWidget*> controlsOf(const Field& field)
    {
        QList<QWidget*> found;
        for (QWidget* widget : window.findChildren<QWidget*>())
            if (boundField(*widget) == &field)
                found << widget;
        return found;
    }

    Field& installation(const char* field)
    {
        return dm.CDSet_Kelvaro.fieldByName(QString::fromLatin1(field));
    }

    void setInstallation(const char* field, const QVariant& value)
    {
        dm.CDSet_Kelvaro.edit();
        installation(field).setValue(value);
        dm.CDSet_Kelvaro.post();
    }

    void expectBoundOnce(Table& table, const BoundCase& expected)
    {
        SCOPED_TRACE(expected.field);
        const QList<QWidget*> controls =
            controlsOf(table.fieldByName(QString::fromLatin1(expected.field)));
        ASSERT_EQ(controls.size(), 1);
        QWidget& control = *controls.first();
        EXPECT_TRUE(component<QWidget>(QString::fromLatin1(expected.sheet)).isAncestorOf(&control));
        EXPECT_EQ(control.parentWidget(),
                  &component<QGroupBox>(QString::fromLatin1(expected.groupBox)));
        if (expected.label != nullptr) {
            QString beside;
            for (const QLabel* each : control.parentWidget()->findChildren<QLabel*>())
                if (each->buddy() == &control)
                    beside = each->text();
            EXPECT_EQ(beside, QString::fromLatin1(expected.label));
        }
    }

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
    auto& dhcp = component<FieldCheckBox>(u"DBCheckBox13");
    showWidget(dhcp);
    const QList<QWidget*> edits = addressEdits();
    ASSERT_FALSE(edits.contains(nullptr));
    ASSERT_TRUE(installation("_Net_DHCP").asBoolean()); // a new installation's default
    for (const QWidget* edit : edits)
        EXPECT_FALSE(edit->isEnabled());

    QTest::mouseClick(&dhcp, Qt::LeftButton, {}, QPoint(6, dhcp.height() / 2));
    EXPECT_FALSE(installation("_Net_DHCP").asBoolean());
    for (const QWidget* edit : edits)
        EXPECT_TRUE(edit->isEnabled());

    // The panel's settings, or another installation's, set the box as a click does.
    setInstallation("_Net_DHCP", true);
    EXPECT_TRUE(dhcp.isChecked());
    for (const QWidget* edit : edits)
        EXPECT_FALSE(edit->isEnabled());
}

TEST_F(PstnNetworkPagesTest, TypedTextsReachTheInstallation)
{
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
        auto* edit = qobject_cast<FieldLineEdit*>(controlsOf(installation(c.field)).value(0));
        ASSERT_NE(edit, nullptr);
        showWidget(*edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(installation(c.field).asString(), QString::fromLatin1(c.stored));
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// The main window on the catalogue of a link to a simulated panel: what a read brings shows in
// the pages' controls, and what the user changes there goes out in the next write.
class PagesOverTheLinkTest : public ::testing::Test
{
protected:
    static constexpr int ReadDirection = 0;
    static constexpr int WriteDirection = 1;

    void SetUp() override
    {
        window.showPages(rig.dm);
        window.resize(1200, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <typename T> T& component(QStringView name)
    {
        return window.components().get<T>(name);
    }

    void transfer(int section, int direction)
    {
        rig.dialogs.boxes.clear();
        ASSERT_TRUE(rig.run(section, direction));
        EXPECT_EQ(rig.dialogs.boxes,
                  QStringList({QStringLiteral("message: Operazione conclusa con successo")}));
    }

    void type(FieldLineEdit& edit, const QString& text)
    {
        bringPagesToFront(edit);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    void click(QCheckBox& box)
    {
        bringPagesToFront(box);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    }

    LinkRig rig{Gorm};
    RecordingMainWindowDialogs dialogs;
    TForm6 window{rig.state, {}, dialogs};
};

QByteArray textBlock(const char* text)
{
    QByteArray block(text);
    block.resize(64, '\0');
    return block;
}

TEST_F(PagesOverTheLinkTest, NetworkSettingsReadShowAndAnEditGoesOutInTheNextWrite)
{
    QByteArray addresses(64, '\0');
    const unsigned char bytes[] = {10, 0, 0, 7, 255, 255, 0, 0, 10, 0, 0, 1, 9, 9, 9, 9,
                                   1, 1, 1, 1, 0, 1, 0, 1};
    for (int i = 0; i < int(std::size(bytes)); ++i)
        addresses[i] = char(bytes[i]);
    rig.panel.setPartImage(51, textBlock("segreto") + textBlock("tecnico") +
                                   textBlock("cloud.example.net:443") + textBlock("ws/x") +
                                   addresses);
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
        EXPECT_EQ(edit.text().remove(u' '), QString::fromLatin1(c.shown)) << c.edit;
        EXPECT_TRUE(edit.isEnabled()) << c.edit; // DHCP came off
    }
    EXPECT_FALSE(component<FieldCheckBox>(u"DBCheckBox13").isChecked());
    EXPECT_TRUE(component<FieldCheckBox>(u"DBCheckBox15").isChecked());
    EXPECT_FALSE(component<FieldCheckBox>(u"DBCheckBox14").isChecked());
    EXPECT_TRUE(component<FieldCheckBox>(u"DBCheckBox18").isChecked());

    type(component<FieldLineEdit>(u"DBEdit_Net_UserName"), QStringLiteral("manutentore"));
    type(component<FieldLineEdit>(u"DBEdit_Net_DNS2"), QStringLiteral("008.008.004.004"));
    click(component<FieldCheckBox>(u"DBCheckBox14"));
    transfer(16, WriteDirection);
    EXPECT_EQ(rig.panel.writtenBlock(51, 1), textBlock("manutentore"));
    const QByteArray sent = rig.panel.writtenBlock(51, 4);
    EXPECT_EQ(sent.mid(16, 4), QByteArray("\x08\x08\x04\x04"));
    EXPECT_EQ(sent.mid(20, 4), QByteArray("\x00\x01\x01\x01", 4));
    EXPECT_EQ(sent.left(4), QByteArray("\x0a\x00\x00\x07", 4));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
}

} // namespace
} // namespace kvr::test
