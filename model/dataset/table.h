#pragma once

#include "field.h"
#include "record.h"
#include "table_def.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kvr {

class ChangeJournal;
class TableObserver;

// Identifies a row of a table across moves; stays valid while the row exists.
struct Bookmark
{
    std::uint64_t serial = 0;
    bool isNull() const { return serial == 0; }
    friend bool operator==(Bookmark, Bookmark) = default;
};

// One table of the catalogue with its current row: the in-memory dataset every part of the
// program works on. A nested table shows the rows that belong to the current row of its parent
// table; a top-level table owns its rows.
//
// Rows are shown in the order of the current index (the table's stored order unless another
// index is chosen), restricted by an optional key range on the index field and an optional
// filter. Changes to a row happen in edit or insert state and become final on post.
class Table
{
public:
    enum class State
    {
        Browse,
        Edit,
        Insert
    };

    using InsertHandler = std::function<bool(Table&)>; // false refuses the new row
    using DeleteHandler = std::function<void(Table&)>;
    using PostHandler = std::function<void(Table&)>; // runs in edit or insert state
    using RowLoader = std::function<void(Record&)>;
    using RowFilter = std::function<bool(const Table&, const Record&)>;

    Table(const TableDef& def, Table* parent, ChangeJournal* journal);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const TableDef& def() const { return def_; }
    const QString& name() const { return def_.name; }
    Table* parentTable() const { return parent_; }
    const std::vector<Table*>& detailTables() const { return details_; }

    // Fields.
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int index) { return *fields_.at(static_cast<std::size_t>(index)); }
    Field* findField(QStringView fieldName);
    Field& fieldByName(QStringView fieldName); // throws DatasetError when there is none

    // Rows in view and the current row.
    int recordCount() const { return static_cast<int>(view_.size()); }
    bool isEmpty() const { return view_.empty(); }
    int recNo() const { return current_ + 1; } // 1-based, 0 when empty
    void setRecNo(int recNo);
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    bool locate(QStringView fieldName, const QVariant& value);
    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark bookmark) const;
    bool gotoBookmark(Bookmark bookmark);
    const Record* currentRecord() const;
    const Record* recordAt(int position) const;
    // The values the current row shows, the edit buffer while editing.
    QVariant value(int fieldIndex) const;
    QVariant valueAt(int position, int fieldIndex) const;

    // Editing.
    State state() const { return state_; }
    bool isEditing() const { return state_ != State::Browse; }
    bool isModified() const { return modified_; }
    void edit();
    bool insert(); // before the current row; false when a BeforeInsert handler refused it
    bool append(); // after the last row
    void post();
    void cancel();
    void checkBrowseMode(); // posts a changed row, cancels an unchanged one
    void deleteRecord();
    void setValue(int fieldIndex, const QVariant& value); // through Field::setValue

    // Order, ranges and filters.
    void addIndex(const QString& indexName, const QString& fieldName, bool descending);
    bool hasIndex(QStringView indexName) const;
    QString indexName() const { return indexName_; }
    void setIndexName(const QString& indexName); // empty: back to the index field names
    QString indexFieldNames() const { return indexField_; }
    void setIndexFieldNames(const QString& fieldName);
    void setRange(const QVariant& low, const QVariant& high); // on the current index field
    void cancelRange();
    bool hasRange() const { return range_.has_value(); }
    void setFilter(RowFilter filter);
    void setFiltered(bool filtered);
    bool filtered() const { return filtered_; }

    // Views of the table.
    void addObserver(TableObserver* observer);
    void removeObserver(TableObserver* observer);
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disableCount_ > 0; }

    // Handlers of the data module.
    void setBeforeInsert(InsertHandler handler) { beforeInsert_ = std::move(handler); }
    void setBeforeDelete(DeleteHandler handler) { beforeDelete_ = std::move(handler); }
    void setBeforePost(PostHandler handler) { beforePost_ = std::move(handler); }

    // Top-level tables own their rows; the catalogue file fills them and reads the nested rows
    // of a row through the loader the first time it becomes current. When the loader throws
    // DatasetError the row becomes current unread, with nothing below it, and the error is
    // passed on.
    RecordList& ownRows() { return ownRows_; }
    void setRowLoader(RowLoader loader) { loader_ = std::move(loader); }
    void reload(); // rebuilds the view after the rows were replaced from outside
    // Drops the nested rows of one of the table's own rows, which must have no unsaved change,
    // so that they are read through the loader again: at once when the row is current.
    void rereadChildren(const Record& ownRow);

private:
    struct IndexDef
    {
        QString fieldName;
        bool descending = false;
    };
    struct KeyRange
    {
        QVariant low;
        QVariant high;
    };

    RecordList& rowsOf(Record* owner) const;
    RecordList* sourceRows() const;
    Record* current() const;
    void rebuildView(Record* keep);
    bool passes(const Record& record) const;
    void sortView();
    bool lessInOrder(const Record* a, const Record* b) const;
    void moveTo(int position);
    void parentScrolled();
    void abandonView();
    // A row whose nested rows cannot be read stays unread, and the table moves onto it all the
    // same, its details empty: the loader's DatasetError is returned, to be thrown once the
    // table and its details stand again.
    std::exception_ptr loadChildren(Record* record);
    void prepareNewRow(int position);
    void afterPost(Record* record, bool keyChanged);
    void forgetRecord(Record& record);
    void markInstallationChanged(Record& record);
    int positionOf(const Record* record) const;
    void chooseOrder();
    int orderFieldIndex() const;
    void requireEditing() const;

    template <typename Notify> void notify(Notify&& call);
    void notifyReset();
    void notifyInserted(int position);
    void notifyRemoved(int position);
    void notifyMoved(int from, int to);
    void notifyChanged(int position);
    void notifyCurrent();

    const TableDef& def_;
    Table* parent_;
    ChangeJournal* journal_;
    std::vector<Table*> details_;
    std::vector<std::unique_ptr<Field>> fields_;

    RecordList ownRows_;
    std::vector<Record*> view_;
    int current_ = -1;
    bool eof_ = true;

    State state_ = State::Browse;
    bool modified_ = false;
    std::vector<QVariant> editBuffer_;
    std::unique_ptr<Record> pendingRow_;
    std::vector<bool> assigned_;

    QString indexField_;
    QString indexName_;
    int orderField_ = -1; // of the current index, chosen with it
    bool descending_ = false;
    QHash<QString, IndexDef> indexes_;
    std::optional<KeyRange> range_;
    RowFilter filter_;
    bool filtered_ = false;

    std::vector<TableObserver*> observers_;
    int disableCount_ = 0;
    bool changedWhileDisabled_ = false;

    InsertHandler beforeInsert_;
    DeleteHandler beforeDelete_;
    PostHandler beforePost_;
    RowLoader loader_;
};

// Disables the controls of a table for a scope; enables them again however the scope is left.
class ControlsDisabler
{
public:
    explicit ControlsDisabler(Table& table) : table_(table) { table_.disableControls(); }
    ~ControlsDisabler() { table_.enableControls(); }
    ControlsDisabler(const ControlsDisabler&) = delete;
    ControlsDisabler& operator=(const ControlsDisabler&) = delete;

private:
    Table& table_;
};

} // namespace kvr
