#pragma once

#include "engine/link_dialogs.h"

#include <functional>

class QWidget;

namespace kvr {

// The program's modal boxes over the main window: those of a transfer and of the data module.
class LinkBoxes : public LinkDialogs
{
public:
    LinkBoxes(std::function<QWidget*()> parent, std::function<void()> showPortDialog);

    void showWarning(const QString& text) override;
    void showMessage(const QString& text) override;
    bool confirm(const QString& text) override;
    void showPortDialog() override { showPortDialog_(); }

private:
    std::function<QWidget*()> parent_;
    std::function<void()> showPortDialog_;
};

} // namespace kvr
