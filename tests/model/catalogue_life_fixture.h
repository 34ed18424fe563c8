#pragma once

#include "support/qstring_printer.h"
#include "support/recording_host.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kvr::test {

// The program's folder in a temporary place, and what the catalogue there holds as the program
// sees it.
class CatalogueLifeTest : public ::testing::Test
{
protected:
    QString path() const; // the catalogue in the folder
    QString shownPath() const { return shown(path()); }
    static QString shown(const QString& path); // as messages name a file

    // Starts the program's data module on `folder`, adds installations of these names, each
    // with an input named after it, and ends it as the program does, saving.
    static void writeCatalogue(const QString& folder, const QStringList& names);
    void writeCatalogue(const QStringList& names) { writeCatalogue(folder.path(), names); }
    // Each installation of the catalogue in `folder`, as a data module started there reads it:
    // its name and the names of its inputs, "name: input, input".
    static QStringList contents(const QString& folder);
    QStringList contents() const { return contents(folder.path()); }

    static QByteArray fileBytes(const QString& path);
    QStringList entries() const; // the names of everything in the folder

    QTemporaryDir folder;
    RecordingHost host;
};

} // namespace kvr::test
