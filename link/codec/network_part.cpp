#include "network_part.h"

#include "byte_text.h"
#include "ipv4_address.h"
#include "row_access.h"
#include "wire_format.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table.h"

#include <array>

namespace kvr {

namespace {

constexpr const char16_t* InstallationRecord = u"CDSet_Kelvaro";
constexpr int NetworkBlockSize = 64;

// Blocks 0 to 3: one text each, block 0 the password.
const std::array<const char16_t*, 4> TextFields{u"_Net_PSW", u"_Net_UserName", u"_Net_CloudName",
                                                u"_Net_URL1"};

// Block 4: five addresses of four bytes from byte 0, then four flags of one byte.
constexpr int AddressBlock = 4;
const std::array<const char16_t*, 5> AddressFields{u"_Net_LocalIPAddress", u"_Net_LocalSubAddress",
                                                   u"_Net_LocalGwAddress", u"_Net_DNS1",
                                                   u"_Net_DNS2"};
constexpr int AddressBytes = 4;
constexpr int FlagBytes = 20;
const std::array<const char16_t*, 4> FlagFields{u"_Net_DHCP", u"_Net_Notify_Utenti",
                                                u"_NET_Notify_Ins", u"_Net_Notify_Allarmi"};

std::uint32_t addressOf(Table& installation, QStringView field)
{
    return codeField(installation, field,
                     [](const Field& address) { return checkedIPv4(address.asString()); });
}

// A longer text would go out cut to what the panel keeps, and the next read would write the
// cut text over the catalogue's.
QString textToSend(Table& installation, QStringView field)
{
    return codeField(installation, field, [](const Field& text) {
        const QString value = text.asString();
        if (value.size() > NetworkTextCharacters)
            throw CodecError(QStringLiteral("the text has %1 characters where the panel keeps %2")
                                 .arg(value.size())
                                 .arg(NetworkTextCharacters));
        return value;
    });
}

// A wrong address found only at the last block would leave the panel with the texts of the
// first four and the addresses it had; so every text and address is checked before the first
// block.
void checkValues(Table& installation)
{
    for (const char16_t* field : TextFields)
        textToSend(installation, field);
    for (const char16_t* field : AddressFields)
        addressOf(installation, field);
}

void encodeNetwork(CodecContext& context, QByteArray& bytes, int block)
{
    Table& installation = context.tables.table(InstallationRecord);
    if (block == 0)
        checkValues(installation);
    if (block < AddressBlock) {
        bytes.replace(0, NetworkBlockSize,
                      fixedSlot(textToSend(installation, TextFields.at(block)), NetworkBlockSize));
        return;
    }
    for (std::size_t i = 0; i < AddressFields.size(); ++i)
        writeIPv4(bytes, static_cast<int>(i) * AddressBytes,
                  addressOf(installation, AddressFields[i]));
    for (std::size_t i = 0; i < FlagFields.size(); ++i)
        writeByte(bytes, FlagBytes + static_cast<int>(i), flagOf(installation, FlagFields[i]));
}

void decodeNetwork(CodecContext& context, const QByteArray& bytes, int block)
{
    Table& installation = context.tables.table(InstallationRecord);
    installation.edit();
    if (block < AddressBlock) {
        setField(installation, TextFields.at(block), textUpToZero(bytes, 0, NetworkBlockSize));
    } else {
        for (std::size_t i = 0; i < AddressFields.size(); ++i)
            setField(installation, AddressFields[i],
                     ipv4Text(bytes, static_cast<int>(i) * AddressBytes));
        for (std::size_t i = 0; i < FlagFields.size(); ++i)
            setField(installation, FlagFields[i],
                     readByte(bytes, FlagBytes + static_cast<int>(i)) != 0);
    }
    installation.post();
}

} // namespace

PartLayout networkPart()
{
    PartLayout layout;
    layout.tables = {{InstallationRecord}};
    layout.blockSize = NetworkBlockSize;
    layout.encode = encodeNetwork;
    layout.decode = decodeNetwork;
    layout.checkBeforeWrite = [](CodecContext& context) {
        checkValues(context.tables.table(InstallationRecord));
    };
    return layout;
}

} // namespace kvr
