// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The opt-in background scanner of crowd sharing. While it runs it walks the storefronts slowly: each pass
// reads one chart board of one storefront through the chart cache, records the top charts in the local
// rank history and hands the rows to the snapshot upload. The backend's scan configuration sets the pause
// between passes, the storefronts per UTC day and the days of history kept; each storefront is read at most
// twice a UTC day, and three failures in a row pause scanning until the next. Progress survives restarts.
//
// A serialized service on the GUI thread. Its pauses are sleeps on the shared clock that hold no thread
// and end at once when the owner's token stops.

#include "core/Task.h"
#include "store/ChartFeed.h"
#include "store/RankingApp.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <stop_token>

namespace tavlin {

class ChartService;
class CrowdShareSetting;
class Defaults;
class Random;
class RankSnapshotStore;
class SnapshotConfigStore;
class SnapshotSyncService;
enum class SnapshotBoard;
struct SnapshotConfig;

struct ScanState {
    std::map<QString, QDateTime> lastScanAt; // the last successful read of each storefront
    QString day;                             // the UTC day the daily counters belong to
    std::int64_t regionCountToday = 0;       // distinct storefronts attempted on `day`
    std::map<QString, std::int64_t> scansToday;
    std::int64_t boardIndex = 0;
    std::int64_t failureStreak = 0;
    QString pausedDay; // the UTC day scanning stopped after three failures in a row

    friend bool operator==(const ScanState&, const ScanState&) = default;
};
BOOST_DESCRIBE_STRUCT(ScanState, (),
                      (lastScanAt, day, regionCountToday, scansToday, boardIndex, failureStreak, pausedDay))

struct ScanBoardChart {
    ChartFeed feed;
    NewReleaseFeed variant;
    bool recordedInHistory;
};
ScanBoardChart chartOf(SnapshotBoard board);

class RegionScanScheduler {
public:
    static inline const QString stateKey = QStringLiteral("tavlin.scan.state");
    static constexpr std::int64_t attemptsPerDay = 2;
    static constexpr std::int64_t failuresBeforePause = 3;

    // `defaults` holds the progress; nothing is scanned while `sharing` is off.
    RegionScanScheduler(Defaults& defaults, const CrowdShareSetting& sharing, SnapshotConfigStore& config,
                        ChartService& charts, RankSnapshotStore& history, SnapshotSyncService& uploads,
                        Random& random);

    // The scan loop; returns when `token` stops or a newer run has started. Throws nothing.
    Task<void> run(std::stop_token token);

    const ScanState& state() const { return state_; }

private:
    Task<void> loop(QUuid runID, std::stop_token token);
    Task<void> performScan(std::stop_token token);
    Task<void> upload(QString regionCode, SnapshotBoard board, std::vector<RankingApp> apps,
                      std::stop_token token);
    void recordAttempt(const QString& code);
    std::optional<QString> nextRegionCode() const;
    bool isDayDone() const;
    void rolloverIfNeeded();
    double nextDelaySeconds(const SnapshotConfig& config);
    double secondsUntilNextUTCMidnight() const;
    void persist();
    bool isCurrent(const QUuid& runID, const std::stop_token& token) const;

    Defaults& defaults_;
    const CrowdShareSetting& sharing_;
    SnapshotConfigStore& config_;
    ChartService& charts_;
    RankSnapshotStore& history_;
    SnapshotSyncService& uploads_;
    Random& random_;

    ScanState state_;
    QUuid currentRunID_ = QUuid::createUuid();
    bool isScanning_ = false;
    std::int64_t dailyRegionLimit_ = 175;
};

} // namespace tavlin
