#include "export_dialog.h"

#include <QFileDialog>

namespace kvr {

std::optional<QString> askExportFileName(QWidget* parent, const QString& folder,
                                         const QString& presetName)
{
    QFileDialog dialog(parent, QStringLiteral("Export"), folder, QStringLiteral("*.cds"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // An export replaces a file of the same name without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(presetName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

} // namespace kvr
