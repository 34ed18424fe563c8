/*
 * Tests the rules BlockCodec applies around a part, using a codec over only the tables each test
 * names and a fake panel. Layouts are built by hand with encode and decode lambdas, so each test
 * isolates one rule of TransferPart: where each listed table's current row ends, the order of
 * parent and nested tables, block sizes and pre-fill, short replies, writes that send nothing, and
 * errors naming the part, table, row and field. Other tests call the row helpers directly:
 * moveToRow bounds, visitBlockRows paging, IdRange cleanup, setField and the data rules.
 */
#include "fake_panel_exchange.h"
#include "support/byte_values.h"
#include "support/recording_host.h"
#include "support/recording_link_views.h"
#include "support/some_tables.h"

#include "codec/block_codec.h"
#include "codec/byte_text.h"
#include "codec/codec_error.h"
#include "codec/ipv4_address.h"
#include "codec/row_access.h"
#include "codec/row_walk.h"
#include "codec/wire_format.h"
#include "engine/link_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace kvr::test {

namespace {

// The codec names this part "Configuration: Siren part" in its error messages, as the expected
// texts below show.
constexpr int KitPart = 9; // one block, "Siren"

// A codec over only the tables a test names, talking to a fake panel.
class CodecKitTest : public ::testing::Test
{
protected:
    // Tables default to the inputs table alone; subclasses pass the list they need.
    explicit CodecKitTest(const QStringList& tableNames = {QStringLiteral("CDSet_Ingressi")})
        : tables(tableNames)
    {}

    // Each call replaces the codec, so one test may loop over several layouts. Only `part` is
    // given a layout.
    void use(PartLayout layout, int part = KitPart)
    {
        PartLayouts layouts;
        layouts.add(part, std::move(layout));
        codec = std::make_unique<BlockCodec>(tables, panel, state, window, display,
                                             std::move(layouts), mainWindow);
    }

    // Rows with `_ID` 1 .. count and the name "IN" followed by it.
    void addInputs(int count)
    {
        Table& inputs = tables.table(u"CDSet_Ingressi");
        for (int id = 1; id <= count; ++id) {
            inputs.append();
            inputs.fieldByName(u"_ID").setValue(id);
            inputs.fieldByName(u"_Nome").setValue(QStringLiteral("IN%1").arg(id));
            inputs.post();
        }
    }

    // Stands in for the main window, so encoders see whatever panel clock the test sets.
    struct FixedClock : MainWindowValues
    {
        QDateTime panelClock() const override { return clock; }
        QDateTime clock;
    };

    SomeTables tables;
    FakePanelExchange panel;
    LinkState state;
    RecordingLinkWindow window;
    RecordingStatusDisplay display;
    FixedClock mainWindow;
    std::unique_ptr<BlockCodec> codec;
};

// ---- what a call leaves current -------------------------------------------------------------

TEST_F(CodecKitTest, EachTableIsLeftWhereItsPolicySaysInBothDirections)
{
    addInputs(5);
    // The inputs start on row 3 of five. Restore brings them back to 3 and First moves them to 1.
    // Stay keeps the row where the walk ended: row 5 after visiting every row, or row 2 when the
    // walk moves there afterwards.
    const struct
    {
        RowAfterPart after;
        bool useRowTwo; // the part ends on the row it used rather than on the last it visited
        int recNo;
    } cases[] = {
        {RowAfterPart::Restore, false, 3}, {RowAfterPart::Restore, true, 3},
        {RowAfterPart::First, false, 1},   {RowAfterPart::First, true, 1},
        {RowAfterPart::Stay, false, 5},    {RowAfterPart::Stay, true, 2},
    };
    for (const auto& c : cases) {
        PartLayout layout;
        layout.tables = {{u"CDSet_Ingressi", c.after}};
        layout.blockSize = 8;
        // visitRows leaves the last row, 5, current. Moving to row 2 after it separates "the row
        // used" from "the last row visited" for the Stay case.
        const auto walk = [&c](CodecContext& context) {
            Table& inputs = context.tables.table(u"CDSet_Ingressi");
            visitRows(inputs, [](int) {});
            if (c.useRowTwo)
                moveToRow(inputs, 2);
        };
        layout.encode = [&](CodecContext& context, QByteArray&, int) { walk(context); };
        layout.decode = [&](CodecContext& context, const QByteArray&, int) { walk(context); };
        use(layout);
        Table& inputs = tables.table(u"CDSet_Ingressi");
        // Direction 0 reads and 1 writes, and both must end on the same row. The table is put back
        // on row 3 before each direction.
        for (const int direction : {0, 1}) {
            inputs.setRecNo(3);
            panel.queueReply(QByteArray(8, '\0'));
            EXPECT_EQ(codec->TransferPart(KitPart, 0, direction), ExchangeResult::Done);
            EXPECT_EQ(inputs.recNo(), c.recNo)
                << int(c.after) << " " << c.useRowTwo << " direction " << direction;
            // However the part ends, it must not leave the table's controls disabled.
            EXPECT_FALSE(inputs.controlsDisabled());
        }
    }
}

class NestedTablesTest : public CodecKitTest
{
protected:
    NestedTablesTest() : CodecKitTest({QStringLiteral("CDSet_Prese"), QStringLiteral("CDSet_Leds")})
    {}

    // Key sockets 1 and 2, each with LED rows 1 to 3; socket 2, LED row 3 current.
    void SetUp() override
    {
        for (int socket = 1; socket <= 2; ++socket) {
            sockets.append();
            sockets.fieldByName(u"_ID").setValue(socket);
            sockets.post();
            for (int led = 1; led <= 3; ++led) {
                leds.append();
                leds.fieldByName(u"_ID").setValue(led);
                leds.post();
            }
        }
        // The last socket appended stays current, and LED row 3 is made current. This is the state
        // both tests expect back.
        leds.setRecNo(3);
    }

    PartLayout movingLayout(std::vector<PartTable> order)
    {
        PartLayout layout;
        layout.tables = std::move(order);
        layout.blockSize = 4;
        // Decoding moves both tables to row 1, so the tests can see whether the codec puts them
        // back.
        layout.decode = [](CodecContext& context, const QByteArray&, int) {
            moveToRow(context.tables.table(u"CDSet_Prese"), 1);
            moveToRow(context.tables.table(u"CDSet_Leds"), 1);
        };
        return layout;
    }

    Table& sockets = tables.table(u"CDSet_Prese");
    Table& leds = tables.table(u"CDSet_Leds");
};

TEST_F(NestedTablesTest, AParentIsPutBackBeforeTheTableNestedInIt)
{
    use(movingLayout({{u"CDSet_Prese"}, {u"CDSet_Leds"}}));
    panel.queueReply(QByteArray(4, '\0'));
    // With the parent listed first, both rows are put back: socket 2 and LED row 3.
    EXPECT_EQ(codec->TransferPart(KitPart, 0, 0), ExchangeResult::Done);
    EXPECT_EQ(sockets.recNo(), 2);
    EXPECT_EQ(leds.recNo(), 3);
}

TEST_F(NestedTablesTest, ALayoutListingANestedTableBeforeItsParentIsRefusedUntouched)
{
    // The nested table is listed before its parent, an order the codec cannot restore.
    use(movingLayout({{u"CDSet_Leds"}, {u"CDSet_Prese"}}));
    panel.queueReply(QByteArray(4, '\0'));
    try {
        codec->TransferPart(KitPart, 0, 0);
        FAIL() << "the order cannot put the rows back";
    } catch (const CodecError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Part 9 (Configuration: Siren part): CDSet_Leds is held before "
                                 "the table it is nested in, CDSet_Prese"));
    }
    // The order is refused before any frame is sent, so no request is made, no row moves and
    // controls stay enabled.
    EXPECT_TRUE(panel.requests.isEmpty());
    EXPECT_EQ(sockets.recNo(), 2);
    EXPECT_EQ(leds.recNo(), 3);
    EXPECT_FALSE(leds.controlsDisabled());
}

// ---- bounds ---------------------------------------------------------------------------------

TEST_F(CodecKitTest, ARowTheTableDoesNotHaveIsAnErrorNotItsLastRow)
{
    addInputs(3);
    Table& inputs = tables.table(u"CDSet_Ingressi");
    // The last row is reachable. Below, rows 0, 4 and -1 throw instead of being clamped, and row 1
    // stays current.
    moveToRow(inputs, 3);
    EXPECT_EQ(inputs.recNo(), 3);
    moveToRow(inputs, 1);
    for (const int row : {0, 4, -1}) {
        try {
            moveToRow(inputs, row);
            FAIL() << row;
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("CDSet_Ingressi has no row %1 (it has 3)").arg(row));
        }
        EXPECT_EQ(inputs.recNo(), 1) << row;
    }
}

TEST_F(CodecKitTest, ABlockOfRowsVisitsOnlyItsOwnRowsThatExist)
{
    addInputs(10);
    Table& inputs = tables.table(u"CDSet_Ingressi");
    // Ten rows in blocks of four: block 0 is rows 1 to 4, block 2 starts at row 9 and has only
    // rows 9 and 10, and block 3 would start at row 13, so it visits none.
    const struct
    {
        int block;
        QStringList names; // by place in the block
    } cases[] = {
        {0, {"IN1", "IN2", "IN3", "IN4"}},
        {2, {"IN9", "IN10"}}, // places 2 and 3 have no row
        {3, {}},
    };
    for (const auto& c : cases) {
        QStringList names;
        visitBlockRows(inputs, c.block, 4, [&](int place) {
            // Places count from 0 and arrive in order with no gaps, so each must equal the number
            // of names gathered so far.
            EXPECT_EQ(place, names.size());
            names << inputs.fieldByName(u"_Nome").asString();
        });
        EXPECT_EQ(names, c.names) << "block " << c.block;
    }
}

TEST_F(CodecKitTest, AnIdRangeIsAlwaysCancelled)
{
    addInputs(10);
    Table& inputs = tables.table(u"CDSet_Ingressi");
    {
        // The range keeps _ID 3 to 5 inclusive, which is three rows, with the first of them
        // current. Leaving the scope cancels it.
        const IdRange range(inputs, 3, 5);
        EXPECT_EQ(inputs.recordCount(), 3);
        EXPECT_EQ(inputs.fieldByName(u"_ID").asInteger(), 3);
    }
    EXPECT_EQ(inputs.recordCount(), 10);

    try {
        // Ids 9 to 16 hold only rows 9 and 10. Throwing while a row is being edited must still
        // cancel both the range and the edit.
        const IdRange range(inputs, 9, 16);
        EXPECT_EQ(inputs.recordCount(), 2);
        inputs.edit();
        inputs.fieldByName(u"_Nome").setValue(QStringLiteral("pending"));
        throw CodecError(QStringLiteral("while the range stands"));
    } catch (const CodecError&) {
    }
    EXPECT_EQ(inputs.recordCount(), 10);
    EXPECT_FALSE(inputs.hasRange());
    EXPECT_FALSE(inputs.isEditing());

    // With the index on _Nome, the id bounds would select rows by name, so the constructor throws
    // and no range is left set.
    inputs.setIndexFieldNames(QStringLiteral("_Nome"));
    EXPECT_THROW(IdRange(inputs, 1, 8), CodecError) << "a range on names would hold other rows";
    EXPECT_FALSE(inputs.hasRange());
}

TEST_F(CodecKitTest, AnEncodedBlockMustKeepItsPartsSize)
{
    addInputs(1);
    // A block one byte short and one byte long are both refused before a frame is sent, with the
    // error naming the part, the block and both sizes.
    for (const int size : {7, 9}) {
        PartLayout layout;
        layout.tables = {{u"CDSet_Ingressi"}};
        layout.blockSize = 8;
        layout.encode = [size](CodecContext&, QByteArray& bytes, int) { bytes.resize(size); };
        use(layout);
        try {
            codec->TransferPart(KitPart, 0, 1);
            FAIL() << size;
        } catch (const CodecError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Part 9 (Configuration: Siren part): Block 0 "
                                                      "has %1 bytes instead of 8")
                                           .arg(size));
        }
        EXPECT_TRUE(panel.requests.isEmpty()) << size;
    }
}

TEST_F(CodecKitTest, AStretchOfTheBlockMayHaveAPreFillOfItsOwn)
{
    addInputs(1);
    PartLayout layout;
    layout.tables = {{u"CDSet_Ingressi"}};
    layout.blockSize = 8;
    // The block starts as all '-'. Each run then fills from its offset up to the next run or the
    // end: '0' from 3 and 'X' from 6. Encode writes '1' at 4, giving ---010XX.
    layout.preFill = '-';
    layout.preFillRuns = {{3, '0'}, {6, 'X'}};
    layout.encode = [](CodecContext&, QByteArray& bytes, int) { bytes[4] = '1'; };
    use(layout);
    EXPECT_EQ(codec->TransferPart(KitPart, 0, 1), ExchangeResult::Done);
    ASSERT_EQ(panel.requests.size(), 1);
    EXPECT_EQ(panel.requests.at(0).data, QByteArray("---010XX"));
}

TEST_F(CodecKitTest, AReplyShorterThanTheBlockIsInvalidForGatheredPartsToo)
{
    addInputs(1);
    int decoded = 0;
    PartLayout layout;
    layout.tables = {{u"CDSet_Ingressi"}};
    // In this gathered part, a full 64-byte first block is accepted but not yet decoded. The
    // 63-byte second block gives NoValidReply, so decode never runs.
    layout.gathered = true;
    layout.decode = [&decoded](CodecContext&, const QByteArray&, int) { ++decoded; };
    constexpr int TwoBlockPart = 5;
    use(layout, TwoBlockPart);
    panel.queueReply(QByteArray(64, 'a'));
    EXPECT_EQ(codec->TransferPart(TwoBlockPart, 0, 0), ExchangeResult::Done);
    panel.queueReply(QByteArray(63, 'b'));
    EXPECT_EQ(codec->TransferPart(TwoBlockPart, 1, 0), ExchangeResult::NoValidReply);
    EXPECT_EQ(decoded, 0);
}

// ---- writes that send nothing, values of the main window ------------------------------------

TEST_F(CodecKitTest, AWriteThatSendsNothingIsDoneWithoutAFrame)
{
    bool encoded = false;
    PartLayout layout;
    layout.tables = {{u"CDSet_Ingressi"}};
    // A write is Done without encoding or sending a frame, but a read of the same part sends its
    // one request.
    layout.writeSendsNothing = true;
    layout.encode = [&encoded](CodecContext&, QByteArray&, int) { encoded = true; };
    layout.decode = [](CodecContext&, const QByteArray&, int) {};
    use(layout);
    EXPECT_EQ(codec->TransferPart(KitPart, 0, 1), ExchangeResult::Done);
    EXPECT_TRUE(panel.requests.isEmpty());
    EXPECT_FALSE(encoded);
    panel.queueReply(QByteArray(64, '\0'));
    EXPECT_EQ(codec->TransferPart(KitPart, 0, 0), ExchangeResult::Done);
    EXPECT_EQ(panel.requests.size(), 1) << "it is read as any other part";
}

TEST_F(CodecKitTest, TheEncoderReadsTheMainWindowsClock)
{
    // Encode copies day 29 and second 58 from this fixed clock into bytes 0 and 1.
    mainWindow.clock = QDateTime(QDate(2000, 2, 29), QTime(23, 59, 58));
    PartLayout layout;
    layout.tables = {{u"CDSet_Ingressi"}};
    layout.encode = [](CodecContext& context, QByteArray& bytes, int) {
        const QDateTime clock = context.mainWindow.panelClock();
        writeByte(bytes, 0, static_cast<std::uint8_t>(clock.date().day()));
        writeByte(bytes, 1, static_cast<std::uint8_t>(clock.time().second()));
    };
    use(layout);
    codec->TransferPart(KitPart, 0, 1);
    ASSERT_EQ(panel.requests.size(), 1);
    EXPECT_EQ(panel.requests[0].data.left(2), bytes({29, 58}));
}

TEST(ComputerClock, IsTheComputersCurrentTime)
{
    // The computer clock must fall between two readings taken around it.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime clock = computerClock().panelClock();
    EXPECT_GE(clock, before);
    EXPECT_LE(clock, QDateTime::currentDateTime());
}

// ---- fields ---------------------------------------------------------------------------------

TEST_F(CodecKitTest, EverySetValueRunsTheFieldsRuleAlsoWhenItDoesNotChange)
{
    addInputs(1);
    Table& inputs = tables.table(u"CDSet_Ingressi");
    QStringList seen;
    inputs.fieldByName(u"_Nome").setOnChange(
        [&seen](Field& field) { seen.append(field.asString()); });
    inputs.edit();
    setField(inputs, u"_Nome", QStringLiteral("IN1"));
    setField(inputs, u"_Nome", QStringLiteral("IN1"));
    setField(inputs, u"_Nome", QStringLiteral("PORTA"));
    inputs.post();
    EXPECT_EQ(seen, (QStringList{"IN1", "IN1", "PORTA"}));
}

class VocabularyRuleTest : public CodecKitTest
{
protected:
    // The vocabulary and the four tables whose message slots its rule rewrites, nothing more.
    VocabularyRuleTest()
        : CodecKitTest({QStringLiteral("CDSet_Messaggi"), QStringLiteral("CDSet_Ingressi"),
                        QStringLiteral("CDSet_Uscite"), QStringLiteral("CDSet_Parziali"),
                        QStringLiteral("CDSet_Group")})
    {}

    RecordingHost host;
};

TEST_F(VocabularyRuleTest, ADecodedValueRunsTheDataRulesOnOnlyTheTablesTheTestBuilt)
{
    // The rules are bound to the host over only the tables built here. The output row names word
    // 5, so renaming that word must reach its _Msg2.
    tables.bindDataRules(host);
    Table& words = tables.table(u"CDSet_Messaggi");
    for (int id = 0; id <= 5; ++id) {
        words.append();
        words.fieldByName(u"_ID").setValue(id);
        words.fieldByName(u"_Messaggio").setValue(QStringLiteral("W%1").arg(id));
        words.post();
    }
    Table& outputs = tables.table(u"CDSet_Uscite");
    outputs.append();
    outputs.fieldByName(u"_ID").setValue(1);
    outputs.fieldByName(u"_IMsg2").setValue(5);
    outputs.fieldByName(u"_Msg2").setValue(QStringLiteral("W5"));
    outputs.post();

    PartLayout layout;
    layout.tables = {{u"CDSet_Messaggi", RowAfterPart::First}};
    layout.blockSize = 16;
    layout.decode = [](CodecContext& context, const QByteArray& bytes, int) {
        Table& vocabulary = context.tables.table(u"CDSet_Messaggi");
        // Word 5 is on row 6 because ids start at 0. Decoding renames it, and the First policy
        // then leaves the vocabulary on row 1.
        moveToRow(vocabulary, 6);
        vocabulary.edit();
        setField(vocabulary, u"_Messaggio", textUpToZero(bytes, 0, 16));
        vocabulary.post();
    };
    use(layout);
    // textUpToZero stops at the first zero byte, so the padded reply decodes as VETRINA.
    panel.queueReply(QByteArray("VETRINA").leftJustified(16, '\0'));
    EXPECT_EQ(codec->TransferPart(KitPart, 0, 0), ExchangeResult::Done);
    EXPECT_EQ(outputs.fieldByName(u"_Msg2").asString(), QStringLiteral("VETRINA"));
    EXPECT_EQ(words.recNo(), 1);
}

class NetworkFieldTest : public CodecKitTest
{
protected:
    NetworkFieldTest() : CodecKitTest({QStringLiteral("CDSet_Kelvaro")}) {}
};

TEST_F(NetworkFieldTest, AnErrorInACaseNamesThePartAndTheFieldAndSendsNothing)
{
    Table& installation = tables.table(u"CDSet_Kelvaro");
    installation.append();
    // An address with three dotted parts fails StrToIPv4. codeField reports the failure with the
    // table, the row and the field.
    installation.fieldByName(u"_Net_LocalIPAddress").setValue(QStringLiteral("192.168.1"));
    installation.post();
    PartLayout layout;
    layout.tables = {{u"CDSet_Kelvaro"}};
    layout.encode = [](CodecContext& context, QByteArray& bytes, int) {
        Table& record = context.tables.table(u"CDSet_Kelvaro");
        writeIPv4(bytes, 0, codeField(record, u"_Net_LocalIPAddress", [](const Field& field) {
                      return StrToIPv4(field.asString());
                  }));
    };
    constexpr int NetworkPart = 51;
    use(layout, NetworkPart);
    try {
        codec->TransferPart(NetworkPart, 4, 1);
        FAIL() << "three parts are no address";
    } catch (const CodecError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Part 51 (Configuration: Network Parameters part): CDSet_Kelvaro, "
                                 "row 1, field _Net_LocalIPAddress: Invalid IP4 Address string"));
    }
    EXPECT_TRUE(panel.requests.isEmpty());
    // The failed encode sends nothing and leaves the stored address as it was.
    EXPECT_EQ(installation.fieldByName(u"_Net_LocalIPAddress").asString(),
              QStringLiteral("192.168.1"));
}

TEST_F(NetworkFieldTest, ATableTheCaseWasNotGivenIsNamedWithThePart)
{
    // The layout names the vocabulary, which this test never built, so the error names part 52 and
    // the missing table.
    PartLayout layout;
    layout.tables = {{u"CDSet_Messaggi"}};
    use(layout, 52);
    try {
        codec->TransferPart(52, 0, 1);
        FAIL() << "the vocabulary was not built";
    } catch (const CodecError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Part 52 (Configuration: Messages List part): "
                                                  "Table 'CDSet_Messaggi' not found"));
    }
}

} // namespace

} // namespace kvr::test
