#include "ranks/RankSnapshotStore.h"

#include "core/Clock.h"
#include "core/JsonCodec.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "platform/AppPaths.h"
#include "platform/Defaults.h"
#include "platform/FileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>

namespace tavlin {

namespace {

constexpr int defaultRetentionDays = 90;
constexpr qint64 minimumBatchGapMs = 300'000;
const QString retentionKey = QStringLiteral("tavlin.rankHistoryDays");

int clampedDays(std::int64_t days) {
    return static_cast<int>(clampTo<std::int64_t>(days, 1, 3650));
}

using Entries = std::vector<RankSnapshotEntry>;

RankSnapshotStore::Charts indexed(const Entries& entries) {
    std::map<RankSnapshotStore::ChartKey, std::map<qint64, std::vector<RankSnapshotStore::Row>>> building;
    std::uint64_t sequence = 0;
    for (const RankSnapshotEntry& entry : entries) {
        auto& rows =
            building[{entry.country, entry.feedType, entry.genreId}][entry.timestamp.toMSecsSinceEpoch()];
        rows.push_back({entry.appId, entry.rank, sequence++});
    }
    RankSnapshotStore::Charts charts;
    for (auto& [key, batches] : building) {
        auto& target = charts[key];
        for (auto& [time, rows] : batches)
            target.emplace(time,
                           std::make_shared<const std::vector<RankSnapshotStore::Row>>(std::move(rows)));
    }
    return charts;
}

// The whole history in the order its rows were appended.
Entries flattened(const RankSnapshotStore::Charts& charts) {
    std::vector<std::pair<std::uint64_t, RankSnapshotEntry>> ordered;
    for (const auto& [key, batches] : charts)
        for (const auto& [time, rows] : batches) {
            const QDateTime timestamp = QDateTime::fromMSecsSinceEpoch(time, QTimeZone::utc());
            for (const RankSnapshotStore::Row& row : *rows)
                ordered.emplace_back(row.sequence, RankSnapshotEntry{key.country, key.feedType, key.genreId,
                                                                     row.appId, row.rank, timestamp});
        }
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Entries entries;
    entries.reserve(ordered.size());
    for (auto& [sequence, entry] : ordered)
        entries.push_back(std::move(entry));
    return entries;
}

RankSnapshotStore::Ranks ranksOf(const RankSnapshotStore::Batch& batch) {
    RankSnapshotStore::Ranks ranks;
    ranks.reserve(static_cast<qsizetype>(batch->size()));
    for (const RankSnapshotStore::Row& row : *batch)
        ranks.insert(row.appId, row.rank);
    return ranks;
}

// Resumes on a later turn of the event loop, so that the changes of this turn fold into one write.
// Keeps a history file that cannot be used beside the new one, under "snapshots-corrupted-<time>.json".
void moveAside(const QString& path) {
    const QString aside = QFileInfo(path).path() + QStringLiteral("/snapshots-corrupted-") +
                          QString::number(QDateTime::currentSecsSinceEpoch()) + QStringLiteral(".json");
    QFile::rename(path, aside);
}

Task<void> nextTurn(std::stop_token token) {
    Completion<void> turn(std::move(token));
    QTimer::singleShot(0, QCoreApplication::instance(), [resolver = turn.resolver()] { resolver.resolve(); });
    co_await turn;
}

} // namespace

RankSnapshotStore::RankSnapshotStore(QString directory, Defaults& defaults, FileWriter& writer)
    : defaults_(defaults)
    , writer_(writer)
    , retentionDays_(clampedDays(defaults.integer(retentionKey).value_or(defaultRetentionDays))) {
    if (directory.isEmpty())
        return;
    AppPaths::ensureDir(directory);
    fileName_ = directory + QStringLiteral("/snapshots.json");
}

RankSnapshotStore::~RankSnapshotStore() = default;

QString RankSnapshotStore::defaultDirectory() {
    return AppPaths::dataDir() + QStringLiteral("/TavlinOnlineSnapshots");
}

RankSnapshotStore& RankSnapshotStore::shared() {
    static RankSnapshotStore* store = [] {
        auto* created = new RankSnapshotStore(defaultDirectory(), Defaults::shared(), FileWriter::shared());
        if (auto* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [created] {
                created->writePending();
                created->writer_.flush();
            });
        return created;
    }();
    return *store;
}

Task<void> RankSnapshotStore::loadIfNeeded(std::stop_token token) {
    if (isLoaded_)
        co_return;
    Completion<void> loaded(std::move(token));
    loadWaiters_.push_back(loaded.resolver());
    if (!isLoading_) {
        isLoading_ = true;
        // Owned by the store: a caller that stops waiting does not stop the others' load.
        scope_.spawn([this](std::stop_token own) { return load(own); });
    }
    co_await loaded;
}

Task<void> RankSnapshotStore::load(std::stop_token token) {
    std::optional<Charts> read;
    if (!fileName_.isEmpty()) {
        auto bytes = co_await writer_.read(fileName_, token);
        throwIfStopped(token);
        if (bytes) {
            read = co_await offload(token, [bytes = std::move(bytes).value(), path = fileName_] {
                auto decoded = json::decode<Entries>(bytes);
                if (decoded)
                    return indexed(*decoded);
                moveAside(path);
                return Charts{};
            });
            throwIfStopped(token);
        } else if (bytes.error() == AtomicFile::ReadFailure::unreadable) {
            // A file that is there but cannot be read holds history all the same: the next batch must
            // not be written over it.
            co_await offload(token, [path = fileName_] { moveAside(path); });
            throwIfStopped(token);
            read = Charts{};
        }
    }
    // A clear() while the file was read has settled the history already.
    if (!isLoaded_ && read)
        adopt(std::move(*read));
    isLoaded_ = true;
    isLoading_ = false;
    for (const auto& waiter : std::exchange(loadWaiters_, {}))
        waiter.resolve();
}

void RankSnapshotStore::adopt(Charts charts) {
    charts_ = std::move(charts);
    batchTimes_.clear();
    entryCount_ = 0;
    for (const auto& [key, batches] : charts_)
        for (const auto& [time, rows] : batches) {
            ++batchTimes_[time];
            entryCount_ += static_cast<qint64>(rows->size());
        }
    nextSequence_ = static_cast<std::uint64_t>(entryCount_);
}

void RankSnapshotStore::pruneExpired(const QDateTime& now) {
    const qint64 cutoff =
        now.toMSecsSinceEpoch() - static_cast<qint64>(std::max(1, retentionDays_)) * 86'400'000;
    if (batchTimes_.empty() || batchTimes_.begin()->first >= cutoff)
        return;
    for (auto chart = charts_.begin(); chart != charts_.end();) {
        Batches& batches = chart->second;
        const auto keep = batches.lower_bound(cutoff);
        for (auto old = batches.begin(); old != keep; ++old)
            entryCount_ -= static_cast<qint64>(old->second->size());
        batches.erase(batches.begin(), keep);
        chart = batches.empty() ? charts_.erase(chart) : std::next(chart);
    }
    batchTimes_.erase(batchTimes_.begin(), batchTimes_.lower_bound(cutoff));
    changed();
}

void RankSnapshotStore::append(const ChartKey& key, qint64 time, const std::vector<RankingApp>& apps) {
    auto rows = std::make_shared<std::vector<Row>>();
    rows->reserve(apps.size());
    for (const RankingApp& app : apps)
        rows->push_back({app.appId, app.rank, nextSequence_++});
    charts_[key].emplace(time, std::move(rows));
    ++batchTimes_[time];
    entryCount_ += static_cast<qint64>(apps.size());
    changed();
}

Task<std::optional<RankSnapshotStore::Ranks>> RankSnapshotStore::record(std::vector<RankingApp> apps,
                                                                        QString regionCode, ChartFeed feed,
                                                                        std::int64_t genreId, QDateTime at,
                                                                        std::stop_token token) {
    if (apps.empty())
        co_return std::nullopt;
    co_await loadIfNeeded(token);
    pruneExpired(Clock::shared().now());

    const qint64 batchTime = saturatingMultiply<qint64>(
        saturatingRound<qint64>(static_cast<double>(at.toMSecsSinceEpoch()) / 1000.0), 1000);
    const ChartKey key{regionCode, rawValue(feed), genreId};
    Ranks current;
    current.reserve(static_cast<qsizetype>(apps.size()));
    for (const RankingApp& app : apps)
        current.insert(app.appId, app.rank);

    static const Batches none;
    const auto chart = charts_.find(key);
    const Batches& batches = chart == charts_.end() ? none : chart->second;

    std::optional<Ranks> baseline;
    for (auto batch = std::make_reverse_iterator(batches.lower_bound(batchTime)); batch != batches.rend();
         ++batch)
        if (Ranks earlier = ranksOf(batch->second); earlier != current) {
            baseline = std::move(earlier);
            break;
        }

    const QByteArray what =
        (regionCode + QLatin1Char('/') + key.feedType + QLatin1Char('/') + QString::number(genreId) +
         QLatin1Char(' ') + QString::number(baseline ? baseline->size() : 0) + QStringLiteral(" 条"))
            .toUtf8();
    const auto after = batches.lower_bound(batchTime);
    std::optional<qint64> closestGap;
    if (after != batches.end())
        closestGap = after->first - batchTime;
    if (after != batches.begin()) {
        const qint64 before = batchTime - std::prev(after)->first;
        if (!closestGap || before <= *closestGap)
            closestGap = before;
    }

    if (batches.contains(batchTime))
        qCInfo(logCache, "· 快照批次回放 %s", what.constData());
    else if (closestGap && *closestGap < minimumBatchGapMs)
        qCInfo(logCache, "· 快照间隔过近未新建批次 %s", what.constData());
    else if (!batches.empty() && ranksOf(batches.rbegin()->second) == current)
        qCInfo(logCache, "· 快照内容未变化，跳过新批次 %s", what.constData());
    else {
        append(key, batchTime, apps);
        qCInfo(logCache, "✓ 快照写入新批次 %s", what.constData());
    }
    co_return baseline;
}

Task<QHash<QString, std::vector<std::int64_t>>> RankSnapshotStore::rankHistory(QString regionCode,
                                                                               ChartFeed feed,
                                                                               std::int64_t genreId,
                                                                               std::stop_token token) {
    co_await loadIfNeeded(token);
    QHash<QString, std::vector<std::int64_t>> series;
    const auto chart = charts_.find(ChartKey{regionCode, rawValue(feed), genreId});
    if (chart == charts_.end())
        co_return series;
    for (const auto& [time, rows] : chart->second)
        for (const Row& row : *rows)
            series[row.appId].push_back(row.rank);
    co_return series;
}

Task<qint64> RankSnapshotStore::byteSize(std::stop_token token) {
    co_await loadIfNeeded(token);
    if (!fileName_.isEmpty()) {
        // Read through the writer, which has applied every write and deletion asked before.
        if (auto bytes = co_await writer_.read(fileName_, token))
            co_return bytes->size();
    }
    co_return co_await offload(token,
                               [charts = charts_] { return qint64(json::encode(flattened(charts)).size()); });
}

Task<qint64> RankSnapshotStore::entryCount(std::stop_token token) {
    co_await loadIfNeeded(token);
    co_return entryCount_;
}

Task<void> RankSnapshotStore::clear(std::stop_token) {
    adopt({});
    nextSequence_ = 0;
    isLoaded_ = true;
    ++changeCount_;
    queuedCount_ = changeCount_;
    if (!fileName_.isEmpty())
        writer_.removeLater(fileName_);
    co_return;
}

Task<void> RankSnapshotStore::applyHistoryDays(std::int64_t days, std::stop_token token) {
    const int clamped = clampedDays(days);
    if (clamped == retentionDays_)
        co_return;
    retentionDays_ = clamped;
    defaults_.setInteger(retentionKey, clamped);
    co_await loadIfNeeded(token);
    pruneExpired(Clock::shared().now());
}

void RankSnapshotStore::changed() {
    ++changeCount_;
    if (fileName_.isEmpty() || writeRunning_)
        return;
    writeRunning_ = true;
    scope_.spawn([this](std::stop_token own) { return writeInBackground(own); });
}

Task<void> RankSnapshotStore::writeInBackground(std::stop_token token) {
    co_await nextTurn(token);
    throwIfStopped(token);
    while (queuedCount_ < changeCount_) {
        const std::uint64_t version = changeCount_;
        QByteArray bytes =
            co_await offload(token, [charts = charts_] { return json::encode(flattened(charts)); });
        // The result may have arrived just before the store went away.
        throwIfStopped(token);
        // Written meanwhile by writePending() or superseded by clear(): these contents are older.
        if (version <= queuedCount_)
            continue;
        queuedCount_ = version;
        (void)co_await writer_.write(fileName_, std::move(bytes), token);
        throwIfStopped(token);
    }
    writeRunning_ = false;
}

void RankSnapshotStore::writePending() {
    if (fileName_.isEmpty() || queuedCount_ >= changeCount_)
        return;
    queuedCount_ = changeCount_;
    writer_.writeLater(fileName_, json::encode(flattened(charts_)));
}

} // namespace tavlin
