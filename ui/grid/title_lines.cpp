#include "title_lines.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvr {

namespace {

// The application's own style, but for the lines of a header's titles.
class TitleLinesStyle : public QProxyStyle
{
public:
    TitleLinesStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element != CE_HeaderLabel || header == nullptr) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QString lines =
            titleLines(header->text, QFontMetricsF(painter->font()), header->rect.width());
        // The option may carry more than a plain header's: its copy keeps it.
        if (const auto* more = qstyleoption_cast<const QStyleOptionHeaderV2*>(option)) {
            QStyleOptionHeaderV2 broken(*more);
            broken.text = lines;
            QProxyStyle::drawControl(element, &broken, painter, widget);
        } else {
            QStyleOptionHeader broken(*header);
            broken.text = lines;
            QProxyStyle::drawControl(element, &broken, painter, widget);
        }
    }
};

} // namespace

int titleLineWidth(const QFontMetricsF& metrics, QStringView line)
{
    if (line.isEmpty())
        return 0;
    const qreal overhang = std::max(-metrics.rightBearing(line.back()), 0.0);
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(line.toString()) + overhang));
}

int narrowestTitleWidth(const QString& title, const QFontMetricsF& metrics, int lines)
{
    // Every line the title can be broken into ends at a blank or at the title's end; the
    // narrowest width is that of one of those lines: the narrowest on which the title, broken
    // as the header breaks it, takes no more than its lines.
    const QStringView text(title);
    std::vector<int> widths;
    for (qsizetype start = 0; start < text.size();) {
        for (qsizetype end = text.indexOf(u' ', start); ; end = text.indexOf(u' ', end + 1)) {
            const QStringView line = text.mid(start, end < 0 ? -1 : end - start);
            if (!line.trimmed().isEmpty())
                widths.push_back(titleLineWidth(metrics, line));
            if (end < 0)
                break;
        }
        start = text.indexOf(u' ', start);
        if (start < 0)
            break;
        while (start < text.size() && text.at(start) == u' ')
            ++start;
    }
    std::sort(widths.begin(), widths.end());
    for (const int width : widths) {
        // A word wider than the width stays whole on a line of its own, wider than it.
        const QStringList broken = titleLines(title, metrics, width).split(u'\n');
        if (broken.size() <= lines &&
            std::all_of(broken.cbegin(), broken.cend(), [&](const QString& line) {
                return titleLineWidth(metrics, line) <= width;
            }))
            return width;
    }
    return titleLineWidth(metrics, text);
}

QString titleLines(const QString& title, const QFontMetricsF& metrics, int width)
{
    const auto fits = [&](QStringView line) { return titleLineWidth(metrics, line) <= width; };
    if (fits(title))
        return title;
    const QStringView text(title);
    QString lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.size();
        if (!fits(text.mid(start))) {
            // The farthest blank the line may end at, or the first one after a word too wide.
            qsizetype chosen = -1;
            for (qsizetype blank = text.indexOf(u' ', start); blank >= 0;
                 blank = text.indexOf(u' ', blank + 1)) {
                const QStringView line = text.mid(start, blank - start);
                if (line.trimmed().isEmpty())
                    continue;
                if (!fits(line)) {
                    chosen = chosen < 0 ? blank : chosen;
                    break;
                }
                chosen = blank;
            }
            end = chosen < 0 ? text.size() : chosen;
        }
        lines += text.mid(start, end - start);
        // The blanks at a break belong to neither line.
        for (start = end; start < text.size() && text.at(start) == u' ';)
            ++start;
        if (start < text.size())
            lines += u'\n';
    }
    return lines;
}

void drawTitlesOnLinesBrokenAtBlanks(QHeaderView& header)
{
    // One style serves every header, for as long as the application lives.
    static QPointer<TitleLinesStyle> style;
    if (style == nullptr) {
        style = new TitleLinesStyle;
        style->setParent(QCoreApplication::instance());
    }
    header.setStyle(style);
}

} // namespace kvr
