// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/ScreenshotGalleryView.h"

#include "core/WebAddress.h"
#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "graphics/images/ImageMemoryCache.h"
#include "language/Localized.h"
#include "ui/kit/Theme.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>

namespace tavlin {

namespace {

// Shows one app screenshot as a pressable tile and a whole set as a paged viewer. Both widgets
// paint through paintPicture, which picks the picture, the failure symbol or the waiting arc from
// the image and the failed flag alone. Loads run as coroutines in each widget's TaskScope: a load
// starts once per tile or page, awaits the image cache, stores the result and asks for a repaint.
// In the gallery, keys, wheel and finished drags all end in setIndex, which clamps the target,
// clears the drag offset and loads around the new page.
constexpr qreal thumbnailAspect = 0.462;
constexpr qreal radius = 12;

// Reads the primary screen, whichever screen the widget is on, and assumes 2 when there is none.
qreal screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 2.0;
}

// The card ground, then the picture (filling or fitting), the "photo" symbol or a spinner arc.
void paintPicture(QPainter& painter, const QWidget& widget, const QRectF& rect, const QImage& image,
                  bool failed, bool fill, qreal symbolSize) {
    // The clip and render hints set below must not leak to the caller, which goes on drawing with
    // the same painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    // A filling picture is larger than the rectangle, so the clip cuts its overflow as well as
    // rounding its corners.
    painter.setClipPath(shape);
    painter.fillPath(shape, kit::gradient(&widget, Gradient::card, rect));
    if (!image.isNull()) {
        QSizeF size = image.size();
        // A 1000×2000 picture in a 139×300 rectangle becomes 150×300 when filling, losing 5.5 on
        // each side, and 139×278 when fitting, with the card ground showing above and below.
        size.scale(rect.size(), fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
        const QRectF target(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawImage(target, image);
    } else if (failed) {
        const QRectF icon(rect.center() - QPointF(symbolSize / 2, symbolSize / 2),
                          QSizeF(symbolSize, symbolSize));
        Symbol("photo").paint(painter, icon, kit::color(&widget, Color::textTertiary));
    } else {
        painter.setPen(QPen(kit::color(&widget, Color::textTertiary), 2, Qt::SolidLine, Qt::RoundCap));
        const QRectF ring(rect.center() - QPointF(8, 8), QSizeF(16, 16));
        // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // the arc starts at the top and leaves the upper right quarter open.
        painter.drawArc(ring, 90 * 16, 270 * 16);
    }
    painter.restore();
}

} // namespace

int clampedStartIndex(std::int64_t startIndex, int count) {
    // Clamping happens in 64 bits, before the narrowing to int, so a huge start index cannot wrap.
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires: index 9
    // of 8 gives 7, and a count of 0 gives 0.
    return int(std::clamp<std::int64_t>(startIndex, 0, std::max(0, count - 1)));
}

ScreenshotThumbnail::ScreenshotThumbnail(QString urlString, int height, ImageMemoryCache& cache,
                                         QWidget* parent)
    : QWidget(parent)
    , urlString_(std::move(urlString))
    , height_(height)
    , cache_(cache) {
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(localized("Screenshots"));
}

QSize ScreenshotThumbnail::sizeHint() const {
    // The width follows from the height: 300 high gives 138.6, rounded to 139.
    return {qRound(thumbnailAspect * height_), height_};
}

double ScreenshotThumbnail::pixelSize() const {
    return 2.0 * height_ * screenScale();
}

void ScreenshotThumbnail::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Loading waits for the first show, so a tile that is never shown requests nothing. The flag
    // stays set after a failure too, so showing the tile again does not retry.
    if (started_)
        return;
    started_ = true;
    const std::optional<QUrl> url = webAddress(urlString_);
    if (!url) {
        failed_ = true;
        update();
        return;
    }
    // The coroutine writes to members after its await, so it depends on the widget still existing.
    // load_ is the last member declared and is therefore destroyed before the image and the flags.
    load_.spawn([this, url = *url](std::stop_token token) -> Task<void> {
        const std::optional<QImage> image = co_await cache_.image(url, pixelSize(), token);
        image_ = image.value_or(QImage());
        failed_ = !image;
        update();
    });
}

void ScreenshotThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The half-pixel inset centres a 1-pixel border on the pixels and keeps it from being cut off
    // at the widget's edge.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintPicture(painter, *this, shape, image_, failed_, true, 0.12 * height_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(kit::color(this, hasFocus() ? Color::accent : Color::glassStroke), hasFocus() ? 1.5 : 1));
    painter.drawRoundedRect(shape, radius, radius);
}

void ScreenshotThumbnail::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the tile abandons the press.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT pressed();
}

void ScreenshotThumbnail::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        Q_EMIT pressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

// urls_ is declared before index_, so the clamp sees the size of the list already moved in. No
// page is loaded here; that waits for a resize that leaves room for one.
ScreenshotGalleryView::ScreenshotGalleryView(QStringList urls, std::int64_t startIndex,
                                             ImageMemoryCache& cache, QWidget* parent)
    : QWidget(parent)
    , urls_(std::move(urls))
    , index_(clampedStartIndex(startIndex, int(urls_.size())))
    , cache_(cache) {
    setObjectName(QStringLiteral("screenshotGallery"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(localized("Screenshots"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString ScreenshotGalleryView::counterText() const {
    return QString::number(index_ + 1) + QStringLiteral(" / ") + QString::number(urls_.size());
}

bool ScreenshotGalleryView::hasImage(int index) const {
    const auto found = pages_.find(index);
    return found != pages_.end() && !found->second.image.isNull();
}

void ScreenshotGalleryView::setIndex(int index) {
    const int clamped = clampedStartIndex(index, int(urls_.size()));
    dragOffset_ = 0;
    // This is reached at either end of the list and after a short drag. The repaint is still
    // needed to put the page back in place, but no signal goes out because the index is unchanged.
    if (clamped == index_) {
        update();
        return;
    }
    index_ = clamped;
    loadAround(index_);
    update();
    Q_EMIT indexChanged(index_);
}

QRectF ScreenshotGalleryView::pageRect() const {
    // The margin is 16 all round, with 48 more below for the counter: an 800×600 widget leaves a
    // page of 768×520.
    return QRectF(rect()).adjusted(16, 16, -16, -16 - 48);
}

void ScreenshotGalleryView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    loadAround(index_);
}

void ScreenshotGalleryView::loadAround(int index) {
    const QSizeF size = pageRect().size();
    // Without room there is no sensible pixel size to ask for. Returning before any page is marked
    // started lets a later resize begin the loads.
    if (size.isEmpty())
        return;
    // At index 0 of 8 this covers pages 0 and 1; for an empty list the upper bound is -1 and the
    // loop does not run.
    for (int near = std::max(0, index - 1); near <= std::min(int(urls_.size()) - 1, index + 1); ++near) {
        Page& page = pages_[near];
        if (page.started)
            continue;
        // Set before the load is spawned, so that paging back and forth or resizing while it is
        // pending does not request the page twice.
        page.started = true;
        const std::optional<QUrl> url = webAddress(urls_[near]);
        if (!url) {
            page.failed = true;
            continue;
        }
        // The longer side decides: a 768×520 page on a screen of scale 2 asks for 1536 pixels.
        const double pixels = std::max(size.width(), size.height()) * screenScale();
        loads_.spawn([this, near, url = *url, pixels](std::stop_token token) -> Task<void> {
            const std::optional<QImage> image = co_await cache_.image(url, pixels, token);
            Page& page = pages_[near];
            page.image = image.value_or(QImage());
            page.failed = !image;
            update();
        });
    }
}

void ScreenshotGalleryView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page = pageRect();
    const qreal step = width();
    for (int near = std::max(0, index_ - 1); near <= std::min(int(urls_.size()) - 1, index_ + 1); ++near) {
        // Pages lie a full widget width apart, not a page width. With a width of 800, a drag of
        // -200 puts the current page at -200 and the next at 600, with a gap of 32 between them.
        const qreal shift = (near - index_) * step + dragOffset_;
        const QRectF shown = page.translated(shift, 0);
        if (!shown.intersects(QRectF(rect())))
            continue;
        const auto found = pages_.find(near);
        // A page without an entry is drawn from this blank one and shows the waiting arc; find
        // keeps painting from adding entries to the map.
        const Page empty;
        const Page& state = found == pages_.end() ? empty : found->second;
        paintPicture(painter, *this, shown, state.image, state.failed, false, 36);
    }
    // The counter capsule at the bottom.
    const QFont font = toQFont(Font::digit);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QString text = counterText();
    const QSizeF capsule(metrics.horizontalAdvance(text) + 24, metrics.height() + 8);
    const QRectF box(QPointF((width() - capsule.width()) / 2, height() - 24 - capsule.height()), capsule);
    painter.setBrush(kit::color(this, Color::glass));
    painter.setPen(QPen(kit::color(this, Color::glassStroke), 0.5));
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setPen(kit::color(this, Color::textPrimary));
    painter.drawText(box, Qt::AlignCenter, text);
}

void ScreenshotGalleryView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        setIndex(index_ - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        setIndex(index_ + 1);
        return;
    case Qt::Key_Home:
        setIndex(0);
        return;
    case Qt::Key_End:
        setIndex(int(urls_.size()) - 1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ScreenshotGalleryView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // Only the stronger axis counts, and the sign is flipped so that turning the wheel down moves
    // forward. Two touchpad steps of -70 add up to 140, which turns one page; the 20 left over is
    // dropped when the total is reset.
    wheelTravel_ += std::abs(delta.x()) > std::abs(delta.y()) ? -delta.x() : -delta.y();
    // One notch of a wheel, or a swipe's worth of a touchpad, turns one page.
    if (std::abs(wheelTravel_) >= 120) {
        setIndex(index_ + (wheelTravel_ > 0 ? 1 : -1));
        wheelTravel_ = 0;
    }
    // Accepting the event keeps a scrolling parent from moving along with the gallery.
    event->accept();
}

void ScreenshotGalleryView::mousePressEvent(QMouseEvent* event) {
    // A value in dragStart_ is what marks a drag in progress; move and release events do nothing
    // without it.
    if (event->button() == Qt::LeftButton)
        dragStart_ = event->position().x();
    setFocus();
}

void ScreenshotGalleryView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragStart_)
        return;
    dragOffset_ = event->position().x() - *dragStart_;
    update();
}

void ScreenshotGalleryView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragStart_)
        return;
    // In a widget 900 wide the threshold is 150: a travel of -160 goes to the next page, while
    // exactly -150 springs back. Dragging right on the first page springs back as well, because
    // setIndex clamps the target to 0.
    const qreal travel = event->position().x() - *dragStart_;
    dragStart_.reset();
    // A drag past a sixth of the page settles on the neighbour; a shorter one springs back.
    if (std::abs(travel) > width() / 6.0)
        setIndex(index_ + (travel < 0 ? 1 : -1));
    else
        setIndex(index_);
}

} // namespace tavlin
