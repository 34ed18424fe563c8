/*
 * Drives the startup widgets as a user or their timers would and checks what they show or report.
 * It covers centreOnScreen, the single wait window opened by MostraAttesa and closed by
 * ChiudiAttesa, the panel-model chooser TTypeCentral, the caption shared by the message boxes, the
 * trace form TForm1 and the fading splash TAboutBox. Fixtures that build a widget with callbacks
 * record each call in counters or lists, and the tests assert on those records. The splash timers
 * are fired by calling their slots directly rather than by waiting.
 */
#include "fake_startup_prompts.h"
#include "main/main_window_dialogs.h"
#include "shell/link_boxes.h"
#include "startup/about_box.h"
#include "startup/centre_on_screen.h"
#include "startup/trace_window.h"
#include "startup/type_central.h"
#include "startup/wait_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "panel/panel_models.h"
#include "texts/main_window_texts.h"

#include <gtest/gtest.h>

namespace kvr {
namespace {

// --- Centring ---

TEST(CentreOnScreen, PutsTheFrameInTheMiddleOfTheChosenArea)
{
    const QScreen& screen = *QGuiApplication::primaryScreen();
    QWidget window;
    window.resize(301, 120);
    // With no screen given, the window is centred on the primary screen's whole geometry; the
    // frame geometry is compared, so any window decoration counts in the centring.
    centreOnScreen(window);
    EXPECT_EQ(window.frameGeometry().center(), screen.geometry().center());
    // Centring moves the window but keeps its size, odd width included.
    EXPECT_EQ(window.size(), QSize(301, 120));
    // The available area can leave out space the desktop reserves, so its centre can differ from
    // the one checked above.
    centreOnScreen(window, &screen, ScreenArea::Available);
    EXPECT_EQ(window.frameGeometry().center(), screen.availableGeometry().center());
}

// --- Wait window ---

class WaitWindowTest : public ::testing::Test
{
protected:
    // Only one wait window can be up at a time, so one left open by any test, even a failing one,
    // would make the next MostraAttesa return false.
    void TearDown() override { ChiudiAttesa(); }

    // Looks the label up by object name in the current wait window; WaitWindow() is null when none
    // is up, so this is only called while one is shown.
    static QLabel* waitLabel() { return WaitWindow()->findChild<QLabel*>("EtichettaAttesa"); }
};

TEST_F(WaitWindowTest, ShowsOneBoldLabelInAStayOnTopWindowThatTakesNoInput)
{
    // MostraAttesa returns true when it opens a window; a null owner is accepted.
    ASSERT_TRUE(MostraAttesa(nullptr, QStringLiteral("ATTENDERE PREGO...")));
    QWidget* window = WaitWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // Disabled while shown, which is how it takes no input.
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(window->width(), 300);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(waitLabel()->text(), QStringLiteral("ATTENDERE PREGO..."));
    EXPECT_TRUE(waitLabel()->font().bold());
    EXPECT_EQ(waitLabel()->font().pixelSize(), 13);
    EXPECT_EQ(window->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
}

TEST_F(WaitWindowTest, CarriageReturnBreaksTheMessageIntoTwoLines)
{
    MostraAttesa(nullptr, QStringLiteral("Uno"));
    // The one-line height is taken and that window closed first, because a second MostraAttesa is
    // refused while one is up.
    const int oneLine = WaitWindow()->height();
    ChiudiAttesa();
    MostraAttesa(nullptr, QStringLiteral("Uno\rDue"));
    // The carriage return becomes a newline in the label, so the window grows by a line.
    EXPECT_EQ(waitLabel()->text(), QStringLiteral("Uno\nDue"));
    EXPECT_GT(WaitWindow()->height(), oneLine);
}

TEST_F(WaitWindowTest, OnlyOneWaitWindowAtATime)
{
    EXPECT_FALSE(ChiudiAttesa()) << "none is up";
    ASSERT_TRUE(MostraAttesa(nullptr, QStringLiteral("Primo")));
    QWidget* first = WaitWindow();
    // A second request while one is up returns false and changes neither the window nor its text.
    EXPECT_FALSE(MostraAttesa(nullptr, QStringLiteral("Secondo")));
    EXPECT_EQ(WaitWindow(), first);
    EXPECT_EQ(waitLabel()->text(), QStringLiteral("Primo"));
    EXPECT_TRUE(ChiudiAttesa());
    EXPECT_EQ(WaitWindow(), nullptr);
    EXPECT_FALSE(ChiudiAttesa());
    EXPECT_TRUE(MostraAttesa(nullptr, QStringLiteral("Di nuovo")));
}

TEST_F(WaitWindowTest, GoesWithItsOwner)
{
    auto* owner = new QWidget;
    MostraAttesa(owner, QStringLiteral("Attendere"));
    // Deleting the owner takes the wait window with it, and the record of it is cleared:
    // WaitWindow reports null and there is nothing left to close.
    delete owner;
    EXPECT_EQ(WaitWindow(), nullptr);
    EXPECT_FALSE(ChiudiAttesa());
}

// --- Panel-model dialog ---

class TypeCentralTest : public ::testing::Test
{
protected:
    // The dialog gets the prompt sink and two callbacks: one records each model index it creates
    // for, the other counts cancellations.
    TypeCentralTest()
        : dialog(
              prompts, [this](int index) { createdFor << index; }, [this] { ++cancels; })
    {
        dialog.show();
    }

    // Runs once before any fixture is built, so the dialog's texts are loaded when it is
    // constructed.
    static void SetUpTestSuite() { InitLanguage(); }

    test::FakeStartupPrompts prompts;
    QList<int> createdFor;
    int cancels = 0;
    // Declared last so prompts, createdFor and cancels, which its constructor and lambdas use, are
    // built before it and destroyed after it.
    TTypeCentral dialog;
};

TEST_F(TypeCentralTest, OffersThePanelModelsWithNothingChosen)
{
    EXPECT_EQ(dialog.windowTitle(), mainWindowTexts().windowCaption);
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Tipo centrale"));
    EXPECT_TRUE(dialog.Label1->font().bold());
    EXPECT_TRUE(dialog.ComboBox1->isEditable());
    QStringList items;
    for (int i = 0; i < dialog.ComboBox1->count(); ++i)
        items << dialog.ComboBox1->itemText(i);
    // The entries are exactly the panel model names in their order; the dialog adds none of its
    // own.
    EXPECT_EQ(items, PanelModelNames());
    EXPECT_EQ(dialog.selectedIndex(), -1);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog.size(), QSize(311, 119));
}

TEST_F(TypeCentralTest, OkWithoutAModelAsksForOneAndStays)
{
    const struct
    {
        const char* name;
        std::function<void(QComboBox*)> choose;
    } cases[] = {
        {"nothing chosen", [](QComboBox*) {}},
        {"the empty entry", [](QComboBox* box) { box->setCurrentIndex(0); }},
        {"a model's text edited away",
         [](QComboBox* box) {
             // The text decides, not the last index: entry 2 is picked and its text replaced, so
             // no model matches.
             box->setCurrentIndex(2);
             box->setEditText(QStringLiteral("MODEL X"));
         }},
    };
    for (const auto& testCase : cases) {
        prompts.messages.clear();
        dialog.ComboBox1->setCurrentIndex(-1);
        testCase.choose(dialog.ComboBox1);
        dialog.OKBtn->click();
        EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Selezionare tipo centrale")})
            << testCase.name;
        EXPECT_TRUE(dialog.isVisible()) << testCase.name;
    }
    EXPECT_TRUE(createdFor.isEmpty());
}

TEST_F(TypeCentralTest, OkWithAModelHidesAndCreatesForIt)
{
    dialog.ComboBox1->setCurrentIndex(2);
    dialog.OKBtn->click();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    // The created callback gets the model's combo index, here 2, once.
    EXPECT_EQ(createdFor, QList<int>{2});
    EXPECT_EQ(dialog.selectedIndex(), -1) << "the next installation asks for its model afresh";
}

TEST_F(TypeCentralTest, TypingAModelsNameChoosesItButNeverAddsAnEntry)
{
    dialog.ComboBox1->setEditText(PanelModelNames().at(3));
    // Return on text equal to a model's name confirms as OK does, creating for that model's index,
    // 3.
    QTest::keyClick(dialog.ComboBox1, Qt::Key_Return);
    EXPECT_EQ(createdFor, QList<int>{3}) << "Return confirms the model typed";
    dialog.ComboBox1->setEditText(QStringLiteral("MODEL NUOVO"));
    // Text matching no model is not inserted as an entry, as an editable combo box otherwise
    // could, and leaves nothing chosen.
    QTest::keyClick(dialog.ComboBox1, Qt::Key_Return);
    EXPECT_EQ(dialog.ComboBox1->count(), PanelModelNames().size());
    EXPECT_EQ(dialog.selectedIndex(), -1);
}

TEST_F(TypeCentralTest, CloseBoxIsRefused)
{
    dialog.ComboBox1->setCurrentIndex(1);
    // close() returns false because the dialog refuses it; the choice stays and neither callback
    // runs.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.selectedIndex(), 1);
    EXPECT_TRUE(createdFor.isEmpty());
    EXPECT_EQ(cancels, 0);
}

TEST_F(TypeCentralTest, CancelAndEscapeClearTheChoiceAndHide)
{
    const std::function<void()> ways[] = {
        [this] { dialog.CancelBtn->click(); },
        [this] { QTest::keyClick(&dialog, Qt::Key_Escape); },
    };
    int expectedCancels = 0;
    for (const auto& cancel : ways) {
        // Shown again because the previous way hid it.
        dialog.show();
        dialog.ComboBox1->setCurrentIndex(3);
        cancel();
        EXPECT_EQ(dialog.selectedIndex(), -1);
        EXPECT_EQ(dialog.ComboBox1->currentText(), QString());
        EXPECT_FALSE(dialog.isVisible());
        // Each way calls the cancel callback exactly once, so the count rises by one per pass.
        EXPECT_EQ(cancels, ++expectedCancels);
    }
    EXPECT_TRUE(createdFor.isEmpty());
}

// --- Message boxes ---

// Every box of the program, from the login on, is titled with the program's caption and nothing
// else.
TEST(MessageBoxes, CarryTheProgramsCaption)
{
    // The parent providers return nullptr, so each box is top level; the link boxes' second
    // callback does nothing.
    DialogPrompts prompts;
    MessageBoxDialogs mainDialogs([] { return nullptr; });
    LinkBoxes linkBoxes([] { return nullptr; }, [] {});
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"login and model dialog", [&] { prompts.showMessage(nullptr, QStringLiteral("x")); }},
        {"main window question", [&] { mainDialogs.askWarningYesNo(QStringLiteral("x")); }},
        {"main window error", [&] { mainDialogs.showError(QStringLiteral("x")); }},
        {"link message", [&] { linkBoxes.showMessage(QStringLiteral("x")); }},
        {"link warning", [&] { linkBoxes.showWarning(QStringLiteral("x")); }},
        {"link question", [&] { linkBoxes.confirm(QStringLiteral("x")); }},
    };
    for (const auto& [name, show] : boxes) {
        SCOPED_TRACE(name);
        QString title;
        QObject closer;
        // Each box is modal and blocks inside show(); this zero-delay timer fires in the box's own
        // event loop, reads the active modal box's title and rejects it so show() returns. Tying
        // the timer to closer drops it if the iteration ends first.
        QTimer::singleShot(0, &closer, [&title] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failure here only leaves the lambda; title then stays empty and the check below
            // fails as well.
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            box->reject();
        });
        show();
        EXPECT_EQ(title, mainWindowTexts().windowCaption);
    }
}

// --- Trace window ---

TEST(TraceWindow, ListsFramesOnceShownAndEmptiesOnDoubleClick)
{
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(form.pos(), QPoint(0, 77));
    EXPECT_EQ(form.size(), QSize(408, 722));
    // A newly built form keeps its trace hidden.
    EXPECT_FALSE(form.isTraceVisible());

    // Driven through the FrameTraceView interface the form implements.
    FrameTraceView& view = form;
    // Lines added before the trace is shown are kept with later ones: two now and one after give
    // three.
    view.appendTraceLines({QStringLiteral("TX 01"), QStringLiteral("RX 02")});
    view.showTrace();
    EXPECT_TRUE(view.isTraceVisible());
    view.appendTraceLines({QStringLiteral("TX 03")});
    ASSERT_EQ(form.ListBox1->count(), 3);
    EXPECT_EQ(form.ListBox1->item(2)->text(), QStringLiteral("TX 03"));
    // The list fills the whole form.
    EXPECT_EQ(form.ListBox1->geometry(), form.rect());

    // Below the last line, not on one.
    QTest::mouseDClick(form.ListBox1->viewport(), Qt::LeftButton, {}, QPoint(50, 600));
    EXPECT_EQ(form.ListBox1->count(), 0);
}

// --- Splash ---

class AboutBoxTest : public ::testing::Test
{
protected:
    // Each login the box creates is counted; the box is shown on construction.
    AboutBoxTest() : box([this] { ++loginsCreated; }) { box.show(); }

    // Runs one fade tick through its slot and returns the opacity on the 0..255 scale of
    // fadeAlpha, so the two can be compared.
    double opacityAfterTick()
    {
        box.Timer1Timer();
        return box.windowOpacity() * 255.0;
    }

    int loginsCreated = 0;
    TAboutBox box;
};

TEST_F(AboutBoxTest, LooksAsItShould)
{
    EXPECT_EQ(box.size(), QSize(461, 242));
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(box.Panel1->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(box.Image2->geometry().size(), QSize(445, 94));
    EXPECT_EQ(box.Image2->pixmap().size(), QSize(445, 94));
    EXPECT_EQ(box.Image1->pixmap().size(), QSize(64, 64));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("KVR for (Q9Z SERIES)"));
    EXPECT_TRUE(box.ProductName->font().italic());
    EXPECT_EQ(box.ProductName->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(box.Version->text(), AppVersionText());
    EXPECT_FALSE(box.Label1->text().isEmpty());
    EXPECT_FALSE(box.Label2->text().isEmpty());
    // Timer2 is the 1500 ms delay already running after show; Timer1 is the 1 ms fade tick, idle
    // until the delay ends.
    EXPECT_TRUE(box.Timer2->isActive());
    EXPECT_EQ(box.Timer2->interval(), 1500);
    EXPECT_FALSE(box.Timer1->isActive());
    EXPECT_EQ(box.Timer1->interval(), 1);
}

TEST_F(AboutBoxTest, FadesOutInFiftyOneStepsThenHandsOverToTheLoginOnce)
{
    // The delay's expiry starts the fade and stops the delay.
    box.Timer2Timer();
    EXPECT_TRUE(box.Timer1->isActive());
    EXPECT_FALSE(box.Timer2->isActive());

    // From 255 each tick takes 5 off: 250, 245 ... 0 is 51 ticks, with no login during any of
    // them. Opacity is a double, so a tolerance of 1 covers rounding.
    for (int alpha = 250; alpha >= 0; alpha -= 5) {
        EXPECT_NEAR(opacityAfterTick(), alpha, 1.0) << alpha;
        EXPECT_EQ(box.fadeAlpha(), alpha);
        ASSERT_EQ(loginsCreated, 0) << alpha;
    }
    // The tick after alpha reaches 0 hands over: one login, the box hidden, both timers stopped.
    box.Timer1Timer();
    EXPECT_EQ(loginsCreated, 1);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(box.Timer1->isActive());
    EXPECT_FALSE(box.Timer2->isActive());

    // A late paint starts nothing again.
    box.FormPaint();
    // A paint after handover does not restart the delay, so no second login can follow.
    EXPECT_FALSE(box.Timer2->isActive());
    EXPECT_EQ(loginsCreated, 1);
}

TEST_F(AboutBoxTest, PaintDuringTheFadeMakesItOpaqueAndTheFadeStartsOver)
{
    box.Timer2Timer();
    // Ten ticks take alpha from 255 to 255 - 10 * 5 = 205.
    for (int tick = 0; tick < 10; ++tick)
        box.Timer1Timer();
    EXPECT_EQ(box.fadeAlpha(), 205);

    // A paint mid-fade makes the box opaque again and restarts the delay.
    box.FormPaint();
    EXPECT_EQ(box.fadeAlpha(), 255);
    EXPECT_DOUBLE_EQ(box.windowOpacity(), 1.0);
    EXPECT_TRUE(box.Timer2->isActive());

    // Ticking on from 255, 51 ticks reach 0 and the 52nd hands over, as in a fade started by the
    // delay.
    for (int tick = 0; tick < 51; ++tick)
        box.Timer1Timer();
    EXPECT_EQ(loginsCreated, 0);
    box.Timer1Timer();
    EXPECT_EQ(loginsCreated, 1);
    EXPECT_FALSE(box.Timer2->isActive()) << "the restarted delay must not start a second fade";
}

} // namespace
} // namespace kvr
