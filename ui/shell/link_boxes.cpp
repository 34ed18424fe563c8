/*
 * Shows the program's warnings, messages and yes/no questions as modal boxes titled with the main
 * window's caption. Each box opens over whichever widget the parent callback returns at that
 * moment, and a port dialog request goes straight to its own callback.
 */
#include "link_boxes.h"

#include "kit/plain_box.h"
#include "texts/main_window_texts.h"

#include <QMessageBox>

namespace kvr {

LinkBoxes::LinkBoxes(std::function<QWidget*()> parent, std::function<void()> showPortDialog)
    : parent_(std::move(parent)), showPortDialog_(std::move(showPortDialog))
{}

void LinkBoxes::showWarning(const QString& text)
{
    QMessageBox::warning(parent_(), mainWindowTexts().windowCaption, text);
}

void LinkBoxes::showMessage(const QString& text)
{
    showPlainBox(parent_(), mainWindowTexts().windowCaption, text);
}

bool LinkBoxes::confirm(const QString& text)
{
    // Closing the box counts as No.
    return QMessageBox::question(parent_(), mainWindowTexts().windowCaption, text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

} // namespace kvr
