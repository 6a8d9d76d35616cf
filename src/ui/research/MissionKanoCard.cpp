// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionKanoCard.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "language/Localized.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/research/MissionKanoChartView.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Stacks a header, the quadrant chart in a panel and one card per signal, in the order the chart
// gives them. signalCard() picks the category colour once and passes it to the surface, icon,
// figures and share bar, so a card keeps one hue throughout. SignalSurface and KanoShareBar paint
// themselves. The surface's painting and the card's bottom margin both depend on shadowRoom and
// have to change together.
constexpr qreal cornerRadius = 12;
// Room below the card for its shadow, which a widget cannot paint outside itself.
constexpr int shadowRoom = 3;

Symbol kanoSymbol(MissionKanoCategory category) {
    switch (category) {
    case MissionKanoCategory::reverse:
        return "arrow.down.right";
    case MissionKanoCategory::performance:
        return "chart.line.uptrend.xyaxis";
    case MissionKanoCategory::delighter:
        return "sparkles";
    case MissionKanoCategory::mustBe:
        return "checkmark.seal";
    case MissionKanoCategory::indifferent:
        break;
    }
    // Indifferent signals and values outside the enum end here. Leaving out a default case lets a
    // compiler that checks enum switches point out a new category.
    return "minus.circle";
}

// The signal card's surface: porcelain tinted with the category colour, a soft shadow and an edge.
class SignalSurface : public QWidget {
public:
    explicit SignalSurface(Color tint)
        : tint_(tint) {
        setObjectName(QStringLiteral("kanoSignal"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The card stops short of the widget's bottom to leave the shadow its room: in a widget
        // 100 high the shape runs from 0.5 to 96.5.
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - shadowRoom);
        QColor shadow = color(this, Color::porcelainShadow);
        // Three layers overlap below, so each gets a third of the opacity: 0.3 becomes 0.1 per
        // layer, adding up to nearly the full strength where all three meet.
        shadow.setAlphaF(shadow.alphaF() / 3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        // The widest layer goes first. At i = 3 it grows by 1.5 at the sides and reaches 3.5 below
        // the shape, which is exactly the widget's bottom edge; at i = 1 it reaches 2.5, so the
        // shadow fades outwards.
        for (int i = 3; i >= 1; --i)
            painter.drawRoundedRect(shape.adjusted(-i / 2.0, 2, i / 2.0, 2 + i / 2.0), cornerRadius + i / 2.0,
                                    cornerRadius + i / 2.0);
        // Order matters from here on: porcelain covers the shadow under the card, and the faint
        // tint goes over the porcelain, which would otherwise be painted over it.
        painter.setBrush(color(this, Color::porcelain));
        painter.drawRoundedRect(shape, cornerRadius, cornerRadius);
        painter.setBrush(color(this, tint_, 0.06));
        painter.drawRoundedRect(shape, cornerRadius, cornerRadius);
        painter.setPen(QPen(color(this, Color::porcelainEdge), 1));
        painter.setBrush(Qt::NoBrush);
        // A pen 1 wide straddles its path, so the path moves in by half a pixel to keep the stroke
        // inside the filled shape. The radius shrinks by the same half to keep the corners
        // parallel.
        painter.drawRoundedRect(shape.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5, cornerRadius - 0.5);
    }

private:
    Color tint_;
};

View header(const MissionKanoChart& chart) {
    return Column{
        {.spacing = 2},
        Row{{.spacing = 4, .align = Align::center},
            SymbolIcon{"square.grid.2x2", 13, Color::textPrimary},
            Text{localized("KANO requirement quadrants"), Font::headline, Color::textPrimary}.lines(1),
            Stretch{},
            Text{localizedCount("%lld review", "%lld reviews", chart.totalReviews), Font::digit,
                 Color::textTertiary}
                .lines(1)},
        Text{localized(
                 "Cross-competitor criticism clusters after bilingual merge · fulfillment vs. satisfaction"),
             Font::micro, Color::textTertiary}};
}

// The volume and coverage texts keep their natural width up to a limit, so a long term wraps beside them
// and only an absurd count is shortened.
QWidget* figures(const MissionKanoSignal& signal, Color ink) {
    constexpr int widest = 180;
    QWidget* column = Column{{.spacing = 2, .align = Align::trailing},
                             Text{signal.volumeText(), Font::digit, ink}.lines(1),
                             Text{signal.coverageText(), Font::micro.digits(), Color::textTertiary}.lines(1)}
                          .build();
    // A natural width of 120 becomes the minimum as it is, while 300 is held to 180, below which
    // the layout may not squeeze the column.
    column->setMinimumWidth(std::min(column->sizeHint().width(), widest));
    return column;
}

View signalCard(const MissionKanoSignal& signal) {
    const Color ink = kanoColor(signal.category);
    auto* surface = new SignalSurface(ink);
    auto* layout = new QVBoxLayout(surface);
    // The extra bottom margin makes up for the strip kept for the shadow, so the content is inset
    // from the painted card and not from the widget's edge.
    layout->setContentsMargins(12, 12, 12, 12 + shadowRoom);
    layout->addWidget(Column{{.spacing = 8},
                             Row{{.spacing = 12, .align = Align::leading},
                                 Column{{.spacing = 2},
                                        Row{{.spacing = 4, .align = Align::center},
                                            SymbolIcon{kanoSymbol(signal.category), 10, ink},
                                            Text{titleText(signal.category), Font::micro, ink}.lines(1),
                                            Stretch{}},
                                        Text{signal.term, Font::rowTitle, Color::textPrimary}.lines(2)},
                                 figures(signal, ink)},
                             new KanoShareBar(signal.share, ink)}
                          .build());
    return surface;
}

} // namespace

// The share is clamped once here, so painting can rely on a fraction: 1.4 is kept as 1 and -0.2 as
// 0.
KanoShareBar::KanoShareBar(double share, Color color, QWidget* parent)
    : QWidget(parent)
    , share_(clampTo(share, 0.0, 1.0))
    , color_(color) {
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// At least 3 pixels are filled, so a tiny or zero share still shows. In a bar 200 wide, 0.25 fills
// 50 and 0.001 fills 3 instead of 0.2. The limit to the width is applied last, so it wins in a bar
// narrower than 3.
qreal KanoShareBar::filledWidth() const {
    return std::min<qreal>(std::max<qreal>(width() * share_, 3), width());
}

void KanoShareBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Half the height as radius rounds the ends fully. The faint full-width track is painted first
    // and the stronger fill over it.
    const qreal radius = barHeight / 2.0;
    painter.setBrush(color(this, color_, 0.1));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setBrush(color(this, color_, 0.6));
    painter.drawRoundedRect(QRectF(0, 0, filledWidth(), barHeight), radius, radius);
}

QWidget* MissionKanoCard::build() const {
    std::vector<View> cards;
    cards.reserve(chart_.signals.size());
    for (const MissionKanoSignal& signal : chart_.signals)
        cards.push_back(signalCard(signal));
    // Without signals the kanoSignals column is still added, empty, below the chart.
    return Column{{.spacing = 12, .name = QStringLiteral("kanoCard")},
                  header(chart_),
                  Panel{{.cornerRadius = 12, .padding = Insets::all(12)}, MissionKanoChartView{chart_}},
                  Column{{.spacing = 8, .name = QStringLiteral("kanoSignals")}, std::move(cards)}}
        .build();
}

} // namespace tavlin
