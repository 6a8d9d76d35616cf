// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The one interactive Treasure scan of the program: crawls an app's reviews in a list of storefronts,
// publishes the progress and the reviews while it runs, and when the crawl ends or the user stops it,
// analyses what was collected on the worker pool, caches the report, keeps it in the history when it has
// tags, and announces it when the crawl ended by itself.
//
// GUI thread. Each property signals only when its value really changes. Every scan is a run with its own
// number: work of an earlier run applies nothing once a newer run has started.

#include "core/TaskScope.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureReport.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class Clock;
class Random;
class ReviewTreasureCache;
class TavlinOnlineAPIService;
class TreasureHistoryStore;

class TreasureScanCoordinator : public QObject {
    Q_OBJECT

public:
    // Shows the "report ready" notice on the desktop.
    using ReadyNotice = std::function<void(const QString& title, const QString& body)>;

    struct Services {
        TavlinOnlineAPIService& store;
        ReviewTreasureCache& cache;
        TreasureHistoryStore& history;
        TreasureAnalyzer analyzer;
        ReadyNotice notice;
        Clock& clock;
        Random& random;
    };

    explicit TreasureScanCoordinator(Services services, QObject* parent = nullptr);
    ~TreasureScanCoordinator() override;

    const std::optional<TreasureApp>& app() const { return app_; }
    const std::vector<TreasureReview>& reviews() const { return reviews_; }
    const TreasureProgress& progress() const { return progress_; }
    TreasureScanMode scanMode() const { return scanMode_; }
    const QString& scanRegionCode() const { return scanRegionCode_; }
    const std::optional<QDateTime>& startedAt() const { return startedAt_; }
    const std::optional<QDateTime>& finishedAt() const { return finishedAt_; }
    bool isScanning() const { return isScanning_; }
    bool isFinalizing() const { return isFinalizing_; }
    const std::optional<TreasureReport>& lastReport() const { return lastReport_; }

    bool isRunning(std::int64_t appId) const;
    // Starts a scan, replacing a running one; the same app in the same mode again changes nothing.
    void start(TreasureApp app, TreasureScanMode mode, QStringList regionCodes);
    // Ends the crawl early and finishes the scan with every review fetched so far, without a notice.
    void stop();

    // "Treasure Report Ready" and "<app> analysis is complete. Tap to view the report."
    static QString readyTitle();
    static QString readyBody(const QString& appName);

Q_SIGNALS:
    void appChanged();
    void reviewsChanged();
    void progressChanged();
    void scanModeChanged();
    void scanRegionCodeChanged();
    void startedAtChanged();
    void finishedAtChanged();
    void isScanningChanged();
    void isFinalizingChanged();
    void lastReportChanged();
    // The report with tags of this app is stored in the history, for good.
    void reportSaved(std::int64_t appId);

private:
    using Run = std::uint64_t;

    void abort();
    Task<void> consume(Run run, std::int64_t appId, TreasureScanMode mode, QStringList regionCodes,
                       std::stop_source crawlStop, std::stop_token lifetime);
    void apply(Run run, const TreasureCrawlEvent& event);
    Task<void> finish(Run run, bool notify, std::stop_token lifetime);

    template <class Value, class Signal>
    void assign(Value& field, Value value, Signal changed);
    void setPhase(TreasureProgress::Phase phase);

    Services services_;
    TaskScope lifetime_;
    Run runID_ = 0;
    std::stop_source crawlStop_;
    bool stopRequested_ = false;

    std::optional<TreasureApp> app_;
    std::vector<TreasureReview> reviews_;
    TreasureProgress progress_;
    TreasureScanMode scanMode_ = TreasureScanMode::standard;
    QString scanRegionCode_;
    std::optional<QDateTime> startedAt_;
    std::optional<QDateTime> finishedAt_;
    bool isScanning_ = false;
    bool isFinalizing_ = false;
    std::optional<TreasureReport> lastReport_;
};

} // namespace tavlin
