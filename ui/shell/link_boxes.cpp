#include "link_boxes.h"

#include "main/plain_box.h"

#include <QApplication>
#include <QMessageBox>

namespace kvr {

LinkBoxes::LinkBoxes(std::function<QWidget*()> parent, std::function<void()> showPortDialog)
    : parent_(std::move(parent)), showPortDialog_(std::move(showPortDialog))
{}

void LinkBoxes::showWarning(const QString& text)
{
    QMessageBox::warning(parent_(), QApplication::applicationDisplayName(), text);
}

void LinkBoxes::showMessage(const QString& text)
{
    showPlainBox(parent_(), QApplication::applicationDisplayName(), text);
}

bool LinkBoxes::confirm(const QString& text)
{
    // Closing the box counts as No.
    return QMessageBox::question(parent_(), QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

} // namespace kvr
