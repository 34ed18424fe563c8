#include "link_boxes.h"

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

// A plain box: no icon, an OK button.
void LinkBoxes::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent_());
    box.exec();
}

bool LinkBoxes::confirm(const QString& text)
{
    // Closing the box counts as No.
    return QMessageBox::question(parent_(), QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

} // namespace kvr
