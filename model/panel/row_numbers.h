#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

namespace kvr {

class Table;
struct PanelLimits;

// The `_ID`s a table's rows may take: each one is a slot of the panel (outputs 1 to 17 of a
// model with four output expansions, vocabulary words 0 to 186).
struct RowNumbers
{
    int first;
    int last;
    // A table of the same installation whose rows these numbers stand for, when a number is only
    // to be given while a row of it holds that number: a timer's outputs stand for the outputs,
    // which lack the numbers of the expansions that are off. Empty: any number from first to last.
    QStringView rowsOf = {};
};

// None for a table whose `_ID` names a row of another table (the links, zones and the radio
// zones) or no slot of the panel; only the program makes their rows.
std::optional<RowNumbers> rowNumbersOf(const PanelLimits& limits, QStringView tableName);
// The tables that have numbers, by the names rowNumbersOf knows them by.
QStringList numberedTableNames();

// A number of `numbers` that no row of the table holds, the row at `ownPosition` (from 0) being
// the one to number: the number of its place when that one is free, else the lowest free one;
// none when every one is taken. With `rowsOf`, only the numbers that table's rows hold count.
std::optional<int> freeRowNumber(const Table& table, RowNumbers numbers, int ownPosition);

} // namespace kvr
