// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureScanCoordinator.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Offload.h"
#include "core/Random.h"
#include "language/Localized.h"
#include "store/TavlinOnlineAPIService.h"
#include "treasure/ReviewTreasureCache.h"
#include "treasure/ReviewTreasureFetcher.h"
#include "treasure/TreasureHistoryStore.h"

#include <QPointer>

namespace tavlin {

// Drives one scan from start to report. start resets the published state and spawns consume, which
// feeds crawl events to apply and, once the crawl returns, hands the collected reviews to finish
// for analysis, caching and history. Each step that resumes after a wait compares its run number
// with `runID_`, so raising that number is what retires a run. stop leaves the number alone and
// lets the run finish early; abort raises it and drops the run.
TreasureScanCoordinator::TreasureScanCoordinator(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services)) {}

TreasureScanCoordinator::~TreasureScanCoordinator() {
    // Whatever still runs belongs to no current run from here on.
    ++runID_;
    crawlStop_.request_stop();
    lifetime_.stop();
}

QString TreasureScanCoordinator::readyTitle() {
    return localized("Treasure Report Ready");
}

QString TreasureScanCoordinator::readyBody(const QString& appName) {
    return formatLocalized(localized("%@ analysis is complete. Tap to view the report."), appName);
}

// Writes the field before emitting, so a slot reading the property sees the new value. `Value` is
// deduced from the field and the argument alike, which is why callers wrap plain values in
// std::optional.
template <class Value, class Signal>
void TreasureScanCoordinator::assign(Value& field, Value value, Signal changed) {
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT(this->*changed)();
}

// Edits a copy, so that assign can still compare it with the old progress; the counts stay as they
// are.
void TreasureScanCoordinator::setPhase(TreasureProgress::Phase phase) {
    TreasureProgress progress = progress_;
    progress.phase = phase;
    assign(progress_, progress, &TreasureScanCoordinator::progressChanged);
}

// False while a report is being finalized, since finish lowers `isScanning_` first; start then
// begins a new run even for the same app and mode.
bool TreasureScanCoordinator::isRunning(std::int64_t appId) const {
    return isScanning_ && app_ && app_->appId == appId;
}

void TreasureScanCoordinator::start(TreasureApp app, TreasureScanMode mode, QStringList regionCodes) {
    if (isRunning(app.appId) && scanMode_ == mode)
        return;
    abort();
    // Read before the next line moves `app` away.
    const std::int64_t appId = app.appId;
    assign(app_, std::optional<TreasureApp>(std::move(app)), &TreasureScanCoordinator::appChanged);
    assign(scanMode_, mode, &TreasureScanCoordinator::scanModeChanged);
    assign(scanRegionCode_, regionCodes.isEmpty() ? QString() : regionCodes.front(),
           &TreasureScanCoordinator::scanRegionCodeChanged);
    assign(reviews_, {}, &TreasureScanCoordinator::reviewsChanged);
    assign(lastReport_, {}, &TreasureScanCoordinator::lastReportChanged);
    // An empty region list still counts as one region, so the total is never 0.
    assign(progress_,
           TreasureProgress{0, std::max<std::int64_t>(regionCodes.size(), 1), 0, std::nullopt,
                            TreasureProgress::Phase::crawling},
           &TreasureScanCoordinator::progressChanged);
    assign(isScanning_, true, &TreasureScanCoordinator::isScanningChanged);
    assign(startedAt_, std::optional<QDateTime>(services_.clock.now()),
           &TreasureScanCoordinator::startedAtChanged);
    assign(finishedAt_, {}, &TreasureScanCoordinator::finishedAtChanged);

    const Run run = ++runID_;
    // A stop source that has been asked to stop stays that way, and abort has just asked the old
    // one. The copy captured below shares its state with the member, so stop() reaches this run's
    // crawl.
    crawlStop_ = {};
    stopRequested_ = false;
    lifetime_.spawn([this, run, appId, mode, regionCodes = std::move(regionCodes),
                     crawlStop = crawlStop_](std::stop_token own) {
        return consume(run, appId, mode, regionCodes, crawlStop, own);
    });
}

void TreasureScanCoordinator::stop() {
    if (!isScanning_)
        return;
    // The crawl hands over the pages it has fetched before it ends; the scan then finishes with them.
    stopRequested_ = true;
    crawlStop_.request_stop();
}

// The number goes up before the stop request, because stop callbacks run inside request_stop and
// must already find the old run retired. `isFinalizing_` is cleared here since a retired run
// returns without touching it. The collected reviews stay until start clears them.
void TreasureScanCoordinator::abort() {
    ++runID_;
    crawlStop_.request_stop();
    stopRequested_ = false;
    assign(isScanning_, false, &TreasureScanCoordinator::isScanningChanged);
    assign(isFinalizing_, false, &TreasureScanCoordinator::isFinalizingChanged);
    setPhase(TreasureProgress::Phase::idle);
    assign(lastReport_, {}, &TreasureScanCoordinator::lastReportChanged);
}

Task<void> TreasureScanCoordinator::consume(Run run, std::int64_t appId, TreasureScanMode mode,
                                            QStringList regionCodes, std::stop_source crawlStop,
                                            std::stop_token lifetime) {
    // The coordinator may be destroyed while the crawl is suspended; the event handler and the
    // check after the wait go through this pointer before touching a member.
    const QPointer<TreasureScanCoordinator> self(this);
    // The coordinator stopping (it goes, or the program quits) ends the crawl too.
    std::stop_callback crawlEndsWithLifetime(lifetime, [crawlStop]() mutable { crawlStop.request_stop(); });
    const ReviewTreasureFetcher fetcher(services_.store, services_.clock, services_.random);
    co_await fetcher.crawl(
        appId, mode, std::move(regionCodes),
        [self, run](const TreasureCrawlEvent& event) {
            if (self)
                self->apply(run, event);
        },
        crawlStop.get_token());
    if (!self || runID_ != run)
        co_return;
    co_await finish(run, !stopRequested_, lifetime_.token());
}

// A `finished` event only updates the progress here; the scan itself is finished by consume after
// the crawl returns. Batches are still added after a stop, so the report covers them.
void TreasureScanCoordinator::apply(Run run, const TreasureCrawlEvent& event) {
    if (runID_ != run)
        return;
    if (event.kind == TreasureCrawlEvent::Kind::batch) {
        if (event.reviews.empty())
            return;
        // Appended in place instead of through assign, which would need a whole second list to
        // compare; the signal is therefore sent by hand.
        reviews_.insert(reviews_.end(), event.reviews.begin(), event.reviews.end());
        Q_EMIT reviewsChanged();
        return;
    }
    // After a stop only the pages already fetched still arrive; the progress stays as it was.
    if (!stopRequested_)
        assign(progress_, event.progress, &TreasureScanCoordinator::progressChanged);
}

Task<void> TreasureScanCoordinator::finish(Run run, bool notify, std::stop_token lifetime) {
    if (runID_ != run || !isScanning_ || isFinalizing_)
        co_return;
    // Raised before `isScanning_` falls, so no observer sees a moment when the scan looks neither
    // running nor finalizing.
    assign(isFinalizing_, true, &TreasureScanCoordinator::isFinalizingChanged);
    assign(isScanning_, false, &TreasureScanCoordinator::isScanningChanged);
    assign(finishedAt_, std::optional<QDateTime>(services_.clock.now()),
           &TreasureScanCoordinator::finishedAtChanged);
    setPhase(TreasureProgress::Phase::finished);
    if (!app_ || reviews_.empty()) {
        assign(isFinalizing_, false, &TreasureScanCoordinator::isFinalizingChanged);
        co_return;
    }
    // Copied before the wait, because a newer run may replace the members while the analysis is
    // still going.
    const TreasureApp app = *app_;
    const std::vector<TreasureReview> reviews = reviews_;
    const TreasureScanMode mode = scanMode_;
    // The first storefront asked for, such as "us" for us and de; when none was given, the one the
    // first review came from.
    const QString region = scanRegionCode_.isEmpty() ? reviews.front().regionCode : scanRegionCode_;

    std::optional<TreasureReport> report;
    try {
        report = co_await offload(
            lifetime, [analyzer = services_.analyzer, app, reviews, mode](std::stop_token stop) {
                return analyzer.analyze(app, reviews, TreasureVersionMode::all, mode, StoreSemantics{}, stop);
            });
    } catch (const Cancelled&) {
        // Cancellation leaves the coroutine here, unlogged. Other exceptions are logged and leave
        // `report` empty, so finalizing still ends below.
        throw;
    } catch (const std::exception& error) {
        qCWarning(logTasks, "✕ Treasure analysis failed: %s", error.what());
    }
    // A newer run owns the published state now, its finalizing included.
    if (runID_ != run)
        co_return;
    if (report) {
        assign(lastReport_, report, &TreasureScanCoordinator::lastReportChanged);
        services_.cache.store(reviews, report, app.appId, region, mode);
        if (!report->tags.empty())
            services_.history.save(*report);
        // A report without tags is announced too, although it is not saved to the history.
        if (notify && services_.notice)
            services_.notice(readyTitle(), readyBody(app.name));
    }
    releaseFreedMemory();
    // Cleared before the wait for the history, so a slow disk does not prolong the finalizing
    // state.
    assign(isFinalizing_, false, &TreasureScanCoordinator::isFinalizingChanged);
    // Said only once the history is on disk: a save that failed is told by the window instead.
    if (report && !report->tags.empty()) {
        const bool kept = co_await services_.history.saved(lifetime);
        // A newer scan may have started during the save; the entry stays in the history, but its
        // signal is not sent.
        if (kept && runID_ == run)
            Q_EMIT reportSaved(app.appId);
    }
}

} // namespace tavlin
