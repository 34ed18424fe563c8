#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace kvr {

// Window painting while a transfer runs: every repaint the windows ask for between two
// exchanges is held and done in the link's next wait for a reply (paintHeld), where it costs the
// transfer no time. Several requests for one window make one paint. Outside transfers, and for
// the boxes a transfer opens with its timer stopped, painting goes on as usual.
class PaintInReplyWait : public QObject
{
public:
    // `transferRunning` tells whether the transfer's timer runs.
    explicit PaintInReplyWait(std::function<bool()> transferRunning, QObject* parent = nullptr);
    ~PaintInReplyWait() override;

    void paintHeld();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> transferRunning_;
    std::vector<QPointer<QWidget>> held_;
    bool painting_ = false;
};

} // namespace kvr
