// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The word-cloud placement: which words take part, their sizes, weights, turns and opacities by rank,
// and boxes that stay apart and inside the canvas.
#include "graphics/wordcloud/WordCloudLayout.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;

namespace {

// Feeds generated or hand-written word lists to WordCloudLayout::make and checks the items it
// returns. The items come in rank order, while each item's word field is an index into the list
// that was passed in, so a test can tell which word took which rank. Generated ids are padded to
// two digits (t00, t01, t02), which keeps their text order equal to their index order up to a
// hundred words; the check on equal counts relies on that.
std::vector<WordCloudWord> words(int count, auto countOf) {
    std::vector<WordCloudWord> list;
    for (int i = 0; i < count; ++i)
        list.push_back({u"t%1"_s.arg(i, 2, 10, QChar(u'0')), u"w%1"_s.arg(i), countOf(i), Color::accent});
    return list;
}

// Counts 100, 99, 98 and so on: no ties, so a word's rank equals its index.
const auto descending = [](int i) { return std::int64_t(100 - i); };

} // namespace

TEST(WordCloudLayout, SmallCanvasesAndNoWordsGiveNothing) {
    const auto some = words(3, descending);
    // The first three canvases fail on one side only: a side of exactly 80 is still too small, and
    // a NaN width is treated the same way. With 80.5 on both sides, below, a short word is placed.
    EXPECT_TRUE(WordCloudLayout::make(some, {80, 300}).empty());
    EXPECT_TRUE(WordCloudLayout::make(some, {300, 80}).empty());
    EXPECT_TRUE(WordCloudLayout::make(some, {qQNaN(), 300}).empty());
    EXPECT_TRUE(WordCloudLayout::make({}, {600, 400}).empty());
    EXPECT_FALSE(WordCloudLayout::make({{u"a"_s, u"a"_s, 1, Color::accent}}, {80.5, 80.5}).empty());
}

TEST(WordCloudLayout, ASingleWordIsTheCentredHero) {
    // With one word the lowest and highest counts are equal, so there is no range to scale by; the
    // word still takes the full size of 42.
    const auto items = WordCloudLayout::make({{u"a"_s, u"sync"_s, 7, Color::danger}}, {600, 300});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].isHero);
    EXPECT_EQ(items[0].fontSize, 42);
    EXPECT_EQ(items[0].weight, QFont::ExtraBold);
    EXPECT_EQ(items[0].opacity, 1.0);
    EXPECT_EQ(items[0].color, Color::danger);
    EXPECT_NEAR(items[0].frame.center().x(), 300, 0.01);
    EXPECT_NEAR(items[0].frame.center().y(), 150, 0.01);
}

TEST(WordCloudLayout, RankDecidesSizeWeightTurnAndOpacityAndBoxesStayApart) {
    // Counts run 50, 50, 38, 37 and on down to 1: a tie at the top, then a strict fall.
    const auto list = words(40, [](int i) { return std::int64_t(i < 2 ? 50 : 40 - i); });
    const auto items = WordCloudLayout::make(list, {2000, 1400});
    ASSERT_EQ(items.size(), 32u); // a roomy canvas places every kept word
    // Equal counts go by term: t00 before t01.
    EXPECT_EQ(items[0].word, 0u);
    EXPECT_EQ(items[1].word, 1u);
    EXPECT_EQ(items[0].fontSize, 42);
    // The last kept word has count 40 - 31 = 9 and already gets the smallest size, so sizes scale
    // over the 32 kept words and not over all 40, whose lowest count is 1.
    EXPECT_EQ(items[31].fontSize, 11);
    for (const WordCloudItem& item : items)
        EXPECT_LT(item.word, 32u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // From rank 9 on, every fourth word stands upright, up to rank 29.
        EXPECT_EQ(items[i].vertical, i == 9 || i == 13 || i == 17 || i == 21 || i == 25 || i == 29) << i;
        EXPECT_EQ(items[i].weight, i < 2 ? QFont::ExtraBold : i < 6 ? QFont::Bold : QFont::DemiBold);
        EXPECT_EQ(items[i].isHero, i == 0);
    }
    // Opacity falls in steps by rank: these four checks pin both sides of the edges at ranks 4 and
    // 10.
    EXPECT_EQ(items[3].opacity, 0.94);
    EXPECT_EQ(items[4].opacity, 0.82);
    EXPECT_EQ(items[9].opacity, 0.82);
    EXPECT_EQ(items[10].opacity, 0.68);

    const auto halfway = WordCloudLayout::make({{u"a"_s, u"a"_s, 1, Color::accent},
                                                {u"b"_s, u"b"_s, 3, Color::accent},
                                                {u"c"_s, u"c"_s, 2, Color::accent}},
                                               {600, 400});
    // Count 2 lies halfway between 1 and 3, so c comes second with 11 + 31 * 0.5^0.9, about 27.61.
    ASSERT_EQ(halfway.size(), 3u);
    EXPECT_NEAR(halfway[1].fontSize, 11 + 31 * std::pow(0.5, 0.9), 1e-9);

    const auto crowded = WordCloudLayout::make(words(32, descending), {420, 220});
    // A tight canvas may drop words, so the loop runs over what was placed and not over 32.
    for (std::size_t i = 0; i < crowded.size(); ++i) {
        const QRectF box = crowded[i].frame;
        EXPECT_GE(box.left(), 1);
        EXPECT_GE(box.top(), 1);
        EXPECT_LE(box.right(), 419);
        EXPECT_LE(box.bottom(), 219);
        // Growing each earlier box by 2 on every side makes the check demand a gap, not merely no
        // overlap.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(box.intersects(crowded[j].frame.adjusted(-2, -2, 2, 2))) << i << " " << j;
    }
    // The same input must give the same layout, with nothing random in it.
    EXPECT_EQ(crowded, WordCloudLayout::make(words(32, descending), {420, 220}));
}

TEST(WordCloudLayout, AWordTooWideIsDroppedWithoutShiftingTheOthers) {
    std::vector<WordCloudWord> list{{u"a"_s, QString(60, u'W'), 10, Color::accent},
                                    {u"b"_s, u"ok"_s, 9, Color::accent},
                                    {u"c"_s, u"fine"_s, 8, Color::accent}};
    const auto items = WordCloudLayout::make(list, {300, 200});
    ASSERT_EQ(items.size(), 2u);
    // The dropped word keeps its rank: "ok" comes first in the result but is still rank 1, so it
    // is not the hero and has the opacity of rank 1, not the 1.0 of rank 0.
    EXPECT_EQ(items[0].word, 1u);
    EXPECT_FALSE(items[0].isHero);
    EXPECT_EQ(items[0].weight, QFont::ExtraBold);
    EXPECT_EQ(items[0].opacity, 0.94);
}

// A word between two whole sizes is boxed at its own size, not at the nearest whole one.
TEST(WordCloudLayout, AWordIsMeasuredAtItsFractionalSize) {
    const QString text = u"abcdefghijklmnopqrstuvwxyz"_s;
    const auto items = WordCloudLayout::make({{u"a"_s, u"a"_s, 1, Color::accent},
                                              {u"b"_s, u"b"_s, 3, Color::accent},
                                              {u"c"_s, text, 2, Color::accent}},
                                             {1200, 400});
    ASSERT_EQ(items.size(), 3u);
    const WordCloudItem& half = items[1];
    ASSERT_EQ(half.word, 2u);
    EXPECT_NEAR(half.fontSize, 27.61, 0.01);
    QFont whole = WordCloudLayout::referenceFont(half.weight);
    whole.setPixelSize(28);
    const qreal advanceAt28 = QFontMetricsF(whole).horizontalAdvance(text);
    // Text widths grow with the size: the box follows 27.61, several pixels narrower than at 28.
    EXPECT_NEAR(half.frame.width() - 10, advanceAt28 * half.fontSize / 28, 1.5);
    // A box measured at 28 would be the rounded-up advance plus 10 wide; being over 3 narrower
    // rules that out.
    EXPECT_LT(half.frame.width(), std::ceil(advanceAt28) + 10 - 3);
}
