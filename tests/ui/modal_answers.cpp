#include "modal_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>

namespace kvr::test {

ModalAnswers::ModalAnswers()
{
    QApplication::instance()->installEventFilter(this);
}

// A window is looked at once it is shown and its own event loop runs, where a click on its
// buttons ends it.
bool ModalAnswers::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        lookSoon();
    return false;
}

void ModalAnswers::lookSoon()
{
    QMetaObject::invokeMethod(this, &ModalAnswers::look, Qt::QueuedConnection);
}

void ModalAnswers::expect(const QString& what, Answer answer)
{
    expected_.push_back({what, std::move(answer)});
}

void ModalAnswers::expectBox(const QString& text, const QString& button)
{
    expect(QStringLiteral("a box \"%1\" answered %2").arg(text, button),
           [this, text, button](QWidget& window) {
               auto* box = qobject_cast<QMessageBox*>(&window);
               if (box == nullptr || !box->text().startsWith(text))
                   return false;
               for (QAbstractButton* pressed : box->buttons())
                   if (pressed->text().remove(u'&') == button) {
                       answered_ << box->text();
                       pressed->click();
                       return true;
                   }
               return false;
           });
}

void ModalAnswers::clear()
{
    expected_.clear();
    surprises_.clear();
    answered_.clear();
}

QString ModalAnswers::textOf(const QWidget& window)
{
    if (const auto* box = qobject_cast<const QMessageBox*>(&window))
        return box->text();
    return window.windowTitle() + QStringLiteral(" (") +
           QString::fromLatin1(window.metaObject()->className()) + u')';
}

void ModalAnswers::look()
{
    QWidget* window = QApplication::activeModalWidget();
    // An answer may open the next window itself: that one is looked at once the answer is done.
    if (window == nullptr || !window->isVisible() || answering_)
        return;
    answering_ = true;
    if (expected_.empty()) {
        surprises_ << textOf(*window);
        closeUnexpected(*window);
    } else {
        const Expected expected = expected_.front();
        expected_.pop_front();
        if (!expected.answer(*window)) {
            surprises_ << QStringLiteral("%1 instead of %2").arg(textOf(*window), expected.what);
            closeUnexpected(*window);
        }
    }
    answering_ = false;
    if (QWidget* next = QApplication::activeModalWidget(); next != nullptr && next->isVisible())
        lookSoon();
}

// The box goes as with Escape; a box without an escape button by its first button.
void ModalAnswers::closeUnexpected(QWidget& window)
{
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        QAbstractButton* button = box->escapeButton();
        if (button == nullptr && !box->buttons().isEmpty())
            button = box->buttons().constFirst();
        if (button != nullptr) {
            button->click();
            return;
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else
        window.close();
}

} // namespace kvr::test
