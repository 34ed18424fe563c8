#pragma once

#include <QValidator>

namespace kvr {

// Lets a line edit's text grow to `limit` characters. A longer text, as a value stored before
// may be, can only shrink, down to the limit.
class TypingLimit : public QValidator
{
public:
    TypingLimit(int limit, QObject* parent);

    // The text now has `length` characters: a longer one than the limit may not grow again.
    void startFrom(qsizetype length);

    State validate(QString& input, int& position) const override;

private:
    qsizetype limit_;
    qsizetype longest_;
};

} // namespace kvr
