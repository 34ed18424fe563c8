#include "shell/paint_in_reply_wait.h"

#include <QApplication>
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

} // namespace
} // namespace kvr
