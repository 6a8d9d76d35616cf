// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Customer-review pages the store client has fetched, one per storefront, app and page, kept six hours in
// memory and as one JSON file each in the caches folder. An expired page is dropped when it is next
// looked up. A serialized service on the GUI thread: files are read and written off it, in order.

#include "core/Task.h"
#include "store/AppReview.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

namespace tavlin {

class FileWriter;

class ReviewsCache {
public:
    static constexpr std::chrono::seconds timeToLive{6 * 60 * 60};

    // Without a folder the cache works from memory only.
    explicit ReviewsCache(std::optional<QString> folder, FileWriter& writer);
    // The folder "TavlinOnlineReviews" in the caches folder.
    static QString defaultFolder();

    // "reviews_<region>_<app id>_<page>"
    static QString key(const QString& regionCode, qint64 appId, qint64 page);

    Task<std::optional<std::vector<AppReview>>> cached(QString key, std::stop_token token = {});
    // An empty page is ignored, so it never replaces one that had reviews.
    void store(std::vector<AppReview> reviews, const QString& key);

    // Of the files in the folder, not of the memory; callable from any thread.
    qint64 byteSize() const;
    int entryCount() const;
    // Empties the memory, waits for the writes already asked for, then deletes every file.
    Task<void> clear();

    struct CachedReviews {
        QDateTime storedAt;
        std::vector<AppReview> reviews;
    };

private:
    bool isFresh(const CachedReviews& entry) const;
    QString filePath(const QString& key) const;
    void removeDiskEntry(const QString& key);

    std::optional<QString> folder_;
    FileWriter& writer_;
    QHash<QString, CachedReviews> memory_;
};

} // namespace tavlin
