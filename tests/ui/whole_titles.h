#pragma once

#include "grid/title_lines.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kvr::test {

// Whether the header shows the section's title whole, by the style's own place for a title
// and the lines the header draws there: the title on one line, or, where the header wraps its
// titles, broken at blanks. Each line must fit as wide as it is laid out.
inline ::testing::AssertionResult titleIsWhole(const QHeaderView& header, int section)
{
    const QString title = header.model()->headerData(section, Qt::Horizontal).toString();
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.rect = QRect(0, 0, header.sectionSize(section), header.height());
    option.text = title;
    const QRect label = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
    const QFontMetricsF metrics(header.font());
    const bool wraps = (header.defaultAlignment().toInt() & Qt::TextWordWrap) != 0;
    const QString lines = wraps ? titleLines(title, metrics, label.width()) : title;
    qreal widest = 0;
    for (const QString& line : lines.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int width = static_cast<int>(std::ceil(widest));
    const int height =
        header.fontMetrics().boundingRect(label, header.defaultAlignment().toInt(), lines).height();
    if (width <= label.width() && height <= label.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << '"' << title.toStdString() << "\" needs " << width << "x" << height
           << " where the header gives it " << label.width() << "x" << label.height();
}

} // namespace kvr::test
