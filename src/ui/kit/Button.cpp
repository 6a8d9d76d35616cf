// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Button.h"

#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace tavlin::kit {

namespace {

// Draws a push button by hand in one of four looks and turns a button description into that
// widget. The look decides the fill, ink and outline, while hover, press and disabled state are
// read afresh at each paint. The size hint and the painting add up the same label font, symbol
// edge and gap, so a change to one must be made in the other or the content drifts off centre.
constexpr int horizontalPadding = 12;
constexpr int verticalPadding = 6;
constexpr int symbolGap = 6;
constexpr qreal cornerRadius = 8;

QFont labelFont() {
    return toQFont(Font::system(12, QFont::DemiBold));
}

} // namespace

qreal prominentOpacity(bool enabled, bool pressed) {
    if (!enabled)
        return 0.45;
    return pressed ? 0.82 : 1.0;
}

// The base is initialised before the members, so it reads the title before title_ moves it away.
KitButton::KitButton(QString title, ButtonKind kind, std::optional<Symbol> symbol, QWidget* parent)
    : PressableBase(title, parent)
    , title_(std::move(title))
    , kind_(kind)
    , symbol_(symbol) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The fixed size policy takes the width from sizeHint, so the layout has to be told when the text
// changes; a repaint alone would keep the old width.
void KitButton::setTitle(const QString& title) {
    title_ = title;
    setAccessibleName(title);
    updateGeometry();
    update();
}

// The symbol is a square as tall as the text line. With a 40 wide title and a 15 high line, a
// button with a symbol is 40 + 15 + 6 + 24 = 85 wide and 27 high; with no title the gap goes too.
QSize KitButton::sizeHint() const {
    const QFontMetrics metrics(labelFont());
    int width = metrics.horizontalAdvance(title_);
    if (symbol_)
        width += metrics.height() + (title_.isEmpty() ? 0 : symbolGap);
    return {width + 2 * horizontalPadding, metrics.height() + 2 * verticalPadding};
}

void KitButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    Color fill = Color::accentFill, ink = Color::onAccent;
    qreal fillOpacity = 1.0;
    switch (kind_) {
    case ButtonKind::prominent:
        painter.setOpacity(prominentOpacity(isEnabled(), isDown()));
        break;
    case ButtonKind::secondary:
        fill = Color::chip;
        ink = Color::textPrimary;
        break;
    case ButtonKind::plain:
        fill = Color::label;
        // Press is tested before hover, since a pressed button is usually hovered as well.
        fillOpacity = isDown() ? 0.08 : isHovered() ? 0.05 : 0.0;
        ink = Color::textSecondary;
        break;
    case ButtonKind::destructive:
        fill = Color::dangerSoft;
        ink = Color::danger;
        break;
    }
    // The prominent kind already got its opacity in the switch. Setting it on the painter fades
    // fill, outline, symbol and text together.
    if (kind_ != ButtonKind::prominent && !isEnabled())
        painter.setOpacity(0.45);
    painter.setPen(kind_ == ButtonKind::secondary ? QPen(color(this, Color::cardStroke), 1)
                                                  : QPen(Qt::NoPen));
    QColor fillColor = color(this, fill, fillOpacity);
    // A factor below 100 makes lighter() darken, so hover brightens the chip in the dark
    // appearance and slightly darkens it otherwise.
    if (kind_ == ButtonKind::secondary && (isHovered() || isDown()))
        fillColor = fillColor.lighter(appearanceOf(this) == Appearance::dark ? 130 : 97);
    painter.setBrush(fillColor);
    painter.drawRoundedRect(shape, cornerRadius, cornerRadius);

    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    const QColor inkColor = color(this, ink);
    const int symbolEdge = symbol_ ? metrics.height() : 0;
    const int contentWidth =
        metrics.horizontalAdvance(title_) + (symbol_ ? symbolEdge + (title_.isEmpty() ? 0 : symbolGap) : 0);
    // Counted from the leading side; edge.place turns it into the position in the widget.
    qreal x = (width() - contentWidth) / 2.0;
    const LeadingEdge edge(*this);
    if (symbol_) {
        symbol_->paint(painter, edge.place(QRectF(x, (height() - symbolEdge) / 2.0, symbolEdge, symbolEdge)),
                       inkColor, edge.direction());
        x += symbolEdge + symbolGap;
    }
    painter.setFont(font);
    painter.setPen(inkColor);
    const qreal textWidth = metrics.horizontalAdvance(title_);
    edge.drawText(painter, edge.place(QRectF(x, 0, textWidth + 1, height())),
                  Qt::AlignLeading | Qt::AlignVCenter, title_);
    // Back to full opacity, so the focus ring is not dimmed along with a pressed prominent button.
    painter.setOpacity(1);
    paintFocusRing(painter, shape, cornerRadius);
}

QWidget* Button::build() const {
    auto* button = new KitButton(title_, kind_, symbol_);
    button->setObjectName(name_);
    button->setEnabled(enabled_);
    // An empty std::function throws when called, so it is left unconnected.
    if (action_)
        QObject::connect(button, &QAbstractButton::clicked, button, action_);
    return button;
}

} // namespace tavlin::kit
