/*
 * Derives, from an association grid's object name, the colour of a selected row and the text of a
 * row's `_Nome` cell. A static table pairs each source grid with its link grid and says which kind
 * of object both show. Source lists show the row at the same position of their own table; link
 * lists first read the link row's `_ID`, a record number from 1 into the source table, and show
 * that source row.
 */
#include "association_lists.h"

#include "grid/vocabulary_words.h"

#include "datamodule/data_module.h"
#include "dataset/table.h"

namespace kvr {

namespace {

enum class Shows
{
    InputWords, // the input's name and message words
    UserName,
    PartialWord, // the partial's first message word
};

struct ListDef
{
    const char16_t* grid;
    bool linkList; // its rows name a row of the source table by record number
    Shows shows;
};

// A grid name not in this table makes listNamed return null, which the callers below treat as no
// association list.
constexpr ListDef Lists[] = {
    {u"DBGrid19", false, Shows::InputWords}, {u"DBGrid20", true, Shows::InputWords},
    {u"DBGrid23", false, Shows::UserName},   {u"DBGrid24", true, Shows::UserName},
    {u"DBGrid22", false, Shows::PartialWord}, {u"DBGrid21", true, Shows::PartialWord},
};

const ListDef* listNamed(QStringView gridName)
{
    for (const ListDef& def : Lists)
        if (gridName == QStringView(def.grid))
            return &def;
    return nullptr;
}

QString valueText(Table& table, int position, QStringView field)
{
    return table.valueAt(position, table.fieldByName(field).index()).toString();
}

} // namespace

bool AssociationLists::isAssociationList(QStringView gridName)
{
    return listNamed(gridName) != nullptr;
}

QColor AssociationLists::selectedRowColour(QStringView gridName)
{
    const ListDef* def = listNamed(gridName);
    // An unknown grid name gets green, the same as a source list.
    return def != nullptr && def->linkList ? QColor(255, 0, 0) : QColor(0, 128, 0);
}

std::optional<QString> AssociationLists::textOf(QStringView gridName, int row) const
{
    const ListDef* def = listNamed(gridName);
    if (def == nullptr)
        return std::nullopt;
    Table& source = def->shows == Shows::InputWords ? dm_.CDSet_Ingressi
                    : def->shows == Shows::UserName ? dm_.CDSet_Utenti
                                                    : dm_.CDSet_Parziali;
    int position = row;
    if (def->linkList) {
        Table& links = def->shows == Shows::InputWords ? dm_.CDSet_InLink
                       : def->shows == Shows::UserName ? dm_.CDSet_UserLink
                                                       : dm_.CDSet_Partial;
        // Example: a link row whose `_ID` is 3 shows source row 2; an `_ID` of 0 or a null value
        // becomes -1 and yields an empty text below.
        position = links.valueAt(row, links.fieldByName(u"_ID").index()).toInt() - 1;
    }
    // A link to a row the source table no longer has names nothing.
    if (position < 0 || position >= source.recordCount())
        return QString();
    switch (def->shows) {
    case Shows::InputWords:
        return nameAndWordsAt(source, position);
    case Shows::UserName:
        return valueText(source, position, u"_Nome");
    case Shows::PartialWord:
        return valueText(source, position, u"_Msg1");
    }
    // Reached only when shows holds a value outside the three enumerators.
    return QString();
}

} // namespace kvr
