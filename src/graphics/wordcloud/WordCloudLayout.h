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

// Qt sets a font in whole pixels, so a word is set at this many times its size and scaled back: a word of
// 27.61 is measured and drawn at 27.61, not at 28.
inline constexpr qreal fontScale = 100;
// The font a word is measured and drawn in, the rounded system face, at `fontScale` times `size`.
QFont scaledFont(qreal size, QFont::Weight weight);
// In placement order; words that find no room are left out.
std::vector<WordCloudItem> make(const std::vector<WordCloudWord>& words, QSizeF canvas);

} // namespace WordCloudLayout

} // namespace tavlin
