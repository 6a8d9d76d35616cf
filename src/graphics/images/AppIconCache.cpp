// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/images/AppIconCache.h"

#include "core/FileName.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/CacheFolder.h"
#include "platform/FileWriter.h"

#include <QBuffer>

namespace tavlin {

namespace {

// Names are joined to the folder path, so a name counts only if safeFileName() leaves it exactly
// as it is.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && safeFileName(name) == name;
}

// Empty when the image cannot be encoded, which then reads back as a broken file: a miss.
QByteArray pngData(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

std::optional<QImage> readIcon(const QString& path) {
    const auto bytes = AtomicFile::read(path);
    if (!bytes)
        return std::nullopt;
    // A missing file and one that does not decode give the same answer, so callers treat both as a
    // miss.
    QImage image = QImage::fromData(*bytes);
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

QString AppIconCache::iconName(std::int64_t appId) {
    return QString::number(appId) + QStringLiteral(".png");
}

std::optional<QString> AppIconCache::iconName(QStringView appId) {
    if (const auto id = parseInteger(appId))
        return iconName(*id);
    return std::nullopt;
}

QString AppIconCache::defaultFolder() {
    return AppPaths::dataDir() + QStringLiteral("/AppIcons");
}

AppIconCache::AppIconCache(QString folder, FileWriter& writer)
    : folder_(std::move(folder))
    , writer_(writer) {
    AppPaths::ensureDir(folder_);
    // The limit is in bytes because remember() passes each image's byte size as its cost.
    memory_.setMaxCost(memoryLimitBytes);
}

std::optional<QImage> AppIconCache::remembered(const QString& name) const {
    std::scoped_lock lock(mutex_);
    // The image is copied out while the lock is held: the cache owns the object behind the pointer
    // and may delete it on the next insert. The lookup also changes the order of use, so even
    // reading needs the lock.
    if (const QImage* image = memory_.object(name))
        return *image;
    return std::nullopt;
}

// An icon larger than the whole limit is not kept.
void AppIconCache::remember(const QString& name, const QImage& image) {
    std::scoped_lock lock(mutex_);
    // The cache takes ownership of the new object, and deletes it at once if it costs more than
    // the limit. An image already under this name is replaced.
    memory_.insert(name, new QImage(image), std::max<qint64>(image.sizeInBytes(), 1));
}

std::optional<QImage> AppIconCache::memoryImage(const QString& name) const {
    if (!isPlainFileName(name))
        return std::nullopt;
    return remembered(name);
}

Task<std::optional<QImage>> AppIconCache::image(QString name, std::stop_token token) {
    if (!isPlainFileName(name))
        co_return std::nullopt;
    if (auto cached = remembered(name))
        co_return cached;
    // The work captures the name by value but the cache by pointer, so the cache must stay alive
    // until the read has ended.
    co_return co_await offload(token, [this, name] {
        auto read = readIcon(folder_ + QLatin1Char('/') + name);
        // Runs where the offloaded work runs, which is one reason the memory is guarded by a
        // mutex. A miss is not remembered, so a later call tries the file again.
        if (read)
            remember(name, *read);
        return read;
    });
}

void AppIconCache::store(const QImage& image, const QString& name) {
    if (!isPlainFileName(name) || image.isNull())
        return;
    // Memory is filled before the write is queued, so a lookup right after this call need not wait
    // for the file.
    remember(name, image);
    // Encoded on the writer's worker: a list shows many new icons at once.
    writer_.writeLater(folder_ + QLatin1Char('/') + name, [image] { return pngData(image); });
}

qint64 AppIconCache::byteSize() const {
    return CacheFolder::byteSize(folder_);
}

int AppIconCache::entryCount() const {
    return CacheFolder::entryCount(folder_);
}

void AppIconCache::clear() {
    {
        // The lock covers only the memory, so lookups are not held up while the writer finishes
        // and the files are deleted.
        std::scoped_lock lock(mutex_);
        memory_.clear();
    }
    // Must come before the deletion: a write still in the queue would otherwise put its file back
    // into the emptied folder.
    writer_.flush();
    CacheFolder::clear(folder_);
}

} // namespace tavlin
