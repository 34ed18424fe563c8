#pragma once

#include "dataset/change_journal.h"
#include "dataset/table.h"
#include "schema/schema.h"

#include <memory>
#include <vector>

namespace kvr::test {

// A small tree of tables to exercise the dataset mechanics without the whole catalogue:
// Sites > Zones > Sensors, with a second nested table Notes beside Zones.
struct TableFixture
{
    TableFixture();

    Schema schema;
    ChangeJournal journal;
    std::vector<std::unique_ptr<Table>> tables;
    Table& sites;
    Table& zones;
    Table& sensors;
    Table& notes;

    void addSite(int id, const QString& name);
    void addZone(int id, const QString& name);
    void addSensor(int id, const QString& name);
    QStringList names(Table& table); // the _Nome of every row in view, in order
};

} // namespace kvr::test
