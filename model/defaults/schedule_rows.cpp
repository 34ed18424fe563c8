/*
 * Appends the weekly schedule and the exclusion periods. The user, partial and output rows are
 * first read into lists of number and name. Each day row then gets MaxTimersPerDay timer rows, and
 * each timer row is followed by one row per user, partial and output copied from those lists, all
 * on the not-assigned action. The timers are appended right after their day, and the targets right
 * after their timer, following the tree order of the schedule.
 */
#include "datamodule/data_module.h"
#include "default_rows.h"
#include "row_writer.h"
#include "texts/locale_separators.h"
#include "texts/shared_texts.h"

#include <vector>

namespace kvr::defaults {

namespace {

// A row a timer acts on: a user, a partial or an output, by its number and name.
struct TimerTarget
{
    QVariant id;
    QVariant name;
};

// Reads by position, so the source table's current row does not move; an empty table gives an
// empty list.
std::vector<TimerTarget> targetsIn(const Table& table)
{
    std::vector<TimerTarget> targets;
    for (int position = 0; position < table.recordCount(); ++position)
        targets.push_back({valueAt(table, position, u"_ID"), valueAt(table, position, u"_Nome")});
    return targets;
}

void appendTimerTargets(Table& rows, const std::vector<TimerTarget>& targets, const QString& action)
{
    for (const TimerTarget& target : targets) {
        RowWriter::appendTo(rows)
            .set(u"_ID", target.id)
            .set(u"_Nome", target.name)
            .set(u"_OnOff", action)
            .post();
    }
}

} // namespace

void appendSchedule(TDM& dm)
{
    const PanelLimits& limits = dm.panelLimits();
    // Collected once before the loops, since the same targets repeat under every timer of every
    // day.
    const std::vector<TimerTarget> users = targetsIn(dm.CDSet_Utenti);
    const std::vector<TimerTarget> partials = targetsIn(dm.CDSet_Parziali);
    const std::vector<TimerTarget> outputs = targetsIn(dm.CDSet_Uscite);
    // Index 2 of each action list is the not-assigned action; users have a list of their own.
    const QString notAssignedUser = UserTimerActions().at(2);
    const QString notAssigned = OutputTimerActions().at(2);
    // A zero time text in the locale's separator, so every timer starts at the same zero time.
    const QString midnight = zeroTimeText(2, GetTimeSeparator());
    for (int day = 1; day <= limits.MaxDays; ++day) {
        RowWriter::appendTo(dm.CDSet_Time_Day)
            .set(u"_ID", day)
            .set(u"_Nome", DayNames().at(day - 1))
            .post();
        for (int timer = 1; timer <= limits.MaxTimersPerDay; ++timer) {
            RowWriter::appendTo(dm.CDSet_Time_Timers)
                .set(u"_ID", timer)
                .set(u"_Ora", midnight)
                .set(u"_Nome", numberedText(QStringLiteral("TIMER N°"), timer))
                .post();
            appendTimerTargets(dm.CDSet_Time_Utenti, users, notAssignedUser);
            appendTimerTargets(dm.CDSet_Time_Parziali, partials, notAssigned);
            appendTimerTargets(dm.CDSet_Time_Uscite, outputs, notAssigned);
        }
    }
}

void appendExclusionPeriods(TDM& dm)
{
    // A zero date text in the locale's date separator leaves both dates of every period unset.
    const QString noDate = zeroTimeText(2, GetDateSeparator());
    for (int n = 1; n <= dm.panelLimits().MaxExclusionPeriods; ++n) {
        RowWriter::appendTo(dm.CDSet_Time_Esclusione_Data)
            .set(u"_ID", n)
            .set(u"_Nome", numberedText(QStringLiteral("PERIODO"), n))
            .set(u"_Data1", noDate)
            .set(u"_Data2", noDate)
            .post();
    }
}

} // namespace kvr::defaults
