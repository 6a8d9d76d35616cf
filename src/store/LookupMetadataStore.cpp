// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/LookupMetadataStore.h"

#include "core/Clock.h"
#include "core/JsonCodec.h"
#include "core/Offload.h"
#include "platform/AppPaths.h"
#include "platform/FileWriter.h"
#include "store/AppLookup.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace tavlin {

namespace {

// A file that is not a whole dictionary of entries reads as no entries; the next write replaces it.
LookupMetadataStore::Entries decodedEntries(const QByteArray& bytes) {
    auto decoded = json::decode<LookupMetadataStore::Entries>(bytes);
    return decoded ? std::move(decoded).value() : LookupMetadataStore::Entries{};
}

// The oldest time that still counts as fresh. Readers and prune() treat the limit alike: an entry
// exactly 604,800 seconds old is kept, an older one is not.
QDateTime cutoff() {
    return Clock::shared().now().addSecs(-LookupMetadataStore::maximumAgeSeconds);
}

} // namespace

LookupMetadataStore::LookupMetadataStore(std::optional<QString> filePath, FileWriter& writer)
    : filePath_(std::move(filePath))
    , writer_(writer) {}

LookupMetadataStore::~LookupMetadataStore() {
    // Coroutines still waiting for a load or a flush are cancelled here, since the tasks that
    // would have resolved them end with scope_.
    for (const auto& waiter : loadWaiters_)
        waiter.cancel();
    for (const auto& waiter : flushWaiters_)
        waiter.cancel();
}

void LookupMetadataStore::persistNow() {
    // Before loading, entries_ says nothing about the file, and writing it could delete good data.
    // A write under way counts as unwritten, because dirty_ is already false then although the
    // bytes may not have reached the disk.
    if (!filePath_ || !loaded_ || !(dirty_ || persisting_))
        return;
    dirty_ = false;
    if (entries_.empty())
        QFile::remove(*filePath_);
    else
        writer_.writeLater(*filePath_, json::encode(entries_));
    writer_.flush();
}

QString LookupMetadataStore::defaultFilePath() {
    return AppPaths::dataDir() + QStringLiteral("/TavlinOnlineLookupMeta/lookup.json");
}

// Joins both parts with a bar, so "us" and 123 give "us|123".
QString LookupMetadataStore::key(const QString& regionCode, std::int64_t appId) {
    return regionCode + u'|' + QString::number(appId);
}

Task<void> LookupMetadataStore::store(AppLookup lookup, QString regionCode, std::stop_token token) {
    // Loading comes first: load() replaces entries_ as a whole and would wipe out an entry added
    // before it finished.
    co_await ensureLoaded(token);
    // The time is taken anew at each store, so a repeated lookup starts the seven days again. The
    // call returns without waiting for the disk; flushed() does that.
    entries_.insert_or_assign(key(regionCode, lookup.appId),
                              Entry{LookupMetadata::from(lookup), Clock::shared().now()});
    prune();
    schedulePersist();
}

Task<std::vector<LookupMetadata>> LookupMetadataStore::metadata(std::vector<std::int64_t> appIds,
                                                                QString regionCode, std::stop_token token) {
    co_await ensureLoaded(token);
    // Taken once after the load, so all ids are judged against the same moment. Unknown and
    // expired ids are left out, and the result can be shorter than the request.
    const QDateTime oldest = cutoff();
    std::vector<LookupMetadata> found;
    for (const std::int64_t appId : appIds) {
        const auto entry = entries_.find(key(regionCode, appId));
        if (entry != entries_.end() && entry->second.storedAt >= oldest)
            found.push_back(entry->second.metadata);
    }
    co_return found;
}

Task<std::vector<RankingApp>> LookupMetadataStore::withRatings(std::vector<RankingApp> rows,
                                                               QString regionCode, std::stop_token token) {
    co_await ensureLoaded(token);
    const QDateTime oldest = cutoff();
    for (RankingApp& row : rows) {
        // A row that already has all three values needs no search.
        if (row.averageRating && row.ratingCount && !row.summary.isEmpty())
            continue;
        const auto appId = row.numericAppId();
        if (!appId)
            continue;
        const auto entry = entries_.find(key(regionCode, *appId));
        if (entry == entries_.end() || entry->second.storedAt < oldest)
            continue;
        // Only gaps are filled; a value the row brought along stays. The kept metadata may itself
        // have no rating, and then the row remains without one.
        if (!row.averageRating)
            row.averageRating = entry->second.metadata.rating;
        if (!row.ratingCount)
            row.ratingCount = entry->second.metadata.ratingCount;
        if (row.summary.isEmpty())
            row.summary = entry->second.metadata.summary;
    }
    co_return rows;
}

Task<void> LookupMetadataStore::clear(std::stop_token token) {
    entries_.clear();
    // Counts as loaded without reading the file. A load still running sees this flag and throws
    // its result away, so old entries do not return.
    loaded_ = true;
    schedulePersist();
    co_await flushed(token);
}

Task<qint64> LookupMetadataStore::byteSize(std::stop_token token) {
    if (!filePath_)
        co_return 0;
    // The path is copied into the work, which then touches no member of the store while it runs
    // elsewhere.
    co_return co_await offload(token, [path = *filePath_] {
        const QFileInfo file(path);
        return file.isFile() ? std::max<qint64>(file.size(), 0) : qint64(0);
    });
}

Task<std::size_t> LookupMetadataStore::entryCount(std::stop_token token) {
    co_await ensureLoaded(token);
    co_return entries_.size();
}

Task<void> LookupMetadataStore::flushed(std::stop_token token) {
    // This flag alone is enough: schedulePersist() sets it along with dirty_, and persist() lowers
    // it only after its loop has ended.
    if (!persisting_)
        co_return;
    Completion<void> done(std::move(token));
    flushWaiters_.push_back(done.resolver());
    co_await done;
}

// The file is read at most once, by the store's own task, so that a caller that goes away mid-read does
// not leave the others waiting.
Task<void> LookupMetadataStore::ensureLoaded(std::stop_token token) {
    if (loaded_)
        co_return;
    Completion<void> done(std::move(token));
    // Registered before the load is started, so that its settle() reaches this waiter too. Later
    // callers only add themselves to the list.
    loadWaiters_.push_back(done.resolver());
    if (!loading_) {
        loading_ = true;
        scope_.spawn([this](std::stop_token own) { return load(own); });
    }
    co_await done;
}

Task<void> LookupMetadataStore::load(std::stop_token token) {
    Entries read;
    if (filePath_) {
        auto bytes = co_await writer_.read(*filePath_, token);
        throwIfStopped(token);
        // A failed read is treated like an empty file: the store starts with no entries.
        if (bytes)
            read =
                co_await offload(token, [bytes = std::move(bytes).value()] { return decodedEntries(bytes); });
        throwIfStopped(token);
    }
    if (!loaded_) { // clear() may have come first
        entries_ = std::move(read);
        loaded_ = true;
    }
    loading_ = false;
    settle(loadWaiters_);
}

// Drops expired entries first, then the oldest beyond the limit: with 3001 fresh entries, one
// goes.
void LookupMetadataStore::prune() {
    const QDateTime oldest = cutoff();
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.storedAt < oldest; });
    if (entries_.size() <= maximumEntries)
        return;
    std::vector<std::pair<QDateTime, QString>> byAge;
    byAge.reserve(entries_.size());
    for (const auto& [key, entry] : entries_)
        byAge.emplace_back(entry.storedAt, key);
    // Puts the 3000 newest in front without sorting them fully, which is all that is needed here.
    // The size check above also keeps the middle iterator within the vector.
    std::nth_element(byAge.begin(), byAge.begin() + maximumEntries, byAge.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto dropped = byAge.begin() + maximumEntries; dropped != byAge.end(); ++dropped)
        entries_.erase(dropped->second);
}

void LookupMetadataStore::schedulePersist() {
    dirty_ = true;
    if (persisting_)
        return;
    // Raised before the task starts, because persist() itself lowers it at its end. Changes made
    // meanwhile only set dirty_ and are picked up by the running loop.
    persisting_ = true;
    scope_.spawn([this](std::stop_token own) { return persist(own); });
}

// Writes the latest state until no change is left unwritten. An empty store means a cleared one, whose
// file goes away. Failures are dropped: a reader sees at worst fewer entries next time.
Task<void> LookupMetadataStore::persist(std::stop_token token) {
    while (dirty_) {
        // Lowered before the state is captured, so a change made during one of the awaits raises
        // it again and causes another pass.
        dirty_ = false;
        if (!filePath_)
            break;
        if (entries_.empty()) {
            co_await offload(token, [path = *filePath_] { QFile::remove(path); });
            throwIfStopped(token);
            continue;
        }
        // The work encodes a copy, as entries_ may change while it runs.
        QByteArray bytes = co_await offload(token, [entries = entries_] { return json::encode(entries); });
        throwIfStopped(token);
        const auto written = co_await writer_.write(*filePath_, std::move(bytes), token);
        Q_UNUSED(written)      // a failed write leaves the previous file, which stays readable
        throwIfStopped(token); // the store may be gone: a result that came first does not wake it
    }
    // No await lies between the last look at dirty_ and this line, so no change can slip in
    // unnoticed.
    persisting_ = false;
    settle(flushWaiters_);
}

void LookupMetadataStore::settle(std::vector<Completion<void>::Resolver>& waiters) {
    // The list is emptied before anyone is resolved, so a waiter that registers again on waking
    // joins a new list and does not disturb this loop.
    for (const auto& waiter : std::exchange(waiters, {}))
        waiter.resolve();
}

} // namespace tavlin
