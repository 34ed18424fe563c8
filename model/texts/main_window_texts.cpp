#include "main_window_texts.h"

#include "locale_separators.h"
#include "lookup_lists.h"
#include "main_window_texts_builder.h"
#include "main_window_texts_data.h"

namespace kvr {

namespace {

// The eight exclusion-period flag columns of the timers grid are sized from their form titles,
// a single blank each, at four pixels a character.
constexpr int kFirstFlagColumn = 3;
constexpr int kLastFlagColumn = 10;
constexpr int kPixelsPerTitleCharacter = 4;
const QString kFlagColumnFormTitle = QStringLiteral(" ");

QMap<int, int> timerFlagColumnWidths()
{
    QMap<int, int> widths;
    for (int column = kFirstFlagColumn; column <= kLastFlagColumn; ++column)
        widths.insert(column,
                      kPixelsPerTitleCharacter * static_cast<int>(kFlagColumnFormTitle.size()));
    return widths;
}

} // namespace

MainWindowTexts buildMainWindowTexts(QChar dateSeparator, const QString& versionText)
{
    MainWindowTexts texts;
    texts.pageCaptions = mainWindowPageCaptions();
    texts.captions = mainWindowControlCaptions();
    texts.columnTitles = mainWindowColumnTitles(dateSeparator);
    texts.columnWidths.insert(QStringLiteral("DBGrid34"), timerFlagColumnWidths());
    texts.editorItems = mainWindowEditorItems();
    texts.windowCaption = QStringLiteral("KVR for (Q9Z SERIES) ") + versionText;
    return texts;
}

const MainWindowTexts& mainWindowTexts()
{
    static const MainWindowTexts texts = buildMainWindowTexts(GetDateSeparator(), AppVersionText());
    return texts;
}

void InitLanguage()
{
    // Each part is built once, on first use; the lists come first because the window's editor
    // items are taken from them.
    lookupLists();
    AppVersionText();
    mainWindowTexts();
}

} // namespace kvr
