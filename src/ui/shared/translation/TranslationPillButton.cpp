// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/translation/TranslationPillButton.h"

#include "language/Localized.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace tavlin {

namespace {

// Draws a capsule button with a symbol and title, and builds the row shown while a translation
// runs. The paddings, the gap and pillFont feed both sizeHint and paintEvent, so a change to one
// of them moves the measured size and the drawing together. The failed flag is fixed at
// construction and only picks the colours; the callers replace the button when the state changes.
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 4;
constexpr int gap = 4;

QFont pillFont() {
    return toQFont(Font::micro);
}

} // namespace

// The base class is initialised before the members, so it receives title before title_ moves from
// it.
TranslationPillButton::TranslationPillButton(QString title, Symbol symbol, bool failed, QWidget* parent)
    : PressableBase(title, parent)
    , title_(std::move(title))
    , symbol_(symbol)
    , failed_(failed) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TranslationPillButton::sizeHint() const {
    const QFontMetrics metrics(pillFont());
    // The symbol is a square as tall as the font's ascent. With an ascent of 10 and a title 40
    // wide, the width is 10 + 4 + 40 + 16 = 70.
    return {metrics.ascent() + gap + metrics.horizontalAdvance(title_) + 2 * horizontalPadding,
            metrics.height() + 2 * verticalPadding};
}

void TranslationPillButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the one-pixel outline lies fully inside the widget and is
    // not clipped.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = shape.height() / 2;
    painter.setPen(QPen(kit::color(this, failed_ ? Color::danger : Color::accent, 0.35), 1));
    painter.setBrush(kit::color(this, failed_ ? Color::dangerSoft : Color::accentSoft));
    painter.drawRoundedRect(shape, radius, radius);
    if (hasFocus())
        paintFocusRing(painter, shape, radius);

    const QFont font = pillFont();
    const QFontMetrics metrics(font);
    const QColor ink = kit::color(this, failed_ ? Color::danger : Color::accentBright);
    const qreal side = metrics.ascent();
    const kit::LeadingEdge edge(*this);
    QRectF content = QRectF(rect()).adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    // Positions are worked out from the left, as if reading left to right, and edge.place turns
    // them to the window's direction. The symbol and the title must both go through it to keep
    // their order.
    symbol_.paint(painter, edge.place(QRectF(content.left(), (height() - side) / 2, side, side)), ink);
    // The title starts after the symbol and the gap, the same sum sizeHint makes.
    content.setLeft(content.left() + side + gap);
    painter.setFont(font);
    painter.setPen(ink);
    edge.drawText(painter, edge.place(content), Qt::AlignLeading | Qt::AlignVCenter, title_);
}

QWidget* translationBusyRow(const QString& progress) {
    using namespace kit;
    std::vector<View> parts{
        View(new Spinner(12)),
        View(Text{localized("Translating…"), Font::caption, Color::textTertiary}.lines(1))};
    // Without progress the row has just the spinner and the label; the bulk bar passes a count
    // such as 3/12.
    if (!progress.isEmpty())
        parts.emplace_back(Text{progress, Font::digit, Color::textTertiary}.lines(1));
    QWidget* row = Row{{.spacing = 4, .align = Align::center}, std::move(parts)}.build();
    row->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return row;
}

} // namespace tavlin
