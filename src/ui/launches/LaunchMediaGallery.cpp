// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/launches/LaunchMediaGallery.h"

#include "core/WebAddress.h"
#include "graphics/images/ImageMemoryCache.h"
#include "language/Localized.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Theme.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QStackedLayout>
#include <QWheelEvent>

namespace tavlin {

namespace {

// Shows screenshots side by side in a strip that scrolls sideways. A thumbnail starts its load
// when shown and stops it when hidden; the load sets flags from which the thumbnail picks spinner,
// symbol or picture. The gallery turns keys, wheel and drags into values of one hidden horizontal
// scroll bar, whose range keeps the strip within its ends. Input it has no use for goes on to the
// widgets around it.
constexpr int spacing = 8;
constexpr int inset = 2;
constexpr qreal radius = 12;

// Device pixels for each logical pixel on the primary screen, or 2 when there is no screen.
double screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 2.0;
}

// Drawn over the strip while it has the keyboard.
class FocusRing final : public QWidget {
public:
    explicit FocusRing(QWidget* parent)
        : QWidget(parent) {
        // The ring covers the whole strip, so without this it would take the presses and drags
        // meant for the pictures.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kit::color(this, Color::accent), 2));
        // The pen is 2 wide and centred on its path; moving the path in by 1 keeps the stroke
        // between 0 and 2, which is the margin `inset` leaves around the pictures.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius + 1, radius + 1);
    }
};

} // namespace

LaunchMediaThumbnail::LaunchMediaThumbnail(QString urlString, ImageMemoryCache& images, QWidget* parent)
    : QWidget(parent)
    , urlString_(std::move(urlString))
    , images_(images)
    , spinner_(new kit::Spinner(18))
    , missing_(new kit::SymbolView("photo", height * 0.12, Color::textTertiary)) {
    setFixedSize(width, height);
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    // The layout gives both indicators this widget as their parent. A hidden one takes no room, so
    // the visible one sits in the centre.
    layout->addWidget(spinner_);
    layout->addWidget(missing_);
    missing_->hide();
    setAccessibleName(localized("Screenshot"));
}

void LaunchMediaThumbnail::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A failure sets loaded_ as well, so neither a picture nor a failed address is loaded again on
    // the next show. A load stopped before it set the flag starts over.
    if (loaded_)
        return;
    loading_.stop();
    loading_.spawn([this](std::stop_token token) { return load(std::move(token)); });
}

void LaunchMediaThumbnail::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    loading_.stop();
}

// The last picture stays until a new one has arrived.
Task<void> LaunchMediaThumbnail::load(std::stop_token token) {
    failed_ = false;
    const auto url = webAddress(urlString_);
    // Without a web address there is nothing to ask the cache for, so this ends as a final
    // failure.
    if (!url) {
        failed_ = true;
        loaded_ = true;
        showState();
        co_return;
    }
    showState();
    // With a screen scale of 2 this asks for 2 × 176 × 2 = 704, more than the 626 device pixels
    // that the width of 313 covers.
    const auto image = co_await images_.image(*url, 2.0 * height * screenScale(), token);
    loaded_ = true;
    failed_ = !image;
    if (image)
        image_ = *image;
    showState();
}

// A failure shows the symbol, no picture yet shows the spinner, and a picture hides both. The
// picture is painted by this widget itself, hence the update().
void LaunchMediaThumbnail::showState() {
    spinner_->setVisible(!failed_ && image_.isNull());
    missing_->setVisible(failed_);
    update();
}

void LaunchMediaThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Half a pixel in, so that the border, 1 wide, fills whole pixels instead of blurring over
    // two.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(shape, radius, radius);
    painter.fillPath(outline, kit::gradient(this, Gradient::card, shape));
    if (!image_.isNull() && !failed_) {
        // Scaled to fill, the excess cut off.
        const QSizeF scaled = QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        // A square picture of 1000 × 1000 becomes 313 × 313 and starts at (176 - 313) / 2 = -68.5,
        // losing as much at the top as at the bottom.
        const QRectF target((width - scaled.width()) / 2, (height - scaled.height()) / 2, scaled.width(),
                            scaled.height());
        // The clip holds for the picture alone; the border drawn afterwards must not be cut in
        // half by it.
        painter.save();
        painter.setClipPath(outline);
        painter.drawImage(target, image_);
        painter.restore();
    }
    painter.setPen(QPen(kit::color(this, Color::glassStroke), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

// The ring is a child of the scroll area and not of the strip, so it stays in place while the
// pictures move.
LaunchMediaGalleryView::LaunchMediaGalleryView(const std::vector<QString>& urlStrings,
                                               ImageMemoryCache& images, QWidget* parent)
    : QScrollArea(parent)
    , ring_(new FocusRing(this)) {
    setObjectName(QStringLiteral("launchGallery"));
    setAccessibleName(localized("Screenshots"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // The strip keeps its own width instead of being squeezed into the viewport; otherwise there
    // would be nothing to scroll.
    setWidgetResizable(false);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::OpenHandCursor);
    auto* strip = new QWidget;
    strip->setAutoFillBackground(false);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->setSpacing(spacing);
    for (const QString& address : urlStrings)
        layout->addWidget(new LaunchMediaThumbnail(address, images));
    // Needed because the area will not size the strip: five pictures give 5 × 313 + 4 × 8 + 2 × 2
    // = 1601 in width.
    strip->adjustSize();
    setWidget(strip);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize LaunchMediaGalleryView::sizeHint() const {
    return {LaunchMediaThumbnail::width * 2, LaunchMediaThumbnail::height + 2 * inset};
}

// No minimum width, so a long strip never keeps the page from getting narrower; the height still
// fits a whole picture.
QSize LaunchMediaGalleryView::minimumSizeHint() const {
    return {0, LaunchMediaThumbnail::height + 2 * inset};
}

// One picture and the gap after it, 321, so a key press moves on by exactly one picture.
int LaunchMediaGalleryView::step() const {
    return LaunchMediaThumbnail::width + spacing;
}

// The scroll bar clamps the value, so callers may ask for a move beyond an end.
void LaunchMediaGalleryView::scrollBy(int dx) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
}

void LaunchMediaGalleryView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // In a mirrored strip the scroll bar runs from the right, so a step towards the trailing end adds.
        scrollBy(kit::LeadingEdge(*this).step(event->key()) * step());
        return;
    case Qt::Key_Home:
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
        return;
    case Qt::Key_End:
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
        return;
    default:
        // Up and down, Page Up and Page Down belong to the page around the strip.
        event->ignore();
    }
}

// A vertical wheel moves the strip until it reaches an end; then the page around it scrolls on.
void LaunchMediaGalleryView::wheelEvent(QWheelEvent* event) {
    QScrollBar* bar = horizontalScrollBar();
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    // The axis with the larger movement wins, and a tie counts as vertical.
    const bool horizontal = std::abs(angle.x()) > std::abs(angle.y());
    int delta = horizontal ? (pixels.x() ? pixels.x() : angle.x()) : (pixels.y() ? pixels.y() : angle.y());
    // Only angle deltas are scaled, pixel deltas are used as they come. A usual notch of 120 gives
    // 120 × 321 / 240 = 160 pixels.
    if (!pixels.x() && !pixels.y())
        delta = delta * step() / 240; // half a picture for each notch
    const int target = bar->value() - delta;
    // Passed on only when the strip already rests at an end and would go past it. With a range of
    // 0 to 500, a move from 450 to 610 stops at 500 and is kept; the next one goes to the page. A
    // strip that fits entirely has equal ends and passes on any vertical movement.
    if (!horizontal && (target < bar->minimum() || target > bar->maximum()) &&
        (bar->value() == bar->minimum() || bar->value() == bar->maximum())) {
        event->ignore();
        return;
    }
    bar->setValue(target);
    event->accept();
}

bool LaunchMediaGalleryView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            dragFrom_ = press->position().toPoint();
            // Moves are measured from the press and not from the previous move, so the strip
            // follows the pointer without drift: pressed at value 100 and dragged 40 to the left,
            // it stands at 140.
            dragStartValue_ = horizontalScrollBar()->value();
            viewport()->setCursor(Qt::ClosedHandCursor);
            setFocus(Qt::MouseFocusReason);
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        // dragFrom_ is set only between press and release and so also tells whether a drag is
        // going on.
        if (dragFrom_) {
            const int dx = static_cast<QMouseEvent*>(event)->position().toPoint().x() - dragFrom_->x();
            horizontalScrollBar()->setValue(dragStartValue_ - dx);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (dragFrom_) {
            dragFrom_.reset();
            viewport()->setCursor(Qt::OpenHandCursor);
            return true;
        }
        break;
    default:
        break;
    }
    return QScrollArea::viewportEvent(event);
}

void LaunchMediaGalleryView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // No layout manages the ring, so it has to follow each new size here.
    ring_->setGeometry(rect());
}

void LaunchMediaGalleryView::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    ring_->show();
    ring_->raise();
}

void LaunchMediaGalleryView::focusOutEvent(QFocusEvent* event) {
    QScrollArea::focusOutEvent(event);
    ring_->hide();
}

// The view comes back without a parent, so the caller has to give it one. It keeps a reference to
// the image cache, which must outlive it.
QWidget* LaunchMediaGallery::build() const {
    return new LaunchMediaGalleryView(urlStrings, images);
}

} // namespace tavlin
