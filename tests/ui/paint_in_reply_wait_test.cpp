#include "shell/paint_in_reply_wait.h"

#include "dialogs/sending_dialog.h"
#include "engine/link_state.h"

#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace kvr {
namespace {

struct CountingWindow : QWidget
{
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The repaints asked for while a transfer runs wait for the reply wait, then come as one; once
// the transfer has ended, windows paint as usual and nothing held is left behind.
TEST(PaintInReplyWait, HoldsRepaintsWhileATransferRunsUntilTheReplyWait)
{
    bool running = false;
    PaintInReplyWait painter([&running] { return running; });
    CountingWindow window;
    window.resize(100, 100);
    window.show();
    QApplication::processEvents();

    running = true;
    const int before = window.paints;
    window.update();
    QApplication::processEvents();
    window.repaint();
    EXPECT_EQ(window.paints, before) << "nothing is painted between two exchanges";
    painter.paintHeld();
    EXPECT_EQ(window.paints, before + 1);

    window.update();
    QApplication::processEvents();
    running = false;
    QWidget other;
    other.show(); // any window's repaint after the end delivers what was held
    QApplication::processEvents();
    EXPECT_EQ(window.paints, before + 2);
    window.update();
    QApplication::processEvents();
    EXPECT_EQ(window.paints, before + 3);
}

// The progress dialog during a read: a block's line is in the list at once, and the repaint done in
// the next wait for a reply shows it selected and scrolled into view.
TEST(PaintInReplyWait, ShowsTheProgressDialogsLastLineInTheReplyWait)
{
    bool running = false;
    PaintInReplyWait painter([&running] { return running; });
    LinkState transfer;
    TSendingDlg dialog(QStringLiteral("Kelvaro_Q9ZSeries"), transfer);
    dialog.showProgress();
    QApplication::processEvents();

    running = true;
    QListWidget& list = *dialog.ListBox1;
    for (int block = 1; block <= 60; ++block) {
        dialog.appendProgressLine(QStringLiteral("Log Events Part:  ") + QString::number(block));
        QApplication::processEvents(); // between two exchanges
        EXPECT_EQ(list.count(), block);
        painter.paintHeld(); // the next exchange waits for its reply
        EXPECT_EQ(list.currentRow(), block - 1);
        EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(block - 1))))
            << "block " << block;
    }
    running = false;
}

} // namespace
} // namespace kvr
