// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The last launch list of each period, kept for a day in memory and as one JSON file per period, so the
// new-launches screen can show a fresh list at once, an older one while it refreshes, and both again after
// a restart. A serialized service on the GUI thread; files are read and written through the file writer,
// in order. Nothing here reports an error to its caller.

#include "core/Task.h"
#include "launches/LaunchPost.h"

#include <QDateTime>
#include <QString>
#include <boost/describe/class.hpp>
#include <map>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class FileWriter;

class ProductHuntCache {
public:
    static constexpr qint64 lifetimeSeconds = 86'400;
    static constexpr qint64 pruneAgeSeconds = 604'800;

    struct Snapshot {
        QDateTime storedAt;
        QDateTime expiresAt;
        std::vector<LaunchPost> posts;

        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    // `directory` absent: memory only. Creating the cache prunes files older than a week.
    ProductHuntCache(std::optional<QString> directory, FileWriter& writer);
    // "TavlinOnlineLaunches" in the data folder.
    static QString defaultDirectory();

    // The period's snapshot while it is fresh.
    Task<std::optional<Snapshot>> cached(LaunchPeriod period, std::stop_token token = {});
    // The period's snapshot, fresh or expired.
    Task<std::optional<Snapshot>> stale(LaunchPeriod period, std::stop_token token = {});
    // An empty list changes nothing.
    Task<void> store(std::vector<LaunchPost> posts, LaunchPeriod period, QDateTime at,
                     std::stop_token token = {});
    Task<void> clear(std::stop_token token = {});
    // The items in the folder, whatever they are; snapshots held only in memory are not counted.
    Task<int> entryCount(std::stop_token token = {});

private:
    Task<std::optional<Snapshot>> snapshot(QString key, std::stop_token token);
    QString pathOf(const QString& key) const;
    static void pruneExpiredFiles(const std::optional<QString>& directory);

    std::map<QString, Snapshot> memory_;
    std::optional<QString> directory_;
    FileWriter& writer_;
};

BOOST_DESCRIBE_STRUCT(ProductHuntCache::Snapshot, (), (storedAt, expiresAt, posts))

} // namespace tavlin
