/*
 * Tests drive TransferEngine by hand: each test calls StartTransfer, then calls Timer1Timer over
 * and over while Timer1 is active, so the transfer advances without an event loop. Fakes stand in
 * for the codec, port, window and dialogs. FakeCodec records every (part, block, direction)
 * exchange and can be told to fail a block, throw or refuse a write check. A journal shared by
 * FakePort, JournalWindow and JournalDialogs records the order of port closing, window enabling,
 * page change and boxes. Assertions compare those records with the expected scripts, and
 * expectIdle checks the state a finished transfer is expected to leave; the last tests check
 * TransferScripts, PartBlockCounts and PartCaptions directly.
 */
#include "codec/codec_error.h"
#include "engine/link_dialogs.h"
#include "engine/link_state.h"
#include "engine/link_window.h"
#include "engine/part_transfer.h"
#include "engine/transfer_engine.h"
#include "engine/transfer_scripts.h"
#include "panel/panel_models.h"
#include "protocol/exchange_result.h"
#include "protocol/port_control.h"
#include "support/recording_link_views.h"

#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

using namespace kvr;
using namespace std::chrono_literals;

namespace {

// Box texts are compared verbatim, so every space and \r\n in these constants has to match what
// the engine builds.
const QString Success = QStringLiteral("Operazione conclusa con successo");
const QString WrongPassword = QStringLiteral("Attenzione Password errata");
const QString TimeoutAdvice =
    QStringLiteral("La centrale non risponde!!!\r\nAumentare il valore di timeout.");
const QString CheckList = QString::fromUtf8(
    "La centrale non risponde!!!\r\n1) Controllare il collegamento seriale.\r\n2) Aumentare il "
    "valore di timeout se necessario.\r\n3) Abilitare la telegestione sulla centrale.\r\n4) "
    "Assicurarsi di essere uscito dal menù della centrale.");
// What a failed read of the inputs page (12 parts) says it kept.
QString keptOfInputs(int parts)
{
    // The count is appended to a failure text, e.g. TimeoutAdvice + keptOfInputs(4) when parts 2,
    // 3, 4 and 5 were read before the failure.
    return QStringLiteral("\r\nParti ricevute e mantenute: %1 di 12.").arg(parts);
}
const QString TypeQuestion =
    QStringLiteral("ATTENZIONE SI STA UTILIZZANDO UNA CENTRALE\r\nDIFFERENTE DA QUELLA "
                   "SELEZIONATA IN PRECEDENZA.\r\nCONTINUARE COMUNQUE?");

using Call = std::tuple<int, int, int>; // part, block, direction

// Answers every block with Done unless told otherwise; reports the panel type with the last
// status block, as the codec does.
struct FakeCodec : PartTransfer
{
    // Holds a reference to the fixture's LinkState, which is declared before the codec so the
    // reference is valid when this runs.
    explicit FakeCodec(LinkState& state) : state(state) {}

    // The call is recorded before `answer` runs, so a block whose answer throws still shows up as
    // the last entry of `calls`.
    int TransferPart(int part, int block, int direction) override
    {
        calls.emplace_back(part, block, direction);
        const int result = answer ? answer(part, block) : ExchangeResult::Done;
        // Only a Done on the last status block (part 1, block 2) sets the panel type and marks the
        // panel connected; a failure there leaves PanelConnected false.
        if (part == 1 && block == 2 && result == ExchangeResult::Done) {
            state.PanelTypeId = reportedType;
            state.PanelConnected = true;
        }
        return result;
    }

    // The part is recorded before the throw, so a refused part is the last entry of `checked`,
    // e.g. {2, 3, 4} when part 4 is refused.
    void checkBeforeWrite(int part) override
    {
        checked.push_back(part);
        if (part == refusedPart)
            throw std::runtime_error("Part 51: field _Net_DNS2: Invalid IP4 Address string");
    }

    // Hands the notices over and empties them, so a second transfer in the same test finds none
    // and no second warning is shown.
    QStringList takeNotices() override { return std::exchange(notices, {}); }

    LinkState& state;
    // When empty, every block is answered with Done.
    std::function<int(int part, int block)> answer;
    QStringList notices;
    std::vector<int> checked;
    // No part number used by these tests is -1, so by default every write check passes.
    int refusedPart = -1;
    // Matches the fixture's installationType of 10, so by default no type question is asked.
    int reportedType = 10;
    std::vector<Call> calls;
};

// Lets a test say whether a port is chosen and set up; closePort only writes to the journal, so
// tests can count it and see when it came.
struct FakePort : PortControl
{
    explicit FakePort(QStringList& journal) : journal(journal) {}
    bool portChosen() const override { return chosen; }
    bool hasPort() const override { return setUp; }
    void closePort() override { journal << "close port"; }

    QStringList& journal;
    bool chosen = true;
    bool setUp = true;
};

// The window and the boxes, also noting in the journal when they come in the order of the end.
struct JournalWindow : test::RecordingLinkWindow
{
    explicit JournalWindow(QStringList& journal) : journal(journal) {}
    // The base records the state first, then the journal notes it, so both the recorded value and
    // the order are available.
    void setWindowEnabled(bool on) override
    {
        RecordingLinkWindow::setWindowEnabled(on);
        journal << (on ? "window enabled" : "window disabled");
    }
    void runPageChange() override
    {
        RecordingLinkWindow::runPageChange();
        journal << "page change";
    }

    QStringList& journal;
};

// Questions are recorded by the base but not journaled; only warnings and messages take part in
// the order checks.
struct JournalDialogs : test::RecordingLinkDialogs
{
    explicit JournalDialogs(QStringList& journal) : journal(journal) {}
    void showWarning(const QString& text) override
    {
        RecordingLinkDialogs::showWarning(text);
        journal << "warning";
    }
    void showMessage(const QString& text) override
    {
        RecordingLinkDialogs::showMessage(text);
        journal << "message";
    }

    // Each accessor filters the recorded boxes by their kind, in the order they were shown.
    QStringList warnings() const { return boxesOf(QStringLiteral("warning")); }
    QStringList messages() const { return boxesOf(QStringLiteral("message")); }
    QStringList questions() const { return boxesOf(QStringLiteral("question")); }

    QStringList& journal;
};

class TransferEngineTest : public ::testing::Test
{
protected:
    // Ticks while the transfer timer runs, as the timer would; the live status never stops.
    void run(int maxTicks = 20000)
    {
        // The tick limit ends the loop even when the timer stays active, which a live status that
        // keeps looping needs; 20000 ticks is far more than any finite script here uses.
        for (int tick = 0; tick < maxTicks && engine.Timer1().isActive(); ++tick)
            engine.Timer1Timer();
    }

    // Asserts the timer started, so a transfer that refuses to start shows up at once instead of
    // as a silent run of zero ticks.
    void start(int section, int direction = 0)
    {
        engine.StartTransfer(section, direction);
        ASSERT_TRUE(engine.Timer1().isActive());
    }

    // Answers `result` for one block of one part, Done for every other.
    void failAt(int part, int block, int result)
    {
        // Captures by value, so the lambda stays valid after failAt returns and until the next
        // assignment to `answer`.
        codec.answer = [=](int p, int b) {
            return p == part && b == block ? result : ExchangeResult::Done;
        };
    }

    // Collapses consecutive calls of the same part into one entry: calls (1,0),(1,1),(1,2),(2,0)
    // give {1, 2}, while a part requested again after another shows up twice, as in {0, 1, 0, 1}.
    std::vector<int> partsRequested() const
    {
        std::vector<int> parts;
        for (const auto& [part, block, direction] : codec.calls)
            if (parts.empty() || parts.back() != part)
                parts.push_back(part);
        return parts;
    }

    // An engine on the fixture's codec, port and windows, made at the step interval of the time.
    std::unique_ptr<TransferEngine> anotherEngine()
    {
        // The new engine is built on the same fakes; the lambdas capture `this`, so later changes
        // to installationType or portError are seen by both engines.
        return std::make_unique<TransferEngine>(
            state, codec, port, window, dialogs, progress, [this] { return installationType; },
            [this] { return portError; });
    }

    // The journal is never cleared, so the counts of one port close and one page change only hold
    // when exactly one transfer has ended in the test so far.
    void expectIdle()
    {
        EXPECT_FALSE(engine.Timer1().isActive());
        EXPECT_FALSE(state.TransferActive);
        EXPECT_FALSE(state.PanelConnected);
        EXPECT_FALSE(state.TypeMismatchAccepted);
        EXPECT_EQ(state.StepIndex, 0);
        EXPECT_EQ(state.BlockIndex, 0);
        EXPECT_EQ(state.TransferDirection, 0);
        EXPECT_FALSE(progress.visible);
        EXPECT_TRUE(window.windowLeftEnabled());
        for (const int action : {1, 5, 6, 7, 8, 13, 18, 19})
            EXPECT_TRUE(window.actionsEnabled.value(action)) << "Action" << action;
        // Action 4 must end unchecked with image 8, the values a finished transfer leaves on it.
        EXPECT_FALSE(window.actionsChecked.value(4));
        EXPECT_EQ(window.actionImages.value(4), 8);
        EXPECT_EQ(window.statusTexts.value(0), "DISCONNESSO");
        EXPECT_EQ(journal.count("close port"), 1);
        EXPECT_EQ(journal.count("page change"), 1);
    }

    // Member order matters: the journal comes before the fakes that hold references to it, state
    // comes before the codec, and the engine is declared last because it is built from references
    // to all of them.
    QStringList journal;
    LinkState state;
    FakeCodec codec{state};
    FakePort port{journal};
    JournalWindow window{journal};
    JournalDialogs dialogs{journal};
    test::RecordingProgress progress;
    int installationType = 10;
    QString portError = QStringLiteral("Access denied");
    // Built with the program's step interval in force, 50 ms, as checked at the end of the file.
    TransferEngine engine{state,
                          codec,
                          port,
                          window,
                          dialogs,
                          progress,
                          [this] { return installationType; },
                          [this] { return portError; }};
};

} // namespace

// One tick after start the window's actions are already disabled and action 4 shows image 7.
TEST_F(TransferEngineTest, InputsPageIsReadPartByPartAndEndsWithSuccess)
{
    start(1);
    engine.Timer1Timer();
    // value(action, true) defaults to enabled, so an action the engine never touched fails the
    // check.
    for (const int action : {1, 13, 19, 5, 6, 8, 18})
        EXPECT_FALSE(window.actionsEnabled.value(action, true)) << "Action" << action;
    EXPECT_EQ(window.actionImages.value(4), 7);

    run();

    // Each pair is a part of the inputs page and its block count; the 12 parts are the "of 12"
    // that failure texts count.
    const std::vector<std::pair<int, int>> partBlocks{{2, 1},  {3, 1},  {4, 1},  {5, 2},
                                                      {7, 8},  {8, 8},  {9, 1},  {10, 1},
                                                      {11, 1}, {12, 1}, {40, 8}, {52, 47}};
    // Every read begins with the login part 0 and the three status blocks of part 1, all in
    // direction 0.
    std::vector<Call> expected{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}};
    for (const auto& [part, blocks] : partBlocks)
        for (int block = 0; block < blocks; ++block)
            expected.emplace_back(part, block, 0);
    EXPECT_EQ(codec.calls, expected);

    EXPECT_EQ(progress.lines.mid(3, 2),
              (QStringList{"Configuration: Inputs Partials part:  1",
                           "Configuration: Inputs Partials part:  2  ........Ok"}));
    EXPECT_EQ(progress.lines.last(), "Configuration: Messages List part:  47  ........Ok");
    // The part bar ends at the last part number and the block bar at the block count of that part,
    // 47 of 47.
    EXPECT_EQ(progress.partBar, std::make_pair(52, 52));
    EXPECT_EQ(progress.blockBar, std::make_pair(47, 47));

    EXPECT_EQ(window.statusTexts.value(4), "ID:10");
    EXPECT_EQ(window.statusTexts.value(3), PanelModelNames().at(1));
    EXPECT_EQ(window.panelTypeImage, 15);
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_TRUE(dialogs.warnings().isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList{Success});
    EXPECT_EQ(journal.last(), "message");
    expectIdle();
}

// What a read kept back from the tables is told once, at the end, before the success.
TEST_F(TransferEngineTest, WhatTheReadsKeptBackIsToldAtTheEndBeforeTheSuccess)
{
    start(1);
    // Notices are set after the start and taken by the engine once the read ends, joined with \r\n
    // into one warning.
    codec.notices = QStringList{QStringLiteral("first"), QStringLiteral("second")};
    run();
    EXPECT_EQ(dialogs.warnings(), QStringList{QStringLiteral("first\r\nsecond")});
    EXPECT_EQ(dialogs.messages(), QStringList{Success});
    EXPECT_EQ(journal.mid(journal.size() - 2), (QStringList{"warning", "message"}));
    expectIdle();

    // The second read finds the notices already taken, so the warning count stays at one.
    start(1);
    run();
    EXPECT_EQ(dialogs.warnings().size(), 1) << "told once";
}

// Even a write logs in with part 0 as a read; the status part 1 and the written part 2 then use
// direction 1.
TEST_F(TransferEngineTest, WritingSendsTheLoginAsAReadAndEveryPartAsAWrite)
{
    start(3, 1);
    run();
    EXPECT_EQ(codec.calls,
              (std::vector<Call>{{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}, {2, 0, 1}}));
    EXPECT_EQ(dialogs.messages(), QStringList{Success});
}

// A wrong value found in the middle of a write would leave the panel with part of the
// installation: every part is checked first, and a refused one ends the write before any frame.
TEST_F(TransferEngineTest, AWriteChecksEveryPartBeforeItsFirstFrame)
{
    // StartTransfer is called directly rather than through start(), since a refused check may end
    // the write before the timer runs.
    codec.refusedPart = 4;
    engine.StartTransfer(1, 1);
    run();

    // Not even the login frame is sent when a check fails.
    EXPECT_TRUE(codec.calls.empty());
    EXPECT_EQ(codec.checked, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(dialogs.warnings(),
              QStringList(QStringLiteral("Part 51: field _Net_DNS2: Invalid IP4 Address string")));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    expectIdle();
}

TEST_F(TransferEngineTest, OnlyWritesAreCheckedAndASoundOneRuns)
{
    start(1, 0);
    run();
    EXPECT_TRUE(codec.checked.empty());

    start(1, 1);
    run();
    // The write checks the same twelve parts the read of this page exchanges, in script order, and
    // each write still ends with the success message.
    EXPECT_EQ(codec.checked, (std::vector<int>{2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 40, 52}));
    EXPECT_EQ(dialogs.messages(), (QStringList{Success, Success}));
}

// One failure: the section started, the part and block that fail, the result answered there and
// the exact warning expected.
struct FailureCase
{
    int section;
    int part;
    int block;
    int result;
    QString warning;
};

class TransferEngineFailure : public TransferEngineTest,
                              public ::testing::WithParamInterface<FailureCase>
{};

TEST_P(TransferEngineFailure, EndsAtOnceWithItsWarning)
{
    const FailureCase c = GetParam();
    failAt(c.part, c.block, c.result);
    start(c.section);
    run();

    // The failing block is the last exchange, so the engine sends nothing after it.
    EXPECT_EQ(codec.calls.back(), Call(c.part, c.block, 0));
    EXPECT_EQ(dialogs.warnings(), QStringList{c.warning});
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(window.linkImage, 13);
    // The port is closed before the warning is shown, and the window is enabled again only after
    // it.
    EXPECT_LT(journal.indexOf("close port"), journal.indexOf("warning"));
    EXPECT_LT(journal.indexOf("warning"), journal.lastIndexOf("window enabled"));
    expectIdle();
}

// Login failures (part 0) and status failures (part 1) add no kept count; a failure in part 3
// keeps part 2 (1 of 12), one in part 7 keeps parts 2 to 5 (4 of 12), and one in part 52 keeps the
// other 11.
INSTANTIATE_TEST_SUITE_P(
    Causes, TransferEngineFailure,
    ::testing::Values(
        FailureCase{1, 0, 0, ExchangeResult::LoginRefused, WrongPassword},
        FailureCase{1, 0, 0, ExchangeResult::Refused, WrongPassword},
        FailureCase{1, 0, 0, ExchangeResult::NoValidReply, CheckList},
        FailureCase{1, 1, 1, ExchangeResult::NoValidReply, TimeoutAdvice},
        FailureCase{1, 1, 0, ExchangeResult::Refused, TimeoutAdvice},
        FailureCase{1, 2, 0, ExchangeResult::NoValidReply, TimeoutAdvice},
        FailureCase{1, 3, 0, ExchangeResult::NoValidReply, TimeoutAdvice + keptOfInputs(1)},
        // A part being read changes nothing before its last block: its blocks go untold.
        FailureCase{1, 7, 4, ExchangeResult::Refused, TimeoutAdvice + keptOfInputs(4)},
        FailureCase{1, 52, 10, ExchangeResult::NoValidReply, CheckList + keptOfInputs(11)},
        FailureCase{1, 52, 10, ExchangeResult::Refused, TimeoutAdvice + keptOfInputs(11)},
        FailureCase{SectionMonitor, 1, 0, ExchangeResult::NoValidReply, CheckList},
        FailureCase{SectionMonitor, 1, 2, ExchangeResult::Refused, CheckList}));

// A write that fails has left the panel with the parts sent before, and with the blocks of the
// part it was sending: the warning says how many.
TEST_F(TransferEngineTest, AFailedWriteSaysWhatThePanelGot)
{
    // The placeholders take the block the part stopped at and the part's block count.
    const QString cutShort = QString::fromUtf8(
        "\r\nLa parte in corso si è fermata al blocco %1 di %2 e può essere incompleta.");
    struct Case
    {
        int part;
        int block;
        QString warning;
    };
    // Part 5 failing at block 1 means parts 2, 3 and 4 were sent (3 of 12) and part 5 stopped at
    // block 1 of its 2; a failure at block 0 sent none of the part's blocks, so no cut-short line
    // is added.
    const Case cases[] = {
        {2, 0, TimeoutAdvice},
        {5, 1,
         TimeoutAdvice + QStringLiteral("\r\nParti inviate alla centrale: 3 di 12.") +
             cutShort.arg(1).arg(2)},
        {52, 0, CheckList + QStringLiteral("\r\nParti inviate alla centrale: 11 di 12.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // Boxes are cleared each round so only this round's warning is compared.
        dialogs.boxes.clear();
        failAt(c.part, c.block, ExchangeResult::NoValidReply);
        start(1, 1);
        run();
        EXPECT_EQ(dialogs.warnings(), QStringList{c.warning});
        EXPECT_FALSE(engine.Timer1().isActive());
    }
}

TEST_F(TransferEngineTest, LiveStatusFailingAfterACompleteReadGivesTheTimeoutAdvice)
{
    window.actionsChecked[4] = true;
    int reads = 0;
    // `reads` counts status block 2; the first status read completes, and the second one fails at
    // its last block.
    codec.answer = [&](int, int block) {
        if (block == 2)
            ++reads;
        return reads == 2 && block == 2 ? ExchangeResult::NoValidReply : ExchangeResult::Done;
    };
    start(SectionMonitor);
    run();
    EXPECT_EQ(dialogs.warnings(), QStringList{TimeoutAdvice});
    expectIdle();
}

TEST_F(TransferEngineTest, AFailureInsideTheExchangeEndsOnceWithThePortsText)
{
    failAt(5, 1, ExchangeResult::Failed);
    start(1);
    run();
    // One more tick after the end must not exchange anything, proving the failure ended the
    // transfer once.
    const std::size_t callsAtEnd = codec.calls.size();
    engine.Timer1Timer();

    EXPECT_EQ(codec.calls.size(), callsAtEnd);
    EXPECT_EQ(codec.calls.back(), Call(5, 1, 0));
    // The port's error text comes from the fixture's lambda, followed by the 3 input parts read
    // before part 5.
    EXPECT_EQ(dialogs.warnings(), QStringList{portError + keptOfInputs(3)});
    EXPECT_TRUE(dialogs.messages().isEmpty());
    expectIdle();
}

TEST_F(TransferEngineTest, ACodecErrorEndsOnceWithItsText)
{
    const QString listIndex = QStringLiteral("List index out of bounds (7)");
    const QString accented = QStringLiteral("Blocco di «Città» più corto del previsto");
    struct Case
    {
        int part;
        std::function<void()> raise;
        QString text;
    };
    // A throw during login or status gives the text alone, while one during part 3 also gives the
    // one part kept.
    const Case cases[] = {
        {0, [] { throw std::runtime_error("List index out of bounds (7)"); }, listIndex},
        {1, [] { throw std::runtime_error("List index out of bounds (7)"); }, listIndex},
        {3, [&] { throw CodecError(accented); }, accented + keptOfInputs(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        codec.calls.clear();
        dialogs.boxes.clear();
        // The lambda captures the loop's Case by reference, which stays valid for the whole round.
        codec.answer = [&c](int p, int) -> int {
            if (p == c.part)
                c.raise();
            return ExchangeResult::Done;
        };
        start(1);
        run();
        engine.Timer1Timer();
        EXPECT_EQ(std::get<0>(codec.calls.back()), c.part);
        EXPECT_EQ(dialogs.warnings(), QStringList{c.text});
        EXPECT_FALSE(engine.Timer1().isActive());
        EXPECT_FALSE(state.TransferActive);
        EXPECT_TRUE(window.windowLeftEnabled());
    }
}

struct QuestionCase
{
    int installationType;
    int reportedType;
    bool answerYes;
};

class TransferEnginePanelType : public TransferEngineTest,
                                public ::testing::WithParamInterface<QuestionCase>
{};

// whileAsking runs while the question is open; the timer must already be stopped then and the
// panel-type image set to 16.
TEST_P(TransferEnginePanelType, AsksWhenThePanelIsOfAnotherType)
{
    const QuestionCase c = GetParam();
    installationType = c.installationType;
    codec.reportedType = c.reportedType;
    dialogs.answerYes = c.answerYes;
    // Starts true so the check fails if the timer was still running when the question came.
    bool timerRanWhileAsking = true;
    int imageWhileAsking = -1;
    dialogs.whileAsking = [&] {
        timerRanWhileAsking = engine.Timer1().isActive();
        imageWhileAsking = window.panelTypeImage;
    };
    start(1);
    run();

    EXPECT_EQ(dialogs.questions(), QStringList{TypeQuestion});
    EXPECT_FALSE(timerRanWhileAsking);
    EXPECT_EQ(imageWhileAsking, 16);
    // A No is the installer's choice, not a panel that stopped answering.
    EXPECT_TRUE(dialogs.warnings().isEmpty());
    EXPECT_NE(window.linkImage, 13);
    EXPECT_EQ(dialogs.messages(), c.answerYes ? QStringList{Success} : QStringList{});
    // Only Yes goes on past the status.
    EXPECT_EQ(partsRequested().back(), c.answerYes ? 52 : 1);
    expectIdle();
}

// Type mismatches answered Yes go on with the read; every mismatch answered No ends after the
// status part.
INSTANTIATE_TEST_SUITE_P(Answers, TransferEnginePanelType,
                         ::testing::Values(QuestionCase{10, 0, true}, QuestionCase{10, 5, true},
                                           QuestionCase{10, 0, false}, QuestionCase{12, 10, false},
                                           QuestionCase{10, 11, false}, QuestionCase{10, 12, false},
                                           QuestionCase{10, 5, false}));

TEST_F(TransferEngineTest, ReportsThePanelsTypeAndModel)
{
    // A reported type 0 shows two model names joined by "/", while 5 shows no model; the ID text
    // always shows the reported number.
    const std::vector<std::pair<int, QString>> cases{
        {0, PanelModelNames().at(1) + "/" + PanelModelNames().at(2)},
        {11, PanelModelNames().at(2)},
        {12, PanelModelNames().at(3)},
        {5, QString()}};
    dialogs.answerYes = true;
    for (const auto& [reported, model] : cases) {
        SCOPED_TRACE(reported);
        codec.reportedType = reported;
        start(3);
        run();
        EXPECT_EQ(window.statusTexts.value(4), "ID:" + QString::number(reported));
        EXPECT_EQ(window.statusTexts.value(3), model);
    }
}

// Section 9 exchanges three blocks on a model ten; only the last block's line carries the Ok
// suffix.
TEST_F(TransferEngineTest, SystemEventsOfAModelTenRunThreeNumberedBlocks)
{
    start(9);
    run();
    EXPECT_EQ(progress.lines, (QStringList{"Configuration: System Events part:  1",
                                           "Configuration: System Events part:  2",
                                           "Configuration: System Events part:  3  ........Ok"}));
    EXPECT_EQ(progress.blockBar, std::make_pair(3, 3));
}

TEST_F(TransferEngineTest, WholeReadRequestsTheEventLogAndWholeWriteNeverDoes)
{
    start(SectionReadAll, 0);
    run();
    // The whole read requests parts 0 to 52, 53 in all, each once and in order.
    std::vector<int> expected(53);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(partsRequested(), expected);

    codec.calls.clear();
    start(SectionWriteAll, 1);
    run();
    // The whole write skips part 50, the event log, and requests every other part of the read.
    std::erase(expected, 50);
    EXPECT_EQ(partsRequested(), expected);
    EXPECT_EQ(dialogs.messages(), (QStringList{Success, Success}));
}

TEST_F(TransferEngineTest, PstnAndFourPlusTwoAreOnlyExchangedWithPanelsThatHaveThem)
{
    // Parts 48 and 49 are exchanged only on the types marked true; otherwise section 10 ends at
    // part 36.
    for (const auto& [type, exchanged] : std::vector<std::pair<int, bool>>{{1, false},
                                                                           {2, false},
                                                                           {7, false},
                                                                           {8, false},
                                                                           {3, true},
                                                                           {6, true},
                                                                           {9, true},
                                                                           {10, true}}) {
        SCOPED_TRACE(type);
        installationType = type;
        codec.reportedType = type;
        codec.calls.clear();
        start(10);
        run();
        const std::vector<int> parts = partsRequested();
        EXPECT_EQ(std::count(parts.begin(), parts.end(), 48), exchanged ? 1 : 0);
        EXPECT_EQ(std::count(parts.begin(), parts.end(), 49), exchanged ? 1 : 0);
        EXPECT_EQ(parts.back(), exchanged ? 49 : 36);
    }
}

TEST_F(TransferEngineTest, LiveStatusLoopsUntilStopped)
{
    window.actionsChecked[4] = true;
    codec.reportedType = 0;
    dialogs.answerYes = true;
    start(SectionMonitor);
    // Thirty ticks give thirty exchanges cycling through status blocks 0, 1 and 2; the timer is
    // still active because run stopped at its tick limit.
    run(30);

    EXPECT_TRUE(engine.Timer1().isActive());
    EXPECT_EQ(codec.calls.size(), 30u);
    for (std::size_t i = 0; i < codec.calls.size(); ++i)
        EXPECT_EQ(codec.calls[i], Call(1, int(i % 3), 0));
    EXPECT_EQ(dialogs.questions().size(), 1); // Yes holds for the rest of the transfer
    EXPECT_TRUE(state.TransferActive);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Unchecking action 4 before the stop lets the live status end instead of looping again.
    window.actionsChecked[4] = false;
    engine.StartTransfer(SectionStop, 0);
    run();
    EXPECT_EQ(codec.calls.size(), 30u);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the user's own stop is no news";
    EXPECT_TRUE(dialogs.warnings().isEmpty());
    expectIdle();
}

// CONNETTI released after its live status has already ended.
TEST_F(TransferEngineTest, AStopWithNothingRunningEndsQuietly)
{
    engine.StartTransfer(SectionStop, 0);
    run();
    EXPECT_TRUE(codec.calls.empty());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.warnings().isEmpty());
    expectIdle();
}

// After 12 ticks the read is in the middle of a part, so BlockIndex is not zero when the new
// transfer starts.
TEST_F(TransferEngineTest, ANewTransferEndsTheRunningOneQuietly)
{
    start(1);
    for (int tick = 0; tick < 12; ++tick)
        engine.Timer1Timer();
    ASSERT_TRUE(state.TransferActive);
    ASSERT_NE(state.BlockIndex, 0);
    codec.calls.clear();

    // The new start ends the running read at once: state is reset and the port closed once, with
    // no box.
    start(3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.warnings().isEmpty());
    EXPECT_FALSE(state.TransferActive);
    EXPECT_EQ(state.BlockIndex, 0);
    EXPECT_EQ(journal.count("close port"), 1);

    run();
    EXPECT_EQ(codec.calls,
              (std::vector<Call>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {2, 0, 0}}));
    EXPECT_EQ(dialogs.messages(), QStringList{Success});
}

// The stop of a page change that comes between a failed block and the tick that ends on it.
TEST_F(TransferEngineTest, AStopAfterAFailureKeepsTheFailuresMessage)
{
    failAt(3, 0, ExchangeResult::NoValidReply);
    start(1);
    // Ticks until the failed block marks the first script step as StepFailed, but before the tick
    // that would end the transfer on it.
    for (int tick = 0; tick < 20 && state.StepScript.at(0) != StepFailed; ++tick)
        engine.Timer1Timer();
    ASSERT_EQ(state.StepScript.at(0), StepFailed);

    // Stopping the timer and sending a stop mimics a page change arriving in that gap; the
    // failure's warning must still be the one shown.
    engine.stopTimer();
    engine.StartTransfer(SectionStop, 0);
    run();
    EXPECT_EQ(dialogs.warnings(), QStringList{TimeoutAdvice + keptOfInputs(1)});
    EXPECT_TRUE(dialogs.messages().isEmpty());
    expectIdle();
}

TEST_F(TransferEngineTest, ATransferStartedWhileTheQuestionIsOpenIsLeftAlone)
{
    codec.reportedType = 5;
    // The handler clears itself first, so the nested transfer's own question does not start a
    // third transfer.
    dialogs.whileAsking = [&] {
        dialogs.whileAsking = nullptr;
        engine.StartTransfer(3, 0);
    };
    start(1);
    run();
    // The new transfer asks again, is declined and ends without a success message.
    EXPECT_EQ(dialogs.questions().size(), 2);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // Each transfer did only login and status before its declined question ended it.
    EXPECT_EQ(partsRequested(), (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(TransferEngineTest, ABlockCountBeyondThePartEndsThePart)
{
    // Each case moves BlockIndex past the part's block count from inside the exchange; the engine
    // must move to the next part instead of asking for blocks that do not exist.
    codec.answer = [&](int part, int block) {
        if (part == 5 && block == 0)
            state.BlockIndex = 9; // a codec that moves past the part's two blocks
        if (part == 7 && block == 0 && state.BlockIndex == 0) {
            state.BlockIndex = 8; // ... and one that does so with an answer the engine ignores
            return 2;
        }
        if (part == 50 && block == 3)
            state.BlockIndex = 142; // the event log has ended
        return ExchangeResult::Done;
    };
    start(1);
    run();
    // Part 10 still completes normally after the earlier parts were cut short.
    EXPECT_TRUE(progress.lines.contains("Configuration: Inputs Partials part:  10  ........Ok"));
    for (const auto& [part, block, direction] : codec.calls)
        EXPECT_LT(block, PartBlockCounts(part, installationType)) << part;

    codec.calls.clear();
    start(SectionEventLog);
    run();
    // One login, three status blocks and event log blocks 0 to 3; setting BlockIndex to 142 at
    // block 3 ends the log.
    EXPECT_EQ(codec.calls.size(), 1u + 3u + 4u);
    // The last line shows 143, one more than the BlockIndex of 142 the codec left, and the block
    // bar ends at 143 of 143.
    EXPECT_EQ(progress.lines.last(), "Log Events Part:  143  ........Ok");
    EXPECT_EQ(progress.blockBar, std::make_pair(143, 143));
}

TEST_F(TransferEngineTest, StartsOnlyWithAPortThatIsSetUp)
{
    // With no port chosen the port dialog is shown and nothing starts; with a port chosen but not
    // set up, nothing starts and no dialog is shown.
    port.chosen = false;
    engine.StartTransfer(1, 0);
    EXPECT_EQ(dialogs.portDialogShown, 1);
    EXPECT_FALSE(engine.Timer1().isActive());

    port.chosen = true;
    port.setUp = false;
    engine.StartTransfer(1, 0);
    EXPECT_FALSE(engine.Timer1().isActive());

    port.setUp = true;
    engine.StartTransfer(13, 0); // the live-status page has no script
    EXPECT_FALSE(engine.Timer1().isActive());
    EXPECT_EQ(dialogs.portDialogShown, 1);
    EXPECT_TRUE(codec.calls.empty());
}

// The program steps every 50 ms. A test of the whole program, whose panel answers on a clock of
// its own, makes its engines step at once, and they run the same steps on their own timer.
TEST_F(TransferEngineTest, StepsAtTheProgramsIntervalOrAtTheOneATestPutsInItsPlace)
{
    EXPECT_EQ(engine.Timer1().intervalAsDuration(), 50ms);

    // replaceProgramStepInterval returns the interval it replaces; engines built while 0 ms is in
    // force step at once.
    const std::chrono::milliseconds programs = TransferEngine::replaceProgramStepInterval(0ms);
    EXPECT_EQ(programs, 50ms);
    const std::unique_ptr<TransferEngine> atOnce = anotherEngine();
    // Putting 50 ms back returns the 0 ms it replaces; the engine already built keeps its 0 ms
    // timer.
    EXPECT_EQ(TransferEngine::replaceProgramStepInterval(programs), 0ms);
    EXPECT_EQ(atOnce->Timer1().intervalAsDuration(), 0ms);

    atOnce->StartTransfer(3, 0);
    // qWaitFor runs the event loop, so the 0 ms timer fires by itself with no manual ticks.
    ASSERT_TRUE(QTest::qWaitFor([&atOnce] { return !atOnce->Timer1().isActive(); }));
    EXPECT_EQ(codec.calls,
              (std::vector<Call>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {2, 0, 0}}));
    EXPECT_EQ(dialogs.messages(), QStringList{Success});

    // Engines built after the interval is put back step at 50 ms again.
    const std::unique_ptr<TransferEngine> later = anotherEngine();
    EXPECT_EQ(later->Timer1().intervalAsDuration(), 50ms);
}

TEST(TransferScripts, EverySectionEndsWithTheFinishStep)
{
    // Every section with a script ends with StepFinish; 13, 15, 18, 105 and -1 have none.
    for (const int section :
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 17, 100, 101, 102, 103, 104}) {
        const auto script = TransferScripts(section);
        ASSERT_TRUE(script) << section;
        EXPECT_EQ(script->back(), StepFinish) << section;
    }
    for (const int section : {13, 15, 18, 105, -1})
        EXPECT_FALSE(TransferScripts(section)) << section;
    // The whole read is 53 parts plus the finish step; the whole write has one part fewer, the
    // event log.
    EXPECT_EQ(TransferScripts(SectionReadAll)->size(), 54u);
    EXPECT_EQ(TransferScripts(SectionWriteAll)->size(), 53u);
    EXPECT_EQ(*TransferScripts(SectionMonitor), (std::vector<int>{1, StepFinish}));
    // The stop section is two finish steps and no exchange.
    EXPECT_EQ(*TransferScripts(SectionStop), (std::vector<int>{StepFinish, StepFinish}));
}

TEST(TransferScripts, SystemEventsHaveTwoBlocksOnTheSmallerPanels)
{
    // Part 32 has two blocks on types 1, 2, 7 and 8 and three on the others listed.
    for (const int type : {1, 2, 7, 8})
        EXPECT_EQ(PartBlockCounts(32, type), 2) << type;
    for (const int type : {0, 3, 9, 10, 11, 12})
        EXPECT_EQ(PartBlockCounts(32, type), 3) << type;
}

TEST(TransferScripts, CaptionsKeepTheirOddSpellings)
{
    // Captions are checked verbatim because the progress lines are built from them, including
    // their spellings and the doubled colon of part 14.
    EXPECT_EQ(PartCaptions(0), QString());
    EXPECT_EQ(PartCaptions(1), QString());
    EXPECT_EQ(PartCaptions(2), "Configuration: Periferal part:  ");
    EXPECT_EQ(PartCaptions(8), "Configuration: Message Inputs Part:  ");
    EXPECT_EQ(PartCaptions(14), "Configuration: Pulse Duaration Outputs part::  ");
    EXPECT_EQ(PartCaptions(49), "Configuration: Contact ID (4+2) part:  ");
    EXPECT_EQ(PartCaptions(50), "Log Events Part:  ");
}
