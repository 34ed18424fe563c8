/*
 * Keeps at most one wait window, tracked in a static QPointer. MostraAttesa builds and shows a
 * window only while the pointer is null, and ChiudiAttesa deletes it. QPointer clears itself when
 * its widget is destroyed, so a window deleted together with its owner also frees the slot.
 */
#include "wait_window.h"

#include "centre_on_screen.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace kvr {

namespace {

constexpr int WaitWindowWidth = 300;

QPointer<QWidget>& shownWaitWindow()
{
    static QPointer<QWidget> window;
    return window;
}

QLabel* makeWaitLabel(QWidget* window, const QString& message)
{
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("EtichettaAttesa"));
    QFont font = label->font();
    font.setPixelSize(13);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QString text = message;
    // CRLF is replaced before a lone CR, so "A\r\nB" gives one line break and no blank line
    // between.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setText(text);
    return label;
}

} // namespace

bool MostraAttesa(QWidget* owner, const QString& message)
{
    if (shownWaitWindow())
        return false;
    auto* window = new QWidget(owner, Qt::Window | Qt::FramelessWindowHint |
                                          Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    window->setObjectName(QStringLiteral("WaitWindow"));
    // Disabled and unable to take focus, the window accepts no input.
    window->setEnabled(false);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(4, 6, 4, 6);
    QLabel* label = makeWaitLabel(window, message);
    layout->addWidget(label);
    // The width is fixed at 300, and the height follows the label's lines.
    window->setFixedSize(WaitWindowWidth, layout->sizeHint().height());
    // The program's other start-up windows are centred on the screen, so the wait window is too.
    centreOnScreen(*window, owner ? owner->screen() : nullptr);
    shownWaitWindow() = window;
    window->show();
    window->repaint();
    return true;
}

bool ChiudiAttesa()
{
    QWidget* window = shownWaitWindow();
    if (!window)
        return false;
    window->hide();
    delete window;
    return true;
}

QWidget* WaitWindow()
{
    return shownWaitWindow();
}

} // namespace kvr
