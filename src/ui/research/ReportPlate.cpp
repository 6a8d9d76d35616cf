// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/ReportPlate.h"

#include "ui/kit/Layouts.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tavlin {

using namespace kit;

namespace {

// Draws the panels, shrinking text lines and equal columns that report cards are put together
// from. The small structs only describe a piece, and build() turns the description into a widget.
// Colours are looked up while painting, for the widget being painted, and the dark gradient and
// the fitted text follow its layout direction. FittedTextView measures with the same scaled fonts
// it draws with, and EqualColumnsLayout settles the column count and size hints while leaving the
// placing of cells to its base.
const QString ellipsisSample = QStringLiteral("Mm…");

FontSpec scaled(FontSpec spec, qreal scale) {
    spec.size *= scale;
    return spec;
}

QLinearGradient diagonal(const QWidget& widget, const QRectF& rect, const QColor& from, const QColor& to) {
    // Mirrors both end points in a right-to-left layout, where the gradient then runs from the top
    // right to the bottom left.
    const LeadingEdge edge(rect, widget.layoutDirection());
    QLinearGradient gradient(edge.place(rect.topLeft()), edge.place(rect.bottomRight()));
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// The priority bar: as tall as whatever it stands beside.
class PriorityBar : public QWidget {
public:
    explicit PriorityBar(Color tint)
        : tint_(tint) {
        setFixedWidth(3);
        // The height of the size hint is ignored, so the bar never makes a row taller; the fill
        // alignment in PriorityRow stretches it to the content.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    }
    QSize sizeHint() const override { return {3, 12}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(this, tint_));
        // A radius of half the width of 3 makes both ends full half circles.
        painter.drawRoundedRect(QRectF(rect()), 1.5, 1.5);
    }

private:
    Color tint_;
};

} // namespace

ReportPlateView::ReportPlateView(PlateStyle style, QWidget* parent)
    : QWidget(parent)
    , style_(std::move(style)) {
    setObjectName(style_.name);
}

void ReportPlateView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = style_.cornerRadius;
    painter.setPen(Qt::NoPen);
    switch (style_.fill) {
    case PlateFill::color:
        painter.setBrush(color(this, style_.color, style_.colorOpacity));
        break;
    case PlateFill::dark:
        painter.setBrush(
            diagonal(*this, shape, color(this, Color::darkCardElevated), color(this, Color::darkCard)));
        break;
    case PlateFill::accentSoft:
        painter.setBrush(gradient(this, Gradient::accentSoft, shape));
        break;
    }
    painter.drawRoundedRect(shape, radius, radius);
    if (style_.stroke) {
        painter.setPen(QPen(color(this, *style_.stroke, style_.strokeOpacity), 1));
        painter.setBrush(Qt::NoBrush);
        // Drawn in by another half pixel, so the pen's outer edge meets the edge of the fill: on a
        // plate 100 wide the fill spans 0.5 to 99.5, and a 1 wide stroke along 1 to 99 covers the
        // same span.
        painter.drawRoundedRect(shape.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
}

QWidget* ReportPlate::build() const {
    auto* plate = new ReportPlateView(style_);
    auto* layout = new QVBoxLayout(plate);
    layout->setContentsMargins(style_.padding.margins());
    layout->addWidget(content_.build());
    return plate;
}

PlateStyle darkPanelStyle(QString name) {
    return {.fill = PlateFill::dark, .stroke = Color::darkCardStroke, .name = std::move(name)};
}

// A minimum scale that is not finite turns shrinking off, as clamp would let a NaN through. Others
// are held to 0.1 to 1, so 0 becomes 0.1.
FittedTextView::FittedTextView(QString text, FontSpec font, Color color, qreal minimumScale, QWidget* parent)
    : QWidget(parent)
    , text_(std::move(text))
    , font_(font)
    , color_(color)
    , minimumScale_(std::isfinite(minimumScale) ? std::clamp(minimumScale, 0.1, 1.0) : 1.0) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The text is painted, not held by a label, so a screen reader needs it here, and in full even
    // when the drawn line is cut.
    setAccessibleName(text_);
}

QSize FittedTextView::sizeHint() const {
    const QFontMetricsF metrics(toQFont(font_));
    // Rounded up with a pixel to spare, so the text is not shrunk at its own ideal width: an
    // advance of 80.3 asks for 82.
    return {int(std::ceil(metrics.horizontalAdvance(text_))) + 1, int(std::ceil(metrics.height()))};
}

QSize FittedTextView::minimumSizeHint() const {
    const QFontMetricsF metrics(toQFont(scaled(font_, minimumScale_)));
    // Room for the sample at the smallest scale, or less when the whole text is shorter. The
    // height stays that of the full font, so shrinking does not move what lies below.
    return {std::min(sizeHint().width(), int(std::ceil(metrics.horizontalAdvance(ellipsisSample)))),
            sizeHint().height()};
}

// Whole pixel sizes, as fonts take them: the largest that fits, down to the minimum.
qreal FittedTextView::scaleFor(int width) const {
    const int full = std::max(1, qRound(font_.size));
    // Rounded up so as never to pass below the minimum: 11 at 0.6 is 6.6 and becomes 7.
    const int smallest = std::max(1, int(std::ceil(font_.size * minimumScale_)));
    // For size 20 and minimum 0.6 this measures 20 down to 13. If none fits, 12 is taken without
    // measuring, and paintEvent cuts the text.
    for (int size = full; size > smallest; --size)
        if (QFontMetricsF(toQFont(scaled(font_, qreal(size) / font_.size))).horizontalAdvance(text_) <= width)
            return qreal(size) / font_.size;
    return qreal(smallest) / font_.size;
}

void FittedTextView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = toQFont(scaled(font_, scaleFor(width())));
    painter.setFont(font);
    painter.setPen(color(this, color_));
    const QString shown = QFontMetricsF(font).elidedText(text_, Qt::ElideRight, width());
    const LeadingEdge edge(*this);
    edge.drawText(painter, QRectF(rect()), Qt::AlignLeading | Qt::AlignVCenter, shown);
}

QWidget* Selectable::build() const {
    QWidget* widget = Text{text, font, color}.selectable().build();
    for (auto* label : widget->findChildren<QLabel*>())
        label->setMinimumWidth(1);
    return widget;
}

QWidget* FixedColumn::build() const {
    QWidget* widget = content.build();
    widget->setFixedWidth(width);
    return widget;
}

View inlineOrStacked(View first, View second, int spacing, Align align) {
    // Both pieces go into both arrangements, so they are copied, not moved.
    return FirstThatFits{Row{{.spacing = spacing, .align = align}, first, second, Stretch{}},
                         Column{{.spacing = 2}, first, second}};
}

EqualColumnsLayout::EqualColumnsLayout(int spacing, int narrowest, int perRow, QWidget* parent)
    : GridLayout(spacing, 1, CellHeight::own, parent)
    , narrowest_(std::max(1, narrowest))
    , perRow_(std::max(1, perRow)) {}

int EqualColumnsLayout::columnsFor(int width, int count, int spacing, int narrowest, int perRow) {
    // n cells need n widths and n - 1 gaps, so one more gap is added to the room before dividing:
    // 600 wide with gap 8 and narrowest 150 gives 608 / 158 = 3 columns. The sums are 64-bit so
    // that large widths cannot overflow.
    const qint64 fitting = (qint64(std::max(0, width)) + std::max(0, spacing)) /
                           (qint64(std::max(1, narrowest)) + std::max(0, spacing));
    // At least one column, even for no cells or no room. The upper bound is held to 1 as well,
    // since clamp needs its bounds in order.
    return int(std::clamp<qint64>(std::min<qint64>({fitting, count, perRow}), 1, std::max(1, perRow)));
}

QSize EqualColumnsLayout::sizeHint() const {
    // The largest width a widget can have, so that only the cell count and perRow limit the
    // columns.
    const int columns = columnsFor(QWIDGETSIZE_MAX, count(), gap_, narrowest_, perRow_);
    int widest = narrowest_;
    for (QLayoutItem* item : items_)
        widest = std::max(widest, std::min(item->sizeHint().width(), 4 * narrowest_));
    const int width = columns * widest + (columns - 1) * gap_;
    return {width, heightForWidth(width)};
}

QSize EqualColumnsLayout::minimumSize() const {
    // No minimum, so the cells never hold the window open; a narrow width is met with fewer
    // columns instead.
    return {0, 0};
}

int EqualColumnsLayout::columnsFor(int width) const {
    return columnsFor(width, count(), gap_, narrowest_, perRow_);
}

QWidget* EqualColumns::build() const {
    return holding(new EqualColumnsLayout(spacing, narrowest, perRow), cells);
}

QWidget* PriorityRow::build() const {
    return ReportPlate{{.color = Color::inset, .padding = Insets::all(12)},
                       Row{{.spacing = 12, .align = Align::fill}, View(new PriorityBar(tint)), content}}
        .build();
}

} // namespace tavlin
