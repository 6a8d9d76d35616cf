// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "backend/RegionScanScheduler.h"

#include "backend/CrowdShareSetting.h"
#include "backend/SnapshotConfigStore.h"
#include "backend/SnapshotSyncError.h"
#include "backend/SnapshotSyncService.h"
#include "core/Clock.h"
#include "core/JsonCodec.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "platform/Defaults.h"
#include "ranks/RankSnapshotStore.h"
#include "store/ChartService.h"
#include "store/StoreRegion.h"

#include <algorithm>

namespace tavlin {

namespace {

using namespace std::chrono_literals;

// Runs a loop that reads one board of one storefront per pass and then sleeps for a randomized
// time. run gives the loop a fresh id; loop asks for the configuration and calls performScan,
// which picks storefront and board, fetches the chart, records it and hands it to the upload. The
// steps share state_, which rolloverIfNeeded resets when the day changes and persist writes to the
// defaults. Each pause is followed by an isCurrent check, because the token may have stopped or a
// newer run taken over in the meantime.
constexpr auto chartTimeout = 20s;

// The scanner's pauses count wall time: a delay that the computer slept through is over when it wakes.
Task<void> pause(double seconds, std::stop_token token) {
    // Scaling before the cast keeps fractions of a second, so 1.5 becomes 1500 ms; the saturating
    // cast holds an oversized product within the integer's range.
    return Clock::shared().sleepWallTime(std::chrono::milliseconds(saturatingCast<qint64>(seconds * 1000.0)),
                                         std::move(token));
}

// The array returned is a temporary that lives to the end of the logging statement, so the pointer
// constData() takes from it is still valid when %s is formatted.
QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

// Clears the pass flag on every way out of a pass.
class PassFlag {
public:
    explicit PassFlag(bool& flag)
        : flag_(flag) {
        flag_ = true;
    }
    ~PassFlag() { flag_ = false; }
    // A copy would clear the flag when it was destroyed, while the pass that set it was still
    // going on.
    PassFlag(const PassFlag&) = delete;
    PassFlag& operator=(const PassFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

ScanBoardChart chartOf(SnapshotBoard board) {
    switch (board) {
    case SnapshotBoard::free:
        return {ChartFeed::free, NewReleaseFeed::all, true};
    case SnapshotBoard::paid:
        return {ChartFeed::paid, NewReleaseFeed::all, true};
    case SnapshotBoard::grossing:
        return {ChartFeed::grossing, NewReleaseFeed::all, true};
    case SnapshotBoard::newAll:
        return {ChartFeed::newReleases, NewReleaseFeed::all, false};
    case SnapshotBoard::newFree:
        return {ChartFeed::newReleases, NewReleaseFeed::free, false};
    case SnapshotBoard::newPaid:
        return {ChartFeed::newReleases, NewReleaseFeed::paid, false};
    }
    // Reached only by a value that has no case above; it is treated as the free board.
    return {ChartFeed::free, NewReleaseFeed::all, true};
}

RegionScanScheduler::RegionScanScheduler(Defaults& defaults, const CrowdShareSetting& sharing,
                                         SnapshotConfigStore& config, ChartService& charts,
                                         RankSnapshotStore& history, SnapshotSyncService& uploads,
                                         Random& random)
    : defaults_(defaults)
    , sharing_(sharing)
    , config_(config)
    , charts_(charts)
    , history_(history)
    , uploads_(uploads)
    , random_(random) {
    // With no stored progress, or progress that does not decode, state_ keeps its defaults. Its
    // empty day is then filled in by the rollover at the start of the loop.
    if (const auto stored = defaults_.bytes(stateKey))
        if (auto decoded = json::decode<ScanState>(*stored))
            state_ = std::move(decoded).value();
}

bool RegionScanScheduler::isCurrent(const QUuid& runID, const std::stop_token& token) const {
    return !token.stop_requested() && currentRunID_ == runID;
}

Task<void> RegionScanScheduler::run(std::stop_token token) {
    const QUuid runID = QUuid::createUuid();
    // Replacing the id retires a loop that is still suspended: its next isCurrent check finds a
    // different id and it returns.
    currentRunID_ = runID;
    try {
        co_await loop(runID, token);
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        qCCritical(logNetwork, "✕ 扫描中断 %s", error.what());
    }
}

Task<void> RegionScanScheduler::loop(QUuid runID, std::stop_token token) {
    rolloverIfNeeded();
    const SnapshotConfig first = co_await config_.current(token);
    co_await history_.applyHistoryDays(first.clientHistoryDays, token);
    co_await pause(random_.uniform(30, 120), token);
    while (isCurrent(runID, token)) {
        const SnapshotConfig latest = co_await config_.current(token);
        // The floor of 1 matters because isDayDone tests count >= limit: with a limit of 0 the day
        // would be over before the first storefront.
        dailyRegionLimit_ = std::max<std::int64_t>(latest.dailyRegionLimit, 1);
        co_await performScan(token);
        if (!isCurrent(runID, token))
            co_return;
        if (!isDayDone()) {
            co_await pause(nextDelaySeconds(first), token);
            continue;
        }
        // The extra 60 to 180 seconds put the wake-up clear of midnight, so that the rollover
        // below finds a new day and reopens scanning.
        co_await pause(secondsUntilNextUTCMidnight() + random_.uniform(60, 180), token);
        if (!isCurrent(runID, token))
            co_return;
        rolloverIfNeeded();
    }
}

// Needs rolloverIfNeeded to have run first: in a fresh state pausedDay and day are both empty and
// would compare equal, which reads as a paused day.
bool RegionScanScheduler::isDayDone() const {
    if (state_.pausedDay == state_.day || state_.regionCountToday >= dailyRegionLimit_)
        return true;
    // Ends the day even when the limit is larger than the catalogue, once each storefront has used
    // up its attempts.
    const auto codes = StoreRegionCatalog::allCodes();
    return std::all_of(codes.begin(), codes.end(), [this](const QString& code) {
        const auto count = state_.scansToday.find(code);
        return count != state_.scansToday.end() && count->second >= attemptsPerDay;
    });
}

Task<void> RegionScanScheduler::performScan(std::stop_token token) {
    if (isScanning_)
        co_return;
    // Set only after the check above, so that an overlapping call returning early does not clear
    // the flag of the pass still in progress.
    PassFlag scanning(isScanning_);
    rolloverIfNeeded();
    // With sharing off the pass ends without counting anything. The loop goes on pausing and asks
    // again next time, so switching it on later needs no restart.
    if (!sharing_.isEnabled() || isDayDone())
        co_return;
    const auto code = nextRegionCode();
    const auto region = code ? StoreRegion::of(*code) : std::nullopt;
    if (!region)
        co_return;
    const auto boardCount = std::int64_t(allSnapshotBoards.size());
    // The double remainder also brings a negative stored index into range: with a size of 6, -1
    // gives (-1 + 6) % 6 = 5.
    const std::int64_t position = ((state_.boardIndex % boardCount) + boardCount) % boardCount;
    const SnapshotBoard board = allSnapshotBoards[std::size_t(position)];
    // Moves on before the fetch, so a board whose chart fails does not hold up the rotation.
    state_.boardIndex = (position + 1) % boardCount;

    const QUuid runID = currentRunID_;
    co_await pause(random_.uniform(1, 4), token);
    if (!isCurrent(runID, token))
        co_return;

    const ScanBoardChart chart = chartOf(board);
    ChartResult result;
    try {
        result = co_await charts_.chart(*region, chart.feed, AppGenre{}, chart.variant, false, chartTimeout,
                                        token);
    } catch (const Cancelled&) {
        // A cancelled read is not counted as an attempt; saving here keeps the advanced board
        // index.
        persist();
        throw;
    } catch (const std::exception&) {
        // A failure uses up an attempt but leaves lastScanAt alone. The storefront therefore stays
        // first in line and is normally picked again next pass, with the next board, until its
        // second attempt rules it out for the day.
        recordAttempt(*code);
        state_.failureStreak = saturatingAdd<std::int64_t>(state_.failureStreak, 1);
        if (state_.failureStreak >= failuresBeforePause)
            state_.pausedDay = state_.day;
        qCCritical(logNetwork, "✕ 扫描失败 %s/%s 连续失败 %lld", utf8(*code).constData(),
                   utf8(rawValue(board)).constData(), qint64(state_.failureStreak));
        persist();
        co_return;
    }
    // Reset before the upload, so a counted upload failure leaves the streak at 1 for the next
    // pause, and a failed chart read after that makes it 2.
    state_.failureStreak = 0;
    state_.lastScanAt[*code] = Clock::shared().now();
    recordAttempt(*code);
    try {
        // History must come first: the upload below moves the rows out of the result.
        if (chart.recordedInHistory)
            co_await history_.record(result.apps, *code, chart.feed, 0, result.fetchedAt, token);
        co_await upload(*code, board, std::move(result.apps), token);
    } catch (const Cancelled&) {
        persist();
        throw;
    }
    persist();
}

Task<void> RegionScanScheduler::upload(QString regionCode, SnapshotBoard board, std::vector<RankingApp> apps,
                                       std::stop_token token) {
    QString failure;
    try {
        co_await uploads_.upload(regionCode, board, std::move(apps), Clock::shared().now(), false, token);
        co_return;
    } catch (const Cancelled&) {
        throw;
    } catch (const SnapshotSyncError& error) {
        // Sharing can be switched off between the check in performScan and this call; that is no
        // failure, so nothing is counted or logged.
        if (error.kind() == SnapshotSyncError::Kind::notEnabled)
            co_return;
        // Only a network failure or HTTP 429, too many requests, raises the streak and so changes
        // the next pause. A 500, for instance, is just logged.
        const bool counted = error.kind() == SnapshotSyncError::Kind::network ||
                             (error.kind() == SnapshotSyncError::Kind::http && error.status() == 429);
        if (counted)
            state_.failureStreak = saturatingAdd<std::int64_t>(state_.failureStreak, 1);
        failure = error.description();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    qCCritical(logNetwork, "✕ 上报失败 %s/%s %s", utf8(regionCode).constData(),
               utf8(rawValue(board)).constData(), utf8(failure).constData());
}

// Looking up a new code inserts a zero, which marks the day's first attempt. Two attempts on one
// storefront thus give a count of 2 but raise regionCountToday by 1. A negative stored count is
// treated as zero.
void RegionScanScheduler::recordAttempt(const QString& code) {
    std::int64_t& count = state_.scansToday[code];
    if (count <= 0)
        state_.regionCountToday = saturatingAdd<std::int64_t>(state_.regionCountToday, 1);
    count = saturatingAdd<std::int64_t>(std::max<std::int64_t>(count, 0), 1);
}

// Picks the storefront read longest ago among those with attempts left, or nullopt when none has
// any.
std::optional<QString> RegionScanScheduler::nextRegionCode() const {
    std::optional<QString> best;
    std::optional<QDateTime> bestTime;
    // The catalogue's codes in text order, so that among equal times the first one wins.
    std::vector<QString> codes(StoreRegionCatalog::allCodes().begin(), StoreRegionCatalog::allCodes().end());
    std::sort(codes.begin(), codes.end());
    for (const QString& code : codes) {
        const auto count = state_.scansToday.find(code);
        if (count != state_.scansToday.end() && count->second >= attemptsPerDay)
            continue;
        const auto read = state_.lastScanAt.find(code);
        const std::optional<QDateTime> time =
            read == state_.lastScanAt.end() ? std::nullopt : std::optional<QDateTime>(read->second);
        // A storefront without a read time beats one that has it, and once such a one is held
        // nothing replaces it. With A read at 10:00 and B and C unread, A gives way to B and C
        // changes nothing.
        const bool earlier = !best || (bestTime && (!time || *time < *bestTime));
        if (earlier) {
            best = code;
            bestTime = time;
        }
    }
    return best;
}

// Clears only what belongs to a single day. lastScanAt and boardIndex stay, so the rotation
// carries on where it stopped.
void RegionScanScheduler::rolloverIfNeeded() {
    const QString today = SnapshotSyncService::dayString(Clock::shared().now());
    if (today == state_.day)
        return;
    state_.day = today;
    state_.regionCountToday = 0;
    state_.scansToday.clear();
    state_.pausedDay.clear();
    state_.failureStreak = 0;
    persist();
}

double RegionScanScheduler::nextDelaySeconds(const SnapshotConfig& config) {
    if (state_.failureStreak > 0) {
        // A streak of 2 gives 15 minutes times 0.85 to 1.15, which is 765 to 1035 seconds.
        const double minutes = state_.failureStreak == 1 ? 5 : state_.failureStreak == 2 ? 15 : 45;
        return minutes * 60 * random_.uniform(0.85, 1.15);
    }
    // Keeps low from exceeding high whatever the backend sends. 8 and 25 draw from 8 to 25
    // minutes, or 6.4 to 30 after the jitter; a minimum of 30 with a maximum of 10 gives 10 for
    // both; 0 and 25 draw from 1 to 25.
    const std::int64_t smaller = std::min(config.scanMinMinutes, config.scanMaxMinutes);
    const double low = smaller > 0 ? double(smaller) : 1.0;
    const double high = smaller > 0 ? double(config.scanMaxMinutes)
                                    : double(std::max<std::int64_t>(config.scanMaxMinutes, 1));
    return random_.uniform(low, high) * 60 * random_.uniform(0.8, 1.2);
}

double RegionScanScheduler::secondsUntilNextUTCMidnight() const {
    const QDateTime now = Clock::shared().now().toUTC();
    const QDateTime nextMidnight(now.date().addDays(1), QTime(0, 0), QTimeZone::utc());
    if (!nextMidnight.isValid())
        return 3600;
    // At 23:59:50 the ten seconds left become 60, so the wait cannot shrink to almost nothing.
    return std::max<double>(double(now.msecsTo(nextMidnight)) / 1000.0, 60);
}

void RegionScanScheduler::persist() {
    defaults_.setBytes(stateKey, json::encode(state_));
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::ScanState);
