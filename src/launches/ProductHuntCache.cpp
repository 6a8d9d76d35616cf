// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "launches/ProductHuntCache.h"

#include "core/Clock.h"
#include "core/JsonCodec.h"
#include "core/Log.h"
#include "core/Offload.h"
#include "platform/AppPaths.h"
#include "platform/CacheFolder.h"
#include "platform/FileWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace tavlin {

namespace {

// Keeps one launch list per period in memory, backed by a JSON file per period when a folder is
// given. Reads go through snapshot(), which tries memory first and then the file, and keeps what
// it decoded; cached() and stale() differ only in whether expiry counts. store() updates memory
// before the file, and clear() empties both. Without a folder the cache works from memory alone.
QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

} // namespace

ProductHuntCache::ProductHuntCache(std::optional<QString> directory, FileWriter& writer)
    : directory_(std::move(directory))
    , writer_(writer) {
    // A folder that cannot be created is only logged; directory_ stays set, so later reads and
    // writes still try it.
    if (directory_ && !AppPaths::ensureDir(*directory_))
        qCCritical(logCache, "✕ 新品榜缓存目录创建失败 %s", utf8(*directory_).constData());
    pruneExpiredFiles(directory_);
}

QString ProductHuntCache::defaultDirectory() {
    return AppPaths::dataDir() + QStringLiteral("/TavlinOnlineLaunches");
}

void ProductHuntCache::pruneExpiredFiles(const std::optional<QString>& directory) {
    if (!directory)
        return;
    const QDateTime cutOff = Clock::shared().now().addSecs(-pruneAgeSeconds);
    // Hidden files are left alone here; clearing the cache removes them.
    QDirIterator entries(*directory, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QDateTime modified = entry.lastModified().toUTC();
        // An entry whose modification time is unknown goes too, as its age cannot be told.
        if (!modified.isValid() || modified < cutOff) {
            // A link to a folder is removed as a file, which takes away the link and leaves the
            // folder it points to.
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }
}

// Needs directory_ to be set; callers check that first. The week's list, for example, is
// "week.json" in that folder.
QString ProductHuntCache::pathOf(const QString& key) const {
    return *directory_ + QLatin1Char('/') + key + QStringLiteral(".json");
}

Task<std::optional<ProductHuntCache::Snapshot>> ProductHuntCache::snapshot(QString key,
                                                                           std::stop_token token) {
    // Copies: QCoro's co_return moves from any lvalue it is given, which would empty the held entry.
    if (const auto held = memory_.find(key); held != memory_.end())
        co_return Snapshot(held->second);
    if (!directory_)
        co_return std::nullopt;
    const auto bytes = co_await writer_.read(pathOf(key), token);
    if (!bytes)
        co_return std::nullopt;
    // The lambda owns a copy of the bytes, so it does not depend on this coroutine's locals. A
    // file that does not decode counts as no entry.
    auto decoded = co_await offload(token, [bytes = *bytes] { return json::decode<Snapshot>(bytes); });
    if (!decoded)
        co_return std::nullopt;
    // Another call may have stored the key while the file was read; what it stored is newer.
    const auto [entry, inserted] = memory_.try_emplace(key, std::move(decoded).value());
    co_return Snapshot(entry->second);
}

Task<std::optional<ProductHuntCache::Snapshot>> ProductHuntCache::cached(LaunchPeriod period,
                                                                         std::stop_token token) {
    auto found = co_await snapshot(rawValue(period), token);
    // The moment of expiry itself already counts as expired. The entry stays in memory, where
    // stale() can still return it.
    if (found && Clock::shared().now() < found->expiresAt)
        co_return found;
    co_return std::nullopt;
}

Task<std::optional<ProductHuntCache::Snapshot>> ProductHuntCache::stale(LaunchPeriod period,
                                                                        std::stop_token token) {
    co_return co_await snapshot(rawValue(period), token);
}

Task<void> ProductHuntCache::store(std::vector<LaunchPost> posts, LaunchPeriod period, QDateTime at,
                                   std::stop_token token) {
    // An empty list is not stored, so the list kept earlier stays available.
    if (posts.empty())
        co_return;
    const QString key = rawValue(period);
    // Counted now because the next line moves the posts away; the log needs it after the write.
    const qsizetype count = qsizetype(posts.size());
    // The lifetime runs from `at`, not from the time of this call.
    Snapshot snapshot{at, at.addSecs(lifetimeSeconds), std::move(posts)};
    // Done before the first suspension, so other calls see the new list while the file is still
    // being written. A failed write leaves it in memory.
    memory_.insert_or_assign(key, snapshot);
    if (!directory_)
        co_return;
    QByteArray bytes =
        co_await offload(token, [snapshot = std::move(snapshot)] { return json::encode(snapshot); });
    const auto written = co_await writer_.write(pathOf(key), std::move(bytes), token);
    if (written)
        qCInfo(logCache, "✓ 新品榜缓存落盘 %s %lld 条", utf8(key).constData(), qint64(count));
    else
        qCCritical(logCache, "✕ 新品榜缓存落盘失败 %s %s", utf8(key).constData(),
                   utf8(written.error()).constData());
}

Task<void> ProductHuntCache::clear(std::stop_token token) {
    memory_.clear();
    if (directory_)
        co_await CacheFolder::clearAfterWrites(*directory_, writer_);
    // The token is looked at only after the clearing, so a stop requested earlier does not skip
    // it.
    throwIfStopped(token);
}

// Counts what is in the folder, not in memory: without a folder the answer is 0 even when lists
// are held.
Task<int> ProductHuntCache::entryCount(std::stop_token token) {
    if (!directory_)
        co_return 0;
    co_return co_await offload(token, [folder = *directory_] { return CacheFolder::entryCount(folder); });
}

} // namespace tavlin
