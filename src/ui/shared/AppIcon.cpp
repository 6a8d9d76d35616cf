#include "ui/shared/AppIcon.h"

#include "core/Text.h"
#include "core/WebAddress.h"
#include "graphics/Palette.h"
#include "graphics/Typography.h"
#include "graphics/images/ImageMemoryCache.h"
#include "ui/kit/Theme.h"
#include "ui/shared/RemoteImageLoader.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <algorithm>

namespace tavlin {

void paintAppIcon(QPainter& painter, const QRectF& rect, const QImage& image, qreal cornerRadius,
                  Appearance appearance) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF shape = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::clamp(cornerRadius, 0.0, rect.width() / 2);
    if (image.isNull()) {
        painter.setPen(QPen(resolve(Color::glassStroke, appearance), 1));
        painter.setBrush(resolve(Gradient::iconTile, appearance, shape));
        painter.drawRoundedRect(shape, radius, radius);
    } else {
        QPainterPath clip;
        clip.addRoundedRect(rect, radius, radius);
        painter.setClipPath(clip);
        painter.drawImage(rect, image);
        painter.setClipping(false);
        painter.setPen(QPen(resolve(Color::glassStroke, appearance), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(shape, radius, radius);
    }
    painter.restore();
}

std::optional<QUrl> artworkUrl(const QString& artworkURLString) {
    return webAddress(artworkURLString);
}

AppIconView::AppIconView(QString artworkURLString, int edge, qreal cornerRadius, ImageMemoryCache& cache,
                         QWidget* parent)
    : QWidget(parent)
    , address_(std::move(artworkURLString))
    , edge_(std::clamp(edge, 8, 512))
    , radius_(cornerRadius)
    , loader_(new RemoteImageLoader(cache, this)) {
    setFixedSize(edge_, edge_);
    connect(loader_, &RemoteImageLoader::changed, this, qOverload<>(&QWidget::update));
}

bool AppIconView::hasImage() const {
    return !loader_->image().isNull();
}

void AppIconView::setPlaceholderText(const QString& text) {
    letter_ = graphemePrefix(text.trimmed(), 1).toUpper();
    update();
}

void AppIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintAppIcon(painter, rect(), loader_->image(), radius_, kit::appearanceOf(this));
    if (!hasImage() && !letter_.isEmpty()) {
        painter.setFont(toQFont(Font::system(std::max(8.0, edge_ * 0.4), QFont::DemiBold).rounded()));
        painter.setPen(kit::color(this, Color::textSecondary));
        painter.drawText(rect(), Qt::AlignCenter, letter_);
    }
}

void AppIconView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loader_->load(artworkUrl(address_), {}, edge_ * devicePixelRatioF());
}

void AppIconView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    loader_->suspend();
}

QWidget* AppIcon::build() const {
    auto* icon = new AppIconView(artworkURLString, edge, cornerRadius, ImageMemoryCache::shared());
    if (!placeholderText.isEmpty())
        icon->setPlaceholderText(placeholderText);
    return icon;
}

} // namespace tavlin
