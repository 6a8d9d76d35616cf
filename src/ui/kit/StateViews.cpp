// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/StateViews.h"

#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QTimer>

namespace tavlin::kit {

namespace {

// Centres `content` in all the room it is given, across it as wide as it may be.
QWidget* centred(View content) {
    // The two stretches share the spare height, which keeps the content midway. The column's
    // default fill alignment gives it the full width inside the padding.
    return Column{{.spacing = 0, .padding = Insets::all(24)}, Stretch{}, std::move(content), Stretch{}}
        .build();
}

// The texts span the column and centre their lines: a wrapped text placed narrower than the column would
// be given the height of fewer lines than it needs.
QWidget* unavailable(QString title, QString message, Symbol symbol, std::optional<View> action) {
    // Equal stretches on both sides let a piece keep its own width; placed directly, it would be
    // stretched across the filling column.
    const auto centredPiece = [](View piece) {
        return Row{{.spacing = 0}, Stretch{}, std::move(piece), Stretch{}};
    };
    std::vector<View> parts{
        centredPiece(SymbolIcon{symbol, 36, Color::textTertiary}), Spacer{6},
        Text{std::move(title), Font::title3.weighted(QFont::DemiBold)}.align(Qt::AlignHCenter),
        Text{std::move(message), Font::callout, Color::textSecondary}.align(Qt::AlignHCenter)};
    // Without an action neither the gap nor the button row is added, so an empty state ends at its
    // message.
    if (action) {
        parts.emplace_back(Spacer{6});
        parts.push_back(centredPiece(*action));
    }
    return centred(ContentWidth{420, Column{{.spacing = 6}, std::move(parts)}});
}

} // namespace

// The timer is only set up here, as a child that is deleted with the spinner; showEvent starts it.
Spinner::Spinner(int edge, QWidget* parent)
    : QWidget(parent)
    , edge_(edge)
    , timer_(new QTimer(this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    timer_->setInterval(16);
    connect(timer_, &QTimer::timeout, this, [this] {
        // Each 16 ms tick adds 6 degrees, so a turn takes 60 ticks, a little under a second. The
        // modulo takes 354 back to 0.
        angle_ = (angle_ + 6) % 360;
        update();
    });
}

void Spinner::showEvent(QShowEvent* event) {
    timer_->start();
    QWidget::showEvent(event);
}

// The angle is kept, so a spinner shown again goes on from where it stopped.
void Spinner::hideEvent(QHideEvent* event) {
    timer_->stop();
    QWidget::hideEvent(event);
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A tenth of the edge but at least 2: the default edge of 28 gives 2.8. The ring is inset by
    // that much because half of the stroke falls outside its outline.
    const qreal pen = std::max(2.0, edge_ / 10.0);
    const QRectF ring = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(color(this, Color::textSecondary, 0.18), pen));
    painter.drawEllipse(ring);
    QPen arc(color(this, Color::textSecondary), pen);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
    // negated start makes the 100 degree arc turn clockwise: at 90 it starts from six o'clock.
    painter.drawArc(ring, -angle_ * 16, 100 * 16);
}

QWidget* LoadingStateView::build() const {
    return centred(Column{{.spacing = 12},
                          Row{{.spacing = 0}, Stretch{}, View(new Spinner), Stretch{}},
                          Text{title, Font::caption, Color::textSecondary}.align(Qt::AlignHCenter)});
}

QWidget* EmptyStateView::build() const {
    return unavailable(title, message, systemImage, std::nullopt);
}

QWidget* ErrorStateView::build() const {
    return unavailable(localized("Unable to Load"), message, "wifi.exclamationmark",
                       View(Button{localized("Retry"), retry}.name(QStringLiteral("retry"))));
}

} // namespace tavlin::kit
