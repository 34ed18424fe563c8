// The whole link against a simulated panel on a pseudo-terminal: engine, codec, exchange and the
// real serial port, as the program runs them.

#include "support/link_rig.h"
#include "support/qstring_printer.h"

#include "codec/ipv4_address.h"
#include "codec/row_access.h"
#include "engine/transfer_scripts.h"

#include <gtest/gtest.h>

using namespace kvr;
using kvr::test::LinkRig;
using kvr::test::PanelResponder;

namespace {

// Expected box texts carry their kind as a prefix ("message:", "warning:"), the way the rig
// records them.
const QString Success = QStringLiteral("message: Operazione conclusa con successo");
const QString WrongPassword = QStringLiteral("warning: Attenzione Password errata");
const QString TimeoutAdvice =
    QStringLiteral("warning: La centrale non risponde!!!\r\nAumentare il valore di timeout.");

// Builds one 9-byte log record: id, argument, hour, minute, day, byte 5 (the month, as the
// undated-event test shows), the fixed values 12 and 26, a zero, then the category.
QByteArray eventRecord(int id, int argument, int day, int hour, int minute, int category)
{
    QByteArray record(9, '\0');
    record[0] = char(id);
    record[1] = char(argument);
    record[2] = char(hour);
    record[3] = char(minute);
    record[4] = char(day);
    record[5] = char(12);
    record[6] = char(26);
    record[7] = char(0);
    record[8] = char(category);
    return record;
}

// `events` dated records, then empty ones to the end of the log.
QByteArray eventLog(int events)
{
    QByteArray log;
    for (int i = 0; i < events; ++i)
        log += eventRecord(1 + i % 3, 0, 1 + i / 4, 8, i, 1);
    // Pads the log with all-zero records up to 1001 records of 9 bytes, 9009 bytes in all. In
    // 63-byte blocks that is 9009 / 63 = 143 blocks.
    log += QByteArray(1001 * 9 - log.size(), '\0');
    return log;
}

// Byte 4 of each request the panel received is the part it asks for.
int requestsForPart(const PanelResponder& panel, int part)
{
    int count = 0;
    for (const QByteArray& request : panel.requests())
        count += quint8(request[4]) == part;
    return count;
}

} // namespace

TEST(LinkEndToEnd, ReadingTheEventLogStopsAtTheEndOfTheLogAndFillsTheTable)
{
    LinkRig rig;
    // Part 50 is served in 63-byte blocks, seven records each. With 10 events, block 0 holds
    // records 0 to 6 and block 1 holds 7 to 9 followed by empty records, which is why reading
    // stops after two blocks.
    rig.panel.setBlockSize(50, 63);
    rig.panel.setPartImage(50, eventLog(10));

    ASSERT_TRUE(rig.run(SectionEventLog, 0));

    EXPECT_EQ(rig.dialogs.boxes, QStringList({Success}));
    // One request for part 0 and three for part 1 come before the log, the same four requests the
    // last test calls Start.
    EXPECT_EQ(requestsForPart(rig.panel, 0), 1);
    EXPECT_EQ(requestsForPart(rig.panel, 1), 3);
    EXPECT_EQ(requestsForPart(rig.panel, 50), 2) << "block 1 holds the first empty records";
    EXPECT_EQ(rig.dm.CDSet_Log.recordCount(), 10);
    // The last progress line carries 143, the part's total block count, even though only two
    // blocks were requested.
    EXPECT_EQ(rig.progress.lines.last(), QStringLiteral("Log Events Part:  143  ........Ok"));
    EXPECT_FALSE(rig.state.TransferActive);
    EXPECT_FALSE(rig.state.PanelConnected);
    EXPECT_EQ(rig.window.statusTexts.value(0), QStringLiteral("DISCONNESSO"));
    EXPECT_EQ(rig.window.statusTexts.value(4), QStringLiteral("ID:12"));
}

// A record the panel dated 30 February stops nothing: the events after it are read, it is kept
// without a date, and the transfer's end tells of it before the success.
TEST(LinkEndToEnd, AnEventWithoutAValidDateIsKeptUndatedAndTold)
{
    LinkRig rig;
    rig.panel.setBlockSize(50, 63);
    QByteArray log = eventLog(10);
    // Sets day 30 and month 2 in the third record (offset 2 * 9), bytes 4 and 5.
    log[2 * 9 + 4] = char(30);
    log[2 * 9 + 5] = char(2);
    rig.panel.setPartImage(50, log);

    ASSERT_TRUE(rig.run(SectionEventLog, 0));

    EXPECT_EQ(rig.dialogs.boxes,
              QStringList({QStringLiteral("warning: Part 50 (Log Events Part): CDSet_Log: 1 of "
                                          "the 10 rows read are events without a valid date, "
                                          "kept without one"),
                           Success}));
    ASSERT_EQ(rig.dm.CDSet_Log.recordCount(), 10);
    int undated = 0;
    // Rows are counted from 1 in setRecNo.
    for (int row = 1; row <= 10; ++row) {
        rig.dm.CDSet_Log.setRecNo(row);
        // A null _DataOra1 marks a row kept without a date; the raw day and month are still
        // stored.
        if (!rig.dm.CDSet_Log.fieldByName(u"_DataOra1").value().isNull())
            continue;
        ++undated;
        EXPECT_EQ(rig.dm.CDSet_Log.fieldByName(u"_ID").asInteger(), 2);
        EXPECT_EQ(rig.dm.CDSet_Log.fieldByName(u"_Giorno").asInteger(), 30);
        EXPECT_EQ(rig.dm.CDSet_Log.fieldByName(u"_Mese").asInteger(), 2);
    }
    EXPECT_EQ(undated, 1);
}

TEST(LinkEndToEnd, EachFaultEndsTheTransferWithItsMessage)
{
    struct Case
    {
        const char* what;
        std::function<void(PanelResponder&)> fault;
        QString box;
    };
    const QString checkList = QString::fromUtf8(
        "warning: La centrale non risponde!!!\r\n1) Controllare il collegamento seriale.\r\n2) "
        "Aumentare il valore di timeout se necessario.\r\n3) Abilitare la telegestione sulla "
        "centrale.\r\n4) Assicurarsi di essere uscito dal menù della centrale.");
    // Each case puts one fault on the panel, and the expected box shows which message the engine
    // picks for it: the two password-type faults give WrongPassword, silence or a cut-short reply
    // gives the check-list, and faults that come after the login give TimeoutAdvice.
    const Case cases[] = {
        {"wrong password", [](PanelResponder& p) { p.setPassword("000000"); }, WrongPassword},
        {"refusal", [](PanelResponder& p) { p.setFault(PanelResponder::Fault::Refusal); },
         WrongPassword},
        {"silence", [](PanelResponder& p) { p.setFault(PanelResponder::Fault::Silence); },
         checkList},
        {"bad checksum after the login",
         [](PanelResponder& p) { p.setFault(PanelResponder::Fault::BadChecksum, 1); },
         TimeoutAdvice},
        {"missing end byte in the log",
         [](PanelResponder& p) { p.setFault(PanelResponder::Fault::MissingEndByte, 4); },
         TimeoutAdvice},
        {"reply cut short", [](PanelResponder& p) { p.setFault(PanelResponder::Fault::CutShort); },
         checkList},
        {"stall in the log", [](PanelResponder& p) { p.stallFromRequest(5); }, TimeoutAdvice},
        {"log blocks of four records", [](PanelResponder& p) { p.setBlockSize(50, 4 * 9); },
         TimeoutAdvice},
    };
    for (const Case& c : cases) {
        LinkRig rig;
        rig.panel.setBlockSize(50, 63);
        rig.panel.setPartImage(50, eventLog(100));
        // The fault is applied after the default block size on the line above, so the four-record
        // case overrides 63 with 36 bytes.
        c.fault(rig.panel);
        ASSERT_TRUE(rig.run(SectionEventLog, 0)) << c.what;
        EXPECT_EQ(rig.dialogs.boxes, QStringList({c.box})) << c.what;
        // A failed read keeps none of the records it already has.
        EXPECT_EQ(rig.dm.CDSet_Log.recordCount(), 0) << c.what << ": the log is not half read";
        EXPECT_FALSE(rig.state.TransferActive) << c.what;
        // windowEnabled records every enable call; the last one must turn the window back on.
        EXPECT_EQ(rig.window.windowEnabled.last(), true) << c.what;
    }
}

TEST(LinkEndToEnd, APanelOfAnotherTypeAsksFirstAndNoEndsWithoutSuccess)
{
    for (const bool yes : {true, false}) {
        LinkRig rig;
        rig.panel.setBlockSize(50, 63);
        rig.panel.setPartImage(50, eventLog(3));
        rig.panel.setFault(PanelResponder::Fault::WrongPanelType);
        rig.dialogs.answerYes = yes;
        ASSERT_TRUE(rig.run(SectionEventLog, 0));
        ASSERT_FALSE(rig.dialogs.boxes.isEmpty());
        EXPECT_TRUE(rig.dialogs.boxes.first().startsWith(
            QStringLiteral("question: ATTENZIONE SI STA UTILIZZANDO UNA CENTRALE")));
        EXPECT_EQ(rig.dialogs.boxes.contains(Success), yes);
        // Yes gives the question and then the success; No gives only the question.
        EXPECT_EQ(rig.dialogs.boxes.size(), 2 - int(!yes)) << "a No tells no failure";
        // The three events are kept only when the answer is Yes.
        EXPECT_EQ(rig.dm.CDSet_Log.recordCount(), yes ? 3 : 0);
    }
}

// A stand-in for the network part whose last block carries the LAN address: an address that
// is no address ends the write before that block goes out, once, naming the part and the field,
// and telling that the panel has the blocks before it.
TEST(LinkEndToEnd, AnErrorInsideAPartEndsTheTransferOnceNamingThePartAndTheField)
{
    PartLayouts layouts;
    PartLayout network;
    network.tables = {{u"CDSet_Kelvaro"}};
    // This layout only writes part 51's block 4; every other block is left as the engine prepared
    // it.
    network.encode = [](CodecContext& context, QByteArray& bytes, int block) {
        if (block != 4)
            return;
        Table& installation = context.tables.table(u"CDSet_Kelvaro");
        // codeField runs the conversion on one field, so a failure can name the table, row and
        // field.
        writeIPv4(bytes, 0, codeField(installation, u"_Net_LocalIPAddress", [](const Field& f) {
                      return StrToIPv4(f.asString());
                  }));
    };
    layouts.add(51, network);
    LinkRig rig(3, LinkRig::ReplyTimeoutMs, layouts);
    rig.dm.CDSet_Kelvaro.edit();
    // Only three numbers, so StrToIPv4 rejects it.
    rig.dm.CDSet_Kelvaro.fieldByName(u"_Net_LocalIPAddress").setValue(QStringLiteral("192.168.1"));
    rig.dm.CDSet_Kelvaro.post();

    // Direction 1 writes; section 16 is the one that sends part 51, as the expected box shows.
    ASSERT_TRUE(rig.run(16, 1));
    EXPECT_EQ(rig.dialogs.boxes,
              QStringList({QString::fromUtf8("warning: Part 51 (Configuration: Network Parameters "
                                             "part): CDSet_Kelvaro, row 1, field "
                                             "_Net_LocalIPAddress: Invalid IP4 Address string\r\n"
                                             "Parti inviate alla centrale: 0 di 1.\r\n"
                                             "La parte in corso si è fermata al blocco 4 di 5 e "
                                             "può essere incompleta.")}));
    // Blocks 0 to 3 reached the panel as 64 zero bytes each, so the part has five 64-byte blocks.
    for (int block = 0; block < 4; ++block)
        EXPECT_EQ(rig.panel.writtenBlock(51, block), QByteArray(64, '\0')) << block;
    EXPECT_TRUE(rig.panel.writtenBlock(51, 4).isEmpty()) << "the failing block is never sent";
    EXPECT_FALSE(rig.state.TransferActive);
    EXPECT_EQ(rig.window.windowEnabled.last(), true);
}

// A page's section with a stand-in for the vocabulary part, which gathers its 47 blocks: the
// skeleton, the engine's block counting and the exchange together.
TEST(LinkEndToEnd, APageSectionRunsEveryBlockOfItsPartsAndDecodesOnce)
{
    QList<QByteArray> decoded;
    PartLayouts layouts;
    PartLayout vocabulary;
    vocabulary.tables = {{u"CDSet_Messaggi"}};
    vocabulary.gathered = true;
    // Collects the bytes of each decode call, so the test can count how many calls there were.
    vocabulary.decode = [&decoded](CodecContext&, const QByteArray& bytes, int) {
        decoded << bytes;
    };
    layouts.add(52, vocabulary);

    for (const bool stall : {false, true}) {
        decoded.clear();
        LinkRig rig(3, LinkRig::ReplyTimeoutMs, layouts);
        QByteArray image;
        // 47 blocks of 64 bytes, each filled with one letter cycling from A to Z, so a block out
        // of place would change the image.
        for (int block = 0; block < 47; ++block)
            image += QByteArray(64, char('A' + block % 26));
        rig.panel.setPartImage(52, image);
        // Four start requests plus 20 blocks: the panel goes silent from the 21st block on.
        if (stall)
            rig.panel.stallFromRequest(4 + 20);
        ASSERT_TRUE(rig.run(17, 0));
        if (!stall) {
            EXPECT_EQ(rig.dialogs.boxes, QStringList({Success}));
            // A gathered part is decoded once, with all 47 blocks joined in order.
            ASSERT_EQ(decoded.size(), 1);
            EXPECT_EQ(decoded.first(), image);
            // One progress line per block.
            EXPECT_EQ(rig.progress.lines.size(), 47);
            EXPECT_EQ(rig.progress.lines.last(),
                      QStringLiteral("Configuration: Messages List part:  47  ........Ok"));
        } else {
            EXPECT_TRUE(decoded.isEmpty());
            ASSERT_EQ(rig.dialogs.boxes.size(), 1);
            EXPECT_TRUE(rig.dialogs.boxes.first().contains(QStringLiteral("1) Controllare")))
                << "silence in the vocabulary part ends with the check-list";
        }
    }
}

TEST(LinkEndToEnd, TheLiveStatusLoopsOnTheStatusBlockUntilStopped)
{
    LinkRig rig;
    QByteArray status(PanelResponder::StatusSize, '\0');
    status[0] = char(0x05);  // inputs 1 and 3
    status[58] = char(0x7F); // GSM 7, mains failure, battery 7
    // 0xFF in a device byte leaves that device as it was, so only device 1 is set.
    for (int device = 0; device < 64; ++device)
        status[64 + device] = char(0xFF);
    status[64] = char(0x41); // device 1: C1 and S
    rig.panel.setStatus(status);
    rig.window.actionsChecked[4] = true;

    rig.engine.StartTransfer(SectionMonitor, 0);
    rig.tick(9);
    // Nine ticks give nine status requests and no login.
    EXPECT_TRUE(rig.engine.Timer1().isActive()) << "it never ends on its own";
    EXPECT_EQ(requestsForPart(rig.panel, 0), 0) << "the live status sends no login";
    EXPECT_EQ(requestsForPart(rig.panel, 1), 9);
    EXPECT_TRUE(rig.status.inputs.value(0));
    EXPECT_FALSE(rig.status.inputs.value(1));
    EXPECT_TRUE(rig.status.inputs.value(2));
    EXPECT_EQ(rig.status.gsm, 175);
    EXPECT_EQ(rig.status.battery, 140);
    EXPECT_TRUE(rig.status.states.value(3));
    EXPECT_TRUE(rig.status.devices.value({0, 0}));
    EXPECT_TRUE(rig.status.devices.value({0, 5}));
    EXPECT_FALSE(rig.status.devices.contains({1, 0})) << "0xFF leaves a device as it was";

    rig.window.actionsChecked[4] = false;
    // The stop section is run with CONNETTI released, as the main window does when the user stops.
    ASSERT_TRUE(rig.run(SectionStop, 0));
    EXPECT_TRUE(rig.dialogs.boxes.isEmpty()) << "the user's own stop is no news";
}

TEST(LinkEndToEnd, TheLiveStatusOfASilentPanelShowsTheCheckListNotAPasswordError)
{
    LinkRig rig;
    rig.panel.setFault(PanelResponder::Fault::Silence);
    rig.window.actionsChecked[4] = true;
    ASSERT_TRUE(rig.run(SectionMonitor, 0));
    ASSERT_EQ(rig.dialogs.boxes.size(), 1);
    EXPECT_TRUE(rig.dialogs.boxes.first().contains(QStringLiteral("1) Controllare")));
}

// The live status switched on while another transfer runs (the window stays enabled after a
// login reply of 1) replaces it and loops like any other live status.
TEST(LinkEndToEnd, ALiveStatusStartedDuringAnotherTransferLoopsUntilStopped)
{
    LinkRig rig;
    rig.panel.setLoginReplies(1, 0xFF);
    rig.panel.setBlockSize(50, 63);
    rig.panel.setPartImage(50, eventLog(100));
    rig.engine.StartTransfer(SectionEventLog, 0);
    // Six ticks reach the log's blocks: after the login and three status requests come two blocks.
    rig.tick(6);
    ASSERT_TRUE(rig.state.TransferActive);

    rig.window.actionsChecked[4] = true; // CONNETTI pressed
    rig.engine.StartTransfer(SectionMonitor, 0);
    EXPECT_TRUE(rig.window.actionsChecked.value(4)) << "the replaced transfer leaves it pressed";
    // Status requests already sent are counted, so that only the 12 after the switch are compared.
    const int before = requestsForPart(rig.panel, 1);
    rig.tick(12);
    EXPECT_TRUE(rig.engine.Timer1().isActive()) << "it never ends on its own";
    EXPECT_EQ(requestsForPart(rig.panel, 1) - before, 12);
    EXPECT_TRUE(rig.dialogs.boxes.isEmpty());

    rig.window.actionsChecked[4] = false;
    // The timer is stopped before the stop section, so no tick runs in between.
    rig.engine.stopTimer();
    ASSERT_TRUE(rig.run(SectionStop, 0));
    EXPECT_TRUE(rig.dialogs.boxes.isEmpty());
}

// Stand-ins for the parts of the programs page (19, 20, 21 and the 47 blocks of 52) and of the
// parameters page (29), which neither build nor read anything.
PartLayouts pageStandIns()
{
    PartLayout standIn;
    standIn.encode = [](CodecContext&, QByteArray&, int) {};
    standIn.decode = [](CodecContext&, const QByteArray&, int) {};
    PartLayouts layouts;
    // The parts of both pages get a layout that reads and writes nothing.
    for (const int part : {19, 20, 21, 29, 52})
        layouts.add(part, standIn);
    return layouts;
}

// A page change while a transfer runs stops it as the main window does: the transfer timer
// first, then the stop section. Only the live status, or a transfer past its last part, ends
// that way with success.
TEST(LinkEndToEnd, ATransferStoppedBeforeItsEndSaysItWasInterruptedAndWhatWasKept)
{
    constexpr int ProgramsPage = 6;
    constexpr int ParametersPage = 5;
    // The ticks in each case are Start plus the blocks to get through before stopping.
    constexpr int Start = 4; // the login and three status blocks
    struct Case
    {
        const char* what;
        int section;
        int direction;
        int ticks;
        QString box;
    };
    const QString interrupted =
        QStringLiteral("warning: Operazione interrotta prima della fine.\r\n");
    const QString cutShort = QString::fromUtf8(
        "\r\nLa parte in corso si è fermata al blocco %1 di %2 e può essere incompleta.");
    // Event log: Start + 5 ticks stop it in block 5 of 143. Programs read: three one-block parts
    // are kept, then it stops in block 2 of part 52's 47. Programs write: two parts are sent, and
    // since it stops between parts there is no block note. Parameters: its only part is done, so
    // stopping counts as success.
    const Case cases[] = {
        {"event log, in its sixth block", SectionEventLog, 0, Start + 5,
         interrupted + QStringLiteral("Parti ricevute e mantenute: 0 di 1.") +
             cutShort.arg(5).arg(143)},
        {"programs page read, in its last part", ProgramsPage, 0, Start + 3 + 2,
         interrupted + QStringLiteral("Parti ricevute e mantenute: 3 di 4.") +
             cutShort.arg(2).arg(47)},
        {"programs page written, between two parts", ProgramsPage, 1, Start + 2,
         interrupted + QStringLiteral("Parti inviate alla centrale: 2 di 4.")},
        {"parameters page read, past its only part", ParametersPage, 0, Start + 1, Success},
    };
    for (const Case& c : cases) {
        // Each case gets a new rig, so requests, boxes and the log start empty.
        LinkRig rig(3, LinkRig::ReplyTimeoutMs, pageStandIns());
        rig.panel.setLoginReplies(1, 0xFF);
        rig.panel.setBlockSize(50, 63);
        rig.panel.setPartImage(50, eventLog(100));
        rig.engine.StartTransfer(c.section, c.direction);
        rig.tick(c.ticks);
        ASSERT_TRUE(rig.state.TransferActive) << c.what;

        rig.engine.stopTimer();
        ASSERT_TRUE(rig.run(SectionStop, 0)) << c.what;
        EXPECT_EQ(rig.dialogs.boxes, QStringList({c.box})) << c.what;
        EXPECT_EQ(rig.dm.CDSet_Log.recordCount(), 0) << c.what << ": the log is not half read";
        EXPECT_FALSE(rig.state.TransferActive) << c.what;
        // After the stop, the left side of the window is enabled again.
        EXPECT_TRUE(rig.window.windowLeftEnabled()) << c.what;
    }
}
