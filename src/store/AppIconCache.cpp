/*
 * Keeps icons in a size-limited memory cache in front of a folder of PNG files. A read tries
 * memory, then loads the file through offload and puts the decoded image into memory; a store
 * fills memory first and queues the encoded file with FileWriter. Names are checked before they
 * reach either layer, and a mutex guards the memory shared by the callers.
 */
#include "store/AppIconCache.h"

#include "core/FileName.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/FileWriter.h"
#include "store/CacheFolder.h"

#include <QBuffer>
#include <QCache>
#include <mutex>

namespace tavlin::AppIconCache {

namespace {

// Lookups take the lock too, because QCache updates its recency order when an object is read.
class IconMemory {
public:
    // Cost is counted in bytes of pixel data: a 1024 by 1024 image at 4 bytes per pixel costs 4
    // MiB, so 16 of them fill the 64 MiB.
    IconMemory() { cache_.setMaxCost(memoryLimitBytes); }

    // Returns a copy made under the lock, since the cache owns the object and a later insert may
    // delete it.
    std::optional<QImage> find(const QString& name) {
        std::scoped_lock lock(mutex_);
        if (const QImage* image = cache_.object(name))
            return *image;
        return std::nullopt;
    }

    // An icon larger than the whole limit is not kept.
    void insert(const QString& name, const QImage& image) {
        std::scoped_lock lock(mutex_);
        // The cache takes ownership of the new image. The minimum cost of 1 keeps any entry from
        // counting as free.
        cache_.insert(name, new QImage(image), std::max<qint64>(image.sizeInBytes(), 1));
    }

    void clear() {
        std::scoped_lock lock(mutex_);
        cache_.clear();
    }

private:
    std::mutex mutex_;
    QCache<QString, QImage> cache_;
};

IconMemory& memory() {
    static IconMemory icons;
    return icons;
}

// The name is appended to the folder path, so it passes only if safeFileName leaves it unchanged.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && safeFileName(name) == name;
}

std::optional<QByteArray> pngData(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

std::optional<QImage> readIcon(const QString& path) {
    const auto bytes = AtomicFile::read(path);
    if (!bytes)
        return std::nullopt;
    QImage image = QImage::fromData(*bytes);
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

QString iconName(std::int64_t appId) {
    return QString::number(appId) + QStringLiteral(".png");
}

// Built from the parsed number, so texts that parse to the same id share one file.
std::optional<QString> iconName(QStringView appId) {
    if (const auto id = parseInteger(appId))
        return iconName(*id);
    return std::nullopt;
}

QString folder() {
    const QString path = AppPaths::dataDir() + QStringLiteral("/AppIcons");
    AppPaths::ensureDir(path);
    return path;
}

std::optional<QImage> memoryImage(const QString& name) {
    if (!isPlainFileName(name))
        return std::nullopt;
    return memory().find(name);
}

Task<std::optional<QImage>> image(QString name, std::stop_token token) {
    if (!isPlainFileName(name))
        co_return std::nullopt;
    if (auto cached = memory().find(name))
        co_return cached;
    // The lambda holds its own copy of the name for the offloaded work.
    co_return co_await offload(token, [name] {
        auto read = readIcon(folder() + QLatin1Char('/') + name);
        if (read)
            memory().insert(name, *read);
        return read;
    });
}

void store(const QImage& image, const QString& name) {
    if (!isPlainFileName(name) || image.isNull())
        return;
    memory().insert(name, image);
    // Encoding happens on the calling thread; only the file write is deferred.
    if (auto png = pngData(image))
        FileWriter::shared().writeLater(folder() + QLatin1Char('/') + name, std::move(*png));
}

qint64 byteSize() {
    return CacheFolder::byteSize(folder());
}

int entryCount() {
    return CacheFolder::entryCount(folder());
}

// Queued writes are flushed before the folder is emptied; otherwise a late one could put its file
// back.
void clear() {
    memory().clear();
    FileWriter::shared().flush();
    CacheFolder::clear(folder());
}

} // namespace tavlin::AppIconCache
