#pragma once

#include "dataset/table.h"
#include "texts/numbered_texts.h"

#include <QString>
#include <QVariant>

namespace kvr {

// Fills one row of a table field by field through the field objects, so that every field rule
// runs exactly as it does for a user's edit, and posts it when the caller is done.
class RowWriter
{
public:
    static RowWriter appendTo(Table& table)
    {
        table.append();
        return RowWriter(table);
    }
    static RowWriter editCurrent(Table& table)
    {
        table.edit();
        return RowWriter(table);
    }

    RowWriter& set(QStringView field, const QVariant& value)
    {
        table_.fieldByName(field).setValue(value);
        return *this;
    }
    // The numbered fields `prefix`first .. `prefix`last, in that order.
    RowWriter& setEach(QStringView prefix, int first, int last, const QVariant& value)
    {
        for (int n = first; n <= last; ++n)
            set(numberedText(prefix.toString(), n), value);
        return *this;
    }
    void post() { table_.post(); }

private:
    explicit RowWriter(Table& table) : table_(table) {}

    Table& table_;
};

} // namespace kvr
