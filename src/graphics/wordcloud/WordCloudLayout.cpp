// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/wordcloud/WordCloudLayout.h"

#include "core/Text.h"
#include "graphics/Typography.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavlin::WordCloudLayout {

namespace {

// Ranks the words, turns each count into a font size, and walks each word's box outwards along a
// flattened spiral from the centre until it finds room. make drives this; a word's rank alone
// picks its font weight, direction and opacity, while its count sets the size. Boxes already
// placed are never moved, so the order of placement decides the picture and the highest ranks get
// the first choice of the centre. All lengths are in the units of the canvas.
constexpr qreal smallest = 11;
constexpr qreal largest = 42;
constexpr qreal minimumCanvas = 80;
constexpr qreal margin = 2;    // between two words
constexpr qreal inset = 1;     // from the canvas edge
constexpr qreal squash = 0.62; // the spiral is flatter than it is wide
constexpr qreal turn = 0.45;   // radians per candidate

QFont::Weight weightAt(std::size_t position) {
    if (position < 2)
        return QFont::ExtraBold;
    return position < 6 ? QFont::Bold : QFont::DemiBold;
}

// Positions count from zero, so the ninth-ranked word is still level and the turned ones are at 9,
// 13, 17 and so on.
bool isVerticalAt(std::size_t position) {
    return position > 7 && position % 4 == 1;
}

qreal opacityAt(std::size_t position) {
    if (position == 0)
        return 1.0;
    if (position <= 3)
        return 0.94;
    return position <= 9 ? 0.82 : 0.68;
}

// Sorts indexes, since an item must refer to the caller's own list. Terms are normalized once
// beforehand, so composed and decomposed spellings of a letter compare equal; words tied on both
// count and term keep the order given. The cut to maxWords comes after the sort, so it drops the
// lowest ranks.
std::vector<std::size_t> rankedWords(const std::vector<WordCloudWord>& words) {
    std::vector<std::size_t> order(words.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<QString> normalized;
    normalized.reserve(words.size());
    for (const WordCloudWord& word : words)
        normalized.push_back(word.term.normalized(QString::NormalizationForm_C));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (words[a].count != words[b].count)
            return words[a].count > words[b].count;
        return compareCodePoints(normalized[a], normalized[b]) < 0;
    });
    order.resize(std::min(order.size(), maxWords));
    return order;
}

// Only the placed box is grown, so the gap between two words is at least 2, not 4.
bool collides(const QRectF& box, const std::vector<QRectF>& placed) {
    return std::any_of(placed.begin(), placed.end(), [&](const QRectF& other) {
        return box.intersects(other.adjusted(-margin, -margin, margin, margin));
    });
}

} // namespace

QFont referenceFont(QFont::Weight weight) {
    return toQFont(FontSpec{referenceSize, weight, FontDesign::rounded, false});
}

std::vector<WordCloudItem> make(const std::vector<WordCloudWord>& words, QSizeF canvas) {
    const qreal width = canvas.width();
    const qreal height = canvas.height();
    // Not-a-number sizes fail these tests too.
    if (!(width > minimumCanvas) || !(height > minimumCanvas) || words.empty())
        return {};
    const std::vector<std::size_t> ranked = rankedWords(words);
    qreal hi = 0;
    qreal lo = 0;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const auto count = qreal(words[ranked[i]].count);
        hi = i == 0 ? count : std::max(hi, count);
        lo = i == 0 ? count : std::min(lo, count);
    }
    // Counts below one are treated as one here, which also keeps hi from falling below lo.
    hi = std::max(hi, 1.0);
    lo = std::max(lo, 1.0);

    const qreal cx = width / 2;
    const qreal cy = height / 2;
    const qreal limit = std::max(width, height);
    std::vector<QRectF> placed;
    std::vector<WordCloudItem> items;
    for (std::size_t position = 0; position < ranked.size(); ++position) {
        const WordCloudWord& word = words[ranked[position]];
        // When all counts are equal there is no range to divide by, and every word gets full
        // weight.
        const qreal weight = lo < hi ? (qreal(word.count) - lo) / (hi - lo) : 1.0;
        // Clamped before the power, as a negative base would give not-a-number: a count of 0
        // beside a lo of 1 lands below zero. With counts from 1 to 10, a count of 4 has weight
        // 0.33 and a size of about 22.5.
        const qreal size = smallest + (largest - smallest) * std::pow(std::clamp(weight, 0.0, 1.0), 0.9);
        const QFont::Weight fontWeight = weightAt(position);
        const bool vertical = isVerticalAt(position);
        const QFontMetricsF metrics(referenceFont(fontWeight));
        const qreal scale = scaleOf(size);
        const qreal textWidth = std::ceil(metrics.horizontalAdvance(word.text) * scale) + 10;
        const qreal textHeight =
            std::ceil((metrics.ascent() + metrics.descent() + metrics.leading()) * scale) + 5;
        const qreal boxWidth = vertical ? textHeight : textWidth;
        const qreal boxHeight = vertical ? textWidth : textHeight;
        // A skipped word still uses up its position, so the words after it keep the style of their
        // rank, and none becomes the hero in its place.
        if (boxWidth + 10 > width || boxHeight + 10 > height)
            continue;

        qreal angle = 0;
        qreal radius = 0;
        // The first candidate is the centre itself, and about 14 candidates make one turn. The
        // radius grows by 2.2 for the first 30 misses, reaching 66, then by 1.1. On a canvas 640
        // wide the radius limit ends the search after some 550 candidates; maxCandidates only
        // matters on much larger ones. A word that runs out is dropped and the next one is still
        // tried.
        for (int attempt = 0; attempt < maxCandidates;) {
            const QRectF box(cx + radius * std::cos(angle) - boxWidth / 2,
                             cy + squash * radius * std::sin(angle) - boxHeight / 2, boxWidth, boxHeight);
            const bool fits = box.left() >= inset && box.top() >= inset && box.right() <= width - inset &&
                              box.bottom() <= height - inset;
            if (fits && !collides(box, placed)) {
                placed.push_back(box);
                items.push_back({ranked[position], box, size, fontWeight, vertical, word.color,
                                 opacityAt(position), position == 0});
                break;
            }
            radius += attempt < 30 ? 2.2 : 1.1;
            if (radius > limit)
                break;
            ++attempt;
            angle += turn;
        }
    }
    return items;
}

} // namespace tavlin::WordCloudLayout
