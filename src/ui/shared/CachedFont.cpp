// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/CachedFont.h"

#include <memory>
#include <utility>
#include <vector>

namespace tavlin {
namespace {

// Enough for every text of a few charts; past it the texts are laid out afresh.
constexpr qsizetype keptTexts = 6000;

} // namespace

CachedFont::CachedFont(const FontSpec& spec)
    : font_(toQFont(spec))
    , metrics_(font_) {}

QString CachedFont::elided(const QString& text, qreal room) const {
    // Widths are rounded, so 120.2 and 120.4 share one entry and the cut made first serves both.
    // The bar keeps number and text apart: "12|3D" can't be read as width 123.
    const QString key = QString::number(qRound(room)) + QLatin1Char('|') + text;
    if (const auto found = elided_.constFind(key); found != elided_.cend())
        return *found;
    if (elided_.size() > keptTexts)
        elided_.clear();
    const QString shown = metrics_.elidedText(drawableText(text), Qt::ElideRight, room);
    elided_.insert(key, shown);
    return shown;
}

// The reference points into the hash. A later call that adds a text may move or clear the entries,
// so use it before asking for the next one.
const QStaticText& CachedFont::laidOut(const QString& text) const {
    if (const auto found = texts_.constFind(text); found != texts_.cend())
        return *found;
    if (texts_.size() > keptTexts)
        texts_.clear();
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    // Laid out now for this font and no transform; drawing with another font or transform makes Qt
    // lay the text out again.
    laid.prepare(QTransform(), font_);
    return *texts_.insert(text, laid);
}

// Fonts are kept until the program ends. Each sits behind its own pointer, so references handed
// out earlier stay valid when the vector grows.
const CachedFont& cachedFont(const FontSpec& spec) {
    static std::vector<std::pair<FontSpec, std::unique_ptr<CachedFont>>> fonts;
    for (const auto& [kept, font] : fonts)
        if (kept == spec)
            return *font;
    fonts.emplace_back(spec, std::make_unique<CachedFont>(spec));
    return *fonts.back().second;
}

} // namespace tavlin
