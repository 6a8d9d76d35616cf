// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/AppIcon.h"

#include "core/Text.h"
#include "core/WebAddress.h"
#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "graphics/images/ImageMemoryCache.h"
#include "graphics/images/PaintingCache.h"
#include "ui/kit/Theme.h"
#include "ui/shared/RemoteImageLoader.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <algorithm>

namespace tavlin {

namespace {

// The letter in a rounded face at 0.4 of the edge, or the empty-app symbol at 0.32 of it.
void paintPlaceholder(QPainter& painter, const QRectF& rect, const QString& letter, Appearance appearance) {
    const qreal edge = std::min(rect.width(), rect.height());
    if (letter.isEmpty()) {
        // An edge of 44 gives a symbol about 14 wide; below an edge of 12.5 the floor of 4 takes
        // over.
        const qreal side = std::max(4.0, edge * 0.32);
        Symbol("app.dashed")
            .paint(painter, QRectF(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                   resolve(Color::textTertiary, appearance));
        return;
    }
    // An edge of 44 gives a size of 17.6; below an edge of 20 the size stays at 8.
    painter.setFont(toQFont(Font::system(std::max(8.0, edge * 0.4), QFont::DemiBold).rounded()));
    painter.setPen(resolve(Color::textSecondary, appearance));
    painter.drawText(rect, Qt::AlignCenter, letter);
}

// The centred part of an image with the shape of the tile: the image fills the tile and keeps its aspect
// ratio, a store image of another shape cut at its two far edges and never squashed.
QRectF fillingPart(const QSize& image, const QSizeF& tile) {
    // Scales the tile's shape up or down to the largest size that fits in the image. For a 200 by
    // 100 image and a square tile the part is 100 by 100, starting at x = 50, so 50 is cut at the
    // left and at the right.
    const QSizeF part = tile.scaled(QSizeF(image), Qt::KeepAspectRatio);
    return {QPointF((image.width() - part.width()) / 2, (image.height() - part.height()) / 2), part};
}

} // namespace

namespace {

// The tile without its placeholder: the image cut to the rounded shape, or the empty tile, and its rim.
void paintTile(QPainter& painter, const QRectF& rect, const QImage& image, qreal radius,
               Appearance appearance) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A pen one wide is centred on its path, so the half-pixel inset keeps the whole rim inside
    // the rect.
    const QRectF shape = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    if (image.isNull()) {
        painter.setPen(QPen(resolve(Color::glassStroke, appearance), 1));
        painter.setBrush(resolve(Gradient::iconTile, appearance, shape));
        painter.drawRoundedRect(shape, radius, radius);
    } else {
        QPainterPath clip;
        clip.addRoundedRect(rect, radius, radius);
        painter.setClipPath(clip);
        painter.drawImage(rect, image, fillingPart(image.size(), rect.size()));
        // The clip comes off before the rim is drawn, so its smoothed edge is not cut; restore()
        // below brings back any clip the caller had set.
        painter.setClipping(false);
        painter.setPen(QPen(resolve(Color::glassStroke, appearance), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(shape, radius, radius);
    }
    painter.restore();
}

// Whatever paintTile() draws from must be in this key, apart from the rect, which draw() gets
// separately. A null image counts as 0, so empty tiles of equal radius and appearance share a key,
// while cacheKey() tells real images apart.
QString tileKey(const QImage& image, qreal radius, Appearance appearance) {
    return QStringLiteral("tile|%1|%2|%3")
        .arg(QString::number(image.isNull() ? 0 : image.cacheKey()), QString::number(radius),
             QString::number(int(appearance)));
}

} // namespace

void paintAppIcon(QPainter& painter, const QRectF& rect, const QImage& image, qreal cornerRadius,
                  Appearance appearance, bool failed, const QString& placeholder) {
    // Limits the radius to half the width: 30 on a tile 44 wide becomes 22, and a negative radius
    // becomes 0.
    const qreal radius = std::clamp(cornerRadius, 0.0, rect.width() / 2);
    PaintingCache::ofThisThread().draw(
        painter, rect, tileKey(image, radius, appearance),
        [&](QPainter& picture, const QRectF& box) { paintTile(picture, box, image, radius, appearance); });
    // The placeholder is painted directly, over the cached tile. Its letter is not part of the
    // tile's key, so drawing it into the cached picture would show one app's letter on another's
    // tile. While the load is still running nothing is added.
    if (image.isNull() && failed) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintPlaceholder(painter, rect, initialOf(placeholder), appearance);
        painter.restore();
    }
}

QString initialOf(const QString& text) {
    // Takes a whole grapheme, not one QChar, so a letter with a combining accent or a surrogate
    // pair is not split. "  tavlin" gives "T".
    return graphemePrefix(text.trimmed(), 1).toUpper();
}

std::optional<QUrl> artworkUrl(const QString& artworkURLString) {
    return webAddress(artworkURLString);
}

// The edge is held between 8 and 512, while the radius is stored as given because paintAppIcon()
// limits it on each paint. The loader is a child of the view and is deleted with it.
AppIconView::AppIconView(QString artworkURLString, int edge, qreal cornerRadius, ImageMemoryCache& cache,
                         QString iconName, QWidget* parent)
    : QWidget(parent)
    , address_(std::move(artworkURLString))
    , iconName_(std::move(iconName))
    , edge_(std::clamp(edge, 8, 512))
    , radius_(cornerRadius)
    , loader_(new RemoteImageLoader(cache, this)) {
    setFixedSize(edge_, edge_);
    // Repainting is all a change needs, since paintEvent() reads the image and the failure from
    // the loader each time. qOverload picks the update() without arguments.
    connect(loader_, &RemoteImageLoader::changed, this, qOverload<>(&QWidget::update));
}

bool AppIconView::hasImage() const {
    return !loader_->image().isNull();
}

bool AppIconView::hasFailed() const {
    return loader_->failed();
}

void AppIconView::setPlaceholderText(const QString& text) {
    // Only the first letter is kept, and it shows only once a load has failed.
    letter_ = initialOf(text);
    update();
}

void AppIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintAppIcon(painter, rect(), loader_->image(), radius_, kit::appearanceOf(this), loader_->failed(),
                 letter_);
}

void AppIconView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The size is asked for in device pixels: an edge of 44 on a screen with ratio 2 asks for 88.
    // It is worked out at each showing, as the ratio can differ between screens.
    loader_->load(artworkUrl(address_), iconName_, edge_ * devicePixelRatioF());
}

void AppIconView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The next showEvent() calls load() again, which is what takes the work up after this.
    loader_->suspend();
}

QWidget* AppIcon::build() const {
    // The view is made without a parent, so it belongs to the caller until it is placed in a
    // layout or another widget.
    auto* icon = new AppIconView(artworkURLString, edge, cornerRadius, images, iconName);
    if (!placeholderText.isEmpty())
        icon->setPlaceholderText(placeholderText);
    return icon;
}

} // namespace tavlin
