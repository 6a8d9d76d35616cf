// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasureProgressBanner.h"

#include "core/NumberText.h"
#include "core/Numbers.h"
#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/shared/treasure/TreasurePresentation.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tavlin {

using namespace kit;

namespace {

// The 40-pixel tile with the crawled storefront's flag, or a spinner while there is none.
class FlagTileView : public QWidget {
public:
    // An absent flag and an empty one are treated alike, here and in paintEvent(). The choice is
    // made once, so a flag that arrives later needs a new tile.
    explicit FlagTileView(std::optional<QString> flag)
        : flag_(std::move(flag)) {
        setFixedSize(40, 40);
        if (!flag_ || flag_->isEmpty()) {
            auto* spinner = new Spinner(18, this);
            // No layout holds the spinner, so it is centred by hand: (40 - 18) / 2 = 11.
            spinner->setGeometry(11, 11, 18, 18);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side, so that the 1-pixel outline, drawn centred on the path,
        // stays within the widget instead of losing its outer half.
        const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(tile, 14, 14);
        painter.fillPath(shape, gradient(this, Gradient::iconTile, tile));
        // The spinner is a child widget and paints itself over the filled tile.
        if (!flag_ || flag_->isEmpty())
            return;
        painter.strokePath(shape, QPen(QBrush(gradient(this, Gradient::cardStroke, tile)), 1));
        QFont font = this->font();
        font.setPixelSize(20);
        painter.setFont(font);
        painter.setPen(color(this, Color::textPrimary));
        painter.drawText(rect(), Qt::AlignCenter, *flag_);
    }

private:
    std::optional<QString> flag_;
};

} // namespace

// Pages are the finer measure and win once any are planned: 12 of 30 gives 0.4. Until then regions
// count: 3 of 8 gives 0.375. The clamp holds the result at 1 when more is completed than was
// planned.
double completedFraction(const TreasureProgress& progress) {
    if (progress.plannedPages > 0)
        return std::clamp(double(progress.completedPages) / double(progress.plannedPages), 0.0, 1.0);
    // No regions yet reads as no progress, and keeps the division below from a zero divisor.
    if (progress.totalRegions < 1)
        return 0;
    return std::clamp(double(progress.completedRegions) / double(progress.totalRegions), 0.0, 1.0);
}

// Rounded to a whole percentage before it is formatted: 0.375 becomes 37.5 and then 38.
QString completedPercentText(const TreasureProgress& progress) {
    return percentText(std::round(completedFraction(progress) * 100), 0);
}

// A running analysis hides the mode: deep and standard scans share one title in that phase.
QString bannerTitle(TreasureScanMode mode, bool isAnalyzing) {
    if (isAnalyzing)
        return localized("Analyzing…");
    return mode == TreasureScanMode::deep ? localized("Deep Analysis") : localized("Scanning Reviews");
}

// finiteOr() comes before the clamp because std::clamp returns NaN unchanged, and NaN would also
// pass the `<= 0` test in paintEvent() and reach the width of the bar.
ProgressTrackView::ProgressTrackView(double fraction, QWidget* parent)
    : QWidget(parent)
    , fraction_(std::clamp(finiteOr(fraction), 0.0, 1.0)) {
    setFixedHeight(7);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The track is painted over the full width first and the filled part on top. The corner radius of
// 3.5 is half the fixed height of 7, which makes the ends round.
void ProgressTrackView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(this, Color::label, 0.08));
    painter.drawRoundedRect(track, 3.5, 3.5);
    if (fraction_ <= 0)
        return;
    // A track 200 pixels wide at 0.25 is filled for 50. The gradient is laid over the filled part,
    // so its whole range of colours shows at any progress.
    const QRectF filled(track.left(), track.top(), track.width() * fraction_, track.height());
    painter.setBrush(gradient(this, Gradient::accent, filled));
    painter.drawRoundedRect(filled, 3.5, 3.5);
}

// Makes a new widget tree from the values held now. Nothing in it listens for later progress, so
// the banner moves on only when it is built again. The bar and the percentage both come from
// completedFraction(), which keeps them in agreement.
QWidget* TreasureProgressBanner::build() const {
    QWidget* stopButton =
        Button{localized("Stop and Show Results"), onStop}.name(QStringLiteral("treasureStop")).build();
    stopButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // 8 pixels taller than the button's own hint. The height is fixed, while the width follows the
    // card.
    stopButton->setFixedHeight(stopButton->sizeHint().height() + 8);
    // Counts regions even when the percentage comes from pages: 2 of 8 regions with 12 of 30 pages
    // shows "2/8" beside 40 percent.
    const QString count =
        QString::number(progress.completedRegions) + u'/' + QString::number(progress.totalRegions);
    QWidget* percent = Text{completedPercentText(progress), Font::digit, Color::accentBright}
                           .lines(1)
                           .align(Qt::AlignTrailing | Qt::AlignVCenter)
                           .build();
    // Room kept for the figure, which is aligned to the trailing edge, so that the count beside it
    // does not shift when one digit becomes two.
    percent->setMinimumWidth(40);
    auto* card =
        Card{{.hero = true, .name = QStringLiteral("treasureProgressBanner")},
             Column{{.spacing = 12},
                    Row{{.spacing = 12, .align = Align::leading},
                        View(new FlagTileView(progress.currentFlag)),
                        Column{{.spacing = 2},
                               Text{bannerTitle(scanMode, isAnalyzing), Font::rowTitle, Color::textPrimary}
                                   .lines(1)
                                   .name(QStringLiteral("treasureBannerTitle")),
                               Text{localized("Keep this app in the foreground until the scan finishes."),
                                    Font::caption, Color::textTertiary}},
                        Stretch{}},
                    View(new ProgressTrackView(completedFraction(progress))),
                    Row{{.spacing = 12, .align = Align::center},
                        Row{{.spacing = 4, .align = Align::center},
                            Text{groupedCount(progress.reviewCount), Font::digit, Color::textPrimary}
                                .lines(1)
                                .name(QStringLiteral("treasureBannerReviews")),
                            Text{localized("Reviews"), Font::caption, Color::textSecondary}.lines(1)},
                        Stretch{},
                        Text{count, Font::caption.digits(), Color::textSecondary}.lines(1),
                        View(percent)},
                    View(stopButton)}}
            .build();
    return card;
}

} // namespace tavlin
