// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/ReviewTreasureViewModel.h"

#include "core/Offload.h"
#include "core/RawValue.h"
#include "store/HomeRegionSetting.h"
#include "store/StoreRegion.h"
#include "store/StoreSemantics.h"
#include "treasure/TreasureAnalyzer.h"

#include <algorithm>
#include <utility>

namespace tavlin {

namespace {

// Keeps a saved report in step with the filters above it. Setters store through assign(), which
// signals real changes; load() replaces the whole state as one batch; refreshIfNeeded() compares
// analysisTrigger() with the last key and, when it moved, runs the analysis on a worker. A
// generation counter decides on return whether the result still counts. The default analysis holds
// its own shared copy of the analyzer, so it does not depend on the lifetime of the one passed in.
ReviewTreasureViewModel::Analyze analysisBy(const TreasureAnalyzer& analyzer) {
    auto copy = std::make_shared<const TreasureAnalyzer>(analyzer);
    return [copy](const TreasureApp& app, const std::vector<TreasureReview>& reviews,
                  TreasureVersionMode versionMode, TreasureScanMode mode, std::stop_token stop) {
        return copy->analyze(app, reviews, versionMode, mode, StoreSemantics{}, stop);
    };
}

} // namespace

// The home code is both the first filter and the fallback of loadSilently(). Members are
// initialised in the order of their declaration, so customRegionCode_ copies the string before
// scanRegionCode_ takes it by move; swapping the two fields would leave the filter with a
// moved-from string.
ReviewTreasureViewModel::ReviewTreasureViewModel(QString homeRegionCode, Analyze analyze, QObject* parent)
    : QObject(parent)
    , analyze_(std::move(analyze))
    , customRegionCode_(homeRegionCode)
    , scanRegionCode_(std::move(homeRegionCode)) {}

ReviewTreasureViewModel::ReviewTreasureViewModel(const TreasureAnalyzer& analyzer,
                                                 const HomeRegionSetting& homeRegion, QObject* parent)
    : ReviewTreasureViewModel(homeRegion.code(), analysisBy(analyzer), parent) {}

ReviewTreasureViewModel::~ReviewTreasureViewModel() = default;

// The field holds its new value before the signal goes out, so a slot that reads the model sees
// the new state. An equal value ends here, without a signal.
template <class Value>
void ReviewTreasureViewModel::assign(Value& field, Value value, Signal signal) {
    if (field == value)
        return;
    field = std::move(value);
    notify(signal);
}

void ReviewTreasureViewModel::notify(Signal signal) {
    if (batching_) {
        // Reset and fill may both change the same field during a load; its signal is queued once,
        // in the place of its first change.
        if (std::ranges::find(pending_, signal) == pending_.end())
            pending_.push_back(signal);
        return;
    }
    Q_EMIT(this->*signal)();
    Q_EMIT changed();
}

void ReviewTreasureViewModel::setCustomRegionCode(const QString& code) {
    assign(customRegionCode_, code, &ReviewTreasureViewModel::customRegionCodeChanged);
}

void ReviewTreasureViewModel::setVersionMode(TreasureVersionMode mode) {
    assign(versionMode_, mode, &ReviewTreasureViewModel::versionModeChanged);
}

void ReviewTreasureViewModel::setQuadrantFilter(std::optional<TreasureQuadrant> quadrant) {
    assign(quadrantFilter_, quadrant, &ReviewTreasureViewModel::quadrantFilterChanged);
}

QString ReviewTreasureViewModel::filterKey() const {
    return customRegionCode_ + u'|' + QString::fromLatin1(rawValue(versionMode_));
}

// A rebuild passes on the mode of the report it replaces; standard stands in when there is no
// report or it names no mode.
TreasureScanMode ReviewTreasureViewModel::scanMode() const {
    return report_ && report_->mode ? *report_->mode : TreasureScanMode::standard;
}

std::vector<TreasureReview> ReviewTreasureViewModel::scopedReviews() const {
    std::vector<TreasureReview> scoped;
    for (const TreasureReview& review : cachedReviews_)
        if (review.regionCode == customRegionCode_)
            scoped.push_back(review);
    return scoped;
}

std::vector<TreasureTag> ReviewTreasureViewModel::visibleTags() const {
    if (!report_)
        return {};
    if (!quadrantFilter_)
        return report_->tags;
    std::vector<TreasureTag> tags;
    for (const TreasureTag& tag : report_->tags)
        if (tag.quadrant == *quadrantFilter_)
            tags.push_back(tag);
    return tags;
}

// App 42 with 120 saved reviews, storefront "us" and all versions gives "42|cached|120|us|all".
// The number counts the reviews of all storefronts, not just the chosen one. The quadrant is left
// out, so that filtering by it starts no rebuild.
QString ReviewTreasureViewModel::analysisTrigger() const {
    if (!app_)
        return QStringLiteral("none");
    return QString::number(app_->appId) + QStringLiteral("|cached|") +
           QString::number(cachedReviews_.size()) + u'|' + filterKey();
}

// The storefront filter is not touched here: a load without a report keeps the reader's choice.
void ReviewTreasureViewModel::resetViewState() {
    assign(cachedReviews_, {}, &ReviewTreasureViewModel::cachedReviewsChanged);
    assign(report_, {}, &ReviewTreasureViewModel::reportChanged);
    assign(isAnalyzing_, false, &ReviewTreasureViewModel::isAnalyzingChanged);
    isPinnedSnapshot_ = false;
    lastAnalysisKey_.reset();
    // Outdates a rebuild still on the worker, so that it cannot put the previous app's report back
    // after the reset.
    ++analysisGeneration_;
    setQuadrantFilter(std::nullopt);
    setVersionMode(TreasureVersionMode::all);
}

// A code that StoreRegion does not know leaves the present filter as it is.
void ReviewTreasureViewModel::applyRegionRule(const QString& candidate) {
    if (StoreRegion::of(candidate))
        setCustomRegionCode(candidate);
}

void ReviewTreasureViewModel::load(const TreasureApp& app, TreasureScanMode,
                                   const std::optional<TreasureReport>& preloaded) {
    batching_ = true;
    loadSilently(app, preloaded);
    batching_ = false;
    // The list is emptied and batching ended before the first signal, so a slot may call a setter
    // or load() again without disturbing this loop.
    const std::vector<Signal> pending = std::exchange(pending_, {});
    for (Signal signal : pending)
        Q_EMIT(this->*signal)();
    if (!pending.empty())
        Q_EMIT changed();
}

void ReviewTreasureViewModel::loadSilently(const TreasureApp& app,
                                           const std::optional<TreasureReport>& preloaded) {
    resetViewState();
    assign(app_, std::optional(app), &ReviewTreasureViewModel::appChanged);
    if (!preloaded)
        return;
    isPinnedSnapshot_ = true;
    assign(cachedReviews_, preloaded->reviews, &ReviewTreasureViewModel::cachedReviewsChanged);
    assign(report_, preloaded, &ReviewTreasureViewModel::reportChanged);
    setVersionMode(preloaded->versionMode);
    // The first saved review decides the storefront; a report without reviews falls back to the
    // home one.
    applyRegionRule(preloaded->reviews.empty() ? scanRegionCode_ : preloaded->reviews.front().regionCode);
    // Last, because the key reads the app, reviews, storefront and version mode set above. With it
    // stored, the next refreshIfNeeded() keeps the loaded report instead of rebuilding it.
    lastAnalysisKey_ = analysisTrigger();
}

Task<void> ReviewTreasureViewModel::refreshIfNeeded() {
    if (!app_)
        co_return;
    const QString trigger = analysisTrigger();
    if (lastAnalysisKey_ == trigger)
        co_return;
    // Stored before the work starts, so a second call with the same filters returns at once while
    // the first is still running.
    lastAnalysisKey_ = trigger;
    const std::uint64_t generation = ++analysisGeneration_;

    std::vector<TreasureReview> reviews = scopedReviews();
    // Read before the report is replaced: a pinned snapshot rebuilt for another filter still shows
    // the date of the saved report.
    const std::optional<QDateTime> pinnedDate =
        isPinnedSnapshot_ && report_ ? std::optional(report_->generatedAt) : std::nullopt;
    // Nothing to analyse, so the report goes. A rebuild overtaken by this call will not clear
    // isAnalyzing_ itself, so it is cleared here.
    if (reviews.empty()) {
        assign(report_, {}, &ReviewTreasureViewModel::reportChanged);
        assign(isAnalyzing_, false, &ReviewTreasureViewModel::isAnalyzingChanged);
        co_return;
    }
    assign(isAnalyzing_, true, &ReviewTreasureViewModel::isAnalyzingChanged);
    // The captures are made here, before the work is handed over, so the worker reads its own
    // copies and not members that the GUI thread may change meanwhile.
    TreasureReport rebuilt = co_await offload(
        lifetime_.token(), [analyze = analyze_, app = *app_, reviews = std::move(reviews),
                            versionMode = versionMode_, mode = scanMode()](std::stop_token stop) {
            return analyze(app, reviews, versionMode, mode, std::move(stop));
        });
    // Overtaken by a newer rebuild or a load. isAnalyzing_ is left alone too, since it now speaks
    // for the newer state.
    if (generation != analysisGeneration_)
        co_return;
    if (pinnedDate)
        rebuilt.generatedAt = *pinnedDate;
    assign(report_, std::optional(std::move(rebuilt)), &ReviewTreasureViewModel::reportChanged);
    assign(isAnalyzing_, false, &ReviewTreasureViewModel::isAnalyzingChanged);
}

} // namespace tavlin
