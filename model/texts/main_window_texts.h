#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kvr {

// The run-time texts of the main window, by the designer's component names: what InitLanguage
// puts on the window in place of its form texts.
struct MainWindowTexts
{
    QString windowCaption;
    // Page captions of each page control, by position ("PageControl", "PageControl_Ingressi"..).
    QHash<QString, QStringList> pageCaptions;
    // Captions of single controls: tab sheets set by name, menu items, actions (by their
    // names "Action1".."Action22"), group boxes, labels, check boxes, the radio group.
    QHash<QString, QString> captions;
    // Grid column titles: grid name, then column number (from 0), then title.
    QHash<QString, QMap<int, QString>> columnTitles;
    // Grid column widths in pixels that InitLanguage sets: grid name, column, width.
    QHash<QString, QMap<int, int>> columnWidths;
    // Items of the editors' lists, appended to what the form gives them.
    QHash<QString, QStringList> editorItems;
};

// The texts, built by InitLanguage.
const MainWindowTexts& mainWindowTexts();

// Builds the lookup lists, the version text and the main window's texts. Safe to call more than
// once: the later calls change nothing.
void InitLanguage();

// "V%d.%d.%d build %d" of the two 32-bit words of a file version; empty when there is none.
QString formatAppVersion(quint32 mostSignificant, quint32 leastSignificant);
// The program's own version text, from the build's version.
QString AppVersionText();

} // namespace kvr
