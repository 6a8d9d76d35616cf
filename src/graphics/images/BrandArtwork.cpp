// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/images/BrandArtwork.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace tavlin::BrandArtwork {

namespace {
// Held to a sane canvas whatever size is asked for.
constexpr double largestSide = 4096;

int devicePixels(double logical, qreal ratio) {
    // A ratio that is not a positive finite number counts as 1.
    const double pixels = logical * (std::isfinite(ratio) && ratio > 0 ? ratio : 1.0);
    // Rounded up so that a fraction of a pixel is not cut off: 10.2 at a ratio of 1.5 is 15.3, so
    // 16 pixels. A size that is not finite becomes 0, for which logo() returns a null image.
    return std::isfinite(pixels) ? static_cast<int>(std::ceil(std::clamp(pixels, 0.0, largestSide))) : 0;
}
} // namespace

QImage logo(QSizeF logicalSize, qreal devicePixelRatio, const QColor& tint) {
    const QSize pixels(devicePixels(logicalSize.width(), devicePixelRatio),
                       devicePixels(logicalSize.height(), devicePixelRatio));
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/brand/logo.svg"));
    QPainter painter(&image);
    const QSizeF fitted = renderer.defaultSize().toSizeF().scaled(QSizeF(pixels), Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((pixels.width() - fitted.width()) / 2,
                                             (pixels.height() - fitted.height()) / 2),
                                     fitted));
    // From here on painting replaces the colour but keeps the coverage already drawn, so the fill
    // below tints the silhouette and leaves the rest transparent. It has to follow the rendering.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    // The painter must let go of the image before the image is changed and returned.
    painter.end();
    // Set only after painting, so that the drawing above works in device pixels. A logo of 24 at a
    // ratio of 2 has 48 pixels and is shown 24 wide.
    image.setDevicePixelRatio(std::max<qreal>(1, devicePixelRatio));
    return image;
}

QIcon appIcon() {
    return QIcon(QStringLiteral(":/brand/tavlin-online.svg"));
}

QIcon trayIcon() {
    return QIcon(QStringLiteral(":/brand/tray.svg"));
}

} // namespace tavlin::BrandArtwork
