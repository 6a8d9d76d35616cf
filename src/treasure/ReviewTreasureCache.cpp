// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/ReviewTreasureCache.h"

#include "core/Clock.h"
#include "core/FileName.h"
#include "core/JsonCodec.h"
#include "core/Offload.h"
#include "platform/AppPaths.h"
#include "platform/CacheFolder.h"
#include "platform/FileWriter.h"

#include <QDir>
#include <QFile>

namespace tavlin {

namespace {

// Caches scan results per region, app and mode, in memory and, when a folder is given, as one JSON
// file each. payload() looks in memory first and then on disk, keeping what it reads; store()
// fills both. An expired entry is deleted when a lookup meets it. Writes and removals of entry
// files are handed to the writer, while the map changes at once. Without a folder the memory part
// works alone.
QString modeText(TreasureScanMode mode) {
    return QString::fromLatin1(rawValue(mode));
}

} // namespace

ReviewTreasureCache::ReviewTreasureCache(std::optional<QString> folder, FileWriter& writer)
    : folder_(std::move(folder))
    , writer_(writer) {
    if (!folder_)
        return;
    AppPaths::ensureDir(*folder_);
    removeLegacyEntries(*folder_);
}

QString ReviewTreasureCache::defaultFolder() {
    return AppPaths::cacheDir() + QStringLiteral("/TavlinOnlineTreasure");
}

QString ReviewTreasureCache::key(const QString& regionCode, std::int64_t appId, TreasureScanMode mode) {
    return regionCode + QLatin1Char('|') + QString::number(appId) + QLatin1Char('|') + modeText(mode);
}

QString ReviewTreasureCache::fileName(const QString& regionCode, std::int64_t appId, TreasureScanMode mode) {
    // The format version is part of the name, so files of another version are not looked up;
    // removeLegacyEntries() clears them away at construction.
    const QString stem = QStringLiteral("treasure_v") + QString::number(formatVersion) + QLatin1Char('_') +
                         regionCode + QLatin1Char('_') + QString::number(appId) + QLatin1Char('_') +
                         modeText(mode);
    return safeFileName(stem, u"json");
}

QString ReviewTreasureCache::filePath(const QString& regionCode, std::int64_t appId,
                                      TreasureScanMode mode) const {
    // Call only with a folder set; payload(), store() and removeDisk() test for it first.
    return *folder_ + QLatin1Char('/') + fileName(regionCode, appId, mode);
}

bool ReviewTreasureCache::isFresh(const TreasureCachePayload& entry) const {
    const qint64 ageMs = entry.storedAt.msecsTo(Clock::shared().now());
    // An entry whose age equals timeToLive has already expired.
    return ageMs < std::chrono::duration_cast<std::chrono::milliseconds>(timeToLive).count();
}

Task<std::optional<TreasureCachePayload>> ReviewTreasureCache::payload(std::int64_t appId, QString regionCode,
                                                                       TreasureScanMode mode,
                                                                       std::stop_token token) {
    const QString memoryKey = key(regionCode, appId, mode);
    if (const auto found = memory_.constFind(memoryKey); found != memory_.constEnd()) {
        if (isFresh(*found))
            co_return *found;
        // The file goes too and is not tried first: store() makes both copies from one entry, and
        // a copy loaded from disk keeps the file's time, so the file would be no fresher.
        memory_.remove(memoryKey);
        removeDisk(regionCode, appId, mode);
        co_return std::nullopt;
    }
    if (!folder_)
        co_return std::nullopt;
    const auto bytes = co_await writer_.read(filePath(regionCode, appId, mode), token);
    if (!bytes)
        co_return std::nullopt;
    // The lambda owns its bytes, so decoding touches neither this coroutine's locals nor the map.
    auto decoded =
        co_await offload(token, [bytes = *bytes] { return json::decode<TreasureCachePayload>(bytes); });
    // An entry stored while the file was read is newer than the file.
    if (const auto stored = memory_.constFind(memoryKey); stored != memory_.constEnd())
        co_return *stored;
    if (!decoded)
        co_return std::nullopt;
    if (!isFresh(*decoded)) {
        removeDisk(regionCode, appId, mode);
        co_return std::nullopt;
    }
    // storedAt comes from the file, so loading an entry does not extend its life.
    memory_.insert(memoryKey, *decoded);
    co_return std::move(decoded).value();
}

void ReviewTreasureCache::store(std::vector<TreasureReview> reviews, std::optional<TreasureReport> report,
                                std::int64_t appId, const QString& regionCode, TreasureScanMode mode) {
    // An empty scan stores nothing and leaves an earlier entry in place.
    if (reviews.empty())
        return;
    // A report with unreadLanguages set is not kept, but its reviews are, so a later payload()
    // returns them without a report.
    if (report && report->unreadLanguages)
        report.reset();
    TreasureCachePayload entry{Clock::shared().now(), std::move(reviews), std::move(report)};
    // The lambda takes its own copy of the entry, as the original is moved into the map below and
    // the writer may encode later.
    if (folder_)
        writer_.writeLater(filePath(regionCode, appId, mode),
                           std::function<QByteArray()>([entry] { return json::encode(entry); }));
    // payload() finds the entry from here on without waiting for the file; an earlier entry under
    // the key is replaced.
    memory_.emplace(key(regionCode, appId, mode), std::move(entry));
}

void ReviewTreasureCache::clear(std::int64_t appId, const QString& regionCode) {
    for (const TreasureScanMode mode : {TreasureScanMode::standard, TreasureScanMode::deep}) {
        memory_.remove(key(regionCode, appId, mode));
        removeDisk(regionCode, appId, mode);
    }
}

void ReviewTreasureCache::removeDisk(const QString& regionCode, std::int64_t appId, TreasureScanMode mode) {
    if (folder_)
        writer_.removeLater(filePath(regionCode, appId, mode));
}

qint64 ReviewTreasureCache::byteSize() const {
    // Measures the folder alone: without one the result is 0 even while entries are held in
    // memory.
    return folder_ ? CacheFolder::byteSize(*folder_) : 0;
}

int ReviewTreasureCache::entryCount() const {
    return folder_ ? CacheFolder::entryCount(*folder_) : 0;
}

Task<void> ReviewTreasureCache::clearAll() {
    memory_.clear();
    if (folder_)
        co_await CacheFolder::clearAfterWrites(*folder_, writer_);
}

void ReviewTreasureCache::removeLegacyEntries(const QString& folder) {
    // The closing underscore keeps versions apart: if formatVersion were 3, names starting with
    // "treasure_v3_" would stay, while JSON files starting with "treasure_v2_" or "treasure_v30_"
    // would go.
    const QString current = QStringLiteral("treasure_v") + QString::number(formatVersion) + QLatin1Char('_');
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.startsWith(QLatin1String("treasure_")) && name.endsWith(QLatin1String(".json")) &&
            !name.startsWith(current))
            QFile::remove(dir.filePath(name));
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::TreasureCachePayload);
