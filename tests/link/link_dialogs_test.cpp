/*
 * Tests the port-choice dialog TComSet and the progress dialog TSendingDlg through their real
 * widgets. TComSet is built from four functions: one that lists the ports, the caption, one that
 * sets up the chosen port and returns an error text (empty on success), and one that tells whether
 * a transfer holds the port. The tests drive its combo box, timeout scroll bar and OK button. One
 * test hands the dialog to a LinkRig so that the engine's StartTransfer opens it. TSendingDlg
 * reads the TransferActive flag of the LinkState it is given to decide whether it may close, and
 * its painted list is compared pixel by pixel with what a plain QStyledItemDelegate draws.
 */
#include "dialogs/com_set_dialog.h"
#include "dialogs/sending_dialog.h"

#include "engine/link_state.h"
#include "engine/transfer_scripts.h"
#include "support/link_rig.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

using namespace kvr;

namespace {

// Passed to every dialog, which must use it unchanged as its window title.
const QString Caption = QStringLiteral("Kelvaro_Q9ZSeries");

// The largest difference of one colour channel between two pictures of one size.
int colourDistance(const QImage& drawn, const QImage& expected)
{
    // A size mismatch is recorded as a failure, but the loops below still compare only the
    // overlapping area, so pixel() is never read outside either image.
    EXPECT_EQ(drawn.size(), expected.size());
    int distance = 0;
    for (int y = 0; y < std::min(drawn.height(), expected.height()); ++y)
        for (int x = 0; x < std::min(drawn.width(), expected.width()); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // For a = (10, 20, 30) and b = (11, 20, 28) the channel differences are 1, 0 and 2, so
            // distance becomes at least 2; alpha is not compared.
            distance = std::max({distance, std::abs(qRed(a) - qRed(b)),
                                 std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    // Identical images give 0, and so does an empty image, since the loops then never run.
    return distance;
}

// A selected line's antialiased corner may round one step apart where it is drawn elsewhere.
constexpr int MaxRoundingDistance = 1;

// Turns a fixed list into the port-listing function the dialog calls. The list is captured by
// value, so it outlives the temporary the caller passes.
std::function<QStringList()> ports(const QStringList& names)
{
    return [names] { return names; };
}

// A busy check that always says no, so OK always goes on to set up the port.
const std::function<bool()> PortFree = [] { return false; };

} // namespace

TEST(PortDialog, OffersThePortsAndShowsTheTimeout)
{
    TComSet dialog(
        ports({"COM1", "COM3", "COM12"}), Caption, [] { return QString(); }, PortFree);
    EXPECT_EQ(dialog.windowTitle(), Caption);
    EXPECT_FALSE(dialog.ComboBox1->isEditable());
    ASSERT_EQ(dialog.ComboBox1->count(), 3);
    EXPECT_EQ(dialog.ComboBox1->itemText(2), "COM12");
    EXPECT_TRUE(dialog.chosenPortName().isEmpty()) << "no port is chosen until the user picks one";
    EXPECT_EQ(dialog.Label1->text(), "COM:");
    EXPECT_TRUE(dialog.Label1->font().bold());
    // The timeout starts at 170 ms; the label has two spaces after the colon.
    EXPECT_EQ(dialog.Label2->text(), "TIME OUT:  170 ms");
    EXPECT_EQ(dialog.replyTimeoutMs(), 170);
    EXPECT_TRUE(dialog.Connect->isDefault());
    EXPECT_EQ(dialog.Connect->text(), "OK");

    // One single step of the scroll bar adds 10 ms: 170 becomes 180.
    dialog.ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dialog.Label2->text(), "TIME OUT:  180 ms");
    // QScrollBar clamps setValue to its range, and the label follows the clamped value: 10 is
    // shown as 50 ms and 1000 as 600 ms, the two ends of the range.
    dialog.ScrollBar1->setValue(10);
    EXPECT_EQ(dialog.Label2->text(), "TIME OUT:  50 ms");
    dialog.ScrollBar1->setValue(1000);
    EXPECT_EQ(dialog.replyTimeoutMs(), 600);
    EXPECT_EQ(dialog.Label2->text(), "TIME OUT:  600 ms");

    // The chosen port follows the combo box's current index.
    dialog.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(dialog.chosenPortName(), "COM3");
}

TEST(PortDialog, WithoutPortsNoneIsChosen)
{
    TComSet dialog(
        ports({}), Caption, [] { return QString(); }, PortFree);
    EXPECT_TRUE(dialog.chosenPortName().isEmpty());
}

// A non-empty text from the set-up function is shown in a message box and keeps the dialog open;
// an empty text hides it.
TEST(PortDialog, OkHidesOnlyWhenThePortIsSetUp)
{
    QString answer = QStringLiteral("Port is busy");
    int attempts = 0;
    TComSet dialog(
        ports({"COM1"}), Caption,
        [&] {
            ++attempts;
            return answer;
        },
        PortFree);
    dialog.show();

    QString shown;
    // click() does not return while the message box is open. This zero-delay timer runs from the
    // event loop the box runs, reads the box's text and accepts it, so the click can return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    dialog.Connect->click();
    EXPECT_EQ(shown, "Port is busy");
    EXPECT_TRUE(dialog.isVisible());

    answer.clear();
    dialog.Connect->click();
    EXPECT_FALSE(dialog.isVisible());
    // Each press of OK calls the set-up function once: one failed attempt and one that succeeds.
    EXPECT_EQ(attempts, 2);
}

// A port plugged in after the start is offered the next time the dialog opens.
TEST(PortDialog, EachOpeningOffersThePortsThatExistThenAndKeepsTheChoice)
{
    QStringList present{"COM3"};
    // The lister captures present by reference, so each opening sees what the loop has just put
    // there.
    TComSet dialog([&] { return present; }, Caption, [] { return QString(); }, PortFree);
    // COM3 is chosen before the first opening, and each row below checks what is left of that
    // choice.
    dialog.ComboBox1->setCurrentIndex(0);
    const struct
    {
        QStringList present;
        QString chosen;
    } openings[] = {{{"COM1", "COM3", "COM7"}, "COM3"}, {{"COM3", "COM9"}, "COM3"}, {{"COM1"}, ""}};
    for (const auto& opening : openings) {
        present = opening.present;
        // Showing the dialog lists the ports again.
        dialog.show();
        QStringList offered;
        for (int item = 0; item < dialog.ComboBox1->count(); ++item)
            offered << dialog.ComboBox1->itemText(item);
        EXPECT_EQ(offered, opening.present);
        EXPECT_EQ(dialog.chosenPortName(), opening.chosen) << "a port gone is no longer chosen";
        dialog.hide();
    }
}

// The port a transfer holds open is not set up again: the dialog stays, and the port shown is
// the one the next opening of the port takes.
TEST(PortDialog, OkWhileATransferHoldsThePortLeavesItAndTheDialogAsTheyAre)
{
    bool inUse = true;
    int attempts = 0;
    TComSet dialog(
        ports({"COM1", "COM2"}), Caption,
        [&] {
            ++attempts;
            return QString();
        },
        [&] { return inUse; });
    dialog.ComboBox1->setCurrentIndex(1);
    dialog.show();
    // While the port is held, OK neither calls the set-up function nor hides the dialog.
    dialog.Connect->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(attempts, 0);

    inUse = false;
    dialog.Connect->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(attempts, 1);
    // The choice made before the refused click is the one that gets set up.
    EXPECT_EQ(dialog.chosenPortName(), "COM2");
}

// The road of a first transfer: nothing is chosen at start, so the transfer opens the dialog
// and leaves the connect button up; once the installer has picked the port and pressed OK, the
// same command runs.
TEST(PortDialog, TheFirstTransferAsksForThePortThenRuns)
{
    // Runs once for the live status and once for reading everything, since both go through the
    // same port check.
    for (const int section : {SectionMonitor, SectionReadAll}) {
        // Port::NotChosen makes the link start without a port, so the first StartTransfer has
        // nothing to open.
        test::LinkRig rig(3, test::LinkRig::ReplyTimeoutMs, configurationPartLayouts(),
                          test::LinkRig::Port::NotChosen);
        // OK here really opens the rig's port, and the port counts as held while the link has it
        // open.
        TComSet dialog(
            ports({rig.portName()}), Caption, [&rig] { return rig.link.connectPort(); },
            [&rig] { return rig.link.portOpen(); });
        // Lets the engine show this dialog when it finds no port.
        rig.choice.dialog = &dialog;
        // Only the live status is started by the CONNETTI action, so it is checked only for that
        // section.
        rig.window.actionsChecked[4] = section == SectionMonitor; // CONNETTI pressed

        // The first start must open the dialog and stop there: no timer, CONNETTI released, no
        // message box.
        rig.engine.StartTransfer(section, 0);
        EXPECT_EQ(rig.dialogs.portDialogShown, 1) << section;
        EXPECT_FALSE(rig.engine.Timer1().isActive()) << section;
        EXPECT_FALSE(rig.window.actionsChecked.value(4)) << section << ": CONNETTI stays up";
        EXPECT_TRUE(rig.dialogs.boxes.isEmpty()) << section;

        dialog.ComboBox1->setCurrentIndex(0);
        dialog.Connect->click();
        ASSERT_TRUE(rig.link.hasPort()) << section;
        // Presses CONNETTI again, since the failed start released it.
        rig.window.actionsChecked[4] = section == SectionMonitor;
        rig.engine.StartTransfer(section, 0);
        EXPECT_TRUE(rig.engine.Timer1().isActive()) << section;
        // Each tick sends one request, so four ticks ask the panel at least four times.
        rig.tick(4);
        EXPECT_GE(rig.panel.requestCount(), 4) << section << ": the panel is asked";
        // Once a port is set up, the second start does not ask for it again.
        EXPECT_EQ(rig.dialogs.portDialogShown, 1) << section;
    }
}

TEST(ProgressDialog, StartsEmptyEachTimeItIsShownAgain)
{
    LinkState transfer;
    TSendingDlg dialog(Caption, transfer);
    EXPECT_EQ(dialog.windowTitle(), Caption);

    dialog.showProgress();
    dialog.appendProgressLine("Configuration: Siren part:  1  ........Ok");
    dialog.appendProgressLine("Configuration: TimeIn part:  1  ........Ok");
    // Only after painting does the current row reach the last line, row 1 of the two.
    QApplication::processEvents(); // the dialog paints
    EXPECT_EQ(dialog.ListBox1->currentRow(), 1);
    // A second showProgress on a visible dialog keeps the lines.
    dialog.showProgress(); // already shown: the lines stay
    EXPECT_EQ(dialog.ListBox1->count(), 2);

    // The first argument is the bar's maximum and the second its value, as the checks below show.
    dialog.setPartProgress(52, 10);
    dialog.setBlockProgress(8, 3);
    EXPECT_EQ(dialog.ProgressBar1->maximum(), 52);
    EXPECT_EQ(dialog.ProgressBar1->value(), 10);
    EXPECT_EQ(dialog.ProgressBar2->maximum(), 8);
    EXPECT_EQ(dialog.ProgressBar2->value(), 3);

    dialog.hideProgress();
    EXPECT_FALSE(dialog.isVisible());
    // Showing the dialog again after hideProgress empties the list.
    dialog.showProgress();
    EXPECT_EQ(dialog.ListBox1->count(), 0);
}

// What the user sees while a long part runs: every line in the list, the last one selected and
// scrolled into view each time the dialog paints.
TEST(ProgressDialog, ShowsTheLastLineSelectedEachTimeItPaints)
{
    LinkState transfer;
    TSendingDlg dialog(Caption, transfer);
    dialog.showProgress();
    QApplication::processEvents();

    const QString caption = PartCaptions(PanelParts::EventLog);
    // The loop only appends the lines that are missing, so each count builds on the lines of the
    // one before.
    for (const int lines : {1, 2, 40, 143}) {
        // Line n is the part's caption followed by n, counted from 1.
        while (dialog.ListBox1->count() < lines)
            dialog.appendProgressLine(caption + QString::number(dialog.ListBox1->count() + 1));
        QApplication::processEvents();

        const int last = lines - 1;
        EXPECT_EQ(dialog.ListBox1->item(last)->text(), caption + QString::number(lines));
        EXPECT_EQ(dialog.ListBox1->currentRow(), last) << lines;
        ASSERT_EQ(dialog.ListBox1->selectedItems().size(), 1) << lines;
        EXPECT_EQ(dialog.ListBox1->selectedItems().front(), dialog.ListBox1->item(last));
        // visualItemRect is in viewport coordinates, so the viewport's own rect is the visible
        // area.
        const QRect shown = dialog.ListBox1->viewport()->rect();
        EXPECT_TRUE(shown.contains(dialog.ListBox1->visualItemRect(dialog.ListBox1->item(last))))
            << lines << " lines: the last one is scrolled into view";
    }
    // With 143 lines the first one lies wholly outside the viewport.
    EXPECT_FALSE(dialog.ListBox1->viewport()->rect().intersects(
        dialog.ListBox1->visualItemRect(dialog.ListBox1->item(0))))
        << "the first lines have scrolled away";
}

// The list keeps each line's picture; what it shows is what the style draws, in every state a
// line can be in: selected or not, the current one with or without the focus.
TEST(ProgressDialog, DrawsItsLinesAsTheStyleDoes)
{
    LinkState transfer;
    TSendingDlg dialog(Caption, transfer);
    dialog.showProgress();
    QListWidget& list = *dialog.ListBox1;
    // Thirty event-log lines and one longer line from part 11, enough to make the list scroll.
    for (int block = 1; block <= 30; ++block)
        dialog.appendProgressLine(PartCaptions(PanelParts::EventLog) + QString::number(block));
    dialog.appendProgressLine(PartCaptions(11) +
                              QStringLiteral("1  ........Ok ........Ok ........Ok ........Ok"));
    QApplication::processEvents();

    // Draws the viewport with a plain QStyledItemDelegate and then puts the list's own delegate
    // back. The list does not own plain, so it must be swapped out before plain is destroyed at
    // the end of the lambda.
    const auto styleDrawn = [&list] {
        QAbstractItemDelegate* kept = list.itemDelegate();
        QStyledItemDelegate plain;
        list.setItemDelegate(&plain);
        const QImage image = list.viewport()->grab().toImage();
        list.setItemDelegate(kept);
        return image;
    };
    // Focus changes how the current line is drawn, so both states are compared.
    for (const bool focused : {false, true}) {
        if (focused)
            list.setFocus(Qt::TabFocusReason);
        else
            list.clearFocus();
        list.scrollToTop(); // lines not drawn yet, then lines drawn before
        // Row 3 is visible at the top, while row 30 needs a scroll.
        for (const int row : {3, 30}) {
            list.setCurrentRow(row);
            list.scrollToItem(list.item(row));
            const QImage expected = styleDrawn();
            // Both grabs must match the style's picture within rounding: the first one fills the
            // kept pictures and the second draws from them.
            for (int drawing = 0; drawing < 2; ++drawing) // the first keeps the pictures
                EXPECT_LE(colourDistance(list.viewport()->grab().toImage(), expected),
                          MaxRoundingDistance)
                    << focused << " " << row;
        }
    }
}

// While TransferActive is set, closing is refused and close() returns false.
TEST(ProgressDialog, RefusesToCloseWhileATransferIsActive)
{
    LinkState transfer;
    TSendingDlg dialog(Caption, transfer);
    dialog.showProgress();

    transfer.TransferActive = true;
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    // A key press reaches the dialog by a different path than close(), so it is checked
    // separately.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape does not close it either";

    transfer.TransferActive = false;
    EXPECT_TRUE(dialog.close());
    EXPECT_FALSE(dialog.isVisible());
}
