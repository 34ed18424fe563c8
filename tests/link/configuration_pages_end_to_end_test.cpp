// The pages whose parts the codec knows, written to and read from a simulated panel through the
// whole link: engine, codec, exchange and the real serial port.

#include "support/link_rig.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kvr;
using kvr::test::LinkRig;
using kvr::test::PanelResponder;

namespace {

// Short, as the vocabulary's 47 blocks go through three times; ten times the simulated panel's
// polling still.
constexpr int ReplyTimeoutMs = 100;

// The only dialog a successful page transfer may show; the tests compare the whole list of boxes
// with exactly this one entry.
const QString PageSuccess = QStringLiteral("message: Operazione conclusa con successo");

// Works on the table's cursor, so the table stays on `row` after the call.
void setAt(Table& table, int row, QStringView field, const QVariant& value)
{
    table.setRecNo(row);
    table.edit();
    table.fieldByName(field).setValue(value);
    table.post();
}

// Every value of the named fields, row by row; a flag never set counts as off, as the panel
// takes it.
QStringList valuesOf(Table& table, const QStringList& fields)
{
    // The entries carry no row label, so rows are told apart only by their position in the list.
    // Only flags are normalised here; every other type goes through asString.
    QStringList values;
    for (int row = 1; row <= table.recordCount(); ++row) {
        table.setRecNo(row);
        for (const QString& name : fields) {
            const Field& field = table.fieldByName(name);
            values << name + u'=' +
                          (field.type() == FieldType::Boolean
                               ? QString::number(int(field.asBoolean()))
                               : field.asString());
        }
    }
    return values;
}

QStringList peripherals(TDM& dm)
{
    QStringList values;
    // Each expansion table contributes its rows' _ID and _Enable, one table after another.
    for (Table* table : {&dm.CDSet_ExpGSM, &dm.CDSet_ExpIngressi, &dm.CDSet_ExpIP,
                         &dm.CDSet_ExpUscite, &dm.CDSet_ExpRadio})
        values += valuesOf(*table, {"_ID", "_Enable"});
    values += valuesOf(dm.CDSet_Tastiere, {"_Enable", "_Sound1", "_Sound2", "_Sound3", "_Sound4"});
    values += valuesOf(dm.CDSet_Prese, {"_Enable", "_Sound1", "_Sound2", "_Sound3"});
    // The LEDs are nested under the sockets, so each socket is selected before its LED rows are
    // read. The loop leaves CDSet_Prese on its last row.
    for (int socket = 1; socket <= dm.CDSet_Prese.recordCount(); ++socket) {
        dm.CDSet_Prese.setRecNo(socket);
        values += valuesOf(dm.CDSet_Leds, {"_Led1", "_Led2", "_Led3", "_Led4"});
    }
    values += valuesOf(dm.CDSet_Uscite, {"_ID", "_Nome"});
    return values;
}

QStringList network(TDM& dm)
{
    return valuesOf(dm.CDSet_Kelvaro,
                    {"_Net_PSW", "_Net_UserName", "_Net_CloudName", "_Net_URL1",
                     "_Net_LocalIPAddress", "_Net_LocalSubAddress", "_Net_LocalGwAddress",
                     "_Net_DNS1", "_Net_DNS2", "_Net_DHCP", "_Net_Notify_Utenti", "_NET_Notify_Ins",
                     "_Net_Notify_Allarmi"});
}

QStringList vocabulary(TDM& dm)
{
    return valuesOf(dm.CDSet_Messaggi, {"_ID", "_Messaggio"});
}

// `section` and direction are what LinkRig::run takes; `part` and `blocks` select and count the
// blocks that sentImage collects.
struct Page
{
    const char* name;
    int section;
    int part;
    int blocks;
    std::function<void(TDM&)> edit;
    std::function<QStringList(TDM&)> values;
};

const Page Pages[] = {
    {"PERIFERICHE", 3, 2, 1,
     [](TDM& dm) {
         setAt(dm.CDSet_ExpGSM, 1, u"_Enable", true);
         setAt(dm.CDSet_ExpIngressi, 3, u"_Enable", true);
         setAt(dm.CDSet_ExpUscite, 2, u"_Enable", true); // outputs 9 to 11
         setAt(dm.CDSet_Tastiere, 5, u"_Enable", true);
         setAt(dm.CDSet_Tastiere, 5, u"_Sound2", true);
         setAt(dm.CDSet_Tastiere, 1, u"_Sound3", false);
         setAt(dm.CDSet_Prese, 7, u"_Sound3", true);
         // Selects socket 8 so that LED row 6 below belongs to that socket.
         dm.CDSet_Prese.setRecNo(8);
         setAt(dm.CDSet_Leds, 6, u"_Led1", true);
     },
     peripherals},
    {"NETWORK SETUP", 16, 51, 5,
     [](TDM& dm) {
         // Several fields are changed inside one edit and committed by a single post.
         Table& installation = dm.CDSet_Kelvaro;
         installation.edit();
         installation.fieldByName(u"_Net_PSW").setValue(QStringLiteral("segreto"));
         installation.fieldByName(u"_Net_UserName").setValue(QStringLiteral("installatore"));
         installation.fieldByName(u"_Net_LocalIPAddress").setValue(QStringLiteral("10.0.0.7"));
         installation.fieldByName(u"_Net_DNS2").setValue(QStringLiteral("1.1.1.1"));
         installation.fieldByName(u"_Net_DHCP").setValue(false);
         installation.fieldByName(u"_NET_Notify_Ins").setValue(true);
         installation.post();
     },
     network},
    {"EDITA VOCABOLI", 17, 52, 47,
     [](TDM& dm) {
         setAt(dm.CDSet_Messaggi, 10, u"_Messaggio", QStringLiteral("CANCELLO"));
         setAt(dm.CDSet_Messaggi, 187, u"_Messaggio", QStringLiteral("ULTIMA"));
     },
     vocabulary},
};

// What the panel was sent for the part, block after block.
QByteArray sentImage(const PanelResponder& panel, const Page& page)
{
    // Joins blocks 0 to blocks - 1 in order; a block that was never written adds whatever
    // writtenBlock returns for it.
    QByteArray image;
    for (int block = 0; block < page.blocks; ++block)
        image += panel.writtenBlock(page.part, block);
    return image;
}

} // namespace

// One test per page, so that the pages run side by side.
class ConfigurationPageEndToEnd : public ::testing::TestWithParam<Page>
{};

// Each page written from one installation, read into a second, new one, and written again:
// the second holds what the first did and sends the same blocks.
TEST_P(ConfigurationPageEndToEnd, WrittenReadAndWrittenAgainSendsTheSameBlocks)
{
    const Page& page = GetParam();
    LinkRig first(3, ReplyTimeoutMs);
    // Part 2 is served in 60-byte blocks and every other part in 64-byte blocks, which the size
    // check below relies on.
    first.panel.setBlockSize(2, 60);
    page.edit(first.dm);
    ASSERT_TRUE(first.run(page.section, 1));
    EXPECT_EQ(first.dialogs.boxes, QStringList({PageSuccess}));
    const QByteArray sent = sentImage(first.panel, page);
    // For example, NETWORK SETUP gives 5 × 64 = 320 bytes and PERIFERICHE gives 1 × 60 = 60 bytes.
    ASSERT_EQ(sent.size(), page.blocks * (page.part == 2 ? 60 : 64));

    LinkRig second(3, ReplyTimeoutMs);
    second.panel.setBlockSize(2, 60);
    // The second panel answers the read with exactly the bytes the first installation sent.
    second.panel.setPartImage(page.part, sent);
    // Keeps the test from passing trivially: a new installation must not already hold the edited
    // values.
    ASSERT_NE(page.values(second.dm), page.values(first.dm));
    ASSERT_TRUE(second.run(page.section, 0));
    EXPECT_EQ(second.dialogs.boxes, QStringList({PageSuccess}));
    EXPECT_EQ(page.values(second.dm), page.values(first.dm));

    // Cleared so that the next expectation sees only the boxes of the second write.
    second.dialogs.boxes.clear();
    ASSERT_TRUE(second.run(page.section, 1));
    EXPECT_EQ(second.dialogs.boxes, QStringList({PageSuccess}));
    EXPECT_EQ(sentImage(second.panel, page), sent);
}

INSTANTIATE_TEST_SUITE_P(Pages, ConfigurationPageEndToEnd, ::testing::ValuesIn(Pages),
                         [](const ::testing::TestParamInfo<Page>& info) {
                             // Sections differ between pages, so each test name is unique:
                             // "Section3", "Section16" and "Section17".
                             return "Section" + std::to_string(info.param.section);
                         });

TEST(ConfigurationPagesEndToEnd, AWrongAddressEndsTheNetworkWriteBeforeAnythingIsSent)
{
    LinkRig rig;
    rig.dm.CDSet_Kelvaro.edit();
    // The last group of this DNS address is outside 0 to 255.
    rig.dm.CDSet_Kelvaro.fieldByName(u"_Net_DNS2").setValue(QStringLiteral("8.8.8.888"));
    rig.dm.CDSet_Kelvaro.post();

    // run still reports true; the refusal shows up as a warning box and an empty request list on
    // the panel.
    ASSERT_TRUE(rig.run(16, 1));
    EXPECT_EQ(rig.dialogs.boxes,
              QStringList({QStringLiteral(
                  "warning: Part 51 (Configuration: Network Parameters part): CDSet_Kelvaro, row "
                  "1, field _Net_DNS2: '888' is not a number from 0 to 255 in the address "
                  "8.8.8.888")}));
    EXPECT_TRUE(rig.panel.requests().isEmpty()) << "not even the login went out";
    EXPECT_FALSE(rig.state.TransferActive);
    // The window is enabled again after the refused transfer.
    EXPECT_EQ(rig.window.windowEnabled.last(), true);
}
