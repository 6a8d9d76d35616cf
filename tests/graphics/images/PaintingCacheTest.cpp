// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/images/PaintingCache.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// An antialiased, translucent, gradient-filled shape with its rim inside the box: what rounding or a
// misplaced picture would show.
void paintBadge(QPainter& painter, const QRectF& box) {
    // The painter belongs to the caller and is used on after this, so pen, brush and hints are put
    // back by restore.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fade(box.topLeft(), box.bottomRight());
    fade.setColorAt(0, QColor(40, 120, 200, 200));
    fade.setColorAt(1, QColor(200, 60, 20, 90));
    painter.setPen(QPen(QColor(20, 20, 20, 160), 1));
    painter.setBrush(fade);
    // Drawn half a unit inside the box, so the outer edge of the one-wide pen just meets the box
    // and nothing is cut off when the badge is painted into a picture of its own.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    painter.restore();
}

// A canvas of 80 x 60 logical units, 120 x 90 pixels at ratio 1.5. The opaque background lets
// errors in blending the translucent badge show up as colour differences.
QImage canvas(qreal ratio) {
    QImage image(QSize(80, 60) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(245, 240, 230));
    return image;
}

// Returns the worst difference of any one channel at any pixel, not a sum, so a single misplaced
// edge pixel is enough to show. Both images must have the same size, as b is read at the positions
// of a.
int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

} // namespace

// Paints the badge directly as the reference, then twice through the cache, and compares the
// pixels. The cases mix whole and fractional boxes, shifts and pixel ratios, because a cached
// picture can go wrong by landing between pixels.
TEST(PaintingCache, DrawsWhatItWouldPaintInPlaceAtAnyRatioAndOffset) {
    struct Case {
        qreal ratio;
        QPointF shift;
        QRectF box;
    };
    const Case cases[] = {
        {1.0, {0, 0}, {10, 8, 40, 24}},
        {1.0, {3, 5}, {10.4, 8.55, 40.3, 23.7}},
        {2.0, {1, 0}, {10.25, 8.5, 40, 24}},
        {1.5, {0, 2}, {9, 7.3, 41.1, 24}},
    };
    // One cache and one key serve all the cases, so a picture made for one ratio or size must not
    // be handed out for another.
    PaintingCache cache(1 << 16);
    for (const Case& c : cases) {
        QImage inPlace = canvas(c.ratio);
        {
            QPainter painter(&inPlace);
            painter.translate(c.shift);
            paintBadge(painter, c.box);
        }
        // The second draw comes from memory and must look the same as the first.
        for (int round = 0; round < 2; ++round) {
            QImage cached = canvas(c.ratio);
            QPainter painter(&cached);
            painter.translate(c.shift);
            cache.draw(painter, c.box, QStringLiteral("badge"), paintBadge);
            // The painter has to finish before its image is read.
            painter.end();
            // Blending twice rounds twice, and an offset within a pixel is kept in steps of 1/64.
            EXPECT_LE(largestChannelDifference(inPlace, cached), 4)
                << "ratio " << c.ratio << " at " << c.box.x() << "," << c.box.y() << " round " << round;
        }
    }
}

TEST(PaintingCache, PaintsInPlaceOnARecordingOrThroughATurningPainter) {
    PaintingCache cache(1 << 16);
    int painted = 0;
    // Counts how often the cache really calls the painting function; a draw from memory leaves the
    // count alone.
    const auto counting = [&painted](QPainter& painter, const QRectF& box) {
        ++painted;
        paintBadge(painter, box);
    };
    // A QPicture records drawing commands rather than pixels, so both rounds must paint directly.
    QPicture recording;
    for (int round = 0; round < 2; ++round) {
        QPainter painter(&recording);
        cache.draw(painter, {0, 0, 40, 24}, QStringLiteral("badge"), counting);
    }
    EXPECT_EQ(painted, 2);
    QImage turned = canvas(1);
    QPainter painter(&turned);
    // Under a rotation a stored upright picture would not do, so these two draws paint as well: 2
    // + 2 = 4.
    painter.rotate(10);
    cache.draw(painter, {10, 8, 40, 24}, QStringLiteral("badge"), counting);
    cache.draw(painter, {10, 8, 40, 24}, QStringLiteral("badge"), counting);
    EXPECT_EQ(painted, 4);
    // Back to an upright painter on an image: the first draw paints and stores, the second comes
    // from memory, so the count rises only to 5.
    painter.resetTransform();
    cache.draw(painter, {10, 8, 40, 24}, QStringLiteral("badge"), counting);
    cache.draw(painter, {10, 8, 40, 24}, QStringLiteral("badge"), counting);
    EXPECT_EQ(painted, 5);
}
