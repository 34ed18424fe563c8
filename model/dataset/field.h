#pragma once

#include "table_def.h"

#include <QDateTime>
#include <QVariant>

#include <functional>

namespace kvr {

class Table;

// A field object of a table: reads and assigns the field of the table's current row. Assigning
// checks the field's type, size and range and then runs the field's change handler.
class Field
{
public:
    using ChangeHandler = std::function<void(Field&)>;

    Field(Table& table, int index);

    Table& dataSet() const { return table_; }
    int index() const { return index_; }
    const FieldDef& def() const;
    const QString& fieldName() const { return def().name; }
    const QString& componentName() const { return def().componentName; }
    FieldType type() const { return def().type; }

    QVariant value() const; // null when never assigned or when the table is empty
    bool isNull() const { return value().isNull(); }
    QString asString() const;
    int asInteger() const;
    bool asBoolean() const;
    QDateTime asDateTime() const;

    // Each assignment needs the table in edit or insert state.
    void setValue(const QVariant& value);
    void setAsString(const QString& text) { setValue(text); } // read as the field's type
    void setAsInteger(int value) { setValue(value); }
    void setAsBoolean(bool value) { setValue(value); }

    // Minimum width in pixels of a grid column that shows this field.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    void setOnChange(ChangeHandler handler) { onChange_ = std::move(handler); }
    void notifyChanged();

private:
    Table& table_;
    int index_;
    int tag_ = 0;
    ChangeHandler onChange_;
};

} // namespace kvr
