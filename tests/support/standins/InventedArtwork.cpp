// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/InventedArtwork.h"

#include "tests/support/standins/Seed.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tavlin::standins {

namespace {

// Paints app icons and screenshots in memory and returns them as PNG bytes. The base colour is
// seeded from the app's id alone, so an app's icon and its screenshots match. Both painters lay
// down a gradient, draw the name's initial over it, end the painter and only then encode the
// image. Drawing text needs a running QGuiApplication.
QColor colourOf(const InventedApp& app) {
    const Seed seed(quint64(app.id));
    return QColor::fromHsv(int(seed.with(1).below(360)), 150 + int(seed.with(2).below(80)),
                           170 + int(seed.with(3).below(60)));
}

// A character outside the basic plane takes two UTF-16 units, so both are kept; cutting after one
// would leave half a character. An empty name gives a question mark.
QString initialOf(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("?");
    return name.at(0).isHighSurrogate() ? name.left(2) : name.left(1).toUpper();
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void fillWithGradient(QPainter& painter, const QPainterPath& shape, const QColor& colour, QSize size) {
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, colour.lighter(125));
    gradient.setColorAt(1, colour.darker(130));
    painter.fillPath(shape, gradient);
}

void drawInitial(QPainter& painter, const QRectF& area, const QString& initial, qreal pixelSize) {
    QFont font;
    // Qt rejects a pixel size below 1, which a tiny image would give: 0.55 * 1 truncates to 0.
    font.setPixelSize(std::max(1, int(pixelSize)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, initial);
}

} // namespace

QByteArray iconPng(const InventedApp& app, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the rounded shape leaves the corners unpainted,
    // so they must be cleared first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(0, 0, size.width(), size.height());
    const qreal radius = 0.22 * std::min(size.width(), size.height());
    QPainterPath shape;
    shape.addRoundedRect(square, radius, radius);
    fillWithGradient(painter, shape, colourOf(app), size);
    drawInitial(painter, square, initialOf(app.name), 0.55 * size.height());
    painter.end();
    return png(image);
}

QByteArray screenshotPng(const InventedApp& app, int number, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = colourOf(app);
    QPainterPath whole;
    whole.addRect(QRectF(0, 0, size.width(), size.height()));
    // The shade repeats every four screenshots: number 5 gives 5 % 4 = 1, a factor of 112. The
    // gradient covers every pixel, so no fill is needed before it.
    fillWithGradient(painter, whole, colour.darker(100 + 12 * (number % 4)), size);

    const qreal w = size.width();
    const qreal h = size.height();
    drawInitial(painter, QRectF(0, 0.04 * h, w, 0.14 * h), initialOf(app.name) + QString::number(number),
                0.08 * h);
    // A phone-like card with rows of content, its layout differing from one screenshot to the next.
    const QRectF card(0.1 * w, 0.22 * h, 0.8 * w, 0.72 * h);
    QPainterPath cardShape;
    cardShape.addRoundedRect(card, 0.05 * w, 0.05 * w);
    painter.fillPath(cardShape, QColor(250, 250, 252));
    const Seed seed = Seed(quint64(app.id)).with(quint64(number));
    const int rows = 4 + int(seed.below(4));
    for (int row = 0; row < rows; ++row) {
        // Bars stay inside the card: with 4 rows the last starts at 0.06 + 3 * 0.9 / 4 = 0.735 of
        // its height and ends at 0.8475.
        const qreal top = card.top() + card.height() * (0.06 + row * 0.9 / rows);
        const qreal width = card.width() * (0.5 + 0.4 * seed.with(quint64(row)).unit());
        painter.fillRect(QRectF(card.left() + 0.06 * card.width(), top, width, card.height() * 0.45 / rows),
                         row == 0 ? colour : colour.lighter(170));
    }
    painter.end();
    return png(image);
}

QByteArray solidPng(QSize size, QColor colour) {
    // The alpha channel keeps a translucent colour translucent in the PNG.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return png(image);
}

} // namespace tavlin::standins
