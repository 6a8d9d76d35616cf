// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The word cloud of a report's tags: the most mentioned words, sized by their counts and packed around
// the centre of a canvas without touching. A pure function of the words, the canvas size and the font
// metrics, so the screen and the printed cover place every word the same way. Safe from any thread.
//
//   const auto items = WordCloudLayout::make(words, QSizeF(640, 260));

#include "graphics/Palette.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

namespace tavlin {

struct WordCloudWord {
    QString term; // the identity; breaks ties of equal counts
    QString text; // what is drawn and measured
    std::int64_t count = 0;
    Color color = Color::textSecondary;
};

struct WordCloudItem {
    std::size_t word = 0; // index into the words given
    QRectF frame;         // the placed box, padding included, turned for a vertical word
    qreal fontSize = 11;
    QFont::Weight weight = QFont::DemiBold;
    bool vertical = false; // drawn a quarter turn counter-clockwise
    Color color = Color::textSecondary;
    qreal opacity = 1;
    bool isHero = false; // the most mentioned word
    friend bool operator==(const WordCloudItem&, const WordCloudItem&) = default;
};

namespace WordCloudLayout {

inline constexpr std::size_t maxWords = 32;
inline constexpr int maxCandidates = 1400;

// Every word is measured and drawn in the font of its weight at one size, `referenceSize`, and scaled to
// its own: text grows in proportion to its size. So a word of 27.61 is measured and drawn at 27.61 (Qt
// sets a font in whole pixels), and a cloud needs a font for each of its few weights, not one for each
// word, each of which would be looked up with the font database locked for every thread's text.
inline constexpr qreal referenceSize = 4200;
// The rounded system face at `referenceSize` pixels.
QFont referenceFont(QFont::Weight weight);
// What a word of `size` is scaled by from the reference font.
constexpr qreal scaleOf(qreal size) {
    return size / referenceSize;
}
// In placement order; words that find no room are left out.
std::vector<WordCloudItem> make(const std::vector<WordCloudWord>& words, QSizeF canvas);

} // namespace WordCloudLayout

} // namespace tavlin
