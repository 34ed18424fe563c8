#pragma once

#include "support/new_installation_fixture.h"
#include "support/recording_host.h"
#include "support/table_rows.h"

#include "datamodule/data_module.h"
#include "datamodule/transfer_state.h"

#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace kvr::test {

struct FakeTransfer : TransferState
{
    bool active = false;
    bool transferActive() const override { return active; }
};

// One small installation with rows in every table the data rules read or change, built row by
// row so that the rules see them as they are made:
// - vocabulary words 0 "-", 1 "PORTA", 2 "INGRESSO";
// - users numbered 1, 2, 4, 5, 6 (no user 3, so row numbers and numbers differ from the third
//   row on) with codes "690425", "111111", "------", "555555", "------"; installer code
//   "473618", reset code "250837";
// - inputs 1 to 4 "ZONA n", message words "-" (word 0) but input 2's second word "PORTA";
// - partials and groups 1 and 2, words "-" but partial 2's third word "INGRESSO", with their
//   zone and partial rows;
// - outputs 1 to 8 and 12 to 14 (expansions 1 and 3 fitted) "USCITA n", each with input links
//   1, 2 and user links 1, 2, 4; output expansions 1 to 4 with `_Enable` never set;
// - days 1 and 2, each with timers 1 and 2, each timer with a row per user, partial and output;
// - radio zones 0 (the "no zone" row) and 3; devices 1 (channels 1 and 4 on input 3, channel 2
//   on input 2), 2 (channel 5 on input 3) and 3 (no input);
// - Contact ID rows 1 to 28 "EVENTO n", then one per input "ZONA n (-,-,-,-)";
// - key sockets 1 and 2 with LEDs 1 and 2; one exclusion period.
// Every table starts on its first row.
class RulesFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces every output, with its links and its rows under every timer, by outputs with
    // these numbers, in this order.
    void useOutputs(const QList<int>& numbers);

    // Begins editing the current row, if need be, and assigns one field.
    static void assign(Table& table, const char* field, const QVariant& value);
    // Makes the first row with this `_ID` current.
    static void goTo(Table& table, int id);
    // What every row of the table's view holds in a field, read without moving.
    static QList<int> idsOf(const Table& table);
    static QStringList textsOf(const Table& table, const char* field);
    // The `_ID`s of the timer output rows under each timer of each day, days and timers in order.
    QList<QList<int>> timerOutputIds();

    QTemporaryDir folder;
    RecordingHost host;
    FakeTransfer transfer;
    std::unique_ptr<TDM> dm;

private:
    void addOutputs(const QList<int>& numbers);
};

} // namespace kvr::test
