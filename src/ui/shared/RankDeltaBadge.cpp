// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RankDeltaBadge.h"

#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "language/Localized.h"
#include "ui/kit/Theme.h"
#include "ui/shared/CachedFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <limits>

namespace tavlin {
namespace {

// Decides how a rank change looks, measures it and paints it, with one RankDeltaLook carrying the
// decision between the steps. Measuring and painting use the same fonts and these same spacings,
// so a change to the layout has to be made in both. The widget makes its look once, when it is
// built, and leaves size and drawing to the free functions, which a painted table can call without
// a widget.
constexpr qreal gap = 3;
constexpr qreal arrowGap = 2;
constexpr qreal arrowEdge = 10;
constexpr FontSpec newFont{8, QFont::Black, FontDesign::rounded};

QString magnitudeOf(std::int64_t delta) {
    // Negating the smallest 64-bit value would overflow, so one is added before the negation and
    // again after the conversion to unsigned. For -3 that is 2, then 3; the smallest value gives
    // 9223372036854775808.
    const std::uint64_t magnitude = delta < 0 ? std::uint64_t(-(delta + 1)) + 1 : std::uint64_t(delta);
    return QString::number(magnitude);
}

QString newText() {
    return localized("NEW");
}

QSizeF newCapsuleSize() {
    const QFontMetricsF& metrics = cachedFont(newFont).metrics();
    // Leaves 5 pixels on each side of the centred text and 2 above and below. The text is measured
    // at each call, so the capsule fits the word in the language now in use.
    return {metrics.horizontalAdvance(newText()) + 10, metrics.height() + 4};
}

QSizeF movementSize(const RankDeltaLook& look) {
    const QFontMetricsF& metrics = cachedFont(Font::digit).metrics();
    switch (look.movement) {
    case RankDeltaLook::Movement::none:
        return {};
    case RankDeltaLook::Movement::still:
        return {metrics.horizontalAdvance(QStringLiteral("–")), metrics.height()};
    // Up and down: with digits 14 pixels wide this is 10 + 2 + 14 = 26. The height never falls
    // below that of the arrow.
    default:
        return {arrowEdge + arrowGap + metrics.horizontalAdvance(look.magnitude),
                std::max(metrics.height(), arrowEdge)};
    }
}

} // namespace

RankDeltaLook rankDeltaLook(std::int64_t delta, bool isNewEntry) {
    RankDeltaLook look;
    look.showsNew = isNewEntry;
    // Zero is tested before the new entry, so a new app with delta 0 shows NEW and a dash. A new
    // app with +5 shows NEW, an up arrow and 5; with -5 it shows NEW alone. An app already in the
    // chart with -5 shows a down arrow and 5.
    if (delta == 0) {
        look.movement = RankDeltaLook::Movement::still;
        look.color = Color::textTertiary;
    } else if (isNewEntry && delta < 0) {
        look.movement = RankDeltaLook::Movement::none;
        look.color = Color::newEntry;
    } else {
        look.movement = delta > 0 ? RankDeltaLook::Movement::up : RankDeltaLook::Movement::down;
        look.magnitude = magnitudeOf(delta);
        look.color = delta > 0 ? Color::trendUp : Color::trendDown;
    }
    return look;
}

QSizeF rankDeltaBadgeSize(const RankDeltaLook& look) {
    const QSizeF capsule = look.showsNew ? newCapsuleSize() : QSizeF();
    const QSizeF movement = movementSize(look);
    // The gap counts only between two pieces; NEW alone, or a movement alone, has none.
    const qreal between = look.showsNew && !movement.isEmpty() ? gap : 0;
    return {capsule.width() + between + movement.width(), std::max(capsule.height(), movement.height())};
}

void paintRankDeltaBadge(QPainter& painter, qreal left, qreal centreY, const RankDeltaLook& look,
                         Appearance appearance) {
    // Pen, brush, font and antialiasing all change below; the caller gets its painter back as it
    // was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Every piece is placed from `left`, whatever the layout direction: the alignment of each text is
    // absolute, or a right-to-left painter would push it to the far end of its line.
    qreal x = left;
    if (look.showsNew) {
        const QSizeF size = newCapsuleSize();
        const QRectF capsule(x, centreY - size.height() / 2, size.width(), size.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(resolve(Color::newEntry, appearance, 0.12));
        // A radius of half the height makes both ends full half circles.
        painter.drawRoundedRect(capsule, size.height() / 2, size.height() / 2);
        painter.setFont(cachedFont(newFont).font());
        painter.setPen(resolve(Color::newEntry, appearance));
        painter.drawText(capsule, Qt::AlignCenter, newText());
        // The movement starts after the capsule; without NEW it starts at `left` itself.
        x += size.width() + gap;
    }
    const CachedFont& digits = cachedFont(Font::digit);
    const QFontMetricsF& metrics = digits.metrics();
    painter.setFont(digits.font());
    painter.setPen(resolve(look.color, appearance));
    // Only the left edge and the vertical centre of this line matter; it is far wider than any
    // magnitude, so the text is not cut.
    const QRectF line(x, centreY - metrics.height() / 2, 1e4, metrics.height());
    if (look.movement == RankDeltaLook::Movement::still) {
        painter.drawText(line, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, QStringLiteral("–"));
    } else if (look.movement != RankDeltaLook::Movement::none) {
        const Symbol arrow =
            look.movement == RankDeltaLook::Movement::up ? Symbol("arrow.up") : Symbol("arrow.down");
        arrow.paint(painter, QRectF(x, centreY - arrowEdge / 2, arrowEdge, arrowEdge),
                    resolve(look.color, appearance));
        // Set again, so that the colour of the digits does not depend on what painting the arrow
        // did to the pen.
        painter.setPen(resolve(look.color, appearance));
        // The same 12 pixels for arrow and space that movementSize() counts.
        painter.drawText(line.translated(arrowEdge + arrowGap, 0),
                         Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, look.magnitude);
    }
    painter.restore();
}

RankDeltaBadgeView::RankDeltaBadgeView(std::int64_t delta, bool isNewEntry, QWidget* parent)
    : QWidget(parent)
    , look_(rankDeltaLook(delta, isNewEntry)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The arrow is only drawn, so its direction is put into words as a sign: "NEW +5" or "-3". A
    // new entry that fell has no magnitude and is just "NEW".
    QString spoken = look_.showsNew ? newText() : QString();
    if (!look_.magnitude.isEmpty())
        spoken +=
            (spoken.isEmpty() ? QString() : QStringLiteral(" ")) +
            (look_.movement == RankDeltaLook::Movement::up ? QStringLiteral("+") : QStringLiteral("-")) +
            look_.magnitude;
    setAccessibleName(spoken);
}

QSize RankDeltaBadgeView::sizeHint() const {
    return rankDeltaBadgeSize(look_).toSize().grownBy({0, 0, 1, 0});
}

void RankDeltaBadgeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The appearance is asked for at each paint, not kept, so a switch between appearances shows
    // with the next repaint.
    paintRankDeltaBadge(painter, 0, height() / 2.0, look_, kit::appearanceOf(this));
}

} // namespace tavlin
