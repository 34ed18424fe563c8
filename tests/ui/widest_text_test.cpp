#include "grid/shown_texts.h"
#include "grid/widest_text.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace kvr;

namespace {

// The whole pixels a text takes as it is laid out: a fraction of one more is cut or elided.
int laidOutWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

int widestLaidOut(const QFont& font, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, laidOutWidth(font, text));
    return widest;
}

// Many short and long texts in which the widest is not the longest, and texts outside the
// cached characters.
QStringList manyTexts()
{
    QStringList texts;
    for (int i = 0; i < 5000; ++i)
        texts << QStringLiteral("Cliente %1").arg(i);
    texts << QString(40, u'i') << QStringLiteral("WWWWWWWWWWWWWWWW") << QString(38, u'l');
    for (int i = 0; i < 200; ++i)
        texts << QStringLiteral("AVAVAVAVAV %1").arg(i);
    return texts;
}

} // namespace

// A few texts are all laid out: the result is exact.
TEST(WidestTextTest, FindsTheWidthOfTheWidestOfAFewTextsAsLaidOut)
{
    const struct
    {
        const char* name;
        QStringList texts;
    } cases[] = {
        {"none", {}},
        {"only empty texts", {QString(), QString()}},
        {"narrow letters longer than wide ones", {QString(30, u'i'), QStringLiteral("MMMMMMMMMM")}},
        {"accents and kerned pairs", {QStringLiteral("Àèìòù ÄÖÜ"), QStringLiteral("AVAVAVAVAVTo")}},
        {"characters beyond Latin-1", {QStringLiteral("ab"), QStringLiteral("€€€€ ★★ Ωλ")}},
    };
    for (const bool bold : {false, true}) {
        QFont font = QApplication::font();
        font.setBold(bold);
        for (const auto& testCase : cases) {
            WidestText widest(font);
            for (const QString& text : testCase.texts)
                widest.add(text);
            EXPECT_EQ(widest.width(), widestLaidOut(font, testCase.texts))
                << testCase.name << (bold ? " (bold)" : "");
        }
    }
}

// Over thousands of texts, whichever comes first and wherever the widest is, the result is never
// narrower than the widest text, so no text is ever cut, and hardly wider.
TEST(WidestTextTest, NeverCutsTheWidestOfThousandsOfTexts)
{
    QStringList texts = manyTexts();
    for (const bool reversed : {false, true}) {
        if (reversed)
            std::reverse(texts.begin(), texts.end());
        WidestText widest(QApplication::font());
        for (const QString& text : texts)
            widest.add(text);
        const int exact = widestLaidOut(QApplication::font(), texts);
        EXPECT_GE(widest.width(), exact) << (reversed ? "reversed" : "in order");
        EXPECT_LE(widest.width(), exact * 11 / 10) << (reversed ? "reversed" : "in order");
    }
}

// Texts drawn in several fonts and from several places in their cells: the column must reach as
// far as the text that ends farthest, each measured in its own font from its own place.
TEST(ShownTextsTest, ReachIsWhereTheFarthestTextEndsInItsOwnFont)
{
    QFont plain = QApplication::font();
    QFont bold = plain;
    bold.setBold(true);
    const QString word = QStringLiteral("Utente Inserimento");
    const int plainWidth = laidOutWidth(plain, word);
    const int boldWidth = laidOutWidth(bold, word);
    ASSERT_GT(boldWidth, plainWidth);
    const struct
    {
        const char* name;
        QList<std::tuple<QString, QFont, int>> texts;
        int reach;
    } cases[] = {
        {"nothing", {}, 0},
        {"an empty text far in", {{QString(), bold, 40}}, 0},
        {"one text at the corner", {{word, plain, 0}}, plainWidth},
        {"the same text in bold, further in", {{word, plain, 0}, {word, bold, 5}}, 5 + boldWidth},
        {"a short text far in beyond a long one",
         {{word, bold, 5}, {QStringLiteral("i"), plain, boldWidth + 20}},
         boldWidth + 20 + laidOutWidth(plain, QStringLiteral("i"))},
    };
    for (const auto& testCase : cases) {
        ShownTexts shown;
        for (const auto& [text, font, indent] : testCase.texts)
            shown.add(text, font, indent);
        EXPECT_EQ(shown.reach(), testCase.reach) << testCase.name;
    }
}
