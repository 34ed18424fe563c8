#include "grid_refits.h"

#include "fit_grid_columns.h"

#include <QHeaderView>
#include <QPointer>
#include <QSplitter>
#include <QTableView>

namespace kvr {

const std::vector<SplitterRefit>& splitterRefits()
{
    static const std::vector<SplitterRefit> refits{
        {QStringLiteral("Splitter1"), {QStringLiteral("DBGrid17"), QStringLiteral("DBGrid28")}},
        {QStringLiteral("Splitter2"), {QStringLiteral("DBGrid15")}},
        {QStringLiteral("Splitter3"),
         {QStringLiteral("DBGrid17"), QStringLiteral("DBGrid18"), QStringLiteral("DBGrid28")}},
        {QStringLiteral("Splitter4"), {QStringLiteral("DBGrid6")}},
        {QStringLiteral("Splitter5"), {QStringLiteral("DBGrid12"), QStringLiteral("DBGrid13")}},
        {QStringLiteral("Splitter6"),
         {QStringLiteral("DBGrid12"), QStringLiteral("DBGrid13"), QStringLiteral("DBGrid14"),
          QStringLiteral("DBGrid41")}},
        {QStringLiteral("Splitter7"),
         {QStringLiteral("DBGrid14"), QStringLiteral("DBGrid41"), QStringLiteral("DBGrid42")}},
        {QStringLiteral("Splitter16"),
         {QStringLiteral("DBGrid14"), QStringLiteral("DBGrid41"), QStringLiteral("DBGrid42")}},
        {QStringLiteral("Splitter8"),
         {QStringLiteral("DBGrid40"), QStringLiteral("DBGrid39"), QStringLiteral("DBGrid2")}},
        {QStringLiteral("Splitter12"),
         {QStringLiteral("DBGrid40"), QStringLiteral("DBGrid39"), QStringLiteral("DBGrid2")}},
        {QStringLiteral("Splitter9"), {QStringLiteral("DBGrid19"), QStringLiteral("DBGrid20")}},
        {QStringLiteral("Splitter10"), {QStringLiteral("DBGrid5"), QStringLiteral("DBGrid7")}},
        {QStringLiteral("Splitter11"),
         {QStringLiteral("DBGrid4"), QStringLiteral("DBGrid5"), QStringLiteral("DBGrid7")}},
        {QStringLiteral("Splitter13"),
         {QStringLiteral("DBGrid16"), QStringLiteral("DBGrid27"), QStringLiteral("DBGrid20"),
          QStringLiteral("DBGrid24"), QStringLiteral("DBGrid29")}},
        {QStringLiteral("Splitter14"),
         {QStringLiteral("DBGrid25"), QStringLiteral("DBGrid22"), QStringLiteral("DBGrid21")}},
        {QStringLiteral("Splitter15"), {QStringLiteral("DBGrid22"), QStringLiteral("DBGrid21")}},
        {QStringLiteral("Splitter17"), {QStringLiteral("DBGrid23"), QStringLiteral("DBGrid24")}},
        {QStringLiteral("Splitter18"),
         {QStringLiteral("DBGrid36"), QStringLiteral("DBGrid37"), QStringLiteral("DBGrid38")}},
        {QStringLiteral("Splitter23"),
         {QStringLiteral("DBGrid36"), QStringLiteral("DBGrid37"), QStringLiteral("DBGrid38")}},
        {QStringLiteral("Splitter24"),
         {QStringLiteral("DBGrid36"), QStringLiteral("DBGrid37"), QStringLiteral("DBGrid38")}},
        {QStringLiteral("Splitter20"), {QStringLiteral("DBGrid30")}},
        {QStringLiteral("Splitter21"),
         {QStringLiteral("DBGrid30"), QStringLiteral("DBGrid31"), QStringLiteral("DBGrid39")}},
        {QStringLiteral("Splitter25"), {QStringLiteral("DBGrid34"), QStringLiteral("DBGrid35")}},
    };
    return refits;
}

void refitGridsOnSplitterMoves(QWidget& window)
{
    for (const SplitterRefit& refit : splitterRefits()) {
        auto* splitter = window.findChild<QSplitter*>(refit.splitter);
        if (splitter == nullptr)
            continue;
        QList<QPointer<QTableView>> grids;
        for (const QString& name : refit.grids)
            if (auto* grid = window.findChild<QTableView*>(name))
                grids.append(grid);
        QObject::connect(splitter, &QSplitter::splitterMoved, splitter, [grids] {
            for (const QPointer<QTableView>& grid : grids)
                if (grid != nullptr)
                    FitGridColumns(*grid);
        });
    }
}

void refitColumnsOnTitleClick(QTableView& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    header.setSectionsClickable(true);
    QObject::connect(&header, &QHeaderView::sectionClicked, &grid,
                     [&grid] { FitGridColumns(grid); });
}

} // namespace kvr
