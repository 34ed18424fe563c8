/*
 * Keeps one control in step with one field of the data source's current row. Row changes always
 * re-show the field, while data changes re-show it only when they cover the current row and this
 * field's value differs from the last one shown. Writes put the table in edit state if needed, and
 * a refused value cancels only an edit this binding began.
 */
#include "field_binding.h"

#include "dataset/data_source.h"
#include "dataset/dataset_error.h"
#include "dataset/field_value.h"
#include "dataset/table.h"

namespace kvr {

FieldBinding::FieldBinding(DataSource& source, const QString& fieldName, QObject* control)
    : QObject(control), source_(source), field_(source.table().fieldByName(fieldName)),
      shown_(field_.value())
{
    connect(&source, &DataSource::currentRowChanged, this, &FieldBinding::show);
    connect(&source, &DataSource::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // recNo counts from 1 while model rows count from 0, so recNo 3 is row 2. On an
                // empty table recNo is 0, giving row -1, which no changed range covers.
                const int row = source_.table().recNo() - 1;
                if (topLeft.row() <= row && row <= bottomRight.row())
                    rowChanged();
            });
}

bool FieldBinding::hasRow() const
{
    return source_.table().recNo() > 0;
}

// A change to another field of the row leaves what the user is typing here alone.
void FieldBinding::rowChanged()
{
    // Comparing with the value last shown keeps an edit of another field from overwriting what the
    // user is typing here.
    if (!FieldValue::equal(field_.value(), shown_))
        show();
}

void FieldBinding::show()
{
    shown_ = field_.value();
    emit showNeeded();
}

bool FieldBinding::write(const QVariant& value)
{
    Table& table = source_.table();
    bool startedEdit = false;
    try {
        // Only an edit begun here is cancelled on failure, so an edit or insert already under way
        // keeps its other changes.
        if (!table.isEditing()) {
            table.edit();
            startedEdit = true;
        }
        field_.setValue(value);
        show();
        return true;
    } catch (const DatasetError& error) {
        if (startedEdit)
            table.cancel();
        // Showing again after a refusal puts the stored value back in the control.
        show();
        emit refused(error.message());
        return false;
    }
}

} // namespace kvr
