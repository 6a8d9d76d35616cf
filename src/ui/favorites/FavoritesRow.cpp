// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/favorites/FavoritesRow.h"

#include "graphics/BidiText.h"
#include "graphics/Palette.h"
#include "graphics/Typography.h"
#include "language/Localized.h"
#include "store/AppGenre.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Text.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/CachedFont.h"
#include "ui/shared/RankDeltaBadge.h"

#include <QPainter>
#include <QStringList>

namespace tavlin {

namespace {

// Turns a favourite and its latest rank reading into wording first and pixels second. metaLine and
// statusOf decide what is said; paint places it through Canvas, while texts lists the same words
// without drawing. The trailing column is measured before any text is drawn, because its width
// decides the room left for the name, developer and meta line. Positions are counted from the
// leading edge and mirrored only when a box is placed, so the arithmetic is the same for both
// layout directions.
constexpr qreal padding = 8;
constexpr qreal spacing = 12;
constexpr qreal iconRadius = 12;
constexpr qreal metaSpacing = 8;
constexpr qreal spinnerEdge = 14;

// The number is written without digit grouping: "Overall" with 1200 gives "Overall #1200".
ProgramText rankText(const TextPiece& label, std::int64_t rank) {
    return label.text() + u" #" + QString::number(rank);
}

// One part of a line: a text, or a rank badge.
struct Piece {
    // Empty when `badge` is set; painting and texts() both test the badge first.
    ProgramText text;
    FontSpec font = Font::caption2;
    Color ink = Color::textSecondary;
    std::optional<RankDeltaLook> badge;
    qreal gapBefore = metaSpacing;
};

Piece textPiece(ProgramText text, FontSpec font = Font::caption2, Color ink = Color::textSecondary) {
    return {std::move(text), font, ink, std::nullopt, metaSpacing};
}

Piece badgePiece(const RankDeltaLook& look) {
    // The gap of 3, against 8 between texts, keeps the badge next to the rank it qualifies.
    return {ProgramText(), Font::caption2, Color::textSecondary, look, 3};
}

// The storefront piece is always present, so front() below is valid. With no reading the line says
// that ranks are updating, but only during a refresh. With a reading it shows the category rank,
// or "Not in Top 100" when both ranks are absent. A reading with only an overall rank adds nothing
// here, since the trailing column shows it.
std::vector<Piece> metaLine(const FavoritesRow& row) {
    std::vector<Piece> pieces{
        textPiece(flagLed(row.region.flag(), row.region.code().toUpper()), Font::caption)};
    if (row.favorite.savedRank)
        pieces.push_back(textPiece(rankText(localized("Saved"), *row.favorite.savedRank)));
    if (!row.snapshot) {
        if (row.isRefreshing)
            pieces.push_back(textPiece(localized("Updating ranks…"), Font::caption2, Color::textTertiary));
    } else if (row.snapshot->genreRank) {
        pieces.push_back(
            textPiece(rankText(FavoritesRow::genreLabel(row.favorite.genreName), *row.snapshot->genreRank)));
        // Baseline minus current rank makes a climb positive: from 10 to 4 gives 6, from 4 to 10
        // gives -6.
        if (const auto baseline = FavoritesRow::usableBaseline(row.snapshot->genreBaseline))
            pieces.push_back(badgePiece(rankDeltaLook(*baseline - *row.snapshot->genreRank, false)));
    } else if (!row.snapshot->overallRank) {
        pieces.push_back(textPiece(localized("Not in Top 100"), Font::caption2, Color::textTertiary));
    }
    // The first piece has nothing before it, so the meta line starts flush with the name above.
    pieces.front().gapBefore = 0;
    return pieces;
}

// The trailing column's overall rank and its badge.
struct Status {
    ProgramText text;
    std::optional<RankDeltaLook> badge;
};

// Without an overall rank there is no status at all, so a badge never stands in the column alone.
std::optional<Status> statusOf(const FavoritesRow& row) {
    if (!row.snapshot || !row.snapshot->overallRank)
        return std::nullopt;
    Status status{rankText(localized("Overall"), *row.snapshot->overallRank), std::nullopt};
    if (const auto baseline = FavoritesRow::usableBaseline(row.snapshot->overallBaseline))
        status.badge = rankDeltaLook(*baseline - *row.snapshot->overallRank, false);
    return status;
}

qreal textWidth(const QString& text, const FontSpec& font) {
    return cachedFont(font).laidOut(text).size().width();
}

// Draws in the row's own reading direction: `x` runs from the leading edge.
struct Canvas {
    QPainter& painter;
    QRectF rect;
    Appearance appearance;
    kit::LeadingEdge edge;

    Canvas(QPainter& painter, const QRectF& rect, Appearance appearance, Qt::LayoutDirection direction)
        : painter(painter)
        , rect(rect)
        , appearance(appearance)
        , edge(rect, direction) {}

    // The box `width` wide whose leading side is `x` from the leading edge, as it is drawn.
    QRectF box(qreal x, qreal top, qreal width, qreal height) const {
        return edge.place(QRectF(rect.left() + x, top, width, height));
    }

    // Draws `text` elided to `room`, read as its type says; returns the width drawn.
    qreal text(const QString& outside, const FontSpec& spec, Color ink, qreal x, qreal room,
               qreal centreY) const {
        // Text from outside is read in the direction found for that text; program text, below,
        // takes the row's own direction.
        return textRead(outside, spec, ink, x, room, centreY, edge.readingOf(outside));
    }
    qreal text(const ProgramText& program, const FontSpec& spec, Color ink, qreal x, qreal room,
               qreal centreY) const {
        return textRead(program.text(), spec, ink, x, room, centreY, edge.direction());
    }

    qreal textRead(const QString& text, const FontSpec& spec, Color ink, qreal x, qreal room, qreal centreY,
                   Qt::LayoutDirection reading) const {
        if (room <= 0)
            return 0;
        const CachedFont& cached = cachedFont(spec);
        // Elided before it is laid out, so the width returned is that of the shortened text and
        // the next piece follows what was really drawn.
        const QStaticText& laid = cached.laidOut(cached.elided(text, room));
        const QSizeF size = laid.size();
        painter.setFont(cached.font());
        painter.setPen(resolve(ink, appearance));
        // The reading direction is state of the shared painter. It is put back after the text, or
        // whatever is painted next would inherit it.
        const Qt::LayoutDirection painted = painter.layoutDirection();
        painter.setLayoutDirection(reading);
        // The box is already mirrored, so its top left is the left side on screen in both
        // directions.
        painter.drawStaticText(box(x, centreY - size.height() / 2, size.width(), size.height()).topLeft(),
                               laid);
        painter.setLayoutDirection(painted);
        return size.width();
    }

    qreal badge(const RankDeltaLook& look, qreal x, qreal centreY) const {
        const qreal width = rankDeltaBadgeSize(look).width();
        // Only the mirrored left side is wanted from the box, hence its height of 0.
        paintRankDeltaBadge(painter, box(x, centreY, width, 0).left(), centreY, look, appearance);
        return width;
    }
};

// Must choose in the same order as the end of paint(), waiting before status, or the room kept
// free would not fit what is drawn there.
qreal statusWidth(const FavoritesRow& row, const std::optional<Status>& status) {
    if (row.isWaiting())
        return spinnerEdge;
    if (!status)
        return 0;
    return std::max(textWidth(status->text, Font::caption2),
                    status->badge ? rankDeltaBadgeSize(*status->badge).width() : 0.0);
}

void paintSpinner(QPainter& painter, const QRectF& square, Appearance appearance, int angle) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = 2;
    // The stroke is centred on the ring, so it reaches 1 outside it. In a square of 14 the ring is
    // 10 across and its outer edge 12, which keeps every pixel inside the area repainted on each
    // turn.
    const QRectF ring = square.adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(resolve(Color::textSecondary, appearance, 0.18), pen));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    QPen arc(resolve(Color::textSecondary, appearance), pen);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. The negated
    // angle makes a growing value turn clockwise; the arc spans 100 degrees.
    painter.drawArc(ring, -angle * 16, 100 * 16);
    painter.restore();
}

} // namespace

QString FavoritesRow::genreLabel(const QString& genreName) {
    if (const auto genre = AppGenre::match(genreName))
        return genre->localizedName();
    return genreName.isEmpty() ? localized("Category") : genreName;
}

std::optional<std::int64_t> FavoritesRow::usableBaseline(std::optional<std::int64_t> baseline) {
    // Without this a baseline of 0 against rank 5 would yield a change of -5 instead of no badge.
    return baseline && *baseline >= 1 ? baseline : std::nullopt;
}

QStringList FavoritesRow::texts() const {
    QStringList texts{AppNameFormatter::displayName(favorite.name)};
    if (!favorite.developer.isEmpty())
        texts.append(favorite.developer);
    // Badges carry no text and are left out. Pieces that paint() elides or drops for lack of room
    // are still listed in full.
    for (const Piece& piece : metaLine(*this))
        if (!piece.badge)
            texts.append(withoutIsolates(piece.text));
    if (const auto status = statusOf(*this))
        texts.append(status->text);
    return texts;
}

QRectF FavoritesRow::spinnerRect(const QRectF& rect, Qt::LayoutDirection direction) {
    // Worked out for left to right, then mirrored: in a row from 0 to 400 the square spans 378 to
    // 392, or 8 to 22 when mirrored.
    return kit::LeadingEdge(rect, direction)
        .place(QRectF(rect.right() - padding - spinnerEdge, rect.center().y() - spinnerEdge / 2, spinnerEdge,
                      spinnerEdge));
}

void FavoritesRow::paint(QPainter& painter, const QRectF& rect, const QImage& icon, bool iconFailed,
                         Appearance appearance, Qt::LayoutDirection direction, int spinnerAngle) const {
    const Canvas canvas(painter, rect, appearance, direction);
    const qreal centreY = rect.center().y();
    paintAppIcon(painter, canvas.box(padding, centreY - iconEdge / 2.0, iconEdge, iconEdge), icon, iconRadius,
                 appearance, iconFailed);

    const std::optional<Status> status = statusOf(*this);
    const qreal trailing = statusWidth(*this, status);
    const qreal statusLeft = rect.width() - padding - trailing;
    const qreal textLeft = padding + iconEdge + spacing;
    // In a row 400 wide with the spinner, the column starts at 400 - 8 - 14 = 378 and the text at
    // 8 + 54 + 12 = 74, leaving 378 - 16 - 74 = 288. With no column the room is 392 - 4 - 74 =
    // 314.
    const qreal textRoom = statusLeft - (trailing > 0 ? spacing + 4 : 4) - textLeft;

    const qreal nameHeight = cachedFont(Font::appName).metrics().height();
    const qreal developerHeight =
        favorite.developer.isEmpty() ? 0 : cachedFont(Font::caption).metrics().height() + 2;
    const qreal metaHeight = cachedFont(Font::caption).metrics().height();
    // Centres the whole block of lines; without a developer the block is shorter and the other two
    // lines move together.
    qreal top = centreY - (nameHeight + developerHeight + 2 + metaHeight) / 2;
    canvas.text(AppNameFormatter::displayName(favorite.name), Font::appName, Color::textPrimary, textLeft,
                textRoom, top + nameHeight / 2);
    top += nameHeight;
    // The developer's height includes a gap of 2 above the line, hence the extra 1: for a line of
    // 14 the centre is 16 / 2 + 1 = 9, which is 2 + 7.
    if (!favorite.developer.isEmpty())
        canvas.text(favorite.developer, Font::caption, Color::textSecondary, textLeft, textRoom,
                    top + developerHeight / 2 + 1);
    top += developerHeight + 2;

    qreal x = textLeft;
    const qreal metaCentre = top + metaHeight / 2;
    for (const Piece& piece : metaLine(*this)) {
        x += piece.gapBefore;
        // Shrinks as pieces are placed; once it is used up, the remaining pieces are dropped.
        const qreal room = textLeft + textRoom - x;
        if (room <= 0)
            break;
        x += piece.badge ? canvas.badge(*piece.badge, x, metaCentre)
                         : canvas.text(piece.text, piece.font, piece.ink, x, room, metaCentre);
    }

    if (isWaiting()) {
        paintSpinner(painter, spinnerRect(rect, direction), appearance, spinnerAngle);
    } else if (status) {
        const qreal lineHeight = cachedFont(Font::caption2).metrics().height();
        // Includes the gap of 4 between text and badge, which is taken off again when the badge is
        // centred.
        const qreal badgeHeight = status->badge ? rankDeltaBadgeSize(*status->badge).height() + 4 : 0;
        const qreal statusTop = centreY - (lineHeight + badgeHeight) / 2;
        // Measured from the row's leading edge, not in painter coordinates, because Canvas adds
        // the rectangle's left side itself.
        const qreal right = rect.width() - padding;
        const qreal width = textWidth(status->text, Font::caption2);
        // The 1 of extra room keeps text that fits exactly from being elided through rounding.
        canvas.text(status->text, Font::caption2, Color::textSecondary, right - width, width + 1,
                    statusTop + lineHeight / 2);
        if (status->badge)
            canvas.badge(*status->badge, right - rankDeltaBadgeSize(*status->badge).width(),
                         statusTop + lineHeight + 4 + (badgeHeight - 4) / 2);
    }
}

} // namespace tavlin
