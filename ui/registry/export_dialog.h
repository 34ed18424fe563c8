#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kvr {

// What to do with unsaved work before the catalogue file is exported.
enum class SaveBeforeExport
{
    Save,          // save, then export the file with the work in it
    ExportAsSaved, // export the file as last saved
    Cancel         // export nothing
};

// Asks, over `parent`, whether to save the catalogue before it is exported: Sì, No or Annulla.
SaveBeforeExport askSaveBeforeExport(QWidget* parent);

// The save dialog of the catalogue's export: opens on `folder` with `presetName` filled in and
// lists catalogue files. The name the user confirmed, or nothing when cancelled.
std::optional<QString> askExportFileName(QWidget* parent, const QString& folder,
                                         const QString& presetName);

} // namespace kvr
