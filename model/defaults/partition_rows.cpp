#include "datamodule/data_module.h"
#include "default_rows.h"
#include "row_writer.h"

namespace kvr::defaults {

namespace {

// Rows named after the first `count` rows of another table, the n-th after the n-th.
void appendRowsNamedAfter(Table& rows, const Table& names, int count)
{
    for (int n = 1; n <= count; ++n) {
        RowWriter::appendTo(rows)
            .set(u"_ID", n)
            .set(u"_Nome", valueAt(names, n - 1, u"_Nome"))
            .post();
    }
}

} // namespace

void appendPartials(TDM& dm)
{
    const PanelLimits& limits = dm.panelLimits();
    for (int n = 1; n <= limits.MaxPartials; ++n) {
        appendMessageRow(dm.CDSet_Parziali, n, QStringLiteral("PARZIALE "), 1)
            .set(u"_TempoUscita", 30)
            .post();
        appendRowsNamedAfter(dm.CDSet_Zone, dm.CDSet_Ingressi, limits.MaxBoardInputs);
    }
}

void appendPrograms(TDM& dm)
{
    appendNamedRows(dm.CDSet_Programmi, dm.panelLimits().MaxPrograms, QStringLiteral("Prg. "));
}

void appendGroups(TDM& dm)
{
    const PanelLimits& limits = dm.panelLimits();
    for (int n = 1; n <= limits.MaxGroups; ++n) {
        appendMessageRow(dm.CDSet_Group, n, QStringLiteral("Gruppo "), 1).post();
        // The counter of programs, which every model sets to its number of partials.
        appendRowsNamedAfter(dm.CDSet_Partial, dm.CDSet_Parziali, limits.MaxPrograms);
    }
}

} // namespace kvr::defaults
