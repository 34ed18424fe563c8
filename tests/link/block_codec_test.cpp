/*
 * Drives the codec's TransferPart through the CodecTest fixture's recording panel, window and
 * display. Each test queues replies or failures on the panel, runs one part and block, and checks
 * the requests sent, the result, the window's actions and status texts, the decoded status and the
 * data module's tables. Part 0 is the login and part 1 the three-block status read. The skeleton
 * tests install their own PartLayout on a test part to check how rows are encoded, decoded and
 * left in place. A third argument of 0 reads and 1 writes, but login with 1 sends nothing and the
 * status part reads with either value.
 */
#include "codec_fixture.h"

#include "codec/codec_error.h"
#include "codec/row_access.h"
#include "codec/row_walk.h"
#include "codec/wire_format.h"
#include "support/byte_values.h"

#include <QList>

#include <gtest/gtest.h>

namespace kvr::test {

namespace {

// ---- dispatch -------------------------------------------------------------------------------

TEST_F(CodecTest, PartsOutsideTheRangeDoNothing)
{
    // Each of the three part numbers is tried in both directions. That makes six calls, which must
    // give six flushes and no request.
    for (const int part : {-1, 53, 255}) {
        EXPECT_EQ(codec->TransferPart(part, 0, 0), ExchangeResult::Done) << part;
        EXPECT_EQ(codec->TransferPart(part, 0, 1), ExchangeResult::Done) << part;
    }
    EXPECT_TRUE(panel.requests.isEmpty());
    EXPECT_EQ(panel.flushes, 6) << "the port is flushed before every part";
}

TEST_F(CodecTest, APartWithoutALayoutFailsWithoutAnExchange)
{
    // An empty PartLayouts leaves part 18 without a layout, so the codec has to throw before it
    // exchanges anything with the panel.
    useLayouts(PartLayouts());
    try {
        codec->TransferPart(18, 0, 0);
        FAIL() << "part 18 has no layout";
    } catch (const CodecError& error) {
        // The message gives the part number and its description in parentheses, then "not
        // supported".
        EXPECT_EQ(error.message(),
                  QStringLiteral("Part 18 (Configuration: Outputs User Link part): not supported"));
    }
    EXPECT_TRUE(panel.requests.isEmpty());
}

// ---- login ----------------------------------------------------------------------------------

class LoginTest : public CodecTest
{
protected:
    void setPassword(const QString& password)
    {
        // Goes through edit and post so that the password is in the posted record when the codec
        // reads it.
        dm.CDSet_Kelvaro.edit();
        dm.field(u"CDSet_Kelvaro_PswTeleGestione").setAsString(password);
        dm.CDSet_Kelvaro.post();
    }
};

TEST_F(LoginTest, SendsThePasswordInSixBytes)
{
    // A password shorter than six characters is padded with zero bytes: "12" is sent as '1', '2'
    // and four zeros, and an empty password as six zeros.
    const struct
    {
        QString password;
        QByteArray data;
    } cases[] = {
        {QStringLiteral("482913"), QByteArray("482913")},
        {QStringLiteral("12"), bytes({'1', '2', 0, 0, 0, 0})},
        {QString(), QByteArray(6, '\0')},
    };
    for (const auto& c : cases) {
        setPassword(c.password);
        // Clearing the requests between cases keeps each case's single login request at index 0.
        panel.requests.clear();
        panel.queueReply(bytes({0}));
        codec->TransferPart(0, 0, 0);
        ASSERT_EQ(panel.requests.size(), 1);
        EXPECT_EQ(panel.requests[0].part, 0);
        EXPECT_EQ(panel.requests[0].block, 0);
        EXPECT_FALSE(panel.requests[0].write);
        EXPECT_EQ(panel.requests[0].data, c.data) << c.password.toStdString();
    }
}

TEST_F(LoginTest, AcceptanceDisablesTheWindowForTheTransfer)
{
    panel.queueReply(bytes({0}));
    EXPECT_EQ(codec->TransferPart(0, 0, 0), ExchangeResult::Done);
    // Answer 0 enables actions 5 and 6, disables 7, 13 and 19, shows "CONNESSO", marks the panel
    // connected and disables the whole window once for the transfer.
    const QMap<int, bool> expected{{5, true}, {6, true}, {7, false}, {13, false}, {19, false}};
    EXPECT_EQ(window.actionsEnabled, expected);
    EXPECT_EQ(window.statusTexts.value(0), QStringLiteral("CONNESSO"));
    EXPECT_EQ(window.toolBarRepaints, 1);
    EXPECT_EQ(window.windowEnabled, QList<bool>{false});
    EXPECT_TRUE(state.PanelConnected);
}

TEST_F(LoginTest, SecondAcceptanceKeepsTheWindowAndItsTransferActions)
{
    // Answer 1 is also an acceptance, but it returns LoginAcceptedKeepWindow. The window is never
    // disabled, and actions 5 and 6 are not touched.
    panel.queueReply(bytes({1}));
    EXPECT_EQ(codec->TransferPart(0, 0, 0), ExchangeResult::LoginAcceptedKeepWindow);
    const QMap<int, bool> expected{{7, false}, {13, false}, {19, false}};
    EXPECT_EQ(window.actionsEnabled, expected);
    EXPECT_EQ(window.statusTexts.value(0), QStringLiteral("CONNESSO"));
    EXPECT_TRUE(window.windowEnabled.isEmpty());
    EXPECT_TRUE(state.PanelConnected);
}

TEST_F(LoginTest, RefusalGivesTheWindowBack)
{
    // Both 254 and 255 are refusals. The window and the connected flag are reset in each round, so
    // the effects of one answer cannot hide those of the other.
    for (const int answer : {254, 255}) {
        window = RecordingLinkWindow();
        state.PanelConnected = true;
        panel.queueReply(bytes({answer}));
        EXPECT_EQ(codec->TransferPart(0, 0, 0), ExchangeResult::LoginRefused) << answer;
        const QMap<int, bool> expected{{1, true}, {7, true}, {13, true}, {19, true}};
        EXPECT_EQ(window.actionsEnabled, expected) << answer;
        EXPECT_EQ(window.statusTexts.value(0), QStringLiteral("DISCONNESSO"));
        EXPECT_EQ(window.toolBarRepaints, 1);
        EXPECT_EQ(window.windowEnabled, QList<bool>{true});
        EXPECT_FALSE(state.PanelConnected);
    }
}

TEST_F(LoginTest, FailuresChangeNothing)
{
    // transact is the outcome the fixture's panel reports, and only Done comes with a reply. An
    // empty reply after Done becomes NoValidReply, while Refused, NoValidReply and Failed are
    // returned unchanged.
    const struct
    {
        int transact;
        QByteArray reply;
        int result;
    } cases[] = {
        // A reply one byte short, without its answer byte, must not pass for an acceptance.
        {ExchangeResult::Done, QByteArray(), ExchangeResult::NoValidReply},
        {ExchangeResult::Refused, QByteArray(), ExchangeResult::Refused},
        {ExchangeResult::NoValidReply, QByteArray(), ExchangeResult::NoValidReply},
        {ExchangeResult::Failed, QByteArray(), ExchangeResult::Failed},
    };
    for (const auto& c : cases) {
        if (c.transact == ExchangeResult::Done)
            panel.queueReply(c.reply);
        else
            panel.queueFailure(c.transact);
        EXPECT_EQ(codec->TransferPart(0, 0, 0), c.result) << c.transact << " " << c.reply.size();
    }
    // None of these outcomes may touch the window's actions, status texts or enabled state, or the
    // connected flag.
    EXPECT_TRUE(window.actionsEnabled.isEmpty());
    EXPECT_TRUE(window.statusTexts.isEmpty());
    EXPECT_TRUE(window.windowEnabled.isEmpty());
    EXPECT_FALSE(state.PanelConnected);
}

// An answer that is neither a consent nor a refusal ends the transfer like a refusal, with the
// window given back, and names the answer instead of blaming the password.
TEST_F(LoginTest, AnAnswerNeitherConsentNorRefusalEndsTheTransferNamingIt)
{
    // The answers 2, 128 and 253, and a two-byte reply that starts with 7, all fall between the
    // consents 0 and 1 and the refusals 254 and 255.
    for (const QByteArray& reply : {bytes({2}), bytes({7, 0}), bytes({128}), bytes({253})}) {
        // The byte is read as unsigned, so 128 and 253 appear in the message as positive numbers.
        const int answer = static_cast<std::uint8_t>(reply.at(0));
        window = RecordingLinkWindow();
        state.PanelConnected = true;
        panel.queueReply(reply);
        try {
            codec->TransferPart(0, 0, 0);
            // ADD_FAILURE is used instead of FAIL so that the window checks and the remaining
            // answers still run after a wrong consent.
            ADD_FAILURE() << answer << " was taken for a consent";
        } catch (const CodecError& error) {
            EXPECT_EQ(errorText(error),
                      QStringLiteral("Part 0: La centrale ha risposto al login con il codice "
                                     "%1, che non è né un consenso né un rifiuto: "
                                     "trasferimento interrotto.")
                          .arg(answer));
        }
        EXPECT_EQ(window.statusTexts.value(0), QStringLiteral("DISCONNESSO")) << answer;
        EXPECT_EQ(window.windowEnabled, QList<bool>{true}) << answer;
        // Action 5 must not be left enabled the way an acceptance would leave it.
        EXPECT_FALSE(window.actionsEnabled.value(5)) << answer;
        EXPECT_FALSE(state.PanelConnected) << answer;
    }
}

TEST_F(LoginTest, WritingDoesNotLogIn)
{
    // Part 0 in the writing direction reports Done without sending a login.
    EXPECT_EQ(codec->TransferPart(0, 0, 1), ExchangeResult::Done);
    EXPECT_TRUE(panel.requests.isEmpty());
}

// ---- status block ---------------------------------------------------------------------------

class StatusTest : public CodecTest
{
protected:
    // The 192 zero bytes make three 64-byte blocks, served one after the other by readStatus.
    StatusTest() : status(192, '\0') {}

    void setByte(int offset, int value) { status[offset] = static_cast<char>(value); }
    // replace swaps exactly qstrlen(text) bytes, so the buffer keeps its size and no terminating
    // zero is written after the text.
    void setText(int offset, const char* text) { status.replace(offset, qstrlen(text), text); }

    // Serves the three blocks of `status` and reads them, as a write transfer would.
    void readStatus()
    {
        // An ASSERT inside this helper only leaves the helper, so the caller's own checks still
        // run after a block fails.
        for (int block = 0; block < 3; ++block) {
            panel.queueReply(status.mid(block * 64, 64));
            ASSERT_EQ(codec->TransferPart(1, block, 1), ExchangeResult::Done);
        }
    }

    QByteArray status;
};

TEST_F(StatusTest, ReadsThreeBlocksAndShowsThemAfterTheLast)
{
    // Byte 60 carries the panel type; the later checks show it arriving in PanelTypeId.
    setByte(60, 12);
    // The first two blocks are only stored: nothing is shown and the panel is not yet marked
    // connected.
    for (int block = 0; block < 2; ++block) {
        panel.queueReply(status.mid(block * 64, 64));
        codec->TransferPart(1, block, 0);
    }
    EXPECT_TRUE(display.inputs.isEmpty());
    EXPECT_FALSE(state.PanelConnected);

    panel.queueReply(status.mid(128, 64));
    EXPECT_EQ(codec->TransferPart(1, 2, 0), ExchangeResult::Done);
    ASSERT_EQ(panel.requests.size(), 3);
    for (int block = 0; block < 3; ++block) {
        EXPECT_EQ(panel.requests[block].part, 1);
        EXPECT_EQ(panel.requests[block].block, block);
        // Every status request is a read that carries one zero byte.
        EXPECT_EQ(panel.requests[block].data, QByteArray(1, '\0'));
        EXPECT_FALSE(panel.requests[block].write);
    }
    EXPECT_TRUE(state.PanelConnected);
    EXPECT_EQ(state.PanelTypeId, 12);
    const QMap<int, bool> expected{{7, false}, {13, false}, {19, false}};
    EXPECT_EQ(window.actionsEnabled, expected);
    EXPECT_EQ(window.statusTexts.value(0), QStringLiteral("CONNESSO"));
    // After the third block the display holds 64 inputs, 17 outputs, 4 states and a seven-column
    // row for each of 64 devices.
    EXPECT_EQ(display.inputs.size(), 64);
    EXPECT_EQ(display.outputs.size(), 17);
    EXPECT_EQ(display.states.size(), 4);
    EXPECT_EQ(display.devices.size(), 64 * 7);
}

TEST_F(StatusTest, AFailedBlockEndsTheReadUnshown)
{
    // Only block 2 is asked for, and it fails, so nothing is decoded, shown or marked connected.
    panel.queueFailure(ExchangeResult::NoValidReply);
    EXPECT_EQ(codec->TransferPart(1, 2, 0), ExchangeResult::NoValidReply);
    EXPECT_TRUE(display.inputs.isEmpty());
    EXPECT_FALSE(state.PanelConnected);
}

TEST_F(StatusTest, LedsFollowTheirBits)
{
    setByte(0, 0x01);  // input 1
    setByte(7, 0x80);  // input 64
    setByte(8, 0x02);  // output 2
    setByte(10, 0xFF); // output 17; the other bits are not outputs
    setByte(59, 0x05); // panel and peripheral tamper
    readStatus();
    // Eight inputs fit in each byte, lowest bit first. Bit 0 of byte 0 is index 0, and bit 7 of
    // byte 7 is index 7 × 8 + 7 = 63.
    for (int input = 0; input < 64; ++input)
        EXPECT_EQ(display.inputs.value(input), input == 0 || input == 63) << input;
    for (int output = 0; output < 17; ++output)
        EXPECT_EQ(display.outputs.value(output), output == 1 || output == 16) << output;
    // The value 0x05 in byte 59 sets bits 0 and 2, which light states 0 and 2. State 3 stays off
    // because mains failure comes from byte 58.
    const QMap<int, bool> states{{0, true}, {1, false}, {2, true}, {3, false}};
    EXPECT_EQ(display.states, states);
}

TEST_F(StatusTest, LevelsAndMainsFailureShareOneByte)
{
    const struct
    {
        int byte;
        double gsm;
        double battery;
        bool mainsFailure;
    } cases[] = {
        {0x7F, 175, 140, true},
        {0x00, 0, 0, false},
        {0x81, 25, 0, false},
        {0x50, 0, 100, false},
    };
    // The four cases fit a GSM level in bits 0-2 times 25, mains failure in bit 3 and a battery
    // level in bits 4-6 times 20. With 0x50, bits 4-6 hold 5, giving a battery of 100; 0x81 sets
    // bit 7, which changes none of the three.
    for (const auto& c : cases) {
        setByte(58, c.byte);
        readStatus();
        EXPECT_EQ(display.gsm, c.gsm) << c.byte;
        EXPECT_EQ(display.battery, c.battery) << c.byte;
        EXPECT_EQ(display.states.value(3), c.mainsFailure) << c.byte;
    }
}

TEST_F(StatusTest, PanelTypeAboveSixteenCountsAsNone)
{
    // 16 passes through as the panel type, while 17 and 255 become 0.
    for (const auto& [byte, type] : {std::pair{16, 16}, {17, 0}, {255, 0}, {0, 0}}) {
        setByte(60, byte);
        readStatus();
        EXPECT_EQ(state.PanelTypeId, type) << byte;
    }
}

TEST_F(StatusTest, DeviceBytesSetSevenIndicatorsUnlessTheyBringNoNews)
{
    setByte(64, 0xDF); // every indicator bit of device 1
    setByte(65, 0x41); // device 2: C1 and S
    readStatus();
    for (int column = 0; column < 7; ++column) {
        EXPECT_TRUE(display.devices.value({0, column})) << column;
        // Bits 0-4 map to columns 0-4 and bits 6-7 to columns 5-6, with bit 5 skipped. So 0xDF
        // lights all seven columns, and 0x41, which has bits 0 and 6, lights columns 0 and 5.
        EXPECT_EQ(display.devices.value({1, column}), column == 0 || column == 5) << column;
    }

    setByte(64, 0x20); // only the unused bit 5: all dark
    setByte(65, 0xFF); // no news: device 2 keeps its indicators
    // The second read checks both rules on the same display: device 1 goes dark, while device 2
    // keeps what the first read set.
    readStatus();
    for (int column = 0; column < 7; ++column) {
        EXPECT_FALSE(display.devices.value({0, column})) << column;
        EXPECT_EQ(display.devices.value({1, column}), column == 0 || column == 5) << column;
    }
}

TEST_F(StatusTest, TextsEndAtTheirFirstZeroByte)
{
    setText(11, "TIM");
    setText(44, "123456");
    setText(50, "1.02");
    setText(54, "B3");
    readStatus();
    EXPECT_EQ(display.operatorName, QStringLiteral("TIM"));
    // The credit is shown with " €" appended to its digits.
    EXPECT_EQ(display.credit, QStringLiteral("123456 \u20AC"));
    EXPECT_EQ(window.statusTexts.value(2), QStringLiteral("Ver. FW: 1.02 HW: B3"));

    // The 33-character name fills offsets 11 to 43 and is read back without the credit digit at
    // offset 44, so the name's field ends there even though no zero byte follows the name.
    setText(11, "WINDTRE MOBILE OPERATOR WITH 33CH");
    // Zeroing offset 47 cuts the credit "123456" to "123", and the expected text then has no " €"
    // suffix.
    setByte(47, 0); // the credit's fourth byte
    readStatus();
    EXPECT_EQ(display.operatorName, QStringLiteral("WINDTRE MOBILE OPERATOR WITH 33CH"));
    EXPECT_EQ(display.credit, QStringLiteral("123"));
}

// ---- the skeleton of the configuration parts ------------------------------------------------

constexpr int TestPart = 9;

// A part of the inputs: one byte per row, the row's `_ID` on writing, and on reading the name
// "IN" followed by the byte.
PartLayout inputIdsLayout()
{
    PartLayout layout;
    layout.tables = {{u"CDSet_Ingressi"}};
    layout.blockSize = 16;
    // Bytes that no row writes keep the '-' pre-fill, which is how the tests tell encoded bytes
    // from padding.
    layout.preFill = '-';
    layout.encode = [](CodecContext& context, QByteArray& block, int) {
        Table& inputs = context.tables.table(u"CDSet_Ingressi");
        visitRows(inputs, [&](int row) {
            // Rows are numbered from 1, so row r is written to byte r - 1.
            writeByte(block, row - 1, static_cast<std::uint8_t>(integerOf(inputs, u"_ID")));
        });
    };
    layout.decode = [](CodecContext& context, const QByteArray& block, int) {
        Table& inputs = context.tables.table(u"CDSet_Ingressi");
        // Row r reads byte r - 1, so a reply with 41 at byte 0 names row 1 "IN41".
        rewriteRows(inputs, [&](int row) {
            setField(inputs, u"_Nome", QStringLiteral("IN%1").arg(readByte(block, row - 1)));
        });
    };
    return layout;
}

class SkeletonTest : public CodecTest
{
protected:
    void SetUp() override
    {
        CodecTest::SetUp();
        // Row 3 is the current record that expectInputsRestored expects to find again after each
        // transfer.
        dm.CDSet_Ingressi.setRecNo(3);
    }

    void use(const PartLayout& layout, int part = TestPart)
    {
        PartLayouts layouts;
        layouts.add(part, layout);
        // Only the given part gets a layout, so the codec knows no other part in these tests.
        useLayouts(std::move(layouts));
    }

    void expectInputsRestored()
    {
        // Whether the transfer succeeds or fails, the inputs table must end outside edit mode,
        // with its controls enabled and its cursor back on row 3.
        EXPECT_FALSE(dm.CDSet_Ingressi.isEditing());
        EXPECT_FALSE(dm.CDSet_Ingressi.controlsDisabled());
        EXPECT_EQ(dm.CDSet_Ingressi.recNo(), 3);
    }

    QString inputName(int row) const { return valueAt(dm.CDSet_Ingressi, row, "_Nome").toString(); }
};

TEST_F(SkeletonTest, WritingEncodesEveryRowIntoAPreFilledBlock)
{
    use(inputIdsLayout());
    const int rows = dm.CDSet_Ingressi.recordCount();
    // Fewer than 16 rows leaves at least one '-' padding byte for the comparison to check.
    ASSERT_LT(rows, 16);
    EXPECT_EQ(codec->TransferPart(TestPart, 0, 1), ExchangeResult::Done);
    ASSERT_EQ(panel.requests.size(), 1);
    EXPECT_EQ(panel.requests[0].part, TestPart);
    EXPECT_TRUE(panel.requests[0].write);
    QByteArray expected(16, '-');
    for (int row = 1; row <= rows; ++row)
        expected[row - 1] = static_cast<char>(valueAt(dm.CDSet_Ingressi, row, "_ID").toInt());
    EXPECT_EQ(panel.requests[0].data, expected);
    expectInputsRestored();
}

TEST_F(SkeletonTest, ReadingDecodesTheReplyIntoTheRows)
{
    use(inputIdsLayout());
    QByteArray reply(16, '\0');
    reply[0] = 41;
    reply[1] = 42;
    panel.queueReply(reply);
    EXPECT_EQ(codec->TransferPart(TestPart, 0, 0), ExchangeResult::Done);
    // A read request carries a single zero byte.
    EXPECT_EQ(panel.requests[0].data, QByteArray(1, '\0'));
    EXPECT_FALSE(panel.requests[0].write);
    EXPECT_EQ(inputName(1), QStringLiteral("IN41"));
    EXPECT_EQ(inputName(2), QStringLiteral("IN42"));
    // Row 3 reads byte 2, which is still zero in the reply, giving "IN0".
    EXPECT_EQ(inputName(3), QStringLiteral("IN0"));
    expectInputsRestored();
}

TEST_F(SkeletonTest, AReplyShorterThanTheBlockIsInvalidAndNotDecoded)
{
    use(inputIdsLayout());
    const QString before = inputName(1);
    // Fifteen bytes is one short of the block size of 16, so the reply is rejected and decode
    // never runs.
    panel.queueReply(QByteArray(15, '\x07'));
    EXPECT_EQ(codec->TransferPart(TestPart, 0, 0), ExchangeResult::NoValidReply);
    EXPECT_EQ(inputName(1), before);
    expectInputsRestored();
}

TEST_F(SkeletonTest, AFailedReadLeavesTheRows)
{
    use(inputIdsLayout());
    const QString before = inputName(1);
    panel.queueFailure(ExchangeResult::Refused);
    EXPECT_EQ(codec->TransferPart(TestPart, 0, 0), ExchangeResult::Refused);
    EXPECT_EQ(inputName(1), before);
    expectInputsRestored();
}

TEST_F(SkeletonTest, APendingEditIsPostedBeforeThePart)
{
    use(inputIdsLayout());
    dm.CDSet_Ingressi.edit();
    dm.CDSet_Ingressi.fieldByName(u"_Msg5").setAsString(QStringLiteral("typed"));
    codec->TransferPart(TestPart, 0, 1);
    // Row 3 still holds the typed value afterwards, so the open edit was posted and not cancelled.
    EXPECT_EQ(valueAt(dm.CDSet_Ingressi, 3, "_Msg5").toString(), QStringLiteral("typed"));
    expectInputsRestored();
}

TEST_F(SkeletonTest, AGatheredPartIsDecodedOnceFromAllItsBlocks)
{
    QList<QByteArray> decoded;
    PartLayout layout = inputIdsLayout();
    // With gathered set, each block's reply is kept at block × 4, and decode runs once, after the
    // last block, on all twelve bytes.
    layout.blockSize = 4;
    layout.gathered = true;
    layout.decode = [&decoded](CodecContext&, const QByteArray& bytes, int) {
        decoded.append(bytes);
    };
    constexpr int ThreeBlockPart = 6;
    use(layout, ThreeBlockPart);
    // The first reply carries two extra bytes. Only blockSize bytes are kept, so "XX" never
    // reaches the decoder.
    panel.queueReply(QByteArray("abcdXX"));
    panel.queueReply(QByteArray("efgh"));
    panel.queueReply(QByteArray("ijkl"));
    for (int block = 0; block < 3; ++block)
        EXPECT_EQ(codec->TransferPart(ThreeBlockPart, block, 0), ExchangeResult::Done);
    EXPECT_EQ(decoded, QList<QByteArray>{QByteArray("abcdefghijkl")});
}

TEST_F(SkeletonTest, AGatheredBlockOutsideTheBufferIsAnError)
{
    PartLayout layout = inputIdsLayout();
    layout.blockSize = 64;
    layout.gathered = true;
    constexpr int FiftySixBlockPart = 44; // more blocks than the buffer holds
    use(layout, FiftySixBlockPart);
    panel.queueReply(QByteArray(64, '\0'));
    // Block 50 would start at byte 50 × 64 = 3200. The codec must throw rather than store it, and
    // must still restore the inputs table.
    EXPECT_THROW(codec->TransferPart(FiftySixBlockPart, 50, 0), CodecError);
    expectInputsRestored();
}

TEST_F(SkeletonTest, AnErrorWhileDecodingReachesTheCallerWithTheTablesRestored)
{
    PartLayout layout = inputIdsLayout();
    layout.tables.emplace_back(u"CDSet_Uscite");
    // The decoder moves both cursors, leaves an edit open and then asks for a field that does not
    // exist, which throws.
    layout.decode = [this](CodecContext&, const QByteArray&, int) {
        dm.CDSet_Uscite.setRecNo(2);
        dm.CDSet_Ingressi.setRecNo(5);
        dm.CDSet_Ingressi.edit();
        dm.CDSet_Ingressi.fieldByName(u"_Nome").setAsString(QStringLiteral("half done"));
        dm.CDSet_Ingressi.fieldByName(u"_NoSuchField");
    };
    use(layout);
    dm.CDSet_Uscite.setRecNo(4);
    panel.queueReply(QByteArray(16, '\1'));
    EXPECT_THROW(codec->TransferPart(TestPart, 0, 0), CodecError);
    expectInputsRestored();
    EXPECT_EQ(inputName(5), QStringLiteral("half done")) << "a pending change is posted";
    // The second table in layout.tables is restored as well: its controls are enabled again and
    // its cursor is back on row 4, not on the 2 the decoder chose.
    EXPECT_FALSE(dm.CDSet_Uscite.controlsDisabled());
    EXPECT_EQ(dm.CDSet_Uscite.recNo(), 4);
}

TEST_F(SkeletonTest, AnErrorWhileEncodingSendsNothing)
{
    PartLayout layout = inputIdsLayout();
    layout.encode = [](CodecContext&, QByteArray&, int) {
        throw CodecError(QStringLiteral("no way"));
    };
    use(layout);
    // Encoding runs before anything is sent, so an encoder that throws leaves the panel with no
    // request at all.
    EXPECT_THROW(codec->TransferPart(TestPart, 0, 1), CodecError);
    EXPECT_TRUE(panel.requests.isEmpty());
    expectInputsRestored();
}

TEST_F(SkeletonTest, ACheckBeforeWriteThatWalksTheRowsLeavesThemWhereTheyWere)
{
    PartLayout layout = inputIdsLayout();
    // The check walks the rows and throws at row 5, while the cursor is away from row 3.
    // checkBeforeWrite must still put the cursor back.
    layout.checkBeforeWrite = [this](CodecContext& context) {
        visitRows(context.tables.table(u"CDSet_Ingressi"), [this](int row) {
            if (row == 5)
                throw FieldError(dm.CDSet_Ingressi, u"_Nome", QStringLiteral("wrong"));
        });
    };
    use(layout);
    try {
        codec->checkBeforeWrite(TestPart);
        FAIL() << "the check passed";
    } catch (const CodecError& error) {
        // The FieldError arrives as a CodecError. Its message puts the part heading, then the
        // table, row and field, before the check's own text.
        EXPECT_EQ(error.message(), QStringLiteral("Part 9 (Configuration: Siren part): "
                                                  "CDSet_Ingressi, row 5, field _Nome: wrong"));
    }
    EXPECT_TRUE(panel.requests.isEmpty());
    expectInputsRestored();
}

} // namespace

} // namespace kvr::test
