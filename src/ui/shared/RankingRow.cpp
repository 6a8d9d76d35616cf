// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RankingRow.h"

#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/CachedFont.h"
#include "ui/shared/RankDeltaBadge.h"
#include "ui/shared/RankingCells.h"

#include <QPainter>

namespace tavlin {

namespace {

constexpr qreal gap = 12;
constexpr qreal rankSlot = 28;

// Lays boxes out from one edge of a row towards the other, in the reading direction.
class Cursor {
public:
    Cursor(qreal edge, bool forward)
        : edge_(edge)
        , forward_(forward) {}
    // The next box of `width` in `row`, and the gap after it.
    QRectF take(const QRectF& row, qreal width) {
        const QRectF box(forward_ ? edge_ : edge_ - width, row.top(), width, row.height());
        edge_ += forward_ ? width + gap : -(width + gap);
        return box;
    }
    qreal edge() const { return edge_; }

private:
    qreal edge_;
    bool forward_;
};

} // namespace

std::optional<QString> rowChipText(const RankingApp& app, bool showsCurrentRank) {
    if (showsCurrentRank)
        return localized("Current") + QStringLiteral(" #") + QString::number(app.rank);
    if (!app.category.isEmpty())
        return categoryText(app);
    return std::nullopt;
}

void RankingRow::paint(QPainter& painter, const QRectF& rect, const QImage& icon, Appearance appearance,
                       Qt::LayoutDirection direction) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool mirrored = direction == Qt::RightToLeft;
    const QRectF row = rect.adjusted(8, 0, -8, 0);
    Cursor leading(mirrored ? row.right() : row.left(), !mirrored);
    Cursor trailing(mirrored ? row.left() : row.right(), mirrored);
    const Qt::Alignment start = (mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;

    if (options.showsRank) {
        painter.setFont(cachedFont(Font::callout.digits()).font());
        painter.setPen(resolve(app.rank < 4 ? Color::textPrimary : Color::textSecondary, appearance));
        painter.drawText(leading.take(row, rankSlot),
                         (mirrored ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                         QString::number(app.rank));
    }
    const QRectF iconSlot = leading.take(row, iconEdge);
    paintAppIcon(painter, QRectF(iconSlot.left(), row.center().y() - iconEdge / 2, iconEdge, iconEdge), icon,
                 12, appearance);

    if (options.isFavorite) {
        const qreal edge = Font::caption.size;
        const QRectF box = trailing.take(row, edge);
        Symbol("star.fill")
            .paint(painter, QRectF(box.left(), box.center().y() - edge / 2, edge, edge),
                   resolve(Color::accent, appearance));
    }
    if (options.change) {
        const RankDeltaLook look = rankDeltaLook(options.change->delta, options.change->isNewEntry);
        const QRectF box = trailing.take(row, rankDeltaBadgeSize(look).width());
        paintRankDeltaBadge(painter, box.left(), box.center().y(), look, appearance);
    }

    // The text block: the name over the developer and the chip; the chip keeps its width, the developer gives
    // way first.
    const qreal textStart = leading.edge();
    const bool anyTrailing = options.isFavorite || options.change.has_value();
    const qreal textEnd = anyTrailing ? trailing.edge() + (mirrored ? -(gap - 4) : gap - 4) : trailing.edge();
    const qreal width = std::max<qreal>(0, mirrored ? textStart - textEnd : textEnd - textStart);
    const qreal left = mirrored ? textStart - width : textStart;
    const QFont& nameFont = cachedFont(Font::body).font();
    const QFont& developerFont = cachedFont(Font::caption).font();
    const QFont& chipFont = cachedFont(Font::caption2).font();
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF developerMetrics(developerFont);
    const QFontMetricsF chipMetrics(chipFont);
    const qreal secondHeight = std::max(developerMetrics.height(), chipMetrics.height() + 2);
    const qreal top = row.center().y() - (nameMetrics.height() + 2 + secondHeight) / 2;
    painter.setFont(nameFont);
    painter.setPen(resolve(Color::textPrimary, appearance));
    painter.drawText(
        QRectF(left, top, width, nameMetrics.height()), start,
        nameMetrics.elidedText(drawableText(AppNameFormatter::displayName(app.name)), Qt::ElideRight, width));

    const QRectF second(left, top + nameMetrics.height() + 2, width, secondHeight);
    const std::optional<QString> chip = rowChipText(app, options.showsCurrentRank);
    const qreal chipWidth = chip ? std::min(width, chipMetrics.horizontalAdvance(*chip) + 10) : 0;
    const qreal developerWidth = std::max<qreal>(0, width - (chip ? chipWidth + 6 : 0));
    const QString developer =
        developerMetrics.elidedText(drawableText(app.developer), Qt::ElideRight, developerWidth);
    const qreal developerShown = std::min(developerWidth, developerMetrics.horizontalAdvance(developer));
    painter.setFont(developerFont);
    painter.setPen(resolve(Color::textSecondary, appearance));
    const QRectF developerBox(mirrored ? second.right() - developerShown : second.left(), second.top(),
                              developerShown, second.height());
    painter.drawText(developerBox, start, developer);
    if (chip) {
        const qreal offset = developerShown + (developer.isEmpty() ? 0 : 6);
        const QRectF capsule(mirrored ? second.right() - offset - chipWidth : second.left() + offset,
                             second.center().y() - (chipMetrics.height() + 2) / 2, chipWidth,
                             chipMetrics.height() + 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(resolve(Color::chip, appearance));
        painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        painter.setFont(chipFont);
        painter.setPen(resolve(Color::textSecondary, appearance));
        painter.drawText(capsule, Qt::AlignCenter, *chip);
    }
    painter.restore();
}

} // namespace tavlin
