// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RankingRow.h"

#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/CachedFont.h"
#include "ui/shared/RankDeltaBadge.h"
#include "ui/shared/RankingCells.h"

#include <QPainter>

namespace tavlin {

namespace {

// Paints a row by moving two cursors towards each other: `leading` grows past the rank and the
// icon, `trailing` shrinks past the star and the badge, and the text block gets the width left
// between them. Boxes are computed as if the row ran left to right and are mirrored only when they
// pass through `LeadingEdge`, so the arithmetic never looks at the direction.
constexpr qreal gap = 12;
constexpr qreal rankSlot = 28;

} // namespace

// The current rank takes precedence over the category. The category is tested before the genre is
// looked up, so an app with an empty category gets no chip even when it has a genre id.
std::optional<QString> rowChipText(const RankingApp& app, bool showsCurrentRank) {
    if (showsCurrentRank)
        return localized("Current") + QStringLiteral(" #") + QString::number(app.rank);
    if (!app.category.isEmpty())
        return categoryText(app);
    return std::nullopt;
}

// Laid out left to right from the leading edge; `LeadingEdge` places every box for the row's direction.
void RankingRow::paint(QPainter& painter, const QRectF& rect, const QImage& icon, Appearance appearance,
                       Qt::LayoutDirection direction) const {
    // Font, pen, brush and render hint all change below; the matching restore at the end gives the
    // caller its painter back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF row = rect.adjusted(8, 0, -8, 0);
    const kit::LeadingEdge edge(row, direction);
    qreal leading = row.left();
    qreal trailing = row.right();

    if (options.showsRank) {
        painter.setFont(cachedFont(Font::callout.digits()).font());
        // Ranks 1 to 3 take the stronger colour.
        painter.setPen(resolve(app.rank < 4 ? Color::textPrimary : Color::textSecondary, appearance));
        edge.drawText(painter, edge.place(QRectF(leading, row.top(), rankSlot, row.height())),
                      Qt::AlignTrailing | Qt::AlignVCenter, QString::number(app.rank));
        // With a rank the icon starts 8 + 28 + 12 = 48 points from the edge of `rect`, without one
        // at 8.
        leading += rankSlot + gap;
    }
    paintAppIcon(painter, edge.place(QRectF(leading, row.center().y() - iconEdge / 2, iconEdge, iconEdge)),
                 icon, 12, appearance);
    leading += iconEdge + gap;

    if (options.isFavorite) {
        const qreal side = Font::caption.size;
        trailing -= side;
        Symbol("star.fill")
            .paint(painter, edge.place(QRectF(trailing, row.center().y() - side / 2, side, side)),
                   resolve(Color::accent, appearance));
        // A gap is taken after each trailing item, so a star and a badge stand 12 points apart and
        // `trailing` ends one gap short of the last item painted.
        trailing -= gap;
    }
    if (options.change) {
        const RankDeltaLook look = rankDeltaLook(options.change->delta, options.change->isNewEntry);
        const qreal width = rankDeltaBadgeSize(look).width();
        trailing -= width;
        // The badge is given a left edge and a vertical centre instead of a box, so its box is
        // placed first and the left side read from the result. That keeps it right in a mirrored
        // row.
        paintRankDeltaBadge(painter, edge.place(QRectF(trailing, row.top(), width, row.height())).left(),
                            row.center().y(), look, appearance);
        trailing -= gap;
    }

    // The text block: the name over the developer and the chip; the chip keeps its width, the developer gives
    // way first. At least 4 points stay free before what trails.
    const bool anyTrailing = options.isFavorite || options.change.has_value();
    // `trailing` already holds back a gap of 12 when something trails, and adding 12 - 4 = 8
    // returns all but 4 of it. In a `rect` 400 wide with no rank, star or badge, the text runs
    // from 74 to 392 and is 318 wide. A very narrow row gives 0, never a negative width.
    const qreal width = std::max<qreal>(0, trailing + (anyTrailing ? gap - 4 : 0) - leading);
    const QFont& nameFont = cachedFont(Font::body).font();
    const QFont& developerFont = cachedFont(Font::caption).font();
    const QFont& chipFont = cachedFont(Font::caption2).font();
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF developerMetrics(developerFont);
    const QFontMetricsF chipMetrics(chipFont);
    const qreal secondHeight = std::max(developerMetrics.height(), chipMetrics.height() + 2);
    // The name, 2 points of space and the second line are centred as one block. The second line is
    // as high as the taller of the developer text and the chip.
    const qreal top = row.center().y() - (nameMetrics.height() + 2 + secondHeight) / 2;
    painter.setFont(nameFont);
    painter.setPen(resolve(Color::textPrimary, appearance));
    edge.drawText(
        painter, edge.place(QRectF(leading, top, width, nameMetrics.height())),
        Qt::AlignLeading | Qt::AlignVCenter,
        nameMetrics.elidedText(drawableText(AppNameFormatter::displayName(app.name)), Qt::ElideRight, width));

    const qreal secondTop = top + nameMetrics.height() + 2;
    const std::optional<QString> chip = rowChipText(app, options.showsCurrentRank);
    // The chip is its text plus 5 points on either side, but no wider than the whole block.
    const qreal chipWidth = chip ? std::min(width, chipMetrics.horizontalAdvance(*chip) + 10) : 0;
    // With a width of 200 and a chip of 70, the developer may use 200 - 70 - 6 = 124.
    const qreal developerWidth = std::max<qreal>(0, width - (chip ? chipWidth + 6 : 0));
    const QString developer =
        developerMetrics.elidedText(drawableText(app.developer), Qt::ElideRight, developerWidth);
    // The width the elided text really takes, so that the chip follows right after a short
    // developer name. With an empty name the space of 6 is dropped as well and the chip starts at
    // `leading`.
    const qreal developerShown = std::min(developerWidth, developerMetrics.horizontalAdvance(developer));
    painter.setFont(developerFont);
    painter.setPen(resolve(Color::textSecondary, appearance));
    edge.drawText(painter, edge.place(QRectF(leading, secondTop, developerShown, secondHeight)),
                  Qt::AlignLeading | Qt::AlignVCenter, developer);
    if (chip) {
        const qreal chipHeight = chipMetrics.height() + 2;
        const QRectF capsule =
            edge.place(QRectF(leading + developerShown + (developer.isEmpty() ? 0 : 6),
                              secondTop + (secondHeight - chipHeight) / 2, chipWidth, chipHeight));
        painter.setPen(Qt::NoPen);
        painter.setBrush(resolve(Color::chip, appearance));
        painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        painter.setFont(chipFont);
        painter.setPen(resolve(Color::textSecondary, appearance));
        edge.drawText(painter, capsule, Qt::AlignHCenter | Qt::AlignVCenter, *chip);
    }
    painter.restore();
}

} // namespace tavlin
