#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace kvr {

class DataSource;
class Field;

// Ties a data-aware control to one field of a data source's current row. It tells the control
// when to show the field again (another current row, a reset, a new value of the field) and
// writes the user's values through the field, so its range check and change handler run.
// The record is left for the dataset layer to post.
class FieldBinding : public QObject
{
    Q_OBJECT

public:
    // Throws DatasetError when the data source's table has no such field.
    FieldBinding(DataSource& source, const QString& fieldName, QObject* control);

    Field& field() const { return field_; }
    bool hasRow() const; // false on an empty table: nothing to show or edit

    // Puts the table in edit state unless it is already being edited or inserted and assigns the
    // value. A refused value leaves the row as it was and is reported by `refused`. Either way
    // the control is told to show the field again.
    bool write(const QVariant& value);

signals:
    void showNeeded();
    void refused(const QString& message);

private:
    void rowChanged();
    void show();

    DataSource& source_;
    Field& field_;
    QVariant shown_; // the value the control was last told to show
};

} // namespace kvr
