#include "rule_groups.h"

#include "datamodule/data_module.h"
#include "dataset/table_rows.h"

#include <initializer_list>

namespace kvr {

namespace {

// Runs with the doomed row current in the parent, so each table shows exactly its rows.
void deleteNestedRows(std::initializer_list<Table*> tables)
{
    for (Table* table : tables)
        deleteAllRows(*table);
}

} // namespace

void installDeleteCascades(TDM& dm)
{
    dm.bindDeleteHandler(QStringLiteral("CDSet_UsciteBeforeDelete"), [&dm](Table&) {
        deleteNestedRows({&dm.CDSet_InLink, &dm.CDSet_UserLink});
    });
    dm.bindDeleteHandler(QStringLiteral("CDSet_GroupBeforeDelete"),
                         [&dm](Table&) { deleteNestedRows({&dm.CDSet_Partial}); });
    dm.bindDeleteHandler(QStringLiteral("CDSet_ParzialiBeforeDelete"),
                         [&dm](Table&) { deleteNestedRows({&dm.CDSet_Zone}); });
    dm.bindDeleteHandler(QStringLiteral("CDSet_PreseBeforeDelete"),
                         [&dm](Table&) { deleteNestedRows({&dm.CDSet_Leds}); });
    // Each timer deleted here runs the timers' own cascade below.
    dm.bindDeleteHandler(QStringLiteral("CDSet_Time_DayBeforeDelete"),
                         [&dm](Table&) { deleteNestedRows({&dm.CDSet_Time_Timers}); });
    dm.bindDeleteHandler(QStringLiteral("CDSet_Time_TimersBeforeDelete"), [&dm](Table&) {
        deleteNestedRows({&dm.CDSet_Time_Utenti, &dm.CDSet_Time_Parziali, &dm.CDSet_Time_Uscite});
    });
}

} // namespace kvr
