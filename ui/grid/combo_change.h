#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class QTableView;

namespace kvr {

class Field;

// A value chosen in an in-place combo: it is already stored in the field of the current row,
// whose table is still being edited.
struct ComboChange
{
    Field& field;
    int itemIndex; // the chosen item's position in the combo's list
    bool listOpen; // the combo's list was still open when the value changed
};

// What the change rules need from the window the grids stand on.
struct ComboChangeWindow
{
    std::function<QTableView*(QStringView gridName)> gridNamed; // none when there is no such grid
    std::function<void(const QString& text)> warn;              // a warning box with an OK button
};

// The text of the warning shown when an input becomes a radio input.
QString radioInputWarning();

// Posts the change and copies it over the grid that shows the table, by the table and field the
// combo edits: message words with their ids, input functions with `_EnablePzX`, output functions
// with `_EnableAssociaTelx`, and the plain copies of the other tables.
void DBComboBoxChange(const ComboChange& change, const ComboChangeWindow& window);

// The same for the Contact ID 4+2 code combos, by field.
void DBComboBoxIDCChange(const ComboChange& change, const ComboChangeWindow& window);

// A grid the change rules copy changes over, by its name, with the table it must show and the
// field whose changes it receives where the rules tell them apart by name (empty otherwise): the
// rules find them only when a change comes, so a check of the names can be made beforehand.
struct ComboChangeGrid
{
    QString grid;
    QString table;
    QString field;
};
QList<ComboChangeGrid> comboChangeGrids();

} // namespace kvr
