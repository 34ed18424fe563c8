/*
 * Sets up the vocabulary grid DBGrid43. Its delegate draws the `_Messaggio` words framed and
 * allows typing only in the user-word records. At construction the word column is widened to fit
 * the longest word the field can hold in bold.
 */
#include "vocabulary_page.h"

#include "page_context.h"

#include "grid/cell_painting.h"
#include "grid/combo_cell_delegate.h"
#include "grid/drawn_cell.h"
#include "grid/grid_fields.h"
#include "kit/page_grids.h"

#include "dataset/data_source.h"
#include "dataset/field.h"
#include "dataset/table.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace kvr {

namespace {

constexpr QStringView VocabularyWordField = u"_Messaggio";
// These are 1-based record numbers. `mayType` adds one to the model row, so rows 1 to 30 can be
// typed.
constexpr int FirstUserWordRecord = 2; // record numbers
constexpr int LastUserWordRecord = 31;
// Added to the measured text width so the frame and the text's inset still fit.
constexpr int WordMargins = 12; // the text's offset and the frame

} // namespace

VocabularyPage::VocabularyPage(const PageContext& page, QObject* parent)
    : QObject(parent), DBGrid43_(page.grid(u"DBGrid43"))
{
    ComboCellDelegate& cells = cellsOf(DBGrid43_);
    cells.setDrawHandler([this](DrawnCell& cell) { DBGrid43DrawColumnCell(cell); });
    cells.setEditableWhen([this](const QModelIndex& index) { return mayType(index); });
    showWholeWords();
}

// A word is shown framed and bold: its column holds the longest word the field takes.
void VocabularyPage::showWholeWords()
{
    const Field& word = gridDataSource(DBGrid43_)->table().fieldByName(VocabularyWordField);
    QFont bold = DBGrid43_.font();
    bold.setBold(true);
    // The width is measured on a string of 'W' as long as the field's defined size. Example: a
    // size of 10 gives the bold advance of ten 'W' plus 12.
    const int width = QFontMetrics(bold).horizontalAdvance(QString(word.def().size, u'W')) +
                      WordMargins;
    const int column = gridDataSource(DBGrid43_)->columnOfField(VocabularyWordField);
    // Taking the maximum never narrows a column that is already wider.
    DBGrid43_.horizontalHeader()->resizeSection(column,
                                                std::max(width, DBGrid43_.columnWidth(column)));
}

void VocabularyPage::DBGrid43DrawColumnCell(DrawnCell& cell) const
{
    // Cells of other fields get no drawing from this handler.
    if (cell.fieldName() == VocabularyWordField)
        framedCell(cell, cell.text());
}

bool VocabularyPage::mayType(const QModelIndex& index) const
{
    const Field* field = fieldOfIndex(DBGrid43_, index);
    // Row 0 is record 1, which cannot be typed. Row 1 is record 2, the first that can, and row 30
    // is record 31, the last.
    const int record = index.row() + 1;
    return field != nullptr && field->fieldName() == VocabularyWordField && record >= FirstUserWordRecord &&
           record <= LastUserWordRecord;
}

} // namespace kvr
