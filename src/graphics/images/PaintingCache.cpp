// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/images/PaintingCache.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace tavlin {
namespace {

// About 16 MB of pictures at four bytes a pixel.
constexpr qsizetype keptPixelsPerThread = qsizetype(1) << 22;
// A picture that starts between device pixels is painted for its offset into the pixel, in steps this fine.
constexpr qreal offsetSteps = 64;

// Whether the painter draws pixels, moved but scaled by no more than the device pixel ratio: a picture
// is drawn there as it was painted. A printed page keeps its paths.
bool paintsPixelsOneToOne(const QPainter& painter) {
    if (!painter.device() || !painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QTransform& toDevice = painter.deviceTransform();
    const qreal ratio = painter.device()->devicePixelRatioF();
    return toDevice.type() <= QTransform::TxScale && qFuzzyCompare(toDevice.m11(), ratio) &&
           qFuzzyCompare(toDevice.m22(), ratio);
}

} // namespace

PaintingCache::PaintingCache(qsizetype keptPixels)
    : images_(keptPixels) {}

void PaintingCache::draw(QPainter& painter, const QRectF& box, const QString& key, const Paint& paint) {
    if (box.isEmpty() || !paintsPixelsOneToOne(painter)) {
        paint(painter, box);
        return;
    }
    const QTransform& toDevice = painter.deviceTransform();
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QRectF onDevice = toDevice.mapRect(box);
    const QRect pixels = onDevice.toAlignedRect();
    const QPointF offset(std::round((onDevice.left() - pixels.left()) * offsetSteps) / offsetSteps,
                         std::round((onDevice.top() - pixels.top()) * offsetSteps) / offsetSteps);
    const QString fullKey =
        key + QStringLiteral("|%1x%2+%3+%4@%5")
                  .arg(QString::number(onDevice.width()), QString::number(onDevice.height()),
                       QString::number(offset.x()), QString::number(offset.y()), QString::number(ratio));
    const QImage* kept = images_.object(fullKey);
    if (!kept) {
        auto image = std::make_unique<QImage>(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image->setDevicePixelRatio(ratio);
        image->fill(Qt::transparent);
        {
            QPainter picture(image.get());
            picture.translate(offset / ratio - box.topLeft());
            paint(picture, box);
        }
        kept = image.get();
        if (!images_.insert(fullKey, image.release(), qsizetype(pixels.width()) * pixels.height())) {
            // Larger than the whole cache: paint it in place.
            paint(painter, box);
            return;
        }
    }
    painter.drawImage(toDevice.inverted().map(QPointF(pixels.topLeft())), *kept);
}

PaintingCache& PaintingCache::ofThisThread() {
    thread_local PaintingCache cache(keptPixelsPerThread);
    return cache;
}

} // namespace tavlin
