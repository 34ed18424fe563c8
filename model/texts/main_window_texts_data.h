#pragma once

#include <QChar>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kvr {

// The fixed tables the main window's run-time texts are made of, by component name.

QHash<QString, QStringList> mainWindowPageCaptions();
QHash<QString, QString> mainWindowControlCaptions();
// The event log's date-and-time column is titled with the system's date separator.
QHash<QString, QMap<int, QString>> mainWindowColumnTitles(QChar dateSeparator);
QHash<QString, QStringList> mainWindowEditorItems();

} // namespace kvr
