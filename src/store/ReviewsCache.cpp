// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/ReviewsCache.h"

#include "core/Clock.h"
#include "core/FileName.h"
#include "core/JsonCodec.h"
#include "core/Offload.h"
#include "platform/AppPaths.h"
#include "platform/CacheFolder.h"
#include "platform/FileWriter.h"

namespace tavlin {

// Serves fetched review pages from memory first and from one JSON file per key second. store()
// fills both layers, while a hit on disk is copied into memory with its original storedAt, so
// moving between layers does not extend its life. Disk work goes through the shared FileWriter,
// and cached() suspends while it reads and decodes, during which store() may run for the same key.
// That is why cached() looks at the memory again after it resumes.
BOOST_DESCRIBE_STRUCT(ReviewsCache::CachedReviews, (), (storedAt, reviews))

ReviewsCache::ReviewsCache(std::optional<QString> folder, FileWriter& writer)
    : folder_(std::move(folder))
    , writer_(writer) {
    if (folder_)
        AppPaths::ensureDir(*folder_);
}

QString ReviewsCache::defaultFolder() {
    return AppPaths::cacheDir() + QStringLiteral("/TavlinOnlineReviews");
}

QString ReviewsCache::key(const QString& regionCode, qint64 appId, qint64 page) {
    return QStringLiteral("reviews_%1_%2_%3").arg(regionCode).arg(appId).arg(page);
}

// The limit itself is already expired: six hours are 21,600,000 ms, so an age of 21,599,999 is
// fresh and 21,600,000 is not.
bool ReviewsCache::isFresh(const CachedReviews& entry) const {
    const qint64 ageMs = entry.storedAt.msecsTo(Clock::shared().now());
    return ageMs < std::chrono::duration_cast<std::chrono::milliseconds>(timeToLive).count();
}

// Requires a folder, since folder_ is dereferenced unchecked; each caller tests it first.
QString ReviewsCache::filePath(const QString& key) const {
    return *folder_ + QLatin1Char('/') + safeFileName(key, u"json");
}

// The key is taken by value because the coroutine still uses it after suspending, when a caller's
// string might be gone.
Task<std::optional<std::vector<AppReview>>> ReviewsCache::cached(QString key, std::stop_token token) {
    if (const auto found = memory_.constFind(key); found != memory_.constEnd()) {
        if (isFresh(*found))
            co_return found->reviews;
        memory_.remove(key);
        removeDiskEntry(key);
        co_return std::nullopt;
    }
    if (!folder_)
        co_return std::nullopt;
    const auto bytes = co_await writer_.read(filePath(key), token);
    if (!bytes)
        co_return std::nullopt;
    auto decoded = co_await offload(token, [bytes = *bytes] { return json::decode<CachedReviews>(bytes); });
    // A page stored while the file was read is newer than the file.
    if (const auto stored = memory_.constFind(key); stored != memory_.constEnd())
        co_return stored->reviews;
    if (!decoded)
        co_return std::nullopt;
    // This has to follow the second look at the memory. Otherwise an old file's expiry could queue
    // a removal behind the write of a page stored in the meantime and delete the new file.
    if (!isFresh(*decoded)) {
        removeDiskEntry(key);
        co_return std::nullopt;
    }
    // Copied before the move below empties decoded.
    auto reviews = decoded->reviews;
    memory_.insert(key, std::move(decoded).value());
    co_return reviews;
}

void ReviewsCache::store(std::vector<AppReview> reviews, const QString& key) {
    if (reviews.empty())
        return;
    CachedReviews entry{Clock::shared().now(), std::move(reviews)};
    // The entry is encoded before it is moved into the memory. QHash::emplace() replaces the value
    // of an existing key, unlike the emplace() of the standard maps, so a newer page takes over.
    if (folder_)
        writer_.writeLater(filePath(key), json::encode(entry));
    memory_.emplace(key, std::move(entry));
}

void ReviewsCache::removeDiskEntry(const QString& key) {
    if (!folder_)
        return;
    writer_.removeLater(filePath(key));
}

qint64 ReviewsCache::byteSize() const {
    return folder_ ? CacheFolder::byteSize(*folder_) : 0;
}

int ReviewsCache::entryCount() const {
    return folder_ ? CacheFolder::entryCount(*folder_) : 0;
}

Task<void> ReviewsCache::clear() {
    memory_.clear();
    if (folder_)
        co_await CacheFolder::clearAfterWrites(*folder_, writer_);
}

} // namespace tavlin
