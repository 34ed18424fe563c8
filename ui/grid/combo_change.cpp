#include "combo_change.h"

#include "apply_to_selection.h"

#include "dataset/field.h"
#include "dataset/table.h"
#include "texts/lookup_lists.h"
#include "texts/numbered_texts.h"

#include <QHash>

#include <algorithm>

namespace kvr {

namespace {

constexpr int kMessageSlots = 4;
constexpr int kPhoneSlots = 8;

const QString InputsTable = QStringLiteral("CDSet_Ingressi");
const QString OutputsTable = QStringLiteral("CDSet_Uscite");
// The grids an input's or an output's change is copied over.
const QString InputWordsGrid = QStringLiteral("DBGrid10");
const QString InputCallsGrid = QStringLiteral("DBGrid11");
const QString InputFunctionsGrid = QStringLiteral("DBGrid15");
const QString OutputWordsGrid = QStringLiteral("DBGrid16");
const QString OutputFunctionsGrid = QStringLiteral("DBGrid27");

QTableView* gridOf(const ComboChangeWindow& window, QStringView gridName)
{
    return window.gridNamed ? window.gridNamed(gridName) : nullptr;
}

// ApplyComboToSelection over the named grid; without that grid only the current row is posted.
void copyOver(Field& field, QStringView gridName, const ComboChangeWindow& window)
{
    if (QTableView* grid = gridOf(window, gridName))
        ApplyComboToSelection(field, *grid);
    else
        field.dataSet().checkBrowseMode();
}

// The current row's change is posted first, so that it is the value the selection gets.
void postAndCopyOver(Field& field, QStringView gridName, const ComboChangeWindow& window)
{
    field.dataSet().post();
    copyOver(field, gridName, window);
}

// The number of a numbered field, as 3 of "_Msg3", when it is one of 1 .. last; else 0.
int slotOf(const QString& fieldName, const QString& stem, int last)
{
    for (int slot = 1; slot <= last; ++slot)
        if (fieldName == numberedText(stem, slot))
            return slot;
    return 0;
}

// Posts the field's text and sets it again in a fresh edit, so that the field's own rules run
// on the value as stored; `alongside` changes the row in the same edit.
template <typename Alongside> void restoreText(Field& field, Alongside&& alongside)
{
    Table& table = field.dataSet();
    table.post();
    const QString value = field.asString();
    table.edit();
    alongside(value);
    field.setAsString(value);
    table.post();
}

// A message word and its id, the word's position in the vocabulary, change together, on the
// current row and on the selected ones.
void wordChange(const ComboChange& change, int slot, QStringView gridName,
                const ComboChangeWindow& window)
{
    if (change.listOpen)
        return;
    Table& table = change.field.dataSet();
    postAndCopyOver(change.field, gridName, window);
    table.edit();
    Field& id = table.fieldByName(numberedText(QStringLiteral("_IMsg"), slot));
    id.setAsInteger(change.itemIndex);
    if (QTableView* grid = gridOf(window, gridName))
        ApplyIntegerToSelection(id, *grid);
    table.post();
}

// Partials and groups show only their first word, without a selection to copy to.
void firstWordChange(const ComboChange& change)
{
    if (change.listOpen)
        return;
    Table& table = change.field.dataSet();
    table.edit();
    if (change.field.fieldName() == u"_Msg1")
        table.fieldByName(u"_IMsg1").setAsInteger(change.itemIndex);
    table.post();
}

void inputChange(const ComboChange& change, const ComboChangeWindow& window)
{
    Field& field = change.field;
    Table& table = field.dataSet();
    const QString& name = field.fieldName();
    const LookupLists& lists = lookupLists();
    if (const int slot = slotOf(name, QStringLiteral("_Msg"), kMessageSlots)) {
        wordChange(change, slot, InputWordsGrid, window);
    } else if (slotOf(name, QStringLiteral("_TipoChiamataTel"), kPhoneSlots) != 0) {
        postAndCopyOver(field, InputCallsGrid, window);
    } else if (name == u"_FuncIngresso") {
        Field& partialsEnabled = table.fieldByName(u"_EnablePzX");
        // The functions that arm and disarm partials.
        const QStringList armingCodes{QStringLiteral("O"), QStringLiteral("Z"),
                                      QStringLiteral("Y")};
        restoreText(field, [&](const QString& value) {
            partialsEnabled.setAsBoolean(
                std::any_of(armingCodes.cbegin(), armingCodes.cend(), [&](const QString& code) {
                    return value ==
                           textOfCode(lists.InputFunctionTexts, lists.InputFunctionCodes, code);
                }));
        });
        if (QTableView* grid = gridOf(window, InputFunctionsGrid))
            ApplyBooleanToSelection(partialsEnabled, *grid);
        copyOver(field, InputFunctionsGrid, window);
    } else if (name == u"_TipoIngresso" || name == u"_AttSirIngresso" ||
               name == u"_ImpulsiIngresso" || name == u"_TimeInIngresso" || name == u"_TipoNc") {
        // The warning comes while the row is posted, before it is edited again.
        table.post();
        if (name == u"_TipoIngresso" && window.warn &&
            field.asString() ==
                textOfCode(lists.BalanceTexts16, lists.BalanceCodes16, QStringLiteral("3")))
            window.warn(radioInputWarning());
        restoreText(field, [](const QString&) {});
        copyOver(field, InputFunctionsGrid, window);
    }
}

void outputChange(const ComboChange& change, const ComboChangeWindow& window)
{
    Field& field = change.field;
    Table& table = field.dataSet();
    const QString& name = field.fieldName();
    if (const int slot = slotOf(name, QStringLiteral("_Msg"), kMessageSlots)) {
        wordChange(change, slot, OutputWordsGrid, window);
        return;
    }
    if (name != u"_FunzioneUscita" && name != u"_CondFunzionamento" && name != u"_Polarita")
        return;
    table.post();
    if (name == u"_FunzioneUscita") {
        const LookupLists& lists = lookupLists();
        const QString pilot =
            textOfCode(lists.OutputFunctionTexts1, lists.OutputFunctionCodes1, QStringLiteral("P"));
        const bool pilots = field.asString() == pilot;
        table.edit();
        table.fieldByName(u"_EnableAssociaTelx").setAsBoolean(pilots);
        table.post();
    }
    copyOver(field, OutputFunctionsGrid, window);
}

// Tables whose every combo posts and copies over one grid.
const QHash<QString, QString>& plainCopyGrids()
{
    static const QHash<QString, QString> grids{
        {QStringLiteral("CDSet_Eventi_Sistema"), QStringLiteral("DBGrid32")},
        {QStringLiteral("CDSet_Time_Utenti"), QStringLiteral("DBGrid36")},
        {QStringLiteral("CDSet_Time_Parziali"), QStringLiteral("DBGrid37")},
        {QStringLiteral("CDSet_Time_Uscite"), QStringLiteral("DBGrid38")},
        {QStringLiteral("CDSet_Utenti"), QStringLiteral("DBGrid6")},
        {QStringLiteral("CDSet_ContactID_Eventi"), QStringLiteral("DBGrid31")},
        {QStringLiteral("CDSet_Adattamento"), QStringLiteral("DBGrid44")},
    };
    return grids;
}

// The Contact ID 4+2 code fields, each with the grid its changes are copied over.
const QHash<QString, QString>& codeCopyGrids()
{
    static const QHash<QString, QString> grids{
        {QStringLiteral("_FPT_Ins"), QStringLiteral("DBGrid39")},
        {QStringLiteral("_FPT_Dis"), QStringLiteral("DBGrid39")},
        {QStringLiteral("_FPT_AllZona"), QStringLiteral("DBGrid2")},
        {QStringLiteral("_FPT_RipAllZona"), QStringLiteral("DBGrid2")},
        {QStringLiteral("_FPT_CodEscZona"), QStringLiteral("DBGrid2")},
        {QStringLiteral("_Code"), QStringLiteral("DBGrid40")},
    };
    return grids;
}

} // namespace

QString radioInputWarning()
{
    return QStringLiteral("Attenzione!! assicurarsi di avere gi\u00e0 effettuato\r\n"
                          "l\"acquisizione dei dispositivi Radio");
}

void DBComboBoxChange(const ComboChange& change, const ComboChangeWindow& window)
{
    Table& table = change.field.dataSet();
    const QString& tableName = table.name();
    if (const auto plain = plainCopyGrids().constFind(tableName);
        plain != plainCopyGrids().constEnd()) {
        postAndCopyOver(change.field, *plain, window);
    } else if (tableName == InputsTable) {
        inputChange(change, window);
    } else if (tableName == OutputsTable) {
        outputChange(change, window);
    } else if (tableName == u"CDSet_Parziali" || tableName == u"CDSet_Group") {
        firstWordChange(change);
    }
}

void DBComboBoxIDCChange(const ComboChange& change, const ComboChangeWindow& window)
{
    const auto grid = codeCopyGrids().constFind(change.field.fieldName());
    if (grid == codeCopyGrids().constEnd())
        return;
    postAndCopyOver(change.field, *grid, window);
}

QList<ComboChangeGrid> comboChangeGrids()
{
    QList<ComboChangeGrid> grids{
        {InputWordsGrid, InputsTable, {}},       {InputCallsGrid, InputsTable, {}},
        {InputFunctionsGrid, InputsTable, {}},   {OutputWordsGrid, OutputsTable, {}},
        {OutputFunctionsGrid, OutputsTable, {}},
    };
    for (auto plain = plainCopyGrids().cbegin(); plain != plainCopyGrids().cend(); ++plain)
        grids.append({plain.value(), plain.key(), {}});
    for (auto code = codeCopyGrids().cbegin(); code != codeCopyGrids().cend(); ++code)
        grids.append({code.value(), {}, code.key()});
    return grids;
}

} // namespace kvr
