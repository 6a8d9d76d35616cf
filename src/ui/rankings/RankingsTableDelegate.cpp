// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/rankings/RankingsTableDelegate.h"

#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "graphics/images/PaintingCache.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"
#include "ui/rankings/RankSparkline.h"
#include "ui/rankings/RankingsTableModel.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/CachedFont.h"
#include "ui/shared/RankDeltaBadge.h"
#include "ui/shared/RankingCells.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace tavlin {
namespace {

// Paints a table cell by filling the row's background and rule, then handing a `Cell` to the
// painter function of its column. Those functions compute positions as if the table ran left to
// right, and `edge` mirrors the finished boxes just before drawing, so running positions such as
// the end of a text must stay unmirrored. Text goes through cached fonts and layouts, while chips
// and sparklines go through the painting cache. Data is read from the model at paint time, and the
// delegate keeps no state of its own beyond the reference to it. A click in the favourite column
// is only reported by signal.
constexpr qreal cellInset = 8;
constexpr qreal iconEdge = 32;
constexpr qreal iconRadius = 12;
constexpr FontSpec nameFont = Font::subheadline.weighted(QFont::DemiBold);

// One cell, laid out left to right from its leading edge; `edge` places every box for the table's direction.
struct Cell {
    QPainter& painter;
    QRectF rect;
    kit::LeadingEdge edge;
    Appearance appearance;
    const RankingsTableModel& model;
    int row;
};

// Draws `text` on one line from `start`, elided before `end`; returns where what was drawn ends.
qreal drawLine(const Cell& cell, const QString& text, const FontSpec& spec, const QColor& ink, qreal start,
               qreal end, qreal centreY) {
    // The room is held at zero or more, since a narrow column, or a rating count after a long
    // value, can put `end` before `start`.
    const CachedFont& cached = cachedFont(spec);
    const QStaticText& laid = cached.laidOut(cached.elided(text, std::max<qreal>(0, end - start)));
    const QSizeF size = laid.size();
    cell.painter.setFont(cached.font());
    cell.painter.setPen(ink);
    // The box is placed as a whole and its top left corner taken afterwards; mirroring only the
    // start point would put the text on the wrong side of it.
    cell.painter.drawStaticText(
        cell.edge.place(QRectF(start, centreY - size.height() / 2, size.width(), size.height())).topLeft(),
        laid);
    // An unmirrored position, measured from the elided text, so a caller can go on laying out from
    // it in either direction.
    return start + size.width();
}

void paintRank(const Cell& cell) {
    const qreal centre = cell.rect.center().y();
    const qreal start = cell.rect.left() + cellInset;
    const qreal end = cell.rect.right() - cellInset;
    const RankingApp& app = cell.model.app(cell.row);
    // The release date takes the place of the rank, and no movement badge is drawn beside it.
    if (cell.model.input().showsReleaseDate) {
        drawLine(cell, releaseDateText(app.releaseDate), Font::tableDigit,
                 resolve(Color::textSecondary, cell.appearance), start, end, centre);
        return;
    }
    const qreal rankEnd = drawLine(cell, rankText(app.rank), Font::tableDigit,
                                   resolve(Color::textPrimary, cell.appearance), start, end, centre);
    if (const RankChange* change = cell.model.change(cell.row)) {
        const RankDeltaLook look = rankDeltaLook(change->delta, change->isNewEntry);
        // The badge starts 4 after the rank: in a cell at x = 0 with a rank 20 wide, the text
        // covers 8 to 28 and the badge begins at 32. Its width is needed even though only the left
        // edge is passed on, because mirroring turns the right edge into the left one.
        const QRectF badge(rankEnd + 4, cell.rect.top(), rankDeltaBadgeSize(look).width(),
                           cell.rect.height());
        cell.painter.save();
        // Unlike text, the badge is not elided, so the clip keeps it out of the next column. The
        // save and restore around it confine the clip to the badge.
        cell.painter.setClipRect(cell.rect);
        paintRankDeltaBadge(cell.painter, cell.edge.place(badge).left(), centre, look, cell.appearance);
        cell.painter.restore();
    }
}

void paintApplication(const Cell& cell, const QImage& icon) {
    const RankingApp& app = cell.model.app(cell.row);
    // Stays unmirrored, because the text's start is derived from it below; only the copy handed to
    // the painter is placed.
    const QRectF iconRect(cell.rect.left() + cellInset, cell.rect.center().y() - iconEdge / 2, iconEdge,
                          iconEdge);
    paintAppIcon(cell.painter, cell.edge.place(iconRect), icon, iconRadius, cell.appearance,
                 cell.model.iconFailed(cell.row));
    const qreal start = iconRect.right() + 8;
    const qreal end = cell.rect.right() - cellInset;
    // Name and developer are centred as one block with a gap of 2. With heights of 18 and 14 in a
    // 48 high row the block is 34 high and starts at 7, so the line centres are 16 and 34.
    const qreal nameHeight = cachedFont(nameFont).metrics().height();
    const qreal developerHeight = cachedFont(Font::caption).metrics().height();
    const qreal top = cell.rect.center().y() - (nameHeight + 2 + developerHeight) / 2;
    // Read through the display role, so the painted name is the same text that the model gives to
    // accessibility tools.
    drawLine(cell,
             cell.model.data(cell.model.index(cell.row, int(RankingsColumn::application)), Qt::DisplayRole)
                 .toString(),
             nameFont, resolve(Color::textPrimary, cell.appearance), start, end, top + nameHeight / 2);
    drawLine(cell, app.developer, Font::caption, resolve(Color::textSecondary, cell.appearance), start, end,
             top + nameHeight + 2 + developerHeight / 2);
}

void paintCategory(const Cell& cell) {
    const QString text = categoryText(cell.model.app(cell.row));
    if (text.isEmpty())
        return;
    const CachedFont& cached = cachedFont(Font::caption);
    const QFontMetricsF& metrics = cached.metrics();
    // The 12 is the chip's own padding, 6 on each side of the text. A cell 100 wide leaves 100 -
    // 16 - 12 = 72 for the text, and a text 50 wide gives a chip of 62.
    const qreal room = std::max<qreal>(0, cell.rect.width() - 2 * cellInset - 12);
    const QString shown = cached.elided(text, room);
    const QStaticText& laid = cached.laidOut(shown);
    const QRectF chip = cell.edge.place(QRectF(cell.rect.left() + cellInset,
                                               cell.rect.center().y() - metrics.height() / 2 - 2,
                                               laid.size().width() + 12, metrics.height() + 4));
    const QColor fill = resolve(Color::chip, cell.appearance);
    cell.painter.save();
    // The callback draws only the background, and its corner radius follows from the box it is
    // given. The text is drawn separately below, so the key needs the fill colour but not the
    // category.
    PaintingCache::ofThisThread().draw(cell.painter, chip,
                                       QStringLiteral("chip|") + QString::number(fill.rgba(), 16),
                                       [&fill](QPainter& picture, const QRectF& box) {
                                           picture.setRenderHint(QPainter::Antialiasing);
                                           picture.setPen(Qt::NoPen);
                                           picture.setBrush(fill);
                                           picture.drawRoundedRect(box, box.height() / 2, box.height() / 2);
                                       });
    cell.painter.setFont(cached.font());
    cell.painter.setPen(resolve(Color::textSecondary, cell.appearance));
    // Centred on the chip, which is already placed, so the text must not be mirrored a second
    // time.
    cell.painter.drawStaticText(chip.center() - QPointF(laid.size().width(), laid.size().height()) / 2, laid);
    cell.painter.restore();
}

// The trend line keeps time running left to right in either direction, as every chart does.
void paintTrend(const Cell& cell) {
    const QRectF line(cell.rect.left() + cellInset, cell.rect.center().y() - 11,
                      cell.rect.width() - 2 * cellInset, 22);
    paintRankSparkline(cell.painter, line, cell.model.history(cell.row), cell.appearance);
}

void paintVersion(const Cell& cell) {
    const auto& version = cell.model.app(cell.row).version;
    // A missing version shows a dash in the fainter colour.
    drawLine(cell, version.value_or(QStringLiteral("–")), Font::digit,
             resolve(version ? Color::textSecondary : Color::textTertiary, cell.appearance),
             cell.rect.left() + cellInset, cell.rect.right() - cellInset, cell.rect.center().y());
}

void paintRating(const Cell& cell) {
    const RatingCell rating = ratingCell(cell.model.app(cell.row));
    const qreal centre = cell.rect.center().y();
    const qreal start = cell.rect.left() + cellInset;
    const qreal end = cell.rect.right() - cellInset;
    // An unrated app gets just its placeholder text, with neither star nor count.
    if (!rating.rated) {
        drawLine(cell, rating.value, Font::digit, resolve(Color::textTertiary, cell.appearance), start, end,
                 centre);
        return;
    }
    qreal x = drawLine(cell, rating.value, Font::digit, resolve(Color::textPrimary, cell.appearance), start,
                       end, centre);
    Symbol("star.fill")
        .paint(cell.painter, cell.edge.place(QRectF(x + 2, centre - 4.5, 9, 9)),
               resolve(Color::amber, cell.appearance));
    // Steps over the gap, the star and the second gap: a value ending at 30 puts the star at 32 to
    // 41 and the count at 43. The count then gets what room is left before `end`.
    x += 2 + 9 + 2;
    if (!rating.count.isEmpty())
        drawLine(cell, rating.count, Font::caption2, resolve(Color::textTertiary, cell.appearance), x, end,
                 centre);
}

void paintFavorite(const Cell& cell) {
    const bool favorite = cell.model.isFavorite(cell.row);
    // Centred in the cell, so its place is the same in both directions and it needs no mirroring.
    const QRectF star(cell.rect.center().x() - 7, cell.rect.center().y() - 7, 14, 14);
    (favorite ? Symbol("star.fill") : Symbol("star"))
        .paint(cell.painter, star, resolve(favorite ? Color::amber : Color::textSecondary, cell.appearance));
}

} // namespace

RankingsTableDelegate::RankingsTableDelegate(RankingsTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent)
    , model_(model) {}

void RankingsTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const Appearance appearance = kit::appearanceOf(option.widget);
    painter->save();
    // Selection wins over hover, so a selected row doesn't change its fill under the mouse. Either
    // fill has to come before the content, which is drawn on top of it.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, resolve(Color::accentSoft, appearance));
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, resolve(Color::chip, appearance, 0.5));
    // The rule under the row as a one-pixel fill: a translucent line is blended pixel by pixel, which the
    // raster engine hands to its thread pool for every cell.
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                      resolve(Color::stroke, appearance, 0.6));
    const Cell cell{
        *painter, QRectF(option.rect), kit::LeadingEdge(QRectF(option.rect), option.direction), appearance,
        model_,   index.row()};
    // The model's column numbers are the enum's values in order, so reordering the enum moves the
    // columns as well.
    switch (RankingsColumn(index.column())) {
    case RankingsColumn::rank:
        paintRank(cell);
        break;
    case RankingsColumn::application:
        // The size is in device pixels: 32 at a ratio of 2 asks for 64. The icon is requested
        // before `paintApplication` runs, so a loader already exists when that function asks
        // whether it failed.
        paintApplication(cell, model_.icon(index.row(), iconEdge * painter->device()->devicePixelRatioF()));
        break;
    case RankingsColumn::category:
        paintCategory(cell);
        break;
    case RankingsColumn::trend:
        paintTrend(cell);
        break;
    case RankingsColumn::version:
        paintVersion(cell);
        break;
    case RankingsColumn::rating:
        paintRating(cell);
        break;
    case RankingsColumn::favorite:
        paintFavorite(cell);
        break;
    case RankingsColumn::count:
        break;
    }
    painter->restore();
}

// The same for every cell; the height matches the fixed row height that the layouts above centre
// themselves in.
QSize RankingsTableDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {60, rowHeight};
}

bool RankingsTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                        const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The whole cell reacts, not just the star's 14 by 14 box. The event is consumed here, and the
    // star changes only once the model gets an input with other favourite ids. Other events and
    // columns take the base class's path.
    if (event->type() == QEvent::MouseButtonRelease &&
        RankingsColumn(index.column()) == RankingsColumn::favorite &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Q_EMIT favoriteClicked(index.row());
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace tavlin
