/*
 * A validator that accepts text up to longest_ characters, which is the limit or the longer length
 * that startFrom last gave.
 */
#include "typing_limit.h"

#include <algorithm>

namespace kvr {

TypingLimit::TypingLimit(int limit, QObject* parent)
    : QValidator(parent), limit_(limit), longest_(limit)
{}

void TypingLimit::startFrom(qsizetype length)
{
    longest_ = std::max(limit_, length);
}

QValidator::State TypingLimit::validate(QString& input, int&) const
{
    return input.size() <= longest_ ? Acceptable : Invalid;
}

} // namespace kvr
