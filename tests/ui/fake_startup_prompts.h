/*
 * Stands in for the startup prompts in tests: each shown message is added to messages, and each
 * password request records its caption and prompt, then takes the front of answers, with an empty
 * queue answering as a cancel. Tests fill answers first and read the lists afterwards.
 */
#pragma once

#include "startup/startup_prompts.h"

#include <QStringList>

#include <deque>

namespace kvr::test {

// Records every message and answers the password boxes from a queue (nothing = cancelled).
class FakeStartupPrompts : public StartupPrompts
{
public:
    void showMessage(QWidget*, const QString& text) override { messages << text; }
    std::optional<QString> askPassword(QWidget*, const QString& caption,
                                       const QString& prompt) override
    {
        askedCaptions << caption;
        askedPrompts << prompt;
        if (answers.empty())
            return std::nullopt;
        const std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QStringList messages;
    QStringList askedCaptions;
    QStringList askedPrompts;
    std::deque<std::optional<QString>> answers;
};

} // namespace kvr::test
