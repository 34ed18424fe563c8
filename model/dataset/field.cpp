/*
 * Each read and write is handed to the table with this field's index, so it always acts on the
 * table's current row. Text forms come from FieldValue using the field's definition.
 */
#include "field.h"

#include "field_value.h"
#include "table.h"

namespace kvr {

Field::Field(Table& table, int index) : table_(table), index_(index) {}

const FieldDef& Field::def() const
{
    return table_.def().fields[static_cast<std::size_t>(index_)];
}

QVariant Field::value() const
{
    return table_.value(index_);
}

QString Field::asString() const
{
    return FieldValue::toString(def(), value());
}

int Field::asInteger() const
{
    return FieldValue::toInteger(value());
}

bool Field::asBoolean() const
{
    return FieldValue::toBoolean(value());
}

QDateTime Field::asDateTime() const
{
    const QVariant stored = value();
    // A stored date becomes midnight of that day, with no zone.
    return stored.typeId() == QMetaType::QDate
               ? FieldValue::zonelessDateTime(stored.toDate(), QTime(0, 0))
               : stored.toDateTime();
}

void Field::setValue(const QVariant& value)
{
    table_.setValue(index_, value);
}

void Field::notifyChanged()
{
    if (onChange_)
        onChange_(*this);
}

} // namespace kvr
