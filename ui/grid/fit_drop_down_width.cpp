/*
 * Widens a combo's drop-down view, never the combo itself, by setting the view's minimum width.
 * The width comes either from the items' text measured in the combo's font, or from a
 * character-count estimate over one field of a list table.
 */
#include "fit_drop_down_width.h"

#include "dataset/table.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace kvr {

namespace {

constexpr int kButtonRoom = 28;
constexpr int kPixelsPerCharacter = 6;
constexpr int kTextMargin = 8;

int scrollBarWidth(const QComboBox& combo)
{
    return combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
}

} // namespace

void FitDropDownWidth(QComboBox& combo)
{
    const QFontMetrics metrics(combo.font());
    int width = 0;
    for (int item = 0; item < combo.count(); ++item)
        width = std::max(width, metrics.horizontalAdvance(combo.itemText(item)));
    width += kButtonRoom;
    // The scroll-bar room is added only after this test, so a combo wide enough for text and
    // button alone keeps its list.
    if (combo.width() >= width)
        return;
    if (combo.count() > combo.maxVisibleItems())
        width += scrollBarWidth(combo);
    combo.view()->setMinimumWidth(width);
}

void FitDropDownWidth(QComboBox& lookup, const Table& list, QStringView listField)
{
    const int field = list.def().fieldIndex(listField);
    int width = 0;
    // A field missing from the list (index -1) skips the loop, leaving only scroll-bar room; 10
    // characters give 6*10+8 = 68 pixels.
    for (int row = 0; field >= 0 && row < list.recordCount(); ++row) {
        const auto length = list.valueAt(row, field).toString().size();
        width = std::max(width, kPixelsPerCharacter * static_cast<int>(length) + kTextMargin);
    }
    width += scrollBarWidth(lookup);
    lookup.view()->setMinimumWidth(std::max(width, lookup.width()));
}

} // namespace kvr
