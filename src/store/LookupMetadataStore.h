// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Remembers, per storefront and app, the metadata of the last successful lookup, for seven days and at
// most 3000 apps, so that later work can enrich apps without asking the store again. Everything lives in
// one JSON file, read once on first use. Changes are applied in memory at once and written behind: while
// one write is under way, further changes are gathered into the next one.
//
// A serialized service on the GUI thread: its state changes only between awaits.

#include "core/Completion.h"
#include "core/TaskScope.h"
#include "store/LookupMetadata.h"
#include "store/RankingApp.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace tavlin {

class FileWriter;

class LookupMetadataStore {
public:
    struct Entry {
        LookupMetadata metadata;
        QDateTime storedAt;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    using Entries = std::map<QString, Entry>;

    static constexpr qint64 maximumAgeSeconds = 604'800;
    static constexpr std::size_t maximumEntries = 3000;

    // `filePath` none keeps everything in memory only.
    LookupMetadataStore(std::optional<QString> filePath, FileWriter& writer);
    ~LookupMetadataStore();
    LookupMetadataStore(const LookupMetadataStore&) = delete;
    LookupMetadataStore& operator=(const LookupMetadataStore&) = delete;

    // "lookup.json" in "TavlinOnlineLookupMeta" of the data folder.
    static QString defaultFilePath();

    // Replaces what was kept for the app in that storefront (the code is taken as given, "US" is not "us").
    Task<void> store(AppLookup lookup, QString regionCode, std::stop_token token = {});
    // The fresh entries among `appIds`, in the order asked, repeats included.
    Task<std::vector<LookupMetadata>> metadata(std::vector<std::int64_t> appIds, QString regionCode,
                                               std::stop_token token = {});
    // The rows, each one that lacks a rating, a rating count or a description taking it from the fresh
    // metadata of its app in that storefront, where there is some. Chart rows carry no ratings, and those
    // read back from the chart cache's files no description; the lookup has all three.
    Task<std::vector<RankingApp>> withRatings(std::vector<RankingApp> rows, QString regionCode,
                                              std::stop_token token = {});
    // Forgets everything and deletes the file; it comes back with the next store.
    Task<void> clear(std::stop_token token = {});
    // The file's size on disk; 0 when there is none.
    Task<qint64> byteSize(std::stop_token token = {});
    // Everything held, expired entries not yet pruned included.
    Task<std::size_t> entryCount(std::stop_token token = {});
    // Resumes once every change made so far has reached the disk.
    Task<void> flushed(std::stop_token token = {});
    // Writes what is not yet on disk and waits for it, without the event loop: for the end of the program.
    void persistNow();

    static QString key(const QString& regionCode, std::int64_t appId);

private:
    Task<void> ensureLoaded(std::stop_token token);
    Task<void> load(std::stop_token token);
    void prune();
    void schedulePersist();
    Task<void> persist(std::stop_token token);
    static void settle(std::vector<Completion<void>::Resolver>& waiters);

    std::optional<QString> filePath_;
    FileWriter& writer_;
    Entries entries_;
    bool loaded_ = false;
    bool loading_ = false;
    bool dirty_ = false;
    bool persisting_ = false;
    std::vector<Completion<void>::Resolver> loadWaiters_;
    std::vector<Completion<void>::Resolver> flushWaiters_;
    TaskScope scope_; // last: stops the reading and writing before the state goes
};

BOOST_DESCRIBE_STRUCT(LookupMetadataStore::Entry, (), (metadata, storedAt))

} // namespace tavlin
