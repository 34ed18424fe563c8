#pragma once

#include <QFontMetricsF>
#include <QString>

#include <array>
#include <vector>

namespace kvr {

// The widest of many texts as a font draws them, in whole pixels: a text laid out a fraction of
// a pixel wider than its room is cut or ends in an ellipsis. Laying out every text is what makes
// measuring a column of thousands of rows slow. The sum of a text's character advances comes
// within a pixel or two of its laid-out width, so only the texts with the largest sums are laid
// out; the others count with their sum, which kerning only makes wider than the text is.
class WidestText
{
public:
    explicit WidestText(const QFont& font);

    void add(const QString& text);
    // 0 when no text had any width.
    int width() const;

private:
    // The sum of the advances, or the laid-out width for a text outside the cached characters.
    qreal estimate(const QString& text);

    using Entry = std::pair<qreal, QString>;
    static bool widerFirst(const Entry& a, const Entry& b) { return a.first > b.first; }

    QFontMetricsF metrics_;
    std::array<qreal, 256> advances_; // of the Latin-1 characters, negative until first needed
    std::vector<Entry> widest_;       // a heap of the widest sums, the narrowest on top
    qreal widestOfTheRest_ = 0;
};

} // namespace kvr
