/*
 * Binds before-delete handlers that empty the nested tables of a row about to be deleted.
 * deletingNestedRows returns a closure that holds a reference to the ConfigurationTables, which
 * must therefore outlive every bound handler, plus a copy of the list of names. Because deleting a
 * timer also fires its own handler, deleting a day empties the timers and everything nested under
 * each timer.
 */
#include "rule_groups.h"

#include "rule_binder.h"

#include "datamodule/configuration_tables.h"
#include "dataset/table_rows.h"

#include <QStringView>

#include <vector>

namespace kvr {

namespace {

// Runs with the doomed row current in the parent, so each nested table shows exactly its rows.
Table::DeleteHandler deletingNestedRows(ConfigurationTables& tables,
                                        std::vector<QStringView> nested)
{
    // Nested tables are emptied in the order listed.
    return [&tables, nested](Table&) {
        for (const QStringView name : nested)
            deleteAllRows(tables.table(name));
    };
}

} // namespace

void installDeleteCascades(const RuleBinder& rules)
{
    ConfigurationTables& tables = rules.context().tables;
    // Deleting an output first empties its input links and user links.
    rules.bindDeleteHandler(QStringLiteral("CDSet_UsciteBeforeDelete"),
                            deletingNestedRows(tables, {u"CDSet_InLink", u"CDSet_UserLink"}));
    rules.bindDeleteHandler(QStringLiteral("CDSet_GroupBeforeDelete"),
                            deletingNestedRows(tables, {u"CDSet_Partial"}));
    rules.bindDeleteHandler(QStringLiteral("CDSet_ParzialiBeforeDelete"),
                            deletingNestedRows(tables, {u"CDSet_Zone"}));
    rules.bindDeleteHandler(QStringLiteral("CDSet_PreseBeforeDelete"),
                            deletingNestedRows(tables, {u"CDSet_Leds"}));
    // Each timer deleted here runs the timers' own cascade below.
    rules.bindDeleteHandler(QStringLiteral("CDSet_Time_DayBeforeDelete"),
                            deletingNestedRows(tables, {u"CDSet_Time_Timers"}));
    // Each timer's users, partials and outputs are emptied, in that order, before the timer row
    // goes.
    rules.bindDeleteHandler(
        QStringLiteral("CDSet_Time_TimersBeforeDelete"),
        deletingNestedRows(tables,
                           {u"CDSet_Time_Utenti", u"CDSet_Time_Parziali", u"CDSet_Time_Uscite"}));
}

} // namespace kvr
