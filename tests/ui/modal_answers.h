#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QEvent;
class QWidget;

namespace kvr::test {

// Answers the modal windows a road expects, in turn, as a user does, as soon as each is shown;
// a modal window nobody expected is noted with its text and closed, and the road fails with
// that text. Each answer is armed before the click that opens its window.
class ModalAnswers : public QObject
{
public:
    // Answers a window and says whether it was the one expected.
    using Answer = std::function<bool(QWidget& window)>;

    ModalAnswers();

    void expect(const QString& what, Answer answer);
    // A message box whose text starts with `text`, answered with the button captioned `button`.
    void expectBox(const QString& text, const QString& button);

    // Every armed answer given.
    bool allAnswered() const { return expected_.empty(); }
    // The windows that came unexpected, or not as expected, with their texts.
    const QStringList& surprises() const { return surprises_; }
    // The texts of the message boxes answered so far.
    const QStringList& answeredTexts() const { return answered_; }
    void clear();

    // A modal window's text: a message box's own, or its caption and class.
    static QString textOf(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expected
    {
        QString what;
        Answer answer;
    };

    void lookSoon();
    void look();
    void closeUnexpected(QWidget& window);

    std::deque<Expected> expected_;
    QStringList surprises_;
    QStringList answered_;
    bool answering_ = false;
};

} // namespace kvr::test
