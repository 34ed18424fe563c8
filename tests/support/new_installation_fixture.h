#pragma once

#include "support/recording_host.h"

#include "datamodule/data_module.h"

#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <string>

namespace kvr::test {

enum ModelIndex
{
    Tarn = 1,
    Feld = 2,
    Gorm = 3
};

// A data module on an empty catalogue in a temporary folder, with the main window's texts
// built first as the program does, and the usual separators ":" and "/".
class NewInstallationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir folder;
    RecordingHost host;
    TDM dm{host, folder.path()};
};

// The rows below the current installation, per table, at every depth.
QMap<QString, int> nestedRowCounts(const TDM& dm);
int totalOf(const QMap<QString, int>& counts);

// What the row at `position` (from 1) of the table's view holds in a field.
QVariant valueAt(const Table& table, int position, const char* field);
// The `_ID`s of the table's rows, in the order of its view.
QList<int> idsOf(const Table& table);
// The message words `_IMsg`k and `_Msg`k, k = 1 .. `words`, of every row in the order of the
// table's view, as texts.
QStringList messageWordsOf(const Table& table, int words);
// A value with its type, so that a failure shows both: "null", "int 5", "QString \"x\"".
std::string describe(const QVariant& value);

} // namespace kvr::test
