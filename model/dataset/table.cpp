/*
 * Keeps one table's view: pointers to the rows it shows, a current position in that view, and a
 * browse, edit or insert state. Rows come from the table's own list or, for a nested table, from a
 * children slot of the parent's current row. rebuildView filters them, stable-sorts them by the
 * chosen index and then has every detail table rebuild in turn. Edits stay in an edit buffer or a
 * pending row until post writes them back and repositions the row. Observers hear each change
 * unless controls are disabled, in which case one reset follows the last enable.
 */
#include "table.h"

#include "change_journal.h"
#include "dataset_error.h"
#include "field_value.h"
#include "table_observer.h"

#include <algorithm>

namespace kvr {

Table::Table(const TableDef& def, Table* parent, ChangeJournal* journal)
    : def_(def), parent_(parent), journal_(journal), indexField_(def.orderField)
{
    fields_.reserve(def_.fields.size());
    for (std::size_t i = 0; i < def_.fields.size(); ++i)
        fields_.push_back(std::make_unique<Field>(*this, static_cast<int>(i)));
    // The parent is built first; registering here is what makes the parent's moves call
    // parentScrolled on this table.
    if (parent_)
        parent_->details_.push_back(this);
    // indexField_ starts as the definition's order field, so the stored order applies until
    // another index is chosen.
    chooseOrder();
    rebuildView(nullptr);
}

Table::~Table() = default;

Field* Table::findField(QStringView fieldName)
{
    const int index = def_.findFieldIndex(fieldName);
    return index < 0 ? nullptr : fields_[static_cast<std::size_t>(index)].get();
}

Field& Table::fieldByName(QStringView fieldName)
{
    return *fields_[static_cast<std::size_t>(def_.fieldIndex(fieldName))];
}

// ---- rows in view -------------------------------------------------------------------------

RecordList& Table::rowsOf(Record* owner) const
{
    // A null owner means the table's own rows; otherwise the parent's field holding this table
    // names the slot in the owner's children.
    if (!owner)
        return const_cast<RecordList&>(ownRows_);
    const FieldDef& holder = parent_->def().fields[static_cast<std::size_t>(def_.parentField)];
    return owner->children[static_cast<std::size_t>(holder.childSlot)];
}

RecordList* Table::sourceRows() const
{
    // A nested table has no rows while the parent has no current row or that row's nested rows are
    // still unread; callers treat null as an empty view.
    if (!parent_)
        return &rowsOf(nullptr);
    Record* owner = parent_->current();
    if (!owner || !owner->childrenLoaded)
        return nullptr;
    return &rowsOf(owner);
}

Record* Table::current() const
{
    // current_ is -1 exactly when no row is current, so this returns null then.
    return current_ < 0 ? nullptr : view_[static_cast<std::size_t>(current_)];
}

const Record* Table::currentRecord() const
{
    return current();
}

const Record* Table::recordAt(int position) const
{
    if (position < 0 || position >= recordCount())
        return nullptr;
    return view_[static_cast<std::size_t>(position)];
}

int Table::positionOf(const Record* record) const
{
    // Gives -1 for a row outside the view, such as one the range or filter dropped.
    const auto found = std::find(view_.begin(), view_.end(), record);
    return found == view_.end() ? -1 : static_cast<int>(found - view_.begin());
}

// Sorting compares rows many times over: the field and direction are looked up once, when the
// order is chosen.
void Table::chooseOrder()
{
    // An empty index name falls back to indexField_, ascending; an unregistered name yields a
    // default IndexDef. An empty field name leaves orderField_ at -1, meaning no order.
    const IndexDef index =
        indexName_.isEmpty() ? IndexDef{indexField_, false} : indexes_.value(indexName_);
    orderField_ = index.fieldName.isEmpty() ? -1 : def_.fieldIndex(index.fieldName);
    descending_ = index.descending;
}

int Table::orderFieldIndex() const
{
    return orderField_;
}

bool Table::lessInOrder(const Record* a, const Record* b) const
{
    // With no order field no row is less than another, so the stable sort keeps the stored order.
    if (orderField_ < 0)
        return false;
    const auto slot = static_cast<std::size_t>(orderField_);
    const int order = FieldValue::compare(a->values[slot], b->values[slot]);
    // For keys 3 and 5 compare gives a negative result: ascending puts 3 first, descending puts 5
    // first.
    return descending_ ? order > 0 : order < 0;
}

void Table::sortView()
{
    // Stable, so rows with equal keys keep their stored order.
    std::stable_sort(view_.begin(), view_.end(),
                     [this](const Record* a, const Record* b) { return lessInOrder(a, b); });
}

bool Table::passes(const Record& record) const
{
    // A range needs an order field: without one every row fails. Null keys never pass and both
    // bounds are inclusive: with low 2 and high 5, a key of 5 passes and 6 fails.
    if (range_) {
        const int field = orderFieldIndex();
        if (field < 0)
            return false;
        const QVariant& key = record.values[static_cast<std::size_t>(field)];
        if (key.isNull() || FieldValue::compare(key, range_->low) < 0 ||
            FieldValue::compare(key, range_->high) > 0)
            return false;
    }
    // The filter counts only while filtered_ is set and a filter exists.
    return !(filtered_ && filter_ && !filter_(*this, record));
}

void Table::rebuildView(Record* keep)
{
    view_.clear();
    if (RecordList* rows = sourceRows()) {
        view_.reserve(rows->size());
        for (const auto& row : *rows)
            if (passes(*row))
                view_.push_back(row.get());
    }
    sortView();
    // keep is the row to stay on; if it is no longer in the view, the first row becomes current,
    // or none when empty.
    const int kept = keep ? positionOf(keep) : -1;
    current_ = kept >= 0 ? kept : (view_.empty() ? -1 : 0);
    eof_ = view_.empty();
    // The loader's error is held so observers are told and the details rebuilt first; it is thrown
    // at the end.
    const std::exception_ptr unread = loadChildren(current());
    notifyReset();
    notifyCurrent();
    // Each detail rebuilds from this table's new current row, which in turn rebuilds its own
    // details.
    for (Table* detail : details_)
        detail->parentScrolled();
    if (unread)
        std::rethrow_exception(unread);
}

void Table::parentScrolled()
{
    // The rows of the old parent row are left as they are; an unfinished new row goes with them.
    if (state_ == State::Insert)
        cancel();
    else
        checkBrowseMode();
    // The view is rebuilt from the parent's new current row, starting at its first row.
    rebuildView(nullptr);
}

void Table::abandonView()
{
    // Used before rows are freed: drops any edit or pending row and recurses, so every table below
    // lets go too; the view is cleared without a reset notice.
    cancel();
    for (Table* detail : details_)
        detail->abandonView();
    view_.clear();
    current_ = -1;
}

void Table::reload()
{
    // A pending change is posted or cancelled first, because the view about to be cleared still
    // points at the rows.
    checkBrowseMode();
    rebuildView(nullptr);
}

void Table::rereadChildren(const Record& ownRow)
{
    const auto found = std::find_if(ownRows_.begin(), ownRows_.end(),
                                    [&ownRow](const auto& row) { return row.get() == &ownRow; });
    // Only a row of this table's own list is handled; any other row is ignored.
    if (found == ownRows_.end())
        return;
    Record& row = **found;
    const bool isCurrent = &row == current();
    // Details must stop looking at the rows before they are freed.
    if (isCurrent)
        for (Table* detail : details_)
            detail->abandonView();
    for (RecordList& rows : row.children)
        rows.clear();
    // Marked unread, the row goes through the loader the next time it becomes current.
    row.childrenLoaded = false;
    if (!isCurrent)
        return;
    // A current row is read again at once, and the details rebuilt from it.
    const std::exception_ptr unread = loadChildren(&row);
    for (Table* detail : details_)
        detail->parentScrolled();
    if (unread)
        std::rethrow_exception(unread);
}

std::exception_ptr Table::loadChildren(Record* record)
{
    // Nothing to do without a row, for a row already read or without a loader. Only DatasetError
    // is caught; other exceptions leave at once.
    if (!record || record->childrenLoaded || !loader_)
        return {};
    try {
        loader_(*record);
    } catch (const DatasetError&) {
        return std::current_exception();
    }
    return {};
}

void Table::moveTo(int position)
{
    // The same position returns early, so there are no notices and no reload.
    if (position == current_)
        return;
    Record* previous = current();
    // A position of -1 means no current row.
    Record* target = position < 0 ? nullptr : view_[static_cast<std::size_t>(position)];
    // Loading before current_ changes lets the details rebuild from the new row's children.
    const std::exception_ptr unread = loadChildren(target);
    current_ = position;
    notifyCurrent();
    for (Table* detail : details_)
        detail->parentScrolled();
    // Keep only the nested rows that are in use or not yet saved; the file holds the others.
    if (loader_ && previous && previous->childrenLoaded && previous->fileRowId != 0 &&
        !previous->unsavedChanges) {
        // This runs after the details rebuilt onto the new row, so none of them still points into
        // the rows freed here.
        for (RecordList& rows : previous->children)
            rows.clear();
        previous->childrenLoaded = false;
    }
    if (unread)
        std::rethrow_exception(unread);
}

void Table::setRecNo(int recNo)
{
    checkBrowseMode();
    if (view_.empty())
        return;
    // recNo is 1-based and clamped: on 4 rows, 0 goes to the first row and 9 to the last.
    moveTo(std::clamp(recNo, 1, recordCount()) - 1);
    eof_ = false;
}

void Table::first()
{
    checkBrowseMode();
    moveTo(view_.empty() ? -1 : 0);
    eof_ = view_.empty();
}

void Table::last()
{
    checkBrowseMode();
    moveTo(recordCount() - 1);
    // eof stays set after last even when rows exist.
    eof_ = true;
}

void Table::next()
{
    checkBrowseMode();
    // At the last row next does not move and only sets eof, so first followed by next until eof
    // visits each row once.
    if (current_ + 1 < recordCount()) {
        moveTo(current_ + 1);
        eof_ = false;
    } else {
        eof_ = true;
    }
}

bool Table::locate(QStringView fieldName, const QVariant& value)
{
    checkBrowseMode();
    const int field = def_.fieldIndex(fieldName);
    QVariant wanted;
    try {
        // The wanted value is coerced as an assignment would be, so it compares like stored
        // values; a value the field cannot hold is simply not found.
        wanted = FieldValue::coerce(def_.fields[static_cast<std::size_t>(field)], value);
    } catch (const DatasetError&) {
        return false;
    }
    // The first match in view order wins.
    for (std::size_t i = 0; i < view_.size(); ++i) {
        if (FieldValue::equal(view_[i]->values[static_cast<std::size_t>(field)], wanted)) {
            moveTo(static_cast<int>(i));
            eof_ = false;
            return true;
        }
    }
    return false;
}

Bookmark Table::bookmark() const
{
    const Record* record = current();
    // Serials start at 1, so only the absence of a current row gives the null bookmark.
    return record ? Bookmark{record->serial} : Bookmark{};
}

bool Table::bookmarkValid(Bookmark bookmark) const
{
    // Valid only while the row is in the view; a row the filter or range hides gives false.
    return !bookmark.isNull() && std::any_of(view_.begin(), view_.end(), [&](const Record* r) {
        return r->serial == bookmark.serial;
    });
}

bool Table::gotoBookmark(Bookmark bookmark)
{
    checkBrowseMode();
    for (std::size_t i = 0; i < view_.size(); ++i) {
        // A null bookmark never matches, not even a row of serial 0.
        if (view_[i]->serial == bookmark.serial && !bookmark.isNull()) {
            moveTo(static_cast<int>(i));
            eof_ = false;
            return true;
        }
    }
    return false;
}

QVariant Table::value(int fieldIndex) const
{
    const auto slot = static_cast<std::size_t>(fieldIndex);
    // In insert state the pending row is itself in the view and current, so it is read directly.
    if (state_ == State::Edit)
        return editBuffer_.at(slot);
    const Record* record = current();
    return record ? record->values.at(slot) : QVariant();
}

QVariant Table::valueAt(int position, int fieldIndex) const
{
    // The current position goes through value so that the edit buffer shows there.
    if (position == current_)
        return value(fieldIndex);
    const Record* record = recordAt(position);
    return record ? record->values.at(static_cast<std::size_t>(fieldIndex)) : QVariant();
}

// ---- editing ------------------------------------------------------------------------------

void Table::requireEditing() const
{
    if (state_ == State::Browse)
        throw DatasetError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(def_.name));
}

void Table::edit()
{
    // Does nothing outside browse state; on an empty view it appends instead.
    if (state_ != State::Browse)
        return;
    if (view_.empty()) {
        append();
        return;
    }
    // The row itself stays untouched until post, so cancel only needs to drop the buffer.
    editBuffer_ = current()->values;
    modified_ = false;
    state_ = State::Edit;
}

bool Table::insert()
{
    checkBrowseMode();
    // Inserts at the current row, or at 0 when the view is empty.
    prepareNewRow(std::max(current_, 0));
    return state_ == State::Insert;
}

bool Table::append()
{
    checkBrowseMode();
    prepareNewRow(recordCount());
    return state_ == State::Insert;
}

void Table::prepareNewRow(int position)
{
    // A nested table cannot add a row while its parent row is missing or unread.
    if (parent_ && !sourceRows())
        throw DatasetError(
            QStringLiteral("%1: Cannot add a row without a parent row").arg(def_.name));
    // A refusal leaves the state at browse, which is how insert and append return false.
    if (beforeInsert_ && !beforeInsert_(*this))
        return;
    pendingRow_ = Record::create(def_.fields.size(), static_cast<std::size_t>(def_.childCount));
    // The pending row sits in the view but not in any row list until post moves it there.
    pendingRow_->owner = parent_ ? parent_->current() : nullptr;
    for (std::size_t i = 0; i < def_.fields.size(); ++i)
        pendingRow_->values[i] = def_.fields[i].defaultValue;
    view_.insert(view_.begin() + position, pendingRow_.get());
    current_ = position;
    eof_ = false;
    modified_ = false;
    state_ = State::Insert;
    notifyInserted(position);
    notifyCurrent();
    // The details now see the pending row's nested lists, which are empty.
    for (Table* detail : details_)
        detail->parentScrolled();
}

void Table::setValue(int fieldIndex, const QVariant& value)
{
    requireEditing();
    const auto slot = static_cast<std::size_t>(fieldIndex);
    const FieldDef& def = def_.fields.at(slot);
    // coerce may throw before anything changes, leaving the values as they were.
    QVariant stored = FieldValue::coerce(def, value);
    // Edit state writes the buffer; insert state writes the pending row.
    std::vector<QVariant>& values = state_ == State::Edit ? editBuffer_ : pendingRow_->values;
    values[slot] = std::move(stored);
    modified_ = true;
    notifyChanged(current_);
    fields_[slot]->notifyChanged();
}

void Table::post()
{
    if (state_ == State::Browse)
        return;
    // Runs still in edit or insert state, so it may set more values, or throw to stop the post.
    if (beforePost_)
        beforePost_(*this);
    Record* record = current();
    // An inserted row always counts as having a new key, so it is placed by its key.
    bool keyChanged = true;
    if (state_ == State::Edit) {
        const int key = orderFieldIndex();
        // The old stored key is compared with the buffer before the buffer replaces it.
        keyChanged = key >= 0 && !FieldValue::equal(record->values[static_cast<std::size_t>(key)],
                                                    editBuffer_[static_cast<std::size_t>(key)]);
        record->values = std::move(editBuffer_);
        editBuffer_.clear();
        // An edit that changed nothing does not mark the row or its installation.
        if (modified_) {
            record->modified = true;
            markInstallationChanged(*record);
        }
    } else {
        record->modified = true;
        // The row list takes ownership; the new row goes to the end of the stored list, whatever
        // its view position.
        rowsOf(record->owner).push_back(std::move(pendingRow_));
        markInstallationChanged(*record);
    }
    state_ = State::Browse;
    modified_ = false;
    afterPost(record, keyChanged);
}

void Table::afterPost(Record* record, bool keyChanged)
{
    const int from = positionOf(record);
    // A posted row the range or filter now rejects leaves the view; the position stays at the same
    // index, or moves to the last row.
    if (!passes(*record)) {
        view_.erase(view_.begin() + from);
        current_ = std::min(from, recordCount() - 1);
        notifyRemoved(from);
        notifyCurrent();
        for (Table* detail : details_)
            detail->parentScrolled();
        return;
    }
    if (keyChanged && orderFieldIndex() >= 0) {
        view_.erase(view_.begin() + from);
        // upper_bound places the row after equal keys: with keys 1, 3, 3, 7 left and a new key of
        // 3, the row goes to position 3.
        const auto place = std::upper_bound(
            view_.begin(), view_.end(), record,
            [this](const Record* a, const Record* b) { return lessInOrder(a, b); });
        const int to = static_cast<int>(place - view_.begin());
        view_.insert(place, record);
        current_ = to;
        if (to != from) {
            notifyMoved(from, to);
            notifyCurrent();
        }
    }
    notifyChanged(current_);
}

void Table::cancel()
{
    // Edit state drops the buffer; the stored row was never changed.
    if (state_ == State::Edit) {
        editBuffer_.clear();
        state_ = State::Browse;
        modified_ = false;
        notifyChanged(current_);
        return;
    }
    if (state_ != State::Insert)
        return;
    const int position = current_;
    view_.erase(view_.begin() + position);
    pendingRow_.reset();
    state_ = State::Browse;
    modified_ = false;
    // The row after the removed one becomes current: cancelling at position 2 of 3 leaves 2 rows
    // and position 1.
    current_ = std::min(position, recordCount() - 1);
    notifyRemoved(position);
    notifyCurrent();
    for (Table* detail : details_)
        detail->parentScrolled();
}

void Table::checkBrowseMode()
{
    if (state_ == State::Browse)
        return;
    // A modified row is posted, never dropped; an unchanged edit or insert is cancelled.
    if (modified_)
        post();
    else
        cancel();
}

void Table::deleteRecord()
{
    // Deleting a row being inserted only drops it.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (view_.empty())
        throw DatasetError(
            QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(def_.name));
    // The bookmark finds the row again after the handler, which may move the table.
    const Bookmark doomed = bookmark();
    if (beforeDelete_)
        beforeDelete_(*this);
    // The handler may have started an edit; it is settled before deleting.
    checkBrowseMode();
    // If the row is no longer in view after the handler, nothing is deleted.
    if (!gotoBookmark(doomed))
        return;

    Record* record = current();
    // The journal is told while the row and its children still exist.
    forgetRecord(*record);
    // Deleting a nested row is a change to its installation; a deleted installation is reported to
    // the journal instead.
    if (record->owner)
        markInstallationChanged(*record->owner);

    const int position = current_;
    view_.erase(view_.begin() + position);
    // The list is found through record->owner, which must be read before the row is freed.
    RecordList& rows = rowsOf(record->owner);
    current_ = std::min(position, recordCount() - 1);
    eof_ = view_.empty();
    // Details must stop looking at the rows before they are freed.
    for (Table* detail : details_)
        detail->abandonView();
    // record dangles after this erase and is not used again.
    rows.erase(std::find_if(rows.begin(), rows.end(),
                            [record](const auto& row) { return row.get() == record; }));
    notifyRemoved(position);
    notifyCurrent();
    // The row now current may still be unread.
    const std::exception_ptr unread = loadChildren(current());
    for (Table* detail : details_)
        detail->parentScrolled();
    if (unread)
        std::rethrow_exception(unread);
}

void Table::forgetRecord(Record& record)
{
    // Without a journal there is nothing to report.
    if (!journal_)
        return;
    if (!parent_) {
        // A never-saved installation is not reported, since the file does not hold it.
        if (record.fileRowId != 0)
            journal_->installationDeleted(record.fileRowId);
        return;
    }
    // Every saved row below the deleted one leaves the file with it.
    const std::int64_t installationRowId = record.installation()->fileRowId;
    // A std::function lets the lambda call itself through the nested tables.
    const std::function<void(const Table&, const Record&)> forgetTree = [&](const Table& table,
                                                                            const Record& row) {
        if (row.fileRowId != 0)
            journal_->nestedRowDeleted({table.def().index, row.fileRowId, installationRowId});
        for (const Table* detail : table.details_) {
            const FieldDef& holder =
                table.def().fields[static_cast<std::size_t>(detail->def().parentField)];
            // Only nested rows held in memory are walked, through each detail table's slot.
            for (const auto& child : row.children[static_cast<std::size_t>(holder.childSlot)])
                forgetTree(*detail, *child);
        }
    };
    forgetTree(*this, record);
}

void Table::markInstallationChanged(Record& record)
{
    record.installation()->unsavedChanges = true;
}

// ---- order, ranges and filters ------------------------------------------------------------

void Table::addIndex(const QString& indexName, const QString& fieldName, bool descending)
{
    def_.fieldIndex(fieldName); // refuses a field the table lacks
    indexes_.insert(indexName, IndexDef{fieldName, descending});
    // Re-choosing here keeps the order in step when the current index is redefined.
    if (indexName == indexName_)
        chooseOrder();
}

bool Table::hasIndex(QStringView indexName) const
{
    return indexes_.contains(indexName.toString());
}

void Table::setIndexName(const QString& indexName)
{
    // An unknown name throws before anything changes.
    if (!indexName.isEmpty() && !indexes_.contains(indexName))
        throw DatasetError(QStringLiteral("%1: Index '%2' not found").arg(def_.name, indexName));
    checkBrowseMode();
    indexName_ = indexName;
    // An empty name resets indexField_ to the definition's order field.
    if (indexName.isEmpty())
        indexField_ = def_.orderField;
    chooseOrder();
    // A range belongs to the old index field, so it is dropped.
    range_.reset();
    // The view is rebuilt staying on the same row where it still shows.
    rebuildView(current());
}

void Table::setIndexFieldNames(const QString& fieldName)
{
    if (!fieldName.isEmpty())
        def_.fieldIndex(fieldName); // refuses a field the table lacks
    checkBrowseMode();
    indexName_.clear();
    indexField_ = fieldName;
    chooseOrder();
    range_.reset();
    rebuildView(current());
}

void Table::setRange(const QVariant& low, const QVariant& high)
{
    checkBrowseMode();
    // A new range replaces any earlier one.
    range_ = KeyRange{low, high};
    rebuildView(current());
}

void Table::cancelRange()
{
    checkBrowseMode();
    // Without a range there is nothing to rebuild.
    if (!range_)
        return;
    range_.reset();
    rebuildView(current());
}

void Table::setFilter(RowFilter filter)
{
    checkBrowseMode();
    filter_ = std::move(filter);
    // A new filter rebuilds the view only while filtering is on.
    if (filtered_)
        rebuildView(current());
}

void Table::setFiltered(bool filtered)
{
    checkBrowseMode();
    if (filtered_ == filtered)
        return;
    filtered_ = filtered;
    rebuildView(current());
}

// ---- views --------------------------------------------------------------------------------

void Table::addObserver(TableObserver* observer)
{
    // Observers are not owned; each must be removed before it goes away.
    observers_.push_back(observer);
}

void Table::removeObserver(TableObserver* observer)
{
    std::erase(observers_, observer);
}

void Table::disableControls()
{
    // Calls nest; each disable needs a matching enable.
    ++disableCount_;
}

void Table::enableControls()
{
    // An enable without a disable is ignored. Only the last enable matters, and only when
    // something was suppressed; then one reset and one current notice stand in for all suppressed
    // notices.
    if (disableCount_ == 0 || --disableCount_ > 0 || !changedWhileDisabled_)
        return;
    changedWhileDisabled_ = false;
    notifyReset();
    notifyCurrent();
}

template <typename Notify> void Table::notify(Notify&& call)
{
    if (controlsDisabled()) {
        changedWhileDisabled_ = true;
        return;
    }
    for (TableObserver* observer : observers_)
        call(*observer);
}

void Table::notifyReset()
{
    notify([](TableObserver& observer) { observer.tableReset(); });
}

void Table::notifyInserted(int position)
{
    notify([position](TableObserver& observer) { observer.rowInserted(position); });
}

void Table::notifyRemoved(int position)
{
    notify([position](TableObserver& observer) { observer.rowRemoved(position); });
}

void Table::notifyMoved(int from, int to)
{
    notify([from, to](TableObserver& observer) { observer.rowMoved(from, to); });
}

void Table::notifyChanged(int position)
{
    // A position of -1, meaning no current row, is not reported.
    if (position >= 0)
        notify([position](TableObserver& observer) { observer.rowChanged(position); });
}

void Table::notifyCurrent()
{
    // current_ is read when the notice is sent, not when it was queued.
    notify([this](TableObserver& observer) { observer.currentChanged(current_); });
}

} // namespace kvr
