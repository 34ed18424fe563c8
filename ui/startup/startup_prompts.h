#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kvr {

// The message boxes and input boxes of the start-up windows, behind one interface so that tests
// answer them instead of a user.
class StartupPrompts
{
public:
    virtual ~StartupPrompts() = default;
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // A masked input box; nothing when the user cancels it.
    virtual std::optional<QString> askPassword(QWidget* parent, const QString& caption,
                                               const QString& prompt) = 0;
};

// The prompts as the user sees them: modal message and input boxes.
class DialogPrompts : public StartupPrompts
{
public:
    void showMessage(QWidget* parent, const QString& text) override;
    std::optional<QString> askPassword(QWidget* parent, const QString& caption,
                                       const QString& prompt) override;
};

} // namespace kvr
