/*
 * Shows traced frames in a list that fills a top-level window. The FrameTraceView calls report
 * whether the window is visible, show it and append lines, and a double click on the list's
 * viewport clears it.
 */
#include "trace_window.h"

#include <QEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace kvr {

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window), ListBox1(new QListWidget(this))
{
    setObjectName(QStringLiteral("Form1"));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListBox1);
    resize(408, 722);
    move(0, 77);
    // A double click anywhere in the list empties it, not only one on a line.
    ListBox1->viewport()->installEventFilter(this);
}

bool TForm1::isTraceVisible() const
{
    return isVisible();
}

void TForm1::showTrace()
{
    show();
    // Repaints the list at once instead of waiting for the event loop.
    ListBox1->repaint();
}

void TForm1::appendTraceLines(const QStringList& lines)
{
    ListBox1->addItems(lines);
}

void TForm1::ListBox1DblClick()
{
    ListBox1->clear();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse events go to the viewport, not to the list itself, so the viewport is the object
    // filtered.
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        ListBox1DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kvr
