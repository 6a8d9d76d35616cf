// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/Symbol.h"

#include "core/Offload.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace tavlin {

namespace {

// Largest edge drawn, so that a size from a stored layout cannot ask for a huge image.
constexpr qreal maximumEdge = 1024;

// Draws symbols as tinted images from their SVG files. A paint call asks for an image at the
// painter's pixel ratio; the size is clamped, turned into whole device pixels and looked up in a
// cache kept per thread. On a miss the SVG is parsed from bytes held in one map for all threads,
// guarded by a mutex, and the result is cached. Reading the files ahead fills that same map from a
// worker.
qreal clampEdge(qreal edge) {
    return std::isfinite(edge) ? std::clamp(edge, 0.0, maximumEdge) : 0.0;
}

// The arguments are filled in together, so a percent sign in the name is not taken for a
// placeholder. A white `star.fill` of 28 by 28 pixels gives `star.fill|28x28|ffffffff`, alpha
// first.
QString cacheKey(const Symbol& symbol, QSize pixels, const QColor& tint) {
    return QStringLiteral("%1|%2x%3|%4")
        .arg(symbol.name(), QString::number(pixels.width()), QString::number(pixels.height()),
             QString::number(tint.rgba(), 16));
}

// The symbols' files, each read once for all threads: a symbol drawn at a new size or in a new tint is
// parsed from memory instead of waiting for the disk.
QByteArray fileBytes(const QString& path) {
    static QMutex mutex;
    static QHash<QString, QByteArray> files;
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = files.constFind(path); found != files.constEnd())
            return *found;
    }
    // Read with the mutex released, so other threads can still look up files meanwhile. Two
    // threads may then read the same file; the second insert replaces equal bytes. A file that
    // fails to open is remembered as empty.
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QMutexLocker lock(&mutex);
    files.insert(path, bytes);
    return bytes;
}

QImage render(const QString& file, QSize pixels, const QColor& tint) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(fileBytes(file));
    // Empty or malformed data leaves the image fully transparent, so nothing shows.
    if (!renderer.isValid())
        return image;
    QSizeF shape = renderer.defaultSize();
    // A 24 by 12 drawing in 28 by 28 pixels becomes 28 by 14 and starts 7 pixels down.
    shape.scale(QSizeF(pixels), Qt::KeepAspectRatio);
    const QRectF target((pixels.width() - shape.width()) / 2, (pixels.height() - shape.height()) / 2,
                        shape.width(), shape.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
    // Keeps the coverage just drawn and replaces its colour with the tint, so the colours in the
    // file do not matter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    return image;
}

} // namespace

void Symbol::readFilesAhead() {
    workerPool().start([] {
        for (const SymbolEntry& entry : symbolTable)
            (void)fileBytes(Symbol(&entry).filePath());
    });
}

std::optional<Symbol> Symbol::find(QStringView name) {
    const QByteArray utf8 = name.toUtf8();
    if (const SymbolEntry* entry = findSymbol(std::string_view(utf8.constData(), std::size_t(utf8.size()))))
        return Symbol(entry);
    return std::nullopt;
}

QString Symbol::name() const {
    return QString::fromUtf8(entry_->name.data(), qsizetype(entry_->name.size()));
}

QString Symbol::filePath() const {
    return QStringLiteral(TAVLIN_SYMBOL_FOLDER "/") +
           QString::fromUtf8(entry_->file.data(), qsizetype(entry_->file.size())) + QStringLiteral(".svg");
}

QImage Symbol::image(QSizeF logicalSize, qreal devicePixelRatio, const QColor& tint) const {
    const qreal ratio = std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 1.0, 4.0) : 1.0;
    // Rounded up so that a fraction of a pixel is not cut off: 14.5 at ratio 1.5 is 21.75, hence
    // 22.
    const QSize pixels(qCeil(clampEdge(logicalSize.width()) * ratio),
                       qCeil(clampEdge(logicalSize.height()) * ratio));
    if (pixels.isEmpty())
        return {};
    // Drawing happens on the screen's thread and on report threads alike; each keeps its own images.
    thread_local QCache<QString, QImage> cache(400);
    const QString key = cacheKey(*this, pixels, tint);
    if (const QImage* kept = cache.object(key))
        return *kept;
    QImage image = render(filePath(), pixels, tint);
    image.setDevicePixelRatio(ratio);
    // The cache owns the new object and may drop it on a later insert, so callers get a QImage by
    // value, which shares the pixels.
    cache.insert(key, new QImage(image));
    return image;
}

void Symbol::paint(QPainter& painter, const QRectF& rect, const QColor& tint) const {
    const QImage drawn =
        image(rect.size(), painter.device() ? painter.device()->devicePixelRatioF() : 1.0, tint);
    if (!drawn.isNull())
        painter.drawImage(rect.topLeft(), drawn);
}

void Symbol::paint(QPainter& painter, const QRectF& rect, const QColor& tint,
                   Qt::LayoutDirection direction) const {
    if (direction != Qt::RightToLeft || !followsReading()) {
        paint(painter, rect, tint);
        return;
    }
    painter.save();
    // Together with the flip this maps x to left + right - x: in a rect from 10 to 30, 10 lands on
    // 30, so the symbol mirrors in place.
    painter.translate(rect.left() + rect.right(), 0);
    painter.scale(-1, 1);
    paint(painter, rect, tint);
    painter.restore();
}

bool Symbol::followsReading() const {
    const QString shown = name();
    return shown.startsWith(QLatin1String("chevron.left")) ||
           shown.startsWith(QLatin1String("chevron.right")) ||
           shown.startsWith(QLatin1String("arrow.right")) || shown.startsWith(QLatin1String("arrow.left")) ||
           shown.contains(QLatin1String("forward")) || shown.contains(QLatin1String("backward")) ||
           shown.contains(QLatin1String("leading")) || shown.contains(QLatin1String("trailing"));
}

} // namespace tavlin
