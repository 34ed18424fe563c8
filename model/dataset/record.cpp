/*
 * Walks a row up its owner chain to its top-level row, and builds empty rows sized to a table's
 * fields and nested tables, each given a new process-wide serial.
 */
#include "record.h"

#include <atomic>

namespace kvr {

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

Record* Record::installation()
{
    Record* record = this;
    while (record->owner)
        record = record->owner;
    return record;
}

std::unique_ptr<Record> Record::create(std::size_t fieldCount, std::size_t childCount)
{
    auto record = std::make_unique<Record>();
    record->values.resize(fieldCount);
    record->children.resize(childCount);
    record->serial = nextSerial.fetch_add(1, std::memory_order_relaxed);
    return record;
}

} // namespace kvr
