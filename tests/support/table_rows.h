#pragma once

#include "support/record_tree.h"

#include "dataset/table.h"

#include <gtest/gtest.h>

#include <QString>

namespace kvr::test {

// Appends a row through the field objects, so that the field rules run as for a user's edit,
// and posts it. A row the table refuses fails the test.
inline void appendRow(Table& table, FieldValues values)
{
    ASSERT_TRUE(table.append()) << table.name().toStdString();
    for (const auto& [field, value] : values)
        table.fieldByName(QString::fromLatin1(field)).setValue(value);
    table.post();
}

// What the current row shows in a field.
inline QString text(Table& table, const char* field)
{
    return table.fieldByName(QString::fromLatin1(field)).asString();
}

} // namespace kvr::test
