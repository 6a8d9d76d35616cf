// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The screen model of a saved Treasure report: the app and report on screen and the three filters the
// reader changes (storefront, version mode, quadrant). A changed storefront or version mode rebuilds the
// report from the saved reviews on the worker pool; a rebuild applies its result only while no newer
// rebuild or load has happened. The quadrant filter never rebuilds anything.
//
// GUI thread. Each property signals only when its value really changes.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "treasure/TreasureReport.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class HomeRegionSetting;
class TreasureAnalyzer;

class ReviewTreasureViewModel : public QObject {
    Q_OBJECT

public:
    // Builds a report from reviews; runs on the worker pool, and ends soon after its stop (the model goes,
    // the program quits).
    using Analyze = std::function<TreasureReport(const TreasureApp&, const std::vector<TreasureReview>&,
                                                 TreasureVersionMode, TreasureScanMode, std::stop_token)>;

    // `homeRegionCode` is the stored home storefront text, unchecked.
    ReviewTreasureViewModel(QString homeRegionCode, Analyze analyze, QObject* parent = nullptr);
    // The home storefront stored in `defaults`, and reports by `analyzer`.
    ReviewTreasureViewModel(const TreasureAnalyzer& analyzer, const HomeRegionSetting& homeRegion,
                            QObject* parent = nullptr);
    ~ReviewTreasureViewModel() override;

    const std::optional<TreasureApp>& app() const { return app_; }
    const std::optional<TreasureReport>& report() const { return report_; }
    bool isAnalyzing() const { return isAnalyzing_; }
    const std::vector<TreasureReview>& cachedReviews() const { return cachedReviews_; }
    bool isPinnedSnapshot() const { return isPinnedSnapshot_; }
    const QString& customRegionCode() const { return customRegionCode_; }
    const QString& scanRegionCode() const { return scanRegionCode_; }
    TreasureVersionMode versionMode() const { return versionMode_; }
    const std::optional<TreasureQuadrant>& quadrantFilter() const { return quadrantFilter_; }

    void setCustomRegionCode(const QString& code);
    void setVersionMode(TreasureVersionMode mode);
    void setQuadrantFilter(std::optional<TreasureQuadrant> quadrant);

    // "us|all": the region, a bar and the version mode.
    QString filterKey() const;
    TreasureScanMode scanMode() const;
    // The saved reviews of the chosen storefront (exact, case-sensitive code), in stored order.
    std::vector<TreasureReview> scopedReviews() const;
    // The report's tags in report order, only those of the filtered quadrant when there is a filter.
    std::vector<TreasureTag> visibleTags() const;
    // "none" without an app, else "<appId>|cached|<review count>|<filter key>".
    QString analysisTrigger() const;

    // Shows `preloaded` as a pinned snapshot: its reviews, version mode and storefront. `mode` is not used
    // with a report; without one the model is only reset.
    void load(const TreasureApp& app, TreasureScanMode mode, const std::optional<TreasureReport>& preloaded);
    // Rebuilds the report when the trigger moved since the last rebuild or load. The rebuild belongs to the
    // model: cancelling the caller does not stop it.
    Task<void> refreshIfNeeded();

Q_SIGNALS:
    void appChanged();
    void reportChanged();
    void isAnalyzingChanged();
    void cachedReviewsChanged();
    void customRegionCodeChanged();
    void versionModeChanged();
    void quadrantFilterChanged();
    // After any of the above, once: what the trigger and the derived lists read may have moved.
    void changed();

private:
    using Signal = void (ReviewTreasureViewModel::*)();
    template <class Value>
    void assign(Value& field, Value value, Signal signal);
    void notify(Signal signal);
    void loadSilently(const TreasureApp& app, const std::optional<TreasureReport>& preloaded);
    void resetViewState();
    void applyRegionRule(const QString& candidate);

    Analyze analyze_;
    TaskScope lifetime_;
    std::optional<TreasureApp> app_;
    std::optional<TreasureReport> report_;
    bool isAnalyzing_ = false;
    std::vector<TreasureReview> cachedReviews_;
    bool isPinnedSnapshot_ = false;
    QString customRegionCode_;
    QString scanRegionCode_;
    TreasureVersionMode versionMode_ = TreasureVersionMode::all;
    std::optional<TreasureQuadrant> quadrantFilter_;
    std::optional<QString> lastAnalysisKey_;
    std::uint64_t analysisGeneration_ = 0;
    // While a load runs, observers hear of its changes only once it has finished, so that none of them
    // acts on a half-loaded model.
    bool batching_ = false;
    std::vector<Signal> pending_;
};

} // namespace tavlin
