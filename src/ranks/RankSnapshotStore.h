#pragma once
// The device's own history of chart positions: batches (all rows of one chart at one moment) in one JSON
// file. It answers which ranks a chart had the last time it looked different, and the rank series of every
// app of a chart. A batch is kept only when it adds information.
//
// A serialized service on the GUI thread. The history is indexed by chart, so a chart's questions cost what
// that chart holds, not what the whole history holds; the file is rewritten in the background, and changes
// made while a write is under way fold into the next one.

#include "core/Completion.h"
#include "core/Task.h"
#include "core/TaskScope.h"
#include "store/ChartFeed.h"
#include "store/RankingApp.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace tavlin {

class Defaults;
class FileWriter;

// One app's position in one chart at one moment.
struct RankSnapshotEntry {
    QString country;
    QString feedType; // the chart kind's raw value
    std::int64_t genreId = 0;
    QString appId;
    std::int64_t rank = 0;
    QDateTime timestamp; // the batch time, whole seconds

    friend bool operator==(const RankSnapshotEntry&, const RankSnapshotEntry&) = default;
};

BOOST_DESCRIBE_STRUCT(RankSnapshotEntry, (), (country, feedType, genreId, appId, rank, timestamp))

class RankSnapshotStore {
public:
    using Ranks = QHash<QString, std::int64_t>;

    // `directory` empty: the history lives in memory only. The retention last applied is kept in
    // `defaults`, so a longer one survives a restart.
    RankSnapshotStore(QString directory, Defaults& defaults, FileWriter& writer);
    ~RankSnapshotStore();
    RankSnapshotStore(const RankSnapshotStore&) = delete;
    RankSnapshotStore& operator=(const RankSnapshotStore&) = delete;

    static RankSnapshotStore& shared();
    static QString defaultDirectory();

    // Records the chart when it adds information; returns the ranks of the newest earlier batch that
    // differs from it, if any.
    Task<std::optional<Ranks>> record(std::vector<RankingApp> apps, QString regionCode, ChartFeed feed,
                                      std::int64_t genreId, QDateTime at, std::stop_token token = {});
    // Every app's ranks over the chart's batches, oldest first; an app missing from a batch has no value
    // for it.
    Task<QHash<QString, std::vector<std::int64_t>>>
    rankHistory(QString regionCode, ChartFeed feed, std::int64_t genreId, std::stop_token token = {});

    Task<qint64> byteSize(std::stop_token token = {});
    Task<qint64> entryCount(std::stop_token token = {});
    Task<void> clear(std::stop_token token = {});
    // Clamped to 1 through 3650 days; a new value prunes at once and is remembered.
    Task<void> applyHistoryDays(std::int64_t days, std::stop_token token = {});

    int retentionDays() const { return retentionDays_; }
    // Hands a change not yet written to the file writer now (at exit, before the writer's own flush).
    void writePending();

    struct Row {
        QString appId;
        std::int64_t rank = 0;
        std::uint64_t sequence = 0; // the order in which rows were appended, for the file
    };
    using Batch = std::shared_ptr<const std::vector<Row>>;
    // Batch times in milliseconds since 1970.
    using Batches = std::map<qint64, Batch>;
    struct ChartKey {
        QString country;
        QString feedType;
        std::int64_t genreId = 0;
        friend bool operator==(const ChartKey&, const ChartKey&) = default;
        friend bool operator<(const ChartKey& a, const ChartKey& b) {
            return std::tie(a.country, a.feedType, a.genreId) < std::tie(b.country, b.feedType, b.genreId);
        }
    };
    using Charts = std::map<ChartKey, Batches>;

private:
    Task<void> loadIfNeeded(std::stop_token token);
    Task<void> load(std::stop_token token);
    void adopt(Charts charts);
    void pruneExpired(const QDateTime& now);
    void append(const ChartKey& key, qint64 time, const std::vector<RankingApp>& apps);
    void changed();
    Task<void> writeInBackground(std::stop_token token);

    QString fileName_;
    Defaults& defaults_;
    FileWriter& writer_;
    int retentionDays_;

    Charts charts_;
    std::map<qint64, int> batchTimes_; // how many charts hold a batch at each time: the oldest is first
    qint64 entryCount_ = 0;
    std::uint64_t nextSequence_ = 0;

    bool isLoaded_ = false;
    bool isLoading_ = false;
    std::vector<Completion<void>::Resolver> loadWaiters_;

    std::uint64_t changeCount_ = 0;
    std::uint64_t queuedCount_ = 0; // the change count of the contents last handed to the writer
    bool writeRunning_ = false;
    TaskScope scope_;
};

} // namespace tavlin
