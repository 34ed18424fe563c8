#pragma once

#include <QString>
#include <QStringView>

class QFontMetricsF;
class QHeaderView;

namespace kvr {

// The width of a line of a column title in whole pixels: every pixel the header's text layout
// reaches into, the overhang of the last letter included.
int titleLineWidth(const QFontMetricsF& metrics, QStringView line);

// The narrowest width of a title on at most `lines` lines, broken at blanks; a title without a
// blank keeps its one line.
int narrowestTitleWidth(const QString& title, const QFontMetricsF& metrics, int lines);

// The title broken into lines at its blanks, each as long as `width` allows; a single word
// wider than that stays whole on its own line. A title that fits is left as it is.
QString titleLines(const QString& title, const QFontMetricsF& metrics, int width);

// The header draws a title that does not fit its section on the lines titleLines gives, never
// breaking inside a word (the text layout alone would break after a "/" or a "-").
void drawTitlesOnLinesBrokenAtBlanks(QHeaderView& header);

} // namespace kvr
