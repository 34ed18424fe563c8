#pragma once

#include "protocol/frame_trace.h"

#include <QWidget>

class QListWidget;

namespace kvr {

// The trace window: the link lists every frame in it while it is visible.
class TForm1 : public QWidget, public FrameTraceView
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    bool isTraceVisible() const override;
    void showTrace() override;
    void appendTraceLines(const QStringList& lines) override;

    void ListBox1DblClick();

    QListWidget* ListBox1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kvr
