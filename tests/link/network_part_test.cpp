/*
 * Exercises part 51, the network parameters, which travel as five 64-byte blocks. Blocks 0 to 3
 * carry the password, user name, cloud server and URL path as text padded with zero bytes, and
 * block 4 carries five 4-byte addresses followed by four switch bytes. Writes are inspected
 * through `written` and reads fed through `readBlock`. Over-long texts and malformed addresses are
 * refused before any request reaches the panel, both by `checkBeforeWrite` and by a write
 * `TransferPart`.
 */
#include "codec_fixture.h"

#include "support/byte_values.h"
#include "support/qstring_printer.h"

#include "codec/codec_error.h"

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

// The part number the codec and its error messages use for the network parameters.
constexpr int Network = 51;

// Pads a text to a full 64-byte block with zero bytes; callers pass at most 64 bytes.
QByteArray textBlock(const QByteArray& text)
{
    return text + QByteArray(64 - text.size(), '\0');
}

class NetworkPartTest : public CodecTest
{
protected:
    Table& installation = dm.CDSet_Kelvaro;

    // Edits and posts in one step, so every value the codec sees is committed and the table is not
    // left editing.
    void set(QStringView field, const QVariant& value)
    {
        installation.edit();
        installation.fieldByName(field).setValue(value);
        installation.post();
    }

    QString text(QStringView field) { return installation.fieldByName(field).asString(); }

    // Queues exactly one reply and transfers the block with the last argument 0, as every read in
    // these tests passes it.
    void readBlock(int block, const QByteArray& bytes)
    {
        panel.queueReply(bytes);
        ASSERT_EQ(codec->TransferPart(Network, block, 0), ExchangeResult::Done) << block;
    }
};

TEST_F(NetworkPartTest, ANewInstallationIsSentAsItsTextsThenItsAddressesAndSwitches)
{
    set(u"_Net_PSW", QStringLiteral("segreto"));
    set(u"_Net_UserName", QStringLiteral("utente"));
    EXPECT_EQ(written(Network, 0), textBlock("segreto"));
    EXPECT_EQ(written(Network, 1), textBlock("utente"));
    EXPECT_EQ(written(Network, 2), textBlock("cloud.vostreltanduro.com:443"));
    EXPECT_EQ(written(Network, 3), textBlock("ws/central?centralID="));
    QByteArray addresses =
        bytes({0xC0, 0xA8, 0x01, 0x0A, 0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0xA8, 0x01, 0x01,
               0xC0, 0xA8, 0x01, 0x01, 0x08, 0x08, 0x08, 0x08, 0x01, 0x00, 0x00, 0x01});
    addresses += QByteArray(40, '\0');
    EXPECT_EQ(written(Network, 4), addresses) << "DHCP and alarm notifications are on at first";
    // The addresses block is the last request, after the four texts have been sent.
    EXPECT_EQ(panel.requests.last().block, 4);
}

TEST_F(NetworkPartTest, TextsTravelUpTo64CharactersAndComeBackUpToTheFirstZeroByte)
{
    const QString cloud = QString(64, u'c');
    set(u"_Net_CloudName", cloud);
    // A 64-character text fills its block exactly, so no zero byte ends it.
    EXPECT_EQ(written(Network, 2), QByteArray(64, 'c')) << "no zero byte after 64 characters";
    set(u"_Net_CloudName", QString());
    readBlock(2, QByteArray(64, 'c'));
    EXPECT_EQ(text(u"_Net_CloudName"), cloud);
    // A read stops at the first zero byte, so the 'y' bytes after it never reach the field.
    readBlock(3, textBlock("ws/x") + QByteArray(8, 'y'));
    EXPECT_EQ(text(u"_Net_URL1"), QStringLiteral("ws/x")) << "up to the first zero byte";
    readBlock(0, QByteArray(64, '\0'));
    EXPECT_EQ(text(u"_Net_PSW"), QString());
}

// The catalogue holds server names and paths of up to 128 characters. Sent cut to 64, the next
// read would write the cut text over the catalogue's: the part stops before its first block,
// naming the field.
TEST_F(NetworkPartTest, ATextLongerThanThePanelKeepsStopsThePartBeforeItsFirstBlock)
{
    for (const char* field : {"_Net_CloudName", "_Net_URL1"}) {
        SCOPED_TRACE(field);
        const QString name = QString::fromLatin1(field);
        const QString stored = QString(65, u'u');
        set(name, stored);
        panel.requests.clear();
        const QString refusal =
            QStringLiteral("Part 51 (Configuration: Network Parameters part): CDSet_Kelvaro, "
                           "row %1, field %2: the text has 65 characters where the panel keeps 64")
                .arg(installation.recNo())
                .arg(name);
        try {
            codec->checkBeforeWrite(Network);
            ADD_FAILURE() << "the check let it through";
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(), refusal);
        }
        // A write transfer of block 0, the last argument being 1, is refused like the check, and
        // not a single request reaches the panel.
        EXPECT_THROW(codec->TransferPart(Network, 0, 1), CodecError);
        EXPECT_TRUE(panel.requests.isEmpty());
        EXPECT_EQ(text(name), stored);

        set(name, stored.left(64));
        EXPECT_NO_THROW(codec->checkBeforeWrite(Network));
    }
}

TEST_F(NetworkPartTest, AddressesAndSwitchesAreReadBack)
{
    QByteArray block4(64, '\0');
    // Bytes 4 to 7 hold the subnet and bytes 16 to 19 the second DNS server, while the untouched
    // bytes 0 to 3 read back as the local address 0.0.0.0.
    block4.replace(4, 4, bytes({255, 255, 0, 0}));
    block4.replace(16, 4, bytes({1, 2, 3, 4}));
    // Byte 20 is DHCP and byte 22 notifications of insertions, and any non-zero value reads as on.
    // Bytes 21 and 23, the user and alarm notifications, read as off.
    block4[20] = char(2);
    block4[22] = char(1);
    block4[30] = char(9); // past the switches, never read
    readBlock(4, block4);
    EXPECT_EQ(text(u"_Net_LocalIPAddress"), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(text(u"_Net_LocalSubAddress"), QStringLiteral("255.255.0.0"));
    EXPECT_EQ(text(u"_Net_DNS2"), QStringLiteral("1.2.3.4"));
    EXPECT_TRUE(installation.fieldByName(u"_Net_DHCP").asBoolean());
    EXPECT_FALSE(installation.fieldByName(u"_Net_Notify_Utenti").asBoolean());
    EXPECT_TRUE(installation.fieldByName(u"_NET_Notify_Ins").asBoolean());
    EXPECT_FALSE(installation.fieldByName(u"_Net_Notify_Allarmi").asBoolean());
    EXPECT_FALSE(installation.isEditing());

    // Byte 30 is cleared because a write sends zero past the switches, and each switch that is on
    // goes back as 1.
    block4[30] = char(0);
    EXPECT_EQ(written(Network, 4), block4.left(20) + bytes({1, 0, 1, 0}) + QByteArray(40, '\0'));
}

// A wrong address would fail only at the last block, after the texts had gone out; it stops
// the part before its first block instead, naming the field.
TEST_F(NetworkPartTest, AWrongAddressStopsThePartBeforeItsFirstBlock)
{
    const char* const fields[] = {"_Net_LocalIPAddress", "_Net_LocalSubAddress",
                                  "_Net_LocalGwAddress", "_Net_DNS1", "_Net_DNS2"};
    const struct
    {
        const char* text;
        const char* reason;
    } wrongs[] = {
        {"192.168.1", "Invalid IP4 Address string"},
        {"192.168.300.1", "'300' is not a number from 0 to 255 in the address 192.168.300.1"},
        {"192.   .1.1", "'' is not a number from 0 to 255 in the address 192.   .1.1"},
    };
    for (const char* field : fields) {
        for (const auto& wrong : wrongs) {
            SCOPED_TRACE(std::string(field) + " " + wrong.text);
            // A fresh installation for each case keeps an earlier case's wrong address out of the
            // next one.
            dm.AddDataSet(Tarn);
            set(QString::fromLatin1(field), QString::fromLatin1(wrong.text));
            panel.requests.clear();
            // Blocks 0 and 4 are both refused, since the check covers the whole part and not only
            // the addresses block.
            for (const int block : {0, 4}) {
                try {
                    codec->TransferPart(Network, block, 1);
                    ADD_FAILURE() << "block " << block << " was sent";
                } catch (const CodecError& error) {
                    EXPECT_EQ(
                        error.message(),
                        QStringLiteral("Part 51 (Configuration: Network Parameters part): "
                                       "CDSet_Kelvaro, row %1, field %2: %3")
                            .arg(installation.recNo())
                            .arg(QString::fromLatin1(field), QString::fromLatin1(wrong.reason)));
                }
            }
            EXPECT_TRUE(panel.requests.isEmpty());
            // The refused text stays in the field as typed, and the table is left out of editing.
            EXPECT_EQ(text(QString::fromLatin1(field)), QString::fromLatin1(wrong.text));
            EXPECT_FALSE(installation.isEditing());
        }
    }
}

} // namespace

} // namespace kvr::test
