// The status frame of the TEST page: its LEDs and labels, where they stand, and the live status
// of a simulated panel shown on them through the link.

#include "support/link_rig.h"
#include "support/qstring_printer.h"

#include "engine/main_window_names.h"
#include "engine/transfer_scripts.h"
#include "kit/window_components.h"
#include "main/main_window.h"
#include "recording_main_window_dialogs.h"
#include "status/canvas_image.h"
#include "status/draw_grid.h"
#include "status/led.h"
#include "status/status_frame.h"
#include "status/status_frame_display.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

#include <vector>

#include <gtest/gtest.h>

namespace kvr {
namespace {

using test::LinkRig;
using test::SimulatedPanel;

// Device column indices as std::size_t for .at() on the frame's arrays; the columns run T, S, then
// C1 to C5.
constexpr auto T = std::size_t(TPannello::T);
constexpr auto S = std::size_t(TPannello::S);
constexpr auto C1 = std::size_t(TPannello::C1);

const QColor LitRed(255, 0, 0);
const QColor DarkGray(128, 128, 128);
const QColor LitGold(253, 223, 15);

class StatusFrameTest : public ::testing::Test
{
protected:
    TPannello frame;
};

TEST_F(StatusFrameTest, Builds533LedsAnd173LabelsOnItsGrids)
{
    EXPECT_EQ(frame.findChildren<ThhALed*>().size(), 533);
    qsizetype labels = 0;
    for (const DrawGrid* grid : {frame.DrawGrid1, frame.DrawGrid2, frame.DrawGrid3})
        labels += grid->findChildren<QLabel*>().size();
    EXPECT_EQ(labels, 173);
    for (const auto& column : frame.DeviceLeds)
        for (const ThhALed* led : column)
            ASSERT_NE(led, nullptr);
    // Captions count from 1 while the arrays count from 0, so index 63 is input 64.
    EXPECT_EQ(frame.InputLabels.at(63)->text(), QStringLiteral("IN 64"));
    EXPECT_EQ(frame.OutputLabels.at(16)->text(), QStringLiteral("OUT 17"));
    EXPECT_EQ(frame.DeviceLabels.at(63)->text(), QStringLiteral("D.64"));
    EXPECT_EQ(frame.Label_NomeOperatore->text(), QStringLiteral("-----------------"));
}

TEST_F(StatusFrameTest, Input17StandsAtTheTopOfTheSecondColumnPair)
{
    const QLabel* label = frame.InputLabels.at(16);
    EXPECT_EQ(label->text(), QStringLiteral("IN 17"));
    EXPECT_EQ(label->parentWidget(), frame.DrawGrid2);
    // DrawGrid2 holds the inputs in column pairs of 16 rows, label then LED: index k stands in
    // pair k / 16, row k % 16, so index 16 opens pair 1 at columns 2 and 3, row 0, and index 15
    // ends pair 0 at row 15.
    EXPECT_EQ(label->geometry(), frame.DrawGrid2->cellRect(2, 0));
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    EXPECT_EQ(frame.InputLeds.at(16)->geometry(), frame.DrawGrid2->cellRect(3, 0));
    EXPECT_EQ(frame.InputLeds.at(15)->geometry(), frame.DrawGrid2->cellRect(1, 15));
    EXPECT_EQ(frame.InputLeds.at(0)->size(), QSize(17, 16)) << "its cell is 17 wide";
}

TEST_F(StatusFrameTest, Device17StandsInTheSecondBlockFirstRow)
{
    const DrawGrid& grid = *frame.DrawGrid1;
    // DrawGrid1 has four blocks of nine columns under a header row; device index d stands in block
    // d / 16, row d % 16 + 1, with its label at column 9 * block and device column c at 9 * block
    // + 1 + c. Index 16 gives block 1, row 1, label column 9; index 63 in column C1 + 4 gives 27 +
    // 1 + 6 = 34, row 16.
    EXPECT_EQ(frame.DeviceLabels.at(16)->geometry(), grid.cellRect(9, 1));
    for (const std::size_t column : {T, S}) {
        const ThhALed* led = frame.DeviceLeds.at(column).at(16);
        // T and S LEDs are 22 wide in a 19-wide cell, so only their top-left corner follows the
        // cell.
        EXPECT_EQ(led->geometry(),
                  QRect(grid.cellRect(10 + int(column), 1).topLeft(), QSize(22, 16)))
            << "keeps its own width beyond its cell, column " << column;
        EXPECT_EQ(led->LEDStyle(), TLEDStyle::LEDHorizontal);
    }
    // From C1 on, each LED fills its cell exactly.
    for (std::size_t column = C1; column < TPannello::DeviceColumnCount; ++column) {
        const ThhALed* led = frame.DeviceLeds.at(column).at(16);
        EXPECT_EQ(led->geometry(), grid.cellRect(10 + int(column), 1));
        EXPECT_EQ(led->LEDStyle(), TLEDStyle::LEDSmall);
    }
    EXPECT_EQ(grid.cellRect(10, 1).width(), 19);
    EXPECT_EQ(frame.DeviceLeds.at(T).at(0)->geometry().topLeft(), grid.cellRect(1, 1).topLeft());
    EXPECT_EQ(frame.DeviceLeds.at(C1 + 4).at(63)->geometry(), grid.cellRect(34, 16));
}

TEST_F(StatusFrameTest, TheWirelessHeadsNameTheColumnsOfEachBlock)
{
    const DrawGrid& grid = *frame.DrawGrid1;
    // Header labels are stored column by column: column c of block b sits at 4 * c + b, so T is at
    // b, S at 4 + b and C5 at 24 + b, each in row 0 above its device column.
    for (int block = 0; block < 4; ++block) {
        const QLabel* t = frame.DeviceHeaderLabels.at(std::size_t(block));
        EXPECT_EQ(t->text(), QStringLiteral(" T"));
        EXPECT_EQ(t->geometry(), grid.cellRect(9 * block + 1, 0));
        EXPECT_EQ(frame.DeviceHeaderLabels.at(std::size_t(4 + block))->text(),
                  QStringLiteral(" S"));
        const QLabel* c5 = frame.DeviceHeaderLabels.at(std::size_t(24 + block));
        EXPECT_EQ(c5->text(), QStringLiteral("C5"));
        EXPECT_EQ(c5->geometry(), grid.cellRect(9 * block + 7, 0));
    }
}

TEST_F(StatusFrameTest, OutputAndStateLedsHaveTheirSizesAndPlaces)
{
    const ThhALed* output = frame.OutputLeds.at(16);
    EXPECT_EQ(output->geometry(), frame.DrawGrid3->cellRect(1, 16));
    EXPECT_EQ(output->size(), QSize(17, 16));
    EXPECT_EQ(output->LEDStyle(), TLEDStyle::LEDHorizontal);
    EXPECT_EQ(frame.OutputLabels.at(16)->geometry(), frame.DrawGrid3->cellRect(0, 16));
    // State LEDs sit in GroupBox_Stato at x 305, 20 pixels apart from y 20.
    const int tops[] = {20, 40, 60, 80};
    for (std::size_t k = 0; k < TPannello::StateCount; ++k) {
        EXPECT_EQ(frame.StateLeds.at(k)->parentWidget(), frame.GroupBox_Stato);
        EXPECT_EQ(frame.StateLeds.at(k)->pos(), QPoint(305, tops[k]));
    }
}

// Every LED is dark and never blinks; each array has its colours and style.
TEST_F(StatusFrameTest, EachKindOfLedHasItsColours)
{
    struct Kind
    {
        const ThhALed* led;
        QColor lit;
        QColor dark;
        TLEDStyle style;
    };
    const Kind kinds[] = {
        {frame.InputLeds.at(5), LitRed, DarkGray, TLEDStyle::LEDSmall},
        {frame.OutputLeds.at(5), QColor(255, 255, 0), DarkGray, TLEDStyle::LEDHorizontal},
        {frame.StateLeds.at(3), LitRed, QColor(0, 255, 0), TLEDStyle::LEDSmall},
        {frame.DeviceLeds.at(T).at(5), LitGold, DarkGray, TLEDStyle::LEDHorizontal},
        {frame.DeviceLeds.at(C1).at(5), LitGold, DarkGray, TLEDStyle::LEDSmall},
    };
    // Each sample has its lit and dark colours and its style, does not blink and is off after
    // construction.
    for (const Kind& kind : kinds) {
        EXPECT_EQ(kind.led->TrueColor(), kind.lit);
        EXPECT_EQ(kind.led->FalseColor(), kind.dark);
        EXPECT_EQ(kind.led->LEDStyle(), kind.style);
        EXPECT_FALSE(kind.led->Blink());
        EXPECT_FALSE(kind.led->Value());
    }
    // Blinking is checked on every LED, not only the samples above.
    for (const ThhALed* led : frame.findChildren<ThhALed*>())
        ASSERT_FALSE(led->Blink());
}

// The frame's components may repeat the names of the window it stands on.
TEST_F(StatusFrameTest, AWindowFindsTheFrameButNotTheFramesOwnComponents)
{
    QWidget window;
    // The window's own group box has the same name as a box inside the frame.
    auto* own = new QGroupBox(&window);
    own->setObjectName(QStringLiteral("GroupBox2"));
    frame.setParent(&window);
    frame.setObjectName(QStringLiteral("Pannello1"));
    WindowComponents components;
    // gather lists the window's GroupBox2 and the frame itself but stops at the frame, so the
    // frame's DrawGrid1 is not listed.
    components.gather(window);
    EXPECT_EQ(&components.get<QGroupBox>(u"GroupBox2"), own);
    EXPECT_EQ(&components.get<TPannello>(u"Pannello1"), &frame);
    EXPECT_FALSE(components.contains(u"DrawGrid1"));
    // Detached before window goes, since a Qt parent deletes its children and the frame is a
    // fixture member that is destroyed on its own.
    frame.setParent(nullptr);
}

// The TEST page holds the frame, whose captions are the program's texts; the window's own
// components of the same names keep theirs.
TEST(StatusFramePage, TheTestPageHoldsTheFrameWithItsTexts)
{
    LinkState link;
    test::RecordingMainWindowDialogs dialogs;
    // Built with its own link state, no commands and dialogs that record their boxes.
    TForm6 window(link, MainWindowCommands{}, dialogs);
    auto& shown = window.components().get<TPannello>(u"Pannello1");
    EXPECT_TRUE(window.page(TForm6::TestPage)->isAncestorOf(&shown));
    EXPECT_EQ(shown.GroupBox_Stato->title(), QStringLiteral("  STATO IMPIANTO  "));
    EXPECT_EQ(shown.GroupBox_Inputs->title(), QStringLiteral("  INGRESSI  "));
    EXPECT_EQ(shown.Label_Mancanza_AC->text(), QStringLiteral("MANCANZA 220Vac"));
    EXPECT_EQ(shown.Label_gsm_signal->text(), QStringLiteral("GSM Signal:"));
    // The window's GroupBox2 keeps its caption, while the frame's box of the same name has an
    // empty title.
    EXPECT_EQ(window.components().get<QGroupBox>(u"GroupBox2").title(), QStringLiteral("TELEFONI"));
    EXPECT_EQ(shown.GroupBox2->title(), QString());
}

// ---- the live status --------------------------------------------------------------------------

class LiveStatusTest : public ::testing::Test
{
protected:
    // One whole status block read by the running live status.
    void readStatus()
    {
        // The status is set before the ticks so that the read that follows returns it.
        rig.panel.setStatus(status);
        rig.tick(3);
    }

    void stop()
    {
        // The rig window's action 4 is unchecked before SectionStop runs; the run must succeed for
        // the test to go on.
        rig.window.actionsChecked[4] = false;
        ASSERT_TRUE(rig.run(SectionStop, 0));
    }

    // Samples the pixel at column x on the canvas's middle row.
    static QRgb canvasAt(const CanvasImage* image, int x)
    {
        return image->canvas().pixel(x, image->canvas().height() / 2);
    }

    // No news of any wireless device.
    QByteArray status = QByteArray(64, '\0') + QByteArray(64, char(0xFF)) + QByteArray(64, '\0');
    // Members are built in declaration order: frame and switch, then the display that uses both,
    // then the rig, which is given the display.
    TPannello frame;
    QAction liveStatusSwitch;
    StatusFrameDisplay display{frame, liveStatusSwitch};
    LinkRig rig{3, LinkRig::ReplyTimeoutMs, configurationPartLayouts(), LinkRig::Port::SetUp,
                &display};
};

TEST_F(LiveStatusTest, LightsInputsOutputsAndStatesFromTheStatusBytes)
{
    // Inputs take one bit each, lowest first, eight per byte from byte 0: bit b of byte n is input
    // 8 * n + b + 1, so byte 2 bit 0 is input 17; outputs follow the same rule from byte 8.
    status[0] = char(0x05);  // inputs 1 and 3
    status[2] = char(0x01);  // input 17
    status[8] = char(0x02);  // output 2
    status[10] = char(0x01); // output 17
    // Bits 0 to 2 hold the GSM level, bit 3 the mains failure and bits 4 to 6 the battery level,
    // which 0x54 and 0x34 below also fit.
    status[58] = char(0x7F); // GSM 7, mains failure, battery 7
    status[59] = char(0x02); // line tamper
    // The operator name is put at byte 11 and the credit digits at byte 44.
    status.replace(11, 4, "Oper");
    status.replace(44, 6, "123456");
    rig.window.actionsChecked[4] = true;
    rig.engine.StartTransfer(SectionMonitor, 0);
    readStatus();

    std::vector<int> litInputs;
    for (int k = 0; k < TPannello::InputCount; ++k)
        if (frame.InputLeds.at(std::size_t(k))->Value())
            litInputs.push_back(k + 1);
    EXPECT_EQ(litInputs, std::vector<int>({1, 3, 17}));
    std::vector<int> litOutputs;
    for (int k = 0; k < TPannello::OutputCount; ++k)
        if (frame.OutputLeds.at(std::size_t(k))->Value())
            litOutputs.push_back(k + 1);
    EXPECT_EQ(litOutputs, std::vector<int>({2, 17}));
    // Byte 59 set to 0x02 and the mains failure light states 1 and 3; state 0 stays dark.
    EXPECT_FALSE(frame.StateLeds.at(0)->Value());
    EXPECT_TRUE(frame.StateLeds.at(1)->Value());
    EXPECT_TRUE(frame.StateLeds.at(3)->Value()) << "mains failure";
    EXPECT_EQ(frame.Label_NomeOperatore->text(), QStringLiteral("Oper"));
    EXPECT_TRUE(frame.Label_Credito->text().startsWith(QStringLiteral("123456 ")));

    // GSM 7 and battery 7 are beyond a full bar: no level at all, so an empty track.
    const CanvasImage* gsm = frame.Image_GSM_SIGNAL;
    const QRgb track = qRgb(235, 235, 235);
    EXPECT_EQ(canvasAt(gsm, 3), track);
    EXPECT_EQ(canvasAt(gsm, gsm->canvas().width() - 2), track);
    // The last canvas column is transparent: the track ends one pixel before the edge.
    EXPECT_EQ(qAlpha(canvasAt(gsm, gsm->canvas().width() - 1)), 0) << "nothing past the track";
    EXPECT_EQ(canvasAt(frame.Image_BATTERY, 3), track);

    stop();
}

TEST_F(LiveStatusTest, AFullLevelFillsItsBar)
{
    // Bits 0 to 2 give GSM 4 and bits 4 to 6 give battery 5.
    status[58] = char(0x54); // GSM 4, battery 5
    rig.window.actionsChecked[4] = true;
    rig.engine.StartTransfer(SectionMonitor, 0);
    readStatus();

    // The fill colour at both ends of each bar means it is filled across its whole track.
    const QRgb fill = qRgb(132, 193, 255);
    for (const CanvasImage* image : {frame.Image_GSM_SIGNAL, frame.Image_BATTERY}) {
        EXPECT_EQ(canvasAt(image, 3), fill);
        EXPECT_EQ(canvasAt(image, image->canvas().width() - 2), fill);
    }
    stop();
}

// A bar's text never tells more than the bar shows.
TEST(StatusLevelBar, ReadsItsPercentageUpToAFullBarAndNonDisponibileBeyond)
{
    // Above 100 the text is "Non disponibile" and the bar shows 0; up to 100 it is the caption, a
    // space and the value with one decimal.
    const struct
    {
        const char* caption;
        double value;
        const char* text;
        float shown;
    } cases[] = {
        {"%", 0.0, "% 0.0", 0.0F},
        {"%", 100.0, "% 100.0", 100.0F},
        {"%", 125.0, "Non disponibile", 0.0F},
        {"%", 175.0, "Non disponibile", 0.0F},
        {"", 100.0, " 100.0", 100.0F},
        {"", 140.0, "Non disponibile", 0.0F},
    };
    for (const auto& c : cases) {
        const StatusFrameDisplay::LevelBar bar =
            StatusFrameDisplay::levelBar(QString::fromLatin1(c.caption), c.value);
        EXPECT_EQ(bar.text, QString::fromLatin1(c.text)) << c.value;
        EXPECT_EQ(bar.value, c.shown) << c.value;
    }
}

TEST_F(LiveStatusTest, ADeviceByteOf0xFFLeavesItsLedsAsTheyWere)
{
    // Device bytes start at 64, one per device: bit 7 is T, bit 6 is S, bits 0 to 4 are C1 to C5.
    // 0x81 sets bits 7 and 0, T and C1; 0x5F sets bit 6 and bits 0 to 4, S and C1 to C5.
    status[64 + 16] = char(0x81); // device 17: T and C1
    status[64 + 17] = char(0x5F); // device 18: C1 .. C5 and S
    rig.window.actionsChecked[4] = true;
    rig.engine.StartTransfer(SectionMonitor, 0);
    readStatus();
    const auto lit = [this](int device) {
        QString columns;
        for (std::size_t column = 0; column < TPannello::DeviceColumnCount; ++column)
            columns += frame.DeviceLeds.at(column).at(std::size_t(device - 1))->Value() ? '1' : '0';
        return columns; // T, S, C1 .. C5
    };
    EXPECT_EQ(lit(17), QStringLiteral("1010000"));
    EXPECT_EQ(lit(18), QStringLiteral("0111111"));
    // Device 1 still has the default 0xFF byte, so its LEDs keep their dark initial state.
    EXPECT_EQ(lit(1), QStringLiteral("0000000"));

    // 0xFF keeps device 17 as it was, while 0x20 on device 18 is a real value that clears all
    // seven LEDs.
    status[64 + 16] = char(0xFF);
    status[64 + 17] = char(0x20); // only bit 5, which shows nothing
    readStatus();
    EXPECT_EQ(lit(17), QStringLiteral("1010000")) << "no news keeps them";
    EXPECT_EQ(lit(18), QStringLiteral("0000000"));

    stop();
}

// ---- a status nothing refreshes ----------------------------------------------------------------

// The status frame on the real main window, whose CONNETTI action switches the live status as the
// user does, with the whole link to a simulated panel.
class StatusOnTheMainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Here every device byte is 0, not 0xFF.
        QByteArray status(SimulatedPanel::StatusSize, '\0');
        status[0] = char(0x01); // input 1
        status.replace(11, 4, "Oper");
        status[58] = char(0x34); // GSM 4, battery 3
        rig.panel.setStatus(status);
    }

    QAction& liveStatusSwitch() { return *window.action(MainAction::Connect); }

    void startLiveStatus()
    {
        // The switch is checked before the monitor section starts; once the status is read, input
        // 1 is lit and the engine's Timer1 keeps the live status going.
        liveStatusSwitch().setChecked(true);
        rig.engine.StartTransfer(SectionMonitor, 0);
        rig.tick(3);
        ASSERT_TRUE(frame.InputLeds.at(0)->Value());
        ASSERT_TRUE(rig.engine.Timer1().isActive()) << "the live status goes on";
    }

    // The last status stays to be read, greyed.
    void expectLastStatusGreyed()
    {
        // Greying disables the LEDs, the labels and the bar images but keeps the values they show.
        EXPECT_FALSE(frame.isStatusLive());
        const QWidget* const shown[] = {frame.InputLeds.at(0),     frame.OutputLeds.at(0),
                                        frame.StateLeds.at(0),     frame.DeviceLeds.at(T).at(0),
                                        frame.Label_NomeOperatore, frame.Image_GSM_SIGNAL};
        for (const QWidget* control : shown)
            EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
        EXPECT_TRUE(frame.InputLeds.at(0)->Value());
        EXPECT_EQ(frame.Label_NomeOperatore->text(), QStringLiteral("Oper"));
        EXPECT_TRUE(frame.ScrollBox_Inputs->isEnabled()) << "it still scrolls";
    }

    LinkState windowLink; // the window's own: no transfer is under way for its pages
    test::RecordingMainWindowDialogs dialogs;
    TForm6 window{windowLink, MainWindowCommands{}, dialogs};
    // Taken from the window's components, so it must be declared after window; the display below
    // is bound to the window's own Connect action.
    TPannello& frame = window.components().get<TPannello>(u"Pannello1");
    StatusFrameDisplay display{frame, liveStatusSwitch()};
    LinkRig rig{
        3,      LinkRig::ReplyTimeoutMs, configurationPartLayouts(), LinkRig::Port::SetUp, &display,
        &window};
};

TEST_F(StatusOnTheMainWindowTest, ALiveStatusThatFailsLeavesItsLastStatusGreyed)
{
    startLiveStatus();
    EXPECT_TRUE(frame.isStatusLive());
    EXPECT_TRUE(frame.InputLeds.at(0)->isEnabled());

    // The panel stops replying from the next request on; after the ticks the live status must have
    // stopped, with exactly one warning.
    rig.panel.stallFromRequest(rig.panel.requestCount());
    rig.tick(10);
    ASSERT_FALSE(rig.engine.Timer1().isActive());
    ASSERT_EQ(rig.dialogs.boxesOf(QStringLiteral("warning")).size(), 1) << "the failure is told";
    // The failure also unchecks the switch.
    EXPECT_FALSE(liveStatusSwitch().isChecked());
    expectLastStatusGreyed();
}

TEST_F(StatusOnTheMainWindowTest, ALiveStatusTheUserStopsLeavesItsLastStatusGreyed)
{
    startLiveStatus();
    // Unchecked before the stop section runs, as a user would.
    liveStatusSwitch().setChecked(false);
    ASSERT_TRUE(rig.run(SectionStop, 0));
    expectLastStatusGreyed();

    // A second start makes the frame live and enabled again.
    startLiveStatus();
    EXPECT_TRUE(frame.isStatusLive()) << "live again with the next status";
    EXPECT_TRUE(frame.Label_NomeOperatore->isEnabled());
    liveStatusSwitch().setChecked(false);
    ASSERT_TRUE(rig.run(SectionStop, 0));
}

// Every transfer reads the status on its way; it is shown, but nothing refreshes it.
TEST_F(StatusOnTheMainWindowTest, AStatusAPageTransferReadIsGreyedAtOnce)
{
    // A page transfer that ends without a warning still leaves the status it read greyed.
    ASSERT_TRUE(rig.run(3, 0)); // the peripherals' page
    EXPECT_TRUE(rig.dialogs.boxesOf(QStringLiteral("warning")).isEmpty());
    expectLastStatusGreyed();
}

} // namespace
} // namespace kvr
