// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Toast.h"

#include "core/Clock.h"
#include "graphics/Symbol.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace tavlin::kit {

namespace {

constexpr int horizontalPadding = 16;
constexpr int verticalPadding = 12;
constexpr int symbolGap = 8;
constexpr int symbolEdge = 13;
constexpr int bottomGap = 24;
// Kept free above the banner in the overlay and, at the least, on either side of it, so the shadow
// is not clipped there.
constexpr int shadowRoom = 24;
// Stays below bottomGap: the banner starts this much lower and would otherwise be cut off by the
// overlay's bottom edge.
constexpr int travel = 16;

QFont messageFont() {
    return toQFont(Font::micro);
}

} // namespace

ToastBanner::ToastBanner(QString message, QWidget* parent)
    : QWidget(parent)
    , message_(std::move(message)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ToastBanner::setMessage(const QString& message, ToastKind kind) {
    message_ = message;
    kind_ = kind;
    setAccessibleName(message);
    updateGeometry();
    update();
}

// The text's share is capped at 560, so the capsule is at most 560 + 13 + 8 + 32 = 613 px wide. A
// message 200 px long asks for 202 + 53 = 255; the 2 px of slack keep rounding from eliding a text
// that fits.
QSize ToastBanner::sizeHint() const {
    const QFontMetrics metrics(messageFont());
    return {std::min(560, metrics.horizontalAdvance(message_) + 2) + symbolEdge + symbolGap +
                2 * horizontalPadding,
            std::max(metrics.height(), symbolEdge) + 2 * verticalPadding};
}

void ToastBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = shape.height() / 2;
    const Appearance appearance = appearanceOf(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(resolve(Color::surfaceElevated, appearance, 0.94));
    painter.drawRoundedRect(shape, radius, radius);
    painter.setPen(QPen(QBrush(gradient(this, Gradient::cardStroke, shape)), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(shape.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const LeadingEdge edge(*this);
    static const Symbol check = "checkmark.circle.fill";
    static const Symbol warning = "exclamationmark.triangle.fill";
    const bool failure = kind_ == ToastKind::failure;
    (failure ? warning : check)
        .paint(painter,
               edge.place(QRectF(horizontalPadding, (height() - symbolEdge) / 2.0, symbolEdge, symbolEdge)),
               resolve(failure ? Color::danger : Color::highlight, appearance));
    const QFont font = messageFont();
    painter.setFont(font);
    painter.setPen(resolve(Color::textPrimary, appearance));
    // Takes off the same 53 px that sizeHint adds. A banner that place() made narrower, or a text
    // over the cap, ends in an ellipsis.
    const int textWidth = width() - 2 * horizontalPadding - symbolEdge - symbolGap;
    const QString shown = QFontMetrics(font).elidedText(message_, Qt::ElideRight, textWidth);
    edge.drawText(painter,
                  edge.place(QRectF(horizontalPadding + symbolEdge + symbolGap, 0, textWidth, height())),
                  Qt::AlignLeading | Qt::AlignVCenter, shown);
}

// `content` must not be null: it becomes the parent, and so the owner, of the overlay. Its resizes
// are watched because the overlay sets its own geometry instead of joining a layout.
ToastModifier::ToastModifier(QWidget* content, std::function<void()> clear)
    : QWidget(content)
    , clear_(std::move(clear))
    , banner_(new ToastBanner({}, this))
    , reveal_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("toast"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    reveal_->setDuration(200);
    reveal_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(reveal_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shown_ = value.toReal();
        place();
    });
    // Runs after coming in as well as after going out, so only a reveal that ended at 0 hides the
    // overlay.
    connect(reveal_, &QVariantAnimation::finished, this, [this] {
        if (shown_ <= 0)
            hide();
    });
    content->installEventFilter(this);
    hide();
}

void ToastModifier::setMessage(const std::optional<QString>& message, ToastKind kind) {
    // The kind counts only while there is a message: the same text with another kind is shown anew
    // and restarts the wait. This also ends the loop when clear_ makes the owner set no message,
    // as message_ is already empty by then.
    if (message == message_ && (!message || banner_->kind() == kind))
        return;
    message_ = message;
    // Must come before a new wait is spawned, or the earlier message's wait could clear the later
    // one too soon.
    wait_.stop();
    if (!message_) {
        animateTo(0);
        return;
    }
    banner_->setMessage(*message_, kind);
    show();
    raise();
    animateTo(1);
    wait_.spawn([this](std::stop_token token) -> Task<void> {
        co_await sleepFor(showFor, token);
        // Reset before clear_ runs, so a call back into setMessage with no message returns at once
        // and does not stop the very task that is making it.
        message_.reset();
        animateTo(0);
        if (clear_)
            clear_();
    });
}

void ToastModifier::animateTo(qreal end) {
    reveal_->stop();
    if (!isVisible() && end <= 0)
        return;
    // Starts from the present position, so a toast dismissed halfway in turns back from 0.5
    // without a jump.
    reveal_->setStartValue(shown_);
    reveal_->setEndValue(end);
    reveal_->start();
}

bool ToastModifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

// The overlay is a strip across the bottom of the content, 48 px taller than the banner: 24 above
// it for the shadow and 24 below as the gap. At shown_ 0.5 the banner sits (1 - 0.5) * 16 = 8 px
// under its resting place.
void ToastModifier::place() {
    const QWidget* content = parentWidget();
    const QSize wanted = banner_->sizeHint();
    // Content 400 px wide leaves at most 400 - 48 = 352 for the banner; content narrower than 48
    // gives 0, not a negative width.
    const int width = std::min(wanted.width(), std::max(0, content->width() - 2 * shadowRoom));
    setGeometry(0, content->height() - wanted.height() - bottomGap - shadowRoom, content->width(),
                wanted.height() + bottomGap + shadowRoom);
    banner_->setGeometry((this->width() - width) / 2, shadowRoom + qRound((1 - shown_) * travel), width,
                         wanted.height());
    update();
}

void ToastModifier::paintEvent(QPaintEvent*) {
    // The banner's shadow, deepening as it comes in.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF banner = QRectF(banner_->geometry());
    // Four translucent capsules, widest first, stand in for a blur: they overlap most near the
    // banner, so the shadow fades outwards. Each has an alpha of 0.45 * 0.5 / 4, about 0.056, when
    // fully shown. The widest reaches 8 px past the sides and 12 px below, within the room place()
    // leaves.
    for (int i = 4; i >= 1; --i) {
        const qreal grow = 16.0 * i / 4;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, float(0.45 * shown_ * 0.5 / 4)));
        const QRectF layer = banner.adjusted(-grow / 2, 8 - grow / 2 + 4, grow / 2, 8 + grow / 2 - 4);
        painter.drawRoundedRect(layer, layer.height() / 2, layer.height() / 2);
    }
}

} // namespace tavlin::kit
