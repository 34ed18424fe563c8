/*
 * Exercises the codec's byte-level helpers that pack configuration values into the blocks sent to
 * and read from the panel: bounds-checked bytes and two-byte words in either byte order, nibbles
 * and single bits, bits addressed by a member's number inside a BitGroup, signed tenths, duration
 * and date texts, phone digits, two-digit hex codes and IPv4 addresses. Each test pairs good
 * inputs with the CodecError that an out-of-range index, bit number or malformed text must raise
 * instead of reading or writing beyond the block. The TimeTexts fixture pins the separators for
 * its tests and restores them afterwards.
 */
#include "codec/codec_error.h"
#include "codec/ipv4_address.h"
#include "codec/wire_format.h"
#include "support/byte_values.h"
#include "texts/locale_separators.h"

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

TEST(WireFormat, BytesOutsideTheBlockAreErrorsNotReads)
{
    // Three bytes give valid indices 0 to 2 only.
    QByteArray block = bytes({1, 2, 3});
    EXPECT_EQ(readByte(block, 2), 3);
    writeByte(block, 0, 0xFE);
    EXPECT_EQ(block, bytes({0xFE, 2, 3}));
    // A negative index, the first index past the end and one far beyond it all throw, for reading
    // and writing alike.
    for (const int index : {-1, 3, 64}) {
        EXPECT_THROW(readByte(block, index), CodecError) << index;
        EXPECT_THROW(writeByte(block, index, 0), CodecError) << index;
    }
    // A word at index 2 would need byte 3, so the bounds check covers both bytes of a word, not
    // only its first.
    EXPECT_THROW(readWordHighFirst(block, 2), CodecError) << "the word's second byte is missing";
    EXPECT_THROW(writeWordLowFirst(block, 2, 0), CodecError);
    // The throwing writes above must check before touching any byte, so the block still holds only
    // the one write made at index 0.
    EXPECT_EQ(block, bytes({0xFE, 2, 3})) << "a refused write leaves the block";
}

TEST(WireFormat, WordsTravelInTheOrderOfTheirPart)
{
    const struct
    {
        int value;
        QByteArray highFirst;
        QByteArray lowFirst;
    } cases[] = {
        {0, bytes({0, 0}), bytes({0, 0})},
        {186, bytes({0x00, 0xBA}), bytes({0xBA, 0x00})},  // a vocabulary word number
        {3661, bytes({0x0E, 0x4D}), bytes({0x4D, 0x0E})}, // 01:01:01 as a duration
        {301, bytes({0x01, 0x2D}), bytes({0x2D, 0x01})},  // a Contact ID code
        {65535, bytes({0xFF, 0xFF}), bytes({0xFF, 0xFF})},
        {65536 + 30, bytes({0x00, 0x1E}), bytes({0x1E, 0x00})}, // bits above 15 are not sent
    };
    for (const auto& c : cases) {
        // The 0x55 fill around indices 1 and 2 shows that neither word write spills into byte 0 or
        // byte 3.
        QByteArray block(4, '\x55');
        // For example 3661 is 0x0E4D: high-first puts 0x0E then 0x4D, low-first the reverse.
        writeWordHighFirst(block, 1, c.value);
        EXPECT_EQ(block.mid(1, 2), c.highFirst) << c.value;
        // Reading gives back only the low 16 bits, so 65566 reads as 30.
        EXPECT_EQ(readWordHighFirst(block, 1), c.value & 0xFFFF) << c.value;
        writeWordLowFirst(block, 1, c.value);
        EXPECT_EQ(block.mid(1, 2), c.lowFirst) << c.value;
        EXPECT_EQ(readWordLowFirst(block, 1), c.value & 0xFFFF) << c.value;
        EXPECT_EQ(block.front(), '\x55');
        EXPECT_EQ(block.back(), '\x55');
    }
}

TEST(WireFormat, NibblesAndBitsOfOneByte)
{
    // Keypad 1 in the high half, keypad 2 in the low half, the first sound in the lowest bit.
    EXPECT_EQ(withNibble(0x00, Nibble::High, 0x8), 0x80);
    EXPECT_EQ(withNibble(0xAB, Nibble::Low, 0x1), 0xA1);
    // 0x17 is cut to its low four bits, 0x7, which replace the high half of 0xAB while its low
    // half B stays.
    EXPECT_EQ(withNibble(0xAB, Nibble::High, 0x17), 0x7B) << "only four bits of the value";
    // 0xA7 splits into 0xA, that is 10, in the high half and 7 in the low half.
    EXPECT_EQ(readNibble(0xA7, Nibble::High), 10); // a radio device's signal
    EXPECT_EQ(readNibble(0xA7, Nibble::Low), 7);   // and battery
    EXPECT_TRUE(bitOf(0x81, 7));
    EXPECT_FALSE(bitOf(0x81, 6));
    EXPECT_EQ(withBit(0x81, 0, false), 0x80);
    EXPECT_EQ(withBit(0x00, 4, true), 0x10);
}

TEST(WireFormat, BitsArePlacedByTheMembersNumber)
{
    // A BitGroup here is given a starting byte and a byte count; member numbers start at 1 and
    // fill each byte from its lowest bit.
    const BitGroup reinclusion{40, 8};
    const struct
    {
        BitGroup group;
        int number;
        int byte;
        std::uint8_t value;
    } cases[] = {
        {reinclusion, 3, 40, 0x04}, // input 3 of the inputs' options
        {{0, 8}, 9, 1, 0x01},       // input 9: first bit of the second byte
        {{0, 8}, 64, 7, 0x80},
        {{8, 1}, 8, 8, 0x80}, // a one-byte group, e.g. the phones of an output
    };
    // The cases fit byte = first + (number - 1) / 8 and bit = (number - 1) % 8: in group {0, 8}
    // number 9 gives byte 1, bit 0, so 0x01; number 3 of the group starting at byte 40 sets bit 2
    // of byte 40, 0x04. Setting and then clearing the bit must leave every other byte zero.
    for (const auto& c : cases) {
        QByteArray block(64, '\0');
        writeBit(block, c.group, c.number, true);
        QByteArray expected(64, '\0');
        expected[c.byte] = static_cast<char>(c.value);
        EXPECT_EQ(block, expected) << c.number;
        EXPECT_TRUE(readBit(block, c.group, c.number)) << c.number;
        writeBit(block, c.group, c.number, false);
        EXPECT_EQ(block, QByteArray(64, '\0')) << c.number;
    }
}

TEST(WireFormat, ANumberWithoutABitInTheGroupIsAnError)
{
    QByteArray block(64, '\0');
    const BitGroup group{0, 8};
    // Group {0, 8} holds numbers 1 to 64, so 0 and 65 fall just outside it; 65 must not reach byte
    // 8, past the group.
    for (const int number : {0, -1, 65}) {
        EXPECT_FALSE(group.holds(number)) << number;
        EXPECT_THROW(writeBit(block, group, number, true), CodecError) << number;
        EXPECT_THROW(readBit(block, group, number), CodecError) << number;
    }
    EXPECT_EQ(block, QByteArray(64, '\0')) << "never the next group's bits";
}

TEST(WireFormat, SignedTenths)
{
    const struct
    {
        int value;
        std::uint8_t byte;
        int readBack;
    } cases[] = {
        {-55, 0xFB, -50},  {2000, 200, -560},    {0, 0, 0}, {9, 0, 0}, {-9, 0, 0},
        {1270, 127, 1270}, {-1280, 0x80, -1280},
    };
    // The value is in tenths and only whole units are kept in a signed byte, the remainder dropped
    // toward zero: -55 becomes -5, stored as 0xFB and read back as -50; 2000 becomes 200, which as
    // a signed byte is -56 and reads back as -560, so out-of-range values wrap rather than clamp;
    // 9 and -9 both become 0.
    for (const auto& c : cases) {
        EXPECT_EQ(signedTenthsByte(c.value), c.byte) << c.value;
        EXPECT_EQ(signedTenthsValue(c.byte), c.readBack) << c.value;
    }
}

class TimeTexts : public ::testing::Test
{
protected:
    // Pins the time separator to '.' and the date separator to '-' so the expected texts do not
    // depend on the machine's locale.
    void SetUp() override { overrideLocaleSeparators(u'.', u'-'); }
    // Passing nullopt for both drops the override, so later tests see the system's separators
    // again.
    void TearDown() override { overrideLocaleSeparators(std::nullopt, std::nullopt); }
};

TEST_F(TimeTexts, AreBuiltWithTheSystemsSeparators)
{
    EXPECT_EQ(durationText(3661), QStringLiteral("01.01.01"));
    EXPECT_EQ(durationText(0), QStringLiteral("00.00.00"));
    // 65535 seconds are 18 hours with 735 seconds left, that is 12 minutes and 15 seconds.
    EXPECT_EQ(durationText(65535), QStringLiteral("18.12.15"));
    EXPECT_EQ(hourMinuteText(7, 30), QStringLiteral("07.30"));
    // No range check is made below 100: 25 hours and 70 minutes are written as given.
    EXPECT_EQ(hourMinuteText(25, 70), QStringLiteral("25.70"));
    EXPECT_EQ(dayMonthText(5, 3), QStringLiteral("05-03"));
    EXPECT_EQ(dayMonthText(20, 12), QStringLiteral("20-12"));
}

TEST_F(TimeTexts, KeepTheirShapeWhateverTheNumbers)
{
    // Any number above 99 is shown as 99, so each piece keeps two digits and the text its fixed
    // length.
    EXPECT_EQ(hourMinuteText(255, 100), QStringLiteral("99.99"));
    EXPECT_EQ(hourMinuteText(99, 130), QStringLiteral("99.99"));
    EXPECT_EQ(dayMonthText(200, 12), QStringLiteral("99-12"));
    EXPECT_EQ(dayMonthText(31, 255), QStringLiteral("31-99"));
}

TEST_F(TimeTexts, AreReadWhateverStandsBetweenTheNumbers)
{
    const struct
    {
        const char* text;
        int seconds;
    } cases[] = {
        {"00:00:30", 30}, {"00/00/30", 30}, {"01.01.01", 3661}, {"17:59:59", 64799},
        {"", 0},          {"00:01", 60},    {"00:01:5", 60}, // a piece the text does not reach
    };
    // Any character may stand between the pieces; empty text means 0, and a piece the text stops
    // short of or only partly reaches counts as 0, so "00:01:5" is one minute.
    for (const auto& c : cases)
        EXPECT_EQ(durationSeconds(QString::fromLatin1(c.text)), c.seconds) << c.text;
    // The second argument picks the two-character piece that is read: 4 gives the "03" of the
    // day-month text, 1 gives the "05".
    EXPECT_EQ(twoDigitNumber(QStringLiteral("05/03"), 4), 3);
    EXPECT_EQ(twoDigitNumber(QStringLiteral("05/03"), 1), 5);
    // A piece that is present must be two digits: a letter, a blank or a minus sign throws rather
    // than reading as 0.
    for (const char* text : {"a0:00:00", "00: 1:00", "00:00:-1"})
        EXPECT_THROW(durationSeconds(QString::fromLatin1(text)), CodecError) << text;
}

TEST(WireFormat, PhoneNumbersKeepOnlyDigitsAndPlus)
{
    QByteArray block(32, '\0');
    // Fifteen characters go into bytes 16 to 30, leaving byte 31 zero; the brackets, blank and
    // dash are dropped when read.
    block.replace(16, 15, "+39 (02) 1234-5");
    EXPECT_EQ(digitsAndPlus(block, 16, 16), QStringLiteral("+390212345"));
    block.replace(0, 16, "0123456789012345");
    EXPECT_EQ(digitsAndPlus(block, 0, 16), QStringLiteral("0123456789012345"));
    // A block of zero bytes reads as an empty text.
    EXPECT_EQ(digitsAndPlus(QByteArray(16, '\0'), 0, 16), QString());
    // Reading 16 bytes from index 20 would end past the 32-byte block, so it throws.
    EXPECT_THROW(digitsAndPlus(block, 20, 16), CodecError);
}

TEST(WireFormat, TwoDigitHexadecimalCodes)
{
    EXPECT_EQ(hexCodeText(0x0A), QStringLiteral("0A"));
    EXPECT_EQ(hexCodeText(0xff), QStringLiteral("FF"));
    const struct
    {
        const char* text;
        std::uint8_t byte;
    } cases[] = {{"0A", 0x0A}, {"a", 0x0A}, {"ff", 0xFF}, {"00", 0}, {"1FF", 0xFF}};
    // Lower case is accepted, one digit is enough, and "1FF" keeps its last two digits, 0xFF.
    for (const auto& c : cases)
        EXPECT_EQ(hexCodeByte(QString::fromLatin1(c.text)), c.byte) << c.text;
    // Empty text, a non-hex letter, a leading blank, a 0x prefix and a sign are all refused.
    for (const char* text : {"", "G1", " 1", "0x1", "-1"})
        EXPECT_THROW(hexCodeByte(QString::fromLatin1(text)), CodecError) << text;
}

// ---- LAN addresses --------------------------------------------------------------------------

TEST(IPv4Address, DottedTextsGiveTheirFourBytes)
{
    const struct
    {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"192.168.1.10", 0xC0A8010A},
        {"", 0},
        {"192.168.  1. 10", 0xC0A8010A}, // blanks left by the edit mask
        {" 10 .0.0.1 ", 0x0A000001},
        {"192.168.300.10", 0xC0A8000A}, // above 255: 0
        {"192..1.10", 0xC000010A},      // an empty part: 0
        {"192.168.1.", 0xC0A80100},     // a "." ending the text adds an empty part
        {"...", 0},                     // four empty parts
        {"1.2.3.4. ", 0x01020304},      // a "." followed only by blanks adds none
        {"192 168 1 10", 0xC0A8010A},   // blanks end a part too
        {"255.255.255.255", 0xFFFFFFFF},
        {"1.2.3.99999999999999999999", 0x01020300},
    };
    // StrToIPv4 is lenient: blanks are dropped and also end a part, an empty part, one above 255
    // or a number too long to fit becomes 0; a final "." adds an empty fourth part, while one
    // followed only by blanks adds none.
    for (const auto& c : cases)
        EXPECT_EQ(StrToIPv4(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(IPv4Address, AnythingButFourPartsIsInvalid)
{
    // Three or five parts are refused with one fixed message; unlike the empty text, which gives
    // 0, text of blanks alone is invalid, and so are four empty parts padded with blanks, although
    // "..." gives 0.
    for (const char* text : {"192.168.1", "   .   .   .   ", "1.2.3.4.5", "   ", "1.2.3.4.."}) {
        try {
            StrToIPv4(QString::fromLatin1(text));
            FAIL() << text;
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Invalid IP4 Address string")) << text;
        }
    }
}

TEST(IPv4Address, APartThatIsNoNumberIsAnError)
{
    // A part with a letter, a sign or a trailing letter is no number at all and gives a different
    // error from a wrong part count.
    for (const char* text : {"192.168.1.x", "-1.0.0.0", "+1.0.0.0", "1.2.3.4a"}) {
        try {
            StrToIPv4(QString::fromLatin1(text));
            FAIL() << text;
        } catch (const CodecError& error) {
            EXPECT_TRUE(error.message().endsWith(QStringLiteral("is not a valid integer value")))
                << text;
        }
    }
}

// An address about to be sent holds four numbers from 0 to 255, where StrToIPv4 would send a
// wrong or missing number as 0.
TEST(IPv4Address, ACheckedAddressHasFourNumbersFrom0To255)
{
    const struct
    {
        const char* text;
        std::uint32_t value;
    } good[] = {
        {"192.168.1.10", 0xC0A8010A},
        {"", 0}, // never set
        {"192.168.  1. 10", 0xC0A8010A},
        {"255.255.255.000", 0xFFFFFF00},
    };
    // checkedIPv4 accepts what StrToIPv4 reads, including the empty text, the blanks of the edit
    // mask and leading zeros, as long as every part is a number from 0 to 255.
    for (const auto& c : good)
        EXPECT_EQ(checkedIPv4(QString::fromLatin1(c.text)), c.value) << c.text;

    const struct
    {
        const char* text;
        const char* message;
    } wrong[] = {
        {"192.168.300.10", "'300' is not a number from 0 to 255 in the address 192.168.300.10"},
        {"192..1.10", "'' is not a number from 0 to 255 in the address 192..1.10"},
        {"192.168.1.", "'' is not a number from 0 to 255 in the address 192.168.1."},
        {"1.2.3.99999999999999999999",
         "'99999999999999999999' is not a number from 0 to 255 in the address "
         "1.2.3.99999999999999999999"},
        {"192.168.1.x", "'x' is not a number from 0 to 255 in the address 192.168.1.x"},
        {"192.168.1", "Invalid IP4 Address string"},
        {"   .   .   .   ", "Invalid IP4 Address string"},
    };
    // Each refused part is quoted, even when empty, along with the whole address; a wrong part
    // count keeps StrToIPv4's message.
    for (const auto& c : wrong) {
        try {
            checkedIPv4(QString::fromLatin1(c.text));
            FAIL() << c.text;
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.message)) << c.text;
        }
    }
}

TEST(IPv4Address, BytesAndTexts)
{
    EXPECT_EQ(MakeIPv4(192, 168, 1, 10), 0xC0A8010Au);
    EXPECT_EQ(MakeIPv4(255, 255, 255, 255), 0xFFFFFFFFu);
    QByteArray block(24, '\0');
    // The address is written with its highest byte first, so 192 lands at index 4.
    writeIPv4(block, 4, StrToIPv4(QStringLiteral("192.168.1.10")));
    EXPECT_EQ(block.mid(4, 4), bytes({0xC0, 0xA8, 0x01, 0x0A}));
    EXPECT_EQ(ipv4Text(block, 4), QStringLiteral("192.168.1.10"));
    EXPECT_EQ(ipv4Text(block, 0), QStringLiteral("0.0.0.0"));
    // Index 21 of a 24-byte block leaves room for three of the four bytes, so both reading and
    // writing throw.
    EXPECT_THROW(ipv4Text(block, 21), CodecError);
    EXPECT_THROW(writeIPv4(block, 21, 0), CodecError);
}

} // namespace

} // namespace kvr::test
