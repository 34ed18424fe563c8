#pragma once

#include "catalogue/catalogue_file.h"
#include "dataset/record.h"
#include "schema/schema.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kvr::test {

// Four installations that cover every field type with null, empty and extreme values, every
// nesting level, rows identical to their neighbours and a text long enough to need overflow
// pages. Nothing is saved yet.
RecordList sampleCatalogue(const Schema& schema);

// Makes a new catalogue file holding the installations, which are then marked saved.
void writeCatalogue(const QString& path, const Schema& schema, RecordList& installations);

// Everything a catalogue file holds, read by a CatalogueFile of its own, nested rows included.
RecordList readCatalogue(const QString& path, const Schema& schema);

QByteArray fileBytes(const QString& path);

// In a child process, starts a save of the catalogue's first installation that is large enough
// for SQLite to write part of it into the file before the commit, and kills the process
// part-way. Returns the child's wait status.
int killLargeSavePartWay(const QString& path, const Schema& schema);

// Runs `work` in `count` child processes, all let go at the same moment, and returns the
// numbers (0 to count - 1) of those whose work returned true.
std::vector<int> runTogether(int count, const std::function<bool(int number)>& work);

// A catalogue file in a temporary folder of its own, on the mini schema.
class CatalogueFileTest : public ::testing::Test
{
protected:
    CatalogueFileTest();

    QString fileDump() const; // dumpTree of everything the file holds

    QTemporaryDir folder;
    const Schema schema;
    const QString path;
};

} // namespace kvr::test
