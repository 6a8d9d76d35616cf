// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Pictures painted once and drawn from memory afterwards. A list that scrolls paints the same icon tiles
// and trend lines in every frame; antialiased paths and gradients are the costly part of that, and drawing
// an image painted before costs a copy. The picture is painted at the painter's device pixel ratio, for
// where it falls within a device pixel; on a page, or through a painter that scales or turns, it is
// painted in place.

#include <QCache>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace tavlin {

class PaintingCache {
public:
    // Paints into `box`, in the painter's own coordinates.
    using Paint = std::function<void(QPainter& painter, const QRectF& box)>;

    explicit PaintingCache(qsizetype keptPixels);

    // Draws what `paint` draws into `box`, which holds all of it; `key` names everything the picture
    // depends on apart from the box's size and the device pixel ratio.
    void draw(QPainter& painter, const QRectF& box, const QString& key, const Paint& paint);

    // The cache of the calling thread: screens and report threads each keep their own pictures.
    static PaintingCache& ofThisThread();

private:
    QCache<QString, QImage> images_;
};

} // namespace tavlin
