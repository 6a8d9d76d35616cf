// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The charts that have been fetched, one entry per cache key, in memory and as one JSON file per key. An
// entry is fresh until its expiry (the user's refresh interval stretched by up to 20 %); a stale entry stays
// as a fallback until it is overwritten, cleared or left untouched for seven days.
//
// A serialized service on the GUI thread: every operation may interleave with others only where it awaits
// the disk, and what it changes in memory it changes between two awaits.

#include "core/Task.h"
#include "store/RankingApp.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class ChartRefreshIntervalSetting;
class FileWriter;

class RankingCache {
public:
    struct CachedChart {
        QDateTime storedAt;
        QDateTime expiresAt;
        std::vector<RankingApp> apps;

        friend bool operator==(const CachedChart&, const CachedChart&) = default;
    };

    // `directory` empty: memory only.
    // `refresh` says how long a stored chart stays fresh, read at every store.
    RankingCache(QString directory, const ChartRefreshIntervalSetting& refresh, FileWriter& writer);

    // The entry while it is fresh.
    Task<std::optional<CachedChart>> cachedChart(QString key, std::stop_token token = {});
    // The entry whatever its age.
    Task<std::optional<CachedChart>> staleChart(QString key, std::stop_token token = {});
    // With `merging`, a list shorter than the one held is topped up from it. An empty list changes nothing.
    Task<void> store(std::vector<RankingApp> apps, QString key, QDateTime at, bool merging,
                     std::stop_token token = {});

    Task<qint64> byteSize(std::stop_token token = {});
    Task<int> entryCount(std::stop_token token = {});
    Task<void> clear(std::stop_token token = {});

    // The fresh rows, then the previous rows missing from them, numbered on from the last fresh rank, up
    // to 200 rows in all.
    static std::vector<RankingApp> merging(std::vector<RankingApp> fresh,
                                           const std::vector<RankingApp>& previous);
    // Deletes the items of `directory` not modified for seven days.
    static void pruneExpiredFiles(const QString& directory, const QDateTime& now);

    static QString defaultDirectory();

private:
    Task<std::optional<CachedChart>> chart(QString key, std::stop_token token);
    Task<std::optional<CachedChart>> loadFromDisk(QString key, std::stop_token token);
    QString pathFor(const QString& key) const;
    double refreshInterval() const;

    QString directory_;
    const ChartRefreshIntervalSetting& refresh_;
    FileWriter& writer_;
    QHash<QString, CachedChart> memory_;
};

} // namespace tavlin
