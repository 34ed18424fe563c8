/*
 * Checks each nested table of a catalogue in schema order on a worker thread, and lets other code
 * hold it off the file. A mutex and one condition variable guard pauses_, checking_, stopping_ and
 * check_. pause interrupts the table under way; the worker waits until no pause is on and then
 * checks the interrupted table again. The outcome is posted back to the making thread's event
 * loop.
 */
#include "background_check.h"

#include "errors/error.h"
#include "schema/schema.h"

namespace kvr {

BackgroundCheck::BackgroundCheck(const QString& path, const Schema& schema, Done done,
                                 TableCheck checkTable)
    : path_(path), schema_(schema), done_(std::move(done)), checkTable_(std::move(checkTable))
{
    // The start-up in progress comes first: it reads what it shows while nothing else reads.
    QMetaObject::invokeMethod(
        &receiver_, [this] { thread_ = std::thread([this] { run(); }); }, Qt::QueuedConnection);
}

BackgroundCheck::~BackgroundCheck()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Interrupting ends the table under way early, so the join does not wait for a whole table
        // to be read.
        if (check_)
            check_->interrupt();
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

BackgroundCheck::Pause::Pause(BackgroundCheck* check) : check_(check)
{
    if (check_)
        check_->pause();
}

BackgroundCheck::Pause::~Pause()
{
    if (check_)
        check_->resume();
}

void BackgroundCheck::pause()
{
    std::unique_lock lock(mutex_);
    ++pauses_;
    if (check_)
        check_->interrupt();
    // Returns at once when no table is being read; the worker's wait on pauses_ then keeps it from
    // starting another.
    changed_.wait(lock, [this] { return !checking_; });
}

void BackgroundCheck::resume()
{
    {
        const std::lock_guard lock(mutex_);
        --pauses_;
    }
    changed_.notify_all();
}

void BackgroundCheck::run()
{
    CheckOutcome outcome;
    try {
        CatalogueCheck check(path_, schema_);
        {
            const std::lock_guard lock(mutex_);
            check_ = &check;
        }
        for (const TableDef& table : schema_.tables())
            if (table.isNested() && !checkTable(check, table, outcome))
                break;
        const std::lock_guard lock(mutex_);
        check_ = nullptr;
    } catch (...) {
        // Anything that left the thread would end the program.
        outcome.failure = caughtErrorText();
    }
    const std::lock_guard lock(mutex_);
    // Tested under the lock the destructor takes, so no done_ is posted once stopping_ has been
    // set.
    if (!stopping_)
        QMetaObject::invokeMethod(
            &receiver_, [this, outcome] { done_(outcome); }, Qt::QueuedConnection);
}

bool BackgroundCheck::checkTable(CatalogueCheck& check, const TableDef& table,
                                 CheckOutcome& outcome)
{
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || pauses_ == 0; });
            if (stopping_)
                return false;
            // An interrupt left by a pause that came between tables would otherwise fail this
            // table at once.
            check.clearInterrupt();
            checking_ = true;
        }
        std::optional<TableDamage> found;
        QString failure;
        try {
            found = checkTable_(check, table);
        } catch (...) {
            failure = caughtErrorText();
        }
        {
            const std::lock_guard lock(mutex_);
            // Cleared before the notify so that a waiting pause can return; a retry then first
            // blocks on the wait for pauses_ to reach 0.
            checking_ = false;
        }
        changed_.notify_all();
        if (failure.isEmpty()) {
            if (found)
                outcome.damage.push_back(std::move(*found));
            return true;
        }
        // A pause or the end interrupted it: it is checked again, or not at all.
        if (!check.wasInterrupted()) {
            outcome.failure = failure;
            return false;
        }
    }
}

} // namespace kvr
