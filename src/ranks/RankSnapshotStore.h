// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The device's own history of chart positions: batches (all rows of one chart at one moment) in a table of
// the program's database, indexed by chart and time. It answers which ranks a chart had the last time it
// looked different, and the rank series of every app of a chart. A batch is kept only when it adds
// information.
//
// A serialized service: every question and change is one job on the database's own thread, run in the
// order asked, so a record or a chart's series reads only that chart's batches and the GUI thread never
// waits for the disk. A history file of the older JSON format found in the legacy folder is read once,
// off the GUI thread, moved into the table and then removed.

#include "core/Completion.h"
#include "core/Task.h"
#include "core/TaskScope.h"
#include "store/ChartFeed.h"
#include "store/RankingApp.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <vector>

class QSqlDatabase;

namespace tavlin {

class Database;
class RankHistoryRetentionSetting;

// One app's position in one chart at one moment: the unit of the JSON history file.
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

    // The history lives in `database`, or in memory for this run when that is closed or holds rank tables
    // the program did not make (another shape), which are left as they are. `legacyDirectory`, if
    // given, is where an older history file may wait to be moved in. `retention` is the number of days
    // kept.
    RankSnapshotStore(Database& database, RankHistoryRetentionSetting& retention,
                      QString legacyDirectory = {});
    ~RankSnapshotStore();
    RankSnapshotStore(const RankSnapshotStore&) = delete;
    RankSnapshotStore& operator=(const RankSnapshotStore&) = delete;

    static QString defaultDirectory();

    // Records the chart when it adds information; returns the ranks of the newest earlier batch that
    // differs from it, if any.
    Task<std::optional<Ranks>> record(std::vector<RankingApp> apps, QString regionCode, ChartFeed feed,
                                      std::int64_t genreId, QDateTime at, std::stop_token token = {});
    // Every app's ranks over the chart's batches, oldest first; an app missing from a batch has no value
    // for it.
    Task<QHash<QString, std::vector<std::int64_t>>>
    rankHistory(QString regionCode, ChartFeed feed, std::int64_t genreId, std::stop_token token = {});

    // The bytes of the database pages that hold the history: what clearing it gives back. Both figures
    // cost a few small reads, however long the history.
    Task<qint64> byteSize(std::stop_token token = {});
    Task<qint64> entryCount(std::stop_token token = {});
    Task<void> clear(std::stop_token token = {});
    // Clamped to 1 through 3650 days; a new value prunes at once and is remembered.
    Task<void> applyHistoryDays(std::int64_t days, std::stop_token token = {});

    int retentionDays() const;

    // The rows of one batch in chart order, as the table keeps them.
    struct Row {
        QString appId;
        std::int64_t rank = 0;
        friend bool operator==(const Row&, const Row&) = default;
    };
    static QByteArray encodeRows(const std::vector<Row>& rows);
    static std::optional<std::vector<Row>> decodeRows(const QByteArray& bytes);

    class Statements;

private:
    // Work run once, for the first caller that needs it; the later ones wait for the same run.
    struct Once {
        bool done = false;
        bool running = false;
        std::vector<Completion<void>::Resolver> waiters;
    };

    template <class T, class Job>
    Task<T> inDatabase(T whenClosed, Job job, std::stop_token token);
    Task<void> runOnce(Once& once, Task<void> (RankSnapshotStore::*work)(std::stop_token),
                       std::stop_token token);
    Task<void> load(std::stop_token token);
    Task<void> countOlderBatches(std::stop_token token);
    qint64 cutoffSeconds() const;

    Database& database() const;

    Database& sharedDatabase_;
    std::unique_ptr<Database> ownDatabase_; // in memory, when the program's database can't hold the history
    std::shared_ptr<Statements> statements_;
    RankHistoryRetentionSetting& retention_;
    QString legacyFile_;

    Once loaded_;
    Once counted_; // the batches of a history kept before its totals
    TaskScope scope_;
};

} // namespace tavlin
