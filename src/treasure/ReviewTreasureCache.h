// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The result of a review crawl, kept one day: the crawled reviews and, when there is one, the report,
// for one storefront, app and scan mode, in memory and as one JSON file each in the caches folder
// "TavlinOnlineTreasure". A stale entry is dropped when it is next looked up. A serialized service on
// the GUI thread: files are read off it and written in order.

#include "core/Task.h"
#include "treasure/TreasureReport.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

namespace tavlin {

class FileWriter;

struct TreasureCachePayload {
    QDateTime storedAt;
    std::vector<TreasureReview> reviews; // never empty in a stored entry
    std::optional<TreasureReport> report;

    friend bool operator==(const TreasureCachePayload&, const TreasureCachePayload&) = default;
};

BOOST_DESCRIBE_STRUCT(TreasureCachePayload, (), (storedAt, reviews, report))

class ReviewTreasureCache {
public:
    // 6: reports made before it may have counted the words of reviews their tagger could not read.
    static constexpr int formatVersion = 6;
    static constexpr std::chrono::seconds timeToLive{24 * 60 * 60};

    // Without a folder the cache works from memory only. Files of older formats are removed at once.
    ReviewTreasureCache(std::optional<QString> folder, FileWriter& writer);
    // "TavlinOnlineTreasure" in the cache folder.
    static QString defaultFolder();

    // Fresh entries only.
    Task<std::optional<TreasureCachePayload>> payload(std::int64_t appId, QString regionCode,
                                                      TreasureScanMode mode, std::stop_token token = {});
    // An empty review list stores nothing. A report that left reviews unread is not kept, so that the next
    // reader reads them again once their language's tools answer. A file that cannot be written leaves the
    // memory entry.
    void store(std::vector<TreasureReview> reviews, std::optional<TreasureReport> report, std::int64_t appId,
               const QString& regionCode, TreasureScanMode mode);
    // Both scan modes of one app and storefront.
    void clear(std::int64_t appId, const QString& regionCode);

    // Of the items in the folder, whatever their names; callable from any thread.
    qint64 byteSize() const;
    int entryCount() const;
    // Empties the memory, waits for the writes already asked for, then deletes every item of the folder.
    Task<void> clearAll();

    // "treasure_v6_us_42_deep.json"
    static QString fileName(const QString& regionCode, std::int64_t appId, TreasureScanMode mode);

private:
    static QString key(const QString& regionCode, std::int64_t appId, TreasureScanMode mode);
    bool isFresh(const TreasureCachePayload& entry) const;
    QString filePath(const QString& regionCode, std::int64_t appId, TreasureScanMode mode) const;
    void removeDisk(const QString& regionCode, std::int64_t appId, TreasureScanMode mode);
    static void removeLegacyEntries(const QString& folder);

    std::optional<QString> folder_;
    FileWriter& writer_;
    QHash<QString, TreasureCachePayload> memory_;
};

} // namespace tavlin
