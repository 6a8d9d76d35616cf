// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarService.h"

#include "core/Clock.h"
#include "core/Offload.h"
#include "language/Localized.h"
#include "llm/LLMAccountStore.h"
#include "platform/HttpClient.h"
#include "radar/DailyRadarCrossValidator.h"
#include "radar/DailyRadarDeduplicator.h"
#include "radar/DailyRadarFeedbackStore.h"
#include "radar/DailyRadarQualityGate.h"
#include "radar/DailyRadarStore.h"
#include "radar/DailyRadarSyncService.h"
#include "ranks/RankSnapshotStore.h"
#include "research/evidence/MissionLaunchRadarService.h"
#include "store/ChartService.h"
#include "store/RankingCache.h"
#include "store/StoreRegion.h"
#include "treasure/ReviewTreasureService.h"

#include <QLocale>
#include <QPointer>
#include <set>

namespace tavlin {

namespace {

// Carries a radar run from the request to the stored result. run() answers from the store where it
// can; otherwise it marks the service busy and hands over to perform(). There the findings of the
// chart, review and media scans are joined, validated, clustered, deduplicated, ranked and cut,
// then summed up in a conclusion. The record opened by beginRun() at the start is the one
// finishRun() replaces at the end, matched by its id. The stop token of the scans and model calls
// comes from scope_, which also carries the upload after the run has returned.
template <class T>
void append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// A name without an underscore, such as "C", gives "us". The result is not checked against the
// known storefronts here; treasureCandidates() does that.
QString localeRegion() {
    const QString name = QLocale::system().name(); // "de_DE"
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    return underscore < 0 ? QStringLiteral("us") : name.mid(underscore + 1).toLower();
}

} // namespace

// The model is built from parts_, not from the parameter, which has been moved from by then. This
// relies on parts_ being declared before model_.
DailyRadarService::DailyRadarService(DailyRadarServiceParts parts, QObject* parent)
    : QObject(parent)
    , parts_(std::move(parts))
    , model_(parts_.llmAccounts, parts_.http) {}

// The returned source holds a reference, so the launch radar must outlive every copy of it.
DailyRadarMediaScanner::DigestSource
DailyRadarService::launchDigestOf(MissionLaunchRadarService& launchRadar) {
    // Not a coroutine itself: the task it returns keeps nothing of this function alive.
    return [&launchRadar](std::stop_token token) { return launchRadar.raw(std::move(token)); };
}

void DailyRadarService::setLaunchDigest(DailyRadarMediaScanner::DigestSource source) {
    parts_.launchDigest = std::move(source);
}

void DailyRadarService::setRunning(bool running) {
    if (running == isRunning_)
        return;
    // The flag changes before the signal goes out, so a slot that calls isRunning() sees the new
    // value.
    isRunning_ = running;
    if (!running)
        releaseFreedMemory();
    Q_EMIT isRunningChanged(running);
}

void DailyRadarService::setStage(DailyRadarStage stage) {
    if (stage == stage_)
        return;
    stage_ = stage;
    Q_EMIT stageChanged(stage);
}

std::pair<QString, QString> DailyRadarService::notificationTexts(const DailyRadarRun& run) {
    const QString body = run.conclusion.headline.isEmpty()
                             ? localized("Your daily App Store scan is complete.")
                             : run.conclusion.headline;
    return {localized("Daily Radar Ready"), body};
}

QString DailyRadarService::resolveRegion(const DailyRadarConfig& config, const DailyRadarInput& input,
                                         const QDateTime& now) {
    // The first configured code that is a known storefront wins and leaves the rotation untouched.
    // Only without one is a region taken from the store, which also records it as served for the
    // day.
    for (const QString& code : config.regionCodes)
        if (StoreRegion::of(code))
            return code;
    // The set drops duplicates and sorts, so favorites in "us", "DE" and "us" are offered as "de",
    // "us", whatever their order in the list.
    std::set<QString> distinct;
    for (const DailyRadarFavoriteRef& favorite : input.favorites)
        distinct.insert(favorite.regionCode.toLower());
    const std::vector<QString> preferred(distinct.begin(), distinct.end());
    return parts_.store.takeRegion(RadarSlot::dayKey(now, Clock::shared().timeZone()), now, preferred);
}

std::vector<DailyRadarCandidate>
DailyRadarService::treasureCandidates(std::vector<DailyRadarCandidate> fromCharts,
                                      const DailyRadarInput& input, const DailyRadarConfig& config) {
    if (!config.includeFavorites)
        return fromCharts;
    std::set<QString> seen;
    // Keys look like "us-123": the same app in two storefronts counts as two candidates.
    for (const DailyRadarCandidate& candidate : fromCharts)
        seen.insert(candidate.regionCode + QLatin1Char('-') + QString::number(candidate.appId));
    const auto supported = [](const QString& code) { return StoreRegion::of(code).has_value(); };
    for (const DailyRadarFavoriteRef& favorite : input.favorites) {
        if (favorite.appId < 1)
            continue;
        // The favorite's own region comes first, then the selected one, then the system locale's;
        // "us" remains when none of them is a known storefront.
        QString region = QStringLiteral("us");
        if (supported(favorite.regionCode))
            region = favorite.regionCode.toLower();
        else if (supported(input.selectedRegionCode))
            region = input.selectedRegionCode.toLower();
        else if (supported(localeRegion()))
            region = localeRegion();
        // insert() tests and records in one step, so an app already found in the charts keeps its
        // chart entry, and a repeated favorite is added once.
        if (!seen.insert(region + QLatin1Char('-') + QString::number(favorite.appId)).second)
            continue;
        fromCharts.push_back({favorite.appId,
                              favorite.name,
                              region,
                              {},
                              {},
                              {},
                              DailyRadarCandidateReason::favorite,
                              50,
                              DataFreshness::fresh});
    }
    return fromCharts;
}

Task<DailyRadarRun> DailyRadarService::run(DailyRadarConfig config, DailyRadarInput input,
                                           DailyRadarTrigger trigger, bool force, QDateTime now) {
    // beginRun() puts its record at the front, so a caller arriving during a run normally gets
    // that record, still marked as running.
    if (isRunning_ && !parts_.store.runs().empty())
        co_return DailyRadarRun(parts_.store.runs().front());
    const DailyRadarConfig normalized = config.normalized();
    QString slotKey = RadarSlot::slotKey(now, normalized.batchIntervalHours, Clock::shared().timeZone());
    // The suffix lets a forced run pass a regular one already stored for the slot.
    // DailyRadarStore::scheduledRunCount() recognizes forced runs by the same "-f".
    if (force)
        slotKey += QStringLiteral("-f");
    // The status is not looked at: a stored run that failed or was cancelled also answers for its
    // slot.
    if (auto existing = parts_.store.run(slotKey))
        co_return DailyRadarRun(*existing);
    setRunning(true);
    setStage(DailyRadarStage::scanningCharts);
    // A run stopped because the service went away unwinds later, from the event loop: it must not reach
    // back into the service then.
    struct Idle {
        // QPointer turns null when the service is destroyed, which is what the destructor tests.
        QPointer<DailyRadarService> service;
        ~Idle() {
            if (!service)
                return;
            service->setRunning(false);
            service->setStage(DailyRadarStage::idle);
        }
    } idle{this};
    // Awaited here rather than passed on, so that `idle` lives until perform() has ended, by
    // result or by exception, and only then resets the service.
    co_return co_await perform(normalized, std::move(input), trigger, std::move(slotKey), std::move(now));
}

Task<DailyRadarRun> DailyRadarService::perform(DailyRadarConfig cfg, DailyRadarInput input,
                                               DailyRadarTrigger trigger, QString slotKey, QDateTime now) {
    const std::stop_token token = scope_.token();
    const QString region = resolveRegion(cfg, input, now);
    const std::vector<QString> regionCodes{region};
    // Stored before the first scan, so the run can be found by its slot key while it is in
    // progress.
    DailyRadarRun run = parts_.store.beginRun(trigger, regionCodes, slotKey);

    const DailyRadarChartScanner charts(parts_.charts, parts_.chartCache, parts_.rankHistory);
    const DailyRadarChartOutcome chart = co_await charts.scan(cfg, regionCodes, token);
    std::vector<DailyRadarCandidate> candidates = treasureCandidates(chart.candidates, input, cfg);
    setStage(DailyRadarStage::scanningTreasure);

    const DailyRadarTreasureScanner reviews(parts_.treasure);
    const DailyRadarTreasureOutcome treasure =
        co_await reviews.scan(std::move(candidates), cfg.treasureAppLimit, cfg.preferences, token);
    setStage(DailyRadarStage::concluding);

    std::vector<DailyRadarFinding> existing = chart.findings;
    append(existing, treasure.findings);
    const DailyRadarMediaScanner mediaScanner(parts_.launchDigest);
    const QString mediaRegion =
        regionCodes.empty() ? StoreRegionCatalog::systemDefaultCode() : regionCodes.front();
    // The media scan gets the chart and review findings too, so they may be moved on only after it
    // has finished.
    const DailyRadarMediaOutcome media =
        co_await mediaScanner.scan(mediaRegion, existing, cfg.preferences, token);

    std::vector<DailyRadarFinding> all = std::move(existing);
    append(all, media.findings);
    // The list is moved into the closure, so the offloaded work owns its data and shares nothing
    // with this coroutine.
    std::vector<DailyRadarFinding> validated =
        co_await offload(token, [all = std::move(all)] { return DailyRadarCrossValidator::apply(all); });

    const DailyRadarSemanticClusterer clusterer(model_);
    DailyRadarSemanticClusterOutcome cluster =
        co_await clusterer.apply(std::move(validated), cfg.llmSemanticClusteringEnabled, token);

    // The theme memory is read before recordThemes() adds to it below. In the other order the
    // deduplicator would get a memory that already holds this run's own themes.
    std::vector<DailyRadarFinding> deduped =
        DailyRadarDeduplicator::apply(cluster.findings, parts_.store.themeMemory(), now).findings;
    // Feedback is applied before sorting and cutting, so it can decide which findings stay.
    std::vector<DailyRadarFinding> ranked = parts_.feedback.adjusted(std::move(deduped), now);
    sortRanked(ranked);
    // cmp_less compares by value even if one side is signed. With 12 findings and a limit of 10
    // the last two in rank order are dropped.
    if (std::cmp_less(cfg.maxFindings, ranked.size()))
        ranked.resize(static_cast<std::size_t>(cfg.maxFindings));

    // Only themes of findings that survived the cut are remembered.
    std::vector<QString> themes;
    for (const DailyRadarFinding& finding : ranked)
        themes.push_back(finding.themeKey);
    parts_.store.recordThemes(themes, now);

    std::vector<QString> sources = chart.sources;
    append(sources, treasure.sources);
    append(sources, media.sources);
    const DailyRadarBriefWriter writer(model_);
    const DailyRadarBriefOutcome brief =
        co_await writer.write(ranked, std::move(sources), static_cast<std::int64_t>(regionCodes.size()),
                              chart.scannedChartCount, !cluster.usedLLM, token);

    run.findings = std::move(ranked);
    run.conclusion = brief.conclusion;
    run.errors = chart.errors;
    append(run.errors, treasure.errors);
    // The last argument is true only if neither the brief nor the clustering used the model.
    const DailyRadarRunQualityGate gate = DailyRadarQualityGateEvaluator::evaluate(
        run.findings, chart.scannedChartCount, run.errors, !(brief.llmUsed || cluster.usedLLM));
    run.qualityGate = gate;
    // A run that scanned no chart has failed whatever the gate says; otherwise the gate decides
    // between succeeded and degraded.
    run.status = chart.scannedChartCount < 1 ? DailyRadarRunStatus::failed
                 : gate.passed               ? DailyRadarRunStatus::succeeded
                                             : DailyRadarRunStatus::degraded;
    // Must be set before finishRun(), which stores the run as it is and takes the time of the last
    // run from this field.
    run.finishedAt = Clock::shared().now();
    parts_.store.finishRun(run);
    setStage(DailyRadarStage::finished);

    // The run and its configuration are copied because this coroutine ends without waiting for the
    // upload.
    scope_.spawn([sync = &parts_.sync, run, cfg](std::stop_token uploadToken) -> Task<void> {
        co_await sync->upload(run, cfg, false, uploadToken);
    });
    // Degraded and failed runs stay silent. `notify` may be unset, and calling an empty
    // std::function throws.
    if (cfg.notifyWhenFinished && run.status == DailyRadarRunStatus::succeeded && parts_.notify) {
        const auto [title, body] = notificationTexts(run);
        parts_.notify(title, body);
    }
    co_return run;
}

} // namespace tavlin
