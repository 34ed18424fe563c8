/*
 * Estimates each text's width from cached per-character advances and keeps a min-heap of the 16
 * largest estimates with their texts. Every smaller estimate only raises widestOfTheRest_. width()
 * lays out just the kept texts and takes the larger of their laid-out widths and the rounded-up
 * widest of the rest.
 */
#include "widest_text.h"

#include <algorithm>
#include <cmath>

namespace kvr {

namespace {

constexpr std::size_t laidOutTexts = 16;

} // namespace

WidestText::WidestText(const QFont& font) : metrics_(font)
{
    // -1 marks an advance that has not been measured yet.
    advances_.fill(-1);
}

qreal WidestText::estimate(const QString& text)
{
    qreal sum = 0;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        // A character beyond Latin-1 makes the whole text get laid out at once, and the partial
        // sum is dropped.
        if (code >= advances_.size())
            return metrics_.horizontalAdvance(text);
        qreal& advance = advances_[code];
        if (advance < 0)
            advance = metrics_.horizontalAdvance(character);
        sum += advance;
    }
    return sum;
}

void WidestText::add(const QString& text)
{
    const qreal width = estimate(text);
    // Texts with no width are ignored, which leaves width() at 0 when nothing else is added.
    if (width <= 0)
        return;
    if (widest_.size() == laidOutTexts) {
        // When the heap is full, a text no wider than the narrowest kept one counts only by its
        // sum. A wider text evicts the narrowest, whose sum then moves to the rest.
        if (width <= widest_.front().first) {
            widestOfTheRest_ = std::max(widestOfTheRest_, width);
            return;
        }
        widestOfTheRest_ = std::max(widestOfTheRest_, widest_.front().first);
        std::pop_heap(widest_.begin(), widest_.end(), widerFirst);
        widest_.pop_back();
    }
    widest_.emplace_back(width, text);
    std::push_heap(widest_.begin(), widest_.end(), widerFirst);
}

int WidestText::width() const
{
    int widest = static_cast<int>(std::ceil(widestOfTheRest_));
    for (const auto& [sum, text] : widest_)
        widest = std::max(widest, static_cast<int>(std::ceil(metrics_.horizontalAdvance(text))));
    return widest;
}

} // namespace kvr
