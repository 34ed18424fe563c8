#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kvr {

// The save dialog of the catalogue's export: opens on `folder` with `presetName` filled in and
// lists catalogue files. The name the user confirmed, or nothing when cancelled.
std::optional<QString> askExportFileName(QWidget* parent, const QString& folder,
                                         const QString& presetName);

} // namespace kvr
