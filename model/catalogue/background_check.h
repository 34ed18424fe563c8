#pragma once

#include "catalogue_check.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kvr {

class Schema;

struct CheckOutcome
{
    std::vector<TableDamage> damage; // in schema order; none when the file is sound
    QString failure;                 // why the check could not run to its end, empty when it did
};

// A full check of a catalogue on a thread of its own, started from the event loop of the
// thread that made it once that runs again, and whose outcome is handed back there. The check reads
// for a long while, which would hold back a save: a save pauses it, and it checks the table it was
// on again afterwards.
class BackgroundCheck
{
public:
    using Done = std::function<void(const CheckOutcome&)>;
    // How one table is checked; whatever it throws ends the check with its text as the failure.
    using TableCheck =
        std::function<std::optional<TableDamage>(CatalogueCheck& check, const TableDef& table)>;

    // `done` is not called once the object is gone. The schema must outlive the object.
    BackgroundCheck(const QString& path, const Schema& schema, Done done,
                    TableCheck checkTable = &CatalogueCheck::checkTable);
    ~BackgroundCheck(); // stops the check and waits for its thread
    BackgroundCheck(const BackgroundCheck&) = delete;
    BackgroundCheck& operator=(const BackgroundCheck&) = delete;

    // Keeps the check off the file for as long as it lives.
    class Pause
    {
    public:
        explicit Pause(BackgroundCheck* check);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        BackgroundCheck* check_;
    };

private:
    void run();
    // Checks one table once no pause is on, again when a pause interrupted it. False when the
    // check is to end: it is stopping, or the table could not be checked.
    bool checkTable(CatalogueCheck& check, const TableDef& table, CheckOutcome& outcome);
    void pause(); // returns once the check has left the file
    void resume();

    const QString path_;
    const Schema& schema_;
    Done done_;
    const TableCheck checkTable_;
    QObject receiver_; // lives on the thread that made the object, where `done` runs

    std::mutex mutex_;
    std::condition_variable changed_;
    int pauses_ = 0;
    bool stopping_ = false;
    bool checking_ = false;           // a table is being checked: the file is being read
    CatalogueCheck* check_ = nullptr; // while the thread has one open
    std::thread thread_;              // none until the event loop has started it
};

} // namespace kvr
