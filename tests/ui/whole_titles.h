#pragma once

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>

#include <gtest/gtest.h>

namespace kvr::test {

// Whether the header shows the section's title whole, by the style's own place for a title
// and the way the header lays its text out there (on one line, or broken at blanks where the
// header wraps its titles).
inline ::testing::AssertionResult titleIsWhole(const QHeaderView& header, int section)
{
    const QString title = header.model()->headerData(section, Qt::Horizontal).toString();
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.rect = QRect(0, 0, header.sectionSize(section), header.height());
    option.text = title;
    const QRect label = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
    const QRect needed =
        header.fontMetrics().boundingRect(label, header.defaultAlignment().toInt(), title);
    if (needed.width() <= label.width() && needed.height() <= label.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << '"' << title.toStdString() << "\" needs " << needed.width() << "x" << needed.height()
           << " where the header gives it " << label.width() << "x" << label.height();
}

} // namespace kvr::test
