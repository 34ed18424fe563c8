/*
 * Binds every grid on the main window's pages to its data source from one table of definitions.
 * Each entry names the grid, its source, the fields shown as columns in order, option flags, extra
 * read-only fields and an optional popup menu. bindPageGrids walks the table once and looks up
 * each grid and source by name. bind then sets columns, titles, widths, selection, read-only
 * columns, header and Tab behavior, the menu, width limits, the cell delegate and new-row
 * handling, and fits the columns last. cellsOf later fetches the ComboCellDelegate that bind
 * installed.
 */
#include "page_grids.h"

#include "grid/fit_grid_columns.h"
#include "grid/combo_cell_delegate.h"
#include "grid/grid_columns.h"
#include "grid/grid_fields.h"
#include "grid/grid_refits.h"
#include "grid/new_row_keys.h"
#include "grid/row_numbering.h"
#include "window_components.h"

#include "datamodule/data_module.h"
#include "dataset/data_source.h"
#include "texts/main_window_texts.h"

#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QTableView>

#include <algorithm>

namespace kvr {

namespace {

// The flags combine with |, and bind tests each bit on its own, so any mix is allowed, for example
// MultiSelect | TitleClickRefits.
enum GridOption : unsigned
{
    NoOptions = 0,
    MultiSelect = 1U << 0, // rows can be selected as a set, for the commands that act on them all
    RowSelect = 1U << 1,   // a click selects the whole row, not one cell
    ReadOnly = 1U << 2,    // every column is shown, none is edited
    // The grid's horizontal header is hidden.
    NoTitles = 1U << 3,
    NoTabKey = 1U << 4,          // Tab leaves the grid instead of moving between its cells
    FixedColumnWidths = 1U << 5, // fitting leaves every column as wide as it is
    TitleClickRefits = 1U << 6,  // a click on a title fits the columns again
};

// One grid's binding. A field's position in fields is the key of its run-time title and width and
// the column counted by setReadOnlyColumns.
struct PageGridDef
{
    const char* grid;
    const char* source;
    std::initializer_list<const char*> fields;
    unsigned options = NoOptions;
    // Fields kept read-only besides `_ID`; ReadOnly in options makes every field read-only anyway.
    std::initializer_list<const char*> readOnlyFields = {};
    // The object name of a QMenu in the window, or null for a grid without a menu.
    const char* popupMenu = nullptr;
};

// clang-format off
const PageGridDef PageGrids[] = {
    {"DBGrid2", "DataSource_Ingressi",
     {"_ID", "_Nome", "_FPT_AllZona", "_FPT_RipAllZona", "_FPT_CodEscZona"}, MultiSelect},
    {"DBGrid3", "DataSource_Phone",
     {"_ID", "_Nome", "_Tel", "_ConfermaRisposta", "_AccessoDiretto", "_ResetAutomatico",
      "_TelProg"}, NoTabKey},
    {"DBGrid4", "DataSource_Parziali", {"_ID", "_Nome", "_TempoUscita", "_Msg1"}},
    {"DBGrid5", "DataSource_Ingressi", {"_ID", "_Nome"}, ReadOnly},
    {"DBGrid6", "DataSource_Utenti",
     {"_ID", "_Nome", "_Codice", "_TipolUtenti", "_Pz1", "_Pz2", "_Pz3", "_Pz4", "_Pz5", "_Pz6",
      "_Pz7", "_Pz8", "_Grp1", "_Grp2", "_Grp3", "_Grp4"}, MultiSelect},
    {"DBGrid7", "DataSource_Zone", {"_ID", "_Nome"}, ReadOnly},
    {"DBGrid8", "DataSource_Ingressi", {"_ID", "_Nome"}, ReadOnly | NoTitles},
    {"DBGrid9", "DataSource_RadioDevice",
     {"_ID", "_ExpNum", "_Nome", "_NomeDevice", "_Batt", "_Segnale", "_Supervisione", "_Input1",
      "_Input2", "_Input3", "_Input4", "_Input5"}, TitleClickRefits},
    {"DBGrid10", "DataSource_Ingressi", {"_ID", "_Nome", "_Msg1", "_Msg2", "_Msg3", "_Msg4"},
     MultiSelect},
    {"DBGrid11", "DataSource_Ingressi",
     {"_ID", "_Nome", "_TipoChiamataTel1", "_TipoChiamataTel2", "_TipoChiamataTel3",
      "_TipoChiamataTel4", "_TipoChiamataTel5", "_TipoChiamataTel6", "_TipoChiamataTel7",
      "_TipoChiamataTel8"}, MultiSelect},
    {"DBGrid12", "DataSource_ExpIngressi", {"_ID", "_Nome", "_Enable"}},
    {"DBGrid13", "DataSource_ExpUscite", {"_ID", "_Nome", "_Enable"}},
    {"DBGrid14", "DataSource_ExpRadio", {"_ID", "_Nome", "_Enable"}},
    {"DBGrid15", "DataSource_Ingressi",
     {"_ID", "_Nome", "_FuncIngresso", "_TipoIngresso", "_AttSirIngresso", "_TimeInIngresso",
      "_ImpulsiIngresso", "_BuzzTast", "_Test", "_BloccoEx", "_AutoEx", "_TipoNc",
      "_Reinclusion"}, MultiSelect, {}, "PopupMenu2"},
    {"DBGrid16", "DataSource_Uscite", {"_ID", "_Nome", "_Msg1", "_Msg2", "_Msg3", "_Msg4"},
     MultiSelect},
    {"DBGrid17", "DataSource_Prese", {"_ID", "_Nome", "_Enable", "_Sound1", "_Sound2", "_Sound3"}},
    {"DBGrid18", "DataSource_Tastiere",
     {"_ID", "_Nome", "_Enable", "_Sound1", "_Sound2", "_Sound3", "_Sound4"}},
    {"DBGrid19", "DataSource_Ingressi", {"_ID", "_Nome"}, RowSelect},
    {"DBGrid20", "DataSource_InLink", {"_ID", "_Nome"}},
    {"DBGrid21", "DataSource_Partial", {"_ID", "_Nome"}},
    {"DBGrid22", "DataSource_Parziali", {"_ID", "_Nome"}},
    {"DBGrid23", "DataSource_Utenti", {"_ID", "_Nome"}},
    {"DBGrid24", "DataSource_UserLink", {"_ID", "_Nome"}},
    {"DBGrid25", "DataSource_Group", {"_ID", "_Nome", "_Msg1"}},
    {"DBGrid26", "DataSource_Ingressi",
     {"_ID", "_Nome", "_Pz1", "_Pz2", "_Pz3", "_Pz4", "_Pz5", "_Pz6", "_Pz7", "_Pz8",
      "_LinkUser"}, MultiSelect},
    {"DBGrid27", "DataSource_Uscite",
     {"_ID", "_Nome", "_FunzioneUscita", "_CondFunzionamento", "_PulseDuration", "_PulseDelay",
      "_Polarita", "_AutoReset"}, MultiSelect},
    {"DBGrid28", "DataSource_Leds", {"_Nome", "_Led1", "_Led2", "_Led3", "_Led4"}, NoOptions,
     {"_Nome"}},
    {"DBGrid29", "DataSource_Uscite",
     {"_ID", "_Nome", "_AssociaTel1", "_AssociaTel2", "_AssociaTel3", "_AssociaTel4",
      "_AssociaTel5", "_AssociaTel6", "_AssociaTel7", "_AssociaTel8"}, MultiSelect},
    {"DBGrid30", "DataSource_ContactID", {"_ID", "_Nome", "_Tel", "_CodiceImp", "_FPT_Enable"}},
    {"DBGrid31", "DataSource_ContactID_Eventi",
     {"_ID", "_Nome", "_CodiceIDC", "_Tel1", "_Tel2", "_Tel3", "_Tel4", "_Tel5", "_Tel6", "_Tel7",
      "_Tel8"}, MultiSelect},
    {"DBGrid32", "DataSource_Eventi_Sistema",
     {"_ID", "_Nome", "_Tel1", "_Tel2", "_Tel3", "_Tel4", "_Tel5", "_Tel6", "_Tel7", "_Tel8"},
     MultiSelect | TitleClickRefits},
    {"DBGrid33", "DataSource_Time_Day", {"_ID", "_Nome"}, RowSelect, {},
     "PopupMenu3"},
    {"DBGrid34", "DataSource_Time_Timers",
     {"_ID", "_Nome", "_Ora", "_DataEscusione1", "_DataEscusione2", "_DataEscusione3",
      "_DataEscusione4", "_DataEscusione5", "_DataEscusione6", "_DataEscusione7",
      "_DataEscusione8"}, TitleClickRefits},
    {"DBGrid35", "DataSource_Time_Esclusione_Data", {"_ID", "_Nome", "_Data1", "_Data2"}},
    {"DBGrid36", "DataSource_Time_Utenti", {"_ID", "_Nome", "_OnOff"}},
    {"DBGrid37", "DataSource_Time_Parziali", {"_ID", "_Nome", "_OnOff"}},
    {"DBGrid38", "DataSource_Time_Uscite", {"_ID", "_Nome", "_OnOff"}},
    {"DBGrid39", "DataSource_Utenti", {"_ID", "_Nome", "_FPT_Ins", "_FPT_Dis"}, MultiSelect},
    {"DBGrid40", "DataSource_FPT", {"_ID", "_Nome", "_Code"}, MultiSelect},
    {"DBGrid41", "DataSource_ExpGSM", {"_ID", "_Nome", "_Enable"}},
    {"DBGrid42", "DataSource_ExpIP", {"_ID", "_Nome", "_Enable"}},
    {"DBGrid43", "DataSource_Messaggi", {"_ID", "_Messaggio"}, MultiSelect | FixedColumnWidths},
    {"DBGrid44", "DataSource_Adattamento", {"_ID", "_Nome", "_Adattamento"}, FixedColumnWidths},
};
// clang-format on

// A column the run-time texts leave out keeps the grid's own title: the row number's for the
// `_ID` column, a blank for the others.
QString titleOf(const QMap<int, QString>& titles, int column, const QString& field)
{
    static const QString NumberTitle = QStringLiteral("N°");
    static const QString BlankTitle = QStringLiteral(" ");
    // A column missing from the run-time titles falls back to the grid's own title: column 0 of
    // `_ID` gets "N°", while a missing `_Nome` title gets a blank.
    return titles.value(column, field == u"_ID" ? NumberTitle : BlankTitle);
}

void showDefinedColumns(QTableView& grid, const PageGridDef& def, DataSource& source)
{
    const MainWindowTexts& texts = mainWindowTexts();
    const QString name = QString::fromLatin1(def.grid);
    // Titles and widths are both keyed by the grid's object name, then by position in the field
    // list.
    const QMap<int, QString> titles = texts.columnTitles.value(name);
    QList<GridColumn> columns;
    for (const char* fieldName : def.fields) {
        const QString field = QString::fromLatin1(fieldName);
        // In debug builds, this stops on a field the source lacks, naming the grid and the field.
        Q_ASSERT_X(source.columnOfField(field) >= 0, def.grid, fieldName);
        columns.append({field, titleOf(titles, columns.size(), field)});
    }
    showColumns(grid, source, columns);
    // Fitting leaves the first column out of the sharing: it follows its title and numbers.
    sizeColumnToContents(grid, 0);
    const QMap<int, int> widths = texts.columnWidths.value(name);
    // Each width key is a position in def.fields and is mapped to its field, then to the source's
    // column: key 1 of DBGrid3 is `_Nome`, so the section for the source's `_Nome` column gets
    // that width.
    for (auto width = widths.cbegin(); width != widths.cend(); ++width)
        grid.horizontalHeader()->resizeSection(source.columnOfField(columns.at(width.key()).field),
                                               width.value());
}

void setSelection(QTableView& grid, unsigned options)
{
    // Only MultiSelect allows a set of rows to be selected; RowSelect alone still selects a single
    // row.
    grid.setSelectionMode((options & MultiSelect) ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
    // Either flag makes a click select whole rows.
    grid.setSelectionBehavior((options & (MultiSelect | RowSelect))
                                  ? QAbstractItemView::SelectRows
                                  : QAbstractItemView::SelectItems);
}

// The row number is the panel's slot of the row: the link numbers the rows by it, so it is
// never typed over.
void setReadOnlyColumns(QTableView& grid, const PageGridDef& def)
{
    // column counts positions in def.fields, in the same order the columns were shown.
    int column = 0;
    for (const char* field : def.fields) {
        // A column is read-only under the ReadOnly flag, for `_ID`, or when listed in
        // readOnlyFields. The names are compared by content with qstrcmp, not by pointer.
        const bool readOnly =
            (def.options & ReadOnly) || qstrcmp(field, "_ID") == 0 ||
            std::any_of(def.readOnlyFields.begin(), def.readOnlyFields.end(),
                        [field](const char* other) { return qstrcmp(field, other) == 0; });
        if (readOnly)
            setColumnReadOnly(grid, column);
        ++column;
    }
}

void attachPopupMenu(QTableView& grid, QMenu& menu)
{
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu pops up at the click point mapped to screen coordinates. The connection lives only
    // as long as both the grid and the menu.
    QObject::connect(
        &grid, &QWidget::customContextMenuRequested, &menu,
        [&grid, &menu](const QPoint& at) { menu.popup(grid.viewport()->mapToGlobal(at)); });
}

void bind(const WindowComponents& window, QTableView& grid, const PageGridDef& def, DataSource& source,
          TDM& dm, const std::function<void(const QString&)>& showError)
{
    // Columns are shown first, because the later steps address them by position.
    showDefinedColumns(grid, def, source);
    setSelection(grid, def.options);
    setReadOnlyColumns(grid, def);
    grid.horizontalHeader()->setVisible(!(def.options & NoTitles));
    grid.setTabKeyNavigation(!(def.options & NoTabKey));
    if (def.popupMenu != nullptr)
        attachPopupMenu(grid, window.get<QMenu>(QString::fromLatin1(def.popupMenu)));
    if (!(def.options & FixedColumnWidths))
        setMinimumColumnWidths(grid);
    if (def.options & TitleClickRefits)
        refitColumnsOnTitleClick(grid);
    // The delegate is parented to the grid, and cellsOf later finds it by its type.
    auto* cells = new ComboCellDelegate(grid);
    grid.setItemDelegate(cells);
    // Edit failures in cells reach showError, with the grid as the connection's context.
    QObject::connect(cells, &GridCellDelegate::editFailed, &grid, showError);
    if (!(def.options & ReadOnly)) {
        // Only editable grids get new-row handling. The callback forwards to dm.BeforeInsert and
        // holds dm by reference, so dm must outlive the grid's NewRowKeys.
        auto* newRows = new NewRowKeys(grid, [&dm](const Table& table) {
            return dm.BeforeInsert(table);
        });
        QObject::connect(newRows, &NewRowKeys::editFailed, &grid, showError);
        // Rows begun in this grid get their `_ID` through numberBegunRows under the panel limits
        // dm loaded.
        numberBegunRows(*newRows, dm.panelLimits());
    }
    // Columns are fitted last, once titles, widths, width limits and the delegate are in place.
    FitGridColumns(grid);
}

} // namespace

ComboCellDelegate& cellsOf(QTableView& grid)
{
    // Only a delegate set by bind casts successfully; any other delegate, or none, gives null.
    auto* cells = qobject_cast<ComboCellDelegate*>(grid.itemDelegate());
    // Asking for the cells of a grid that was never bound stops the program and names the grid.
    if (cells == nullptr)
        qFatal("The grid %s is not bound to its table", qPrintable(grid.objectName()));
    return *cells;
}

void bindPageGrids(const WindowComponents& window, TDM& dm, const std::function<void(const QString&)>& showError)
{
    QSet<DataSource*> sources; // several grids show one source; its refusals are told once
    for (const PageGridDef& def : PageGrids) {
        // Grids and sources are looked up by the names given in the table.
        auto& grid = window.get<QTableView>(QString::fromLatin1(def.grid));
        DataSource& source = dm.dataSource(QString::fromLatin1(def.source));
        bind(window, grid, def, source, dm, showError);
        // Only the first grid that shows a source gets the source's failures connected, and that
        // grid is the connection's context.
        if (!sources.contains(&source)) {
            sources.insert(&source);
            QObject::connect(&source, &DataSource::editFailed, &grid, showError);
        }
    }
}

} // namespace kvr
