// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarChartScanner.h"

#include "core/Clock.h"
#include "radar/DailyRadarFindingFactory.h"
#include "radar/DailyRadarScoring.h"
#include "ranks/RankDiffEngine.h"
#include "ranks/RankSnapshotStore.h"
#include "store/AppNameFormatter.h"
#include "store/ChartService.h"
#include "store/RankingCache.h"
#include "store/StoreRegion.h"

#include <algorithm>
#include <map>
#include <set>

namespace tavlin {

namespace {

// Turns the configured charts into findings and review candidates. scan() lists one Job per
// region, feed and genre, finds chart data for it in the cache or the store, and only then runs
// analyze() on the jobs that have data, one at a time. A job's index ties these steps together: it
// keys both the snapshots and the data, so a chart fetched late still takes its place in job
// order. analyze() must wait for the rank history's baseline before it can tell any movement. The
// helpers keep no state between calls.
constexpr std::size_t findingsPerChart = 8;
constexpr std::size_t candidatesPerChart = 3;
// A chart without a baseline has no movement to score, so its leaders get this fixed score, by
// which scan() sorts them among the movers.
constexpr std::int64_t leaderScore = 40;

struct Job {
    QString regionCode; // as the caller passed it
    ChartFeed feed;
    std::int64_t genreId;

    std::optional<AppGenre> genre() const {
        // Clamped before the cast, because an id outside int would wrap onto another genre:
        // 4294967296 would become 0, but here it becomes 1000000.
        return AppGenre::genre(static_cast<int>(std::clamp<std::int64_t>(genreId, -1, 1'000'000)));
    }
    std::optional<StoreRegion> storefront() const { return StoreRegion::of(regionCode); }
    bool isValid() const { return storefront() && genre().has_value(); }
    // For a valid job only.
    QString cacheKey() const {
        // Dereferencing an empty optional is undefined, so scan() asks isValid() before it calls
        // this.
        return ChartService::cacheKey(*storefront(), feed, *genre(), NewReleaseFeed::all);
    }
    QString label() const {
        return QStringLiteral("charts:") + regionCode + QLatin1Char(':') + rawValue(feed) + QLatin1Char(':') +
               QString::number(genreId);
    }
    // Built from the raw fields alone, so it also works for a job whose region or genre isn't
    // recognised; scan() lists such jobs in its errors.
    QString describe() const {
        return QStringLiteral("chart ") + regionCode + QLatin1Char(' ') + rawValue(feed) + QLatin1Char(' ') +
               QString::number(genreId);
    }
};

struct Data {
    ChartResult result;
    DataFreshness freshness = DataFreshness::fresh;
};

// Keeps the configured order and any duplicates. A list that is empty or holds only other feeds
// becomes the free chart, so each region still gets a job.
std::vector<ChartFeed> scannedFeeds(const std::vector<ChartFeed>& configured) {
    std::vector<ChartFeed> feeds;
    std::copy_if(configured.begin(), configured.end(), std::back_inserter(feeds), [](ChartFeed feed) {
        return feed == ChartFeed::free || feed == ChartFeed::paid || feed == ChartFeed::grossing;
    });
    if (feeds.empty())
        feeds.push_back(ChartFeed::free);
    return feeds;
}

// Only the text is lower-cased, so a keyword holding a capital letter would not match. A keyword
// found inside a longer word counts as well.
bool mentionsHardware(const RankingApp& app) {
    const QString text = (app.name + QLatin1Char(' ') + app.summary).toLower();
    const auto& words = DailyRadarScoring::hardwareKeywords();
    return std::any_of(words.begin(), words.end(), [&](const QString& word) { return text.contains(word); });
}

// An app without a numeric id gets 0, which appendCandidates() drops. The values follow the field
// order of DailyRadarCandidate, and since several neighbours are QStrings, a changed order there
// could still compile and mix them up.
DailyRadarCandidate candidateFor(const RankingApp& app, const QString& regionCode,
                                 DailyRadarCandidateReason reason, std::int64_t score,
                                 DataFreshness freshness) {
    return {app.numericAppId().value_or(0),
            AppNameFormatter::displayName(app.name),
            regionCode,
            app.category,
            app.artworkURLString,
            app.storeURLString,
            reason,
            score,
            freshness};
}

// Score, evidence and breakdown all come from `values`, so the caller must pass the dimensions
// computed for this same kind and change.
DailyRadarFinding chartFinding(DailyRadarFindingKind kind, const RankChange& change,
                               std::optional<std::int64_t> previousRank,
                               const DailyRadarScoring::Values& values, const QString& regionCode,
                               DataFreshness freshness, const RadarPreference& preference) {
    const RankingApp& app = change.app;
    DailyRadarFinding finding;
    finding.kind = kind;
    finding.appId = app.appId;
    finding.name = AppNameFormatter::displayName(app.name);
    finding.developer = app.developer;
    finding.regionCode = regionCode;
    finding.category = app.category;
    finding.rank = app.rank;
    finding.previousRank = previousRank;
    finding.delta = change.delta;
    finding.artworkURLString = app.artworkURLString;
    finding.storeURLString = app.storeURLString;
    finding.score = DailyRadarScoring::total(values, 1.0, preference);
    finding.insight = DailyRadarFindingFactory::insight(kind, app.rank, change.delta);
    finding.evidence.push_back(
        DailyRadarEvidence{QStringLiteral("chart-") + QString::fromUtf8(rawValue(kind)) + QLatin1Char('-') +
                               regionCode + QLatin1Char('-') + app.appId,
                           DailyRadarSignalSource::chart,
                           DailyRadarFindingFactory::chartEvidenceText(regionCode, app.rank, change.delta),
                           DailyRadarScoring::clamped(values, DailyRadarScoreDimension::evidence)});
    finding.scoreBreakdown = DailyRadarScoring::breakdown(values, 2, preference);
    finding.dataFreshness = freshness;
    return finding;
}

template <class T>
void keepBestByScore(std::vector<T>& items, std::size_t limit) {
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.score > b.score; });
    if (items.size() > limit)
        items.resize(limit);
}

// `seen` is shared by the charts of one scan: an app proposed by both the free and the grossing
// chart of a region is kept once, from the earlier job. In another region it has another key and
// is kept again.
void appendCandidates(const std::vector<DailyRadarCandidate>& candidates,
                      std::vector<DailyRadarCandidate>& into, std::set<QString>& seen) {
    for (const DailyRadarCandidate& candidate : candidates) {
        if (candidate.appId <= 0)
            continue;
        if (seen.insert(candidate.regionCode + QLatin1Char('-') + QString::number(candidate.appId)).second)
            into.push_back(candidate);
    }
}

} // namespace

Task<DailyRadarChartScanner::ChartAnalysis>
DailyRadarChartScanner::analyze(QString regionCode, ChartFeed feed, std::int64_t genreId, ChartResult result,
                                DataFreshness freshness, RadarPreference preference,
                                std::stop_token token) const {
    // The history gets the chart's own time, which for a cached or expired chart is when it was
    // stored, not when this run reads it.
    const auto baseline =
        co_await history_.record(result.apps, regionCode, feed, genreId, result.fetchedAt, token);
    ChartAnalysis analysis;
    if (!baseline) {
        for (std::size_t index = 0; index < std::min(result.apps.size(), candidatesPerChart); ++index)
            analysis.candidates.push_back(candidateFor(
                result.apps[index], regionCode, DailyRadarCandidateReason::topChart, leaderScore, freshness));
        co_return analysis;
    }
    for (const RankChange& change : RankDiffEngine::changes(result.apps, *baseline)) {
        // Skipped before the kind of movement is decided, so the app yields neither a finding nor
        // a candidate here.
        if (!preference.includeHardwareEcosystem && mentionsHardware(change.app))
            continue;
        const std::int64_t rank = change.app.rank;
        if (change.isNewEntry) {
            // An app that entered below the top 50 is no opening worth reporting, and its "delta" is only the
            // distance from the placeholder rank, so it is neither a climb nor a drop.
            if (rank < 1 || rank > 50)
                continue;
            const auto values = DailyRadarScoring::newEntryDimensions(rank);
            analysis.findings.push_back(chartFinding(DailyRadarFindingKind::newEntry, change, std::nullopt,
                                                     values, regionCode, freshness, preference));
            // back() is the finding pushed just above, so the candidate carries the same score;
            // the two calls must stay in this order.
            analysis.candidates.push_back(candidateFor(change.app, regionCode,
                                                       DailyRadarCandidateReason::newEntry,
                                                       analysis.findings.back().score, freshness));
            continue;
        }
        const std::int64_t previous = baseline->value(change.app.appId);
        // A climb has a positive delta: 5 counts as rising, -5 as dropped, and -4 to 4 gives
        // nothing. DailyRadarConclusionBuilder states the same 5 in its bullet for a quiet run, so
        // the two must change together.
        if (change.delta >= 5) {
            const auto values = DailyRadarScoring::risingDimensions(change.delta);
            analysis.findings.push_back(chartFinding(DailyRadarFindingKind::rising, change, previous, values,
                                                     regionCode, freshness, preference));
            analysis.candidates.push_back(candidateFor(change.app, regionCode,
                                                       DailyRadarCandidateReason::rising,
                                                       analysis.findings.back().score, freshness));
        } else if (change.delta <= -5) {
            // A drop makes a finding but no candidate; only climbs and new entries are put up for
            // the review scan.
            const auto values = DailyRadarScoring::droppedDimensions(change.delta);
            analysis.findings.push_back(chartFinding(DailyRadarFindingKind::dropped, change, previous, values,
                                                     regionCode, freshness, preference));
        }
    }
    // Equal scores go by rank, then app id, so the choice never depends on how the feed listed ties.
    std::stable_sort(analysis.findings.begin(), analysis.findings.end(),
                     [](const DailyRadarFinding& a, const DailyRadarFinding& b) {
                         if (a.score != b.score)
                             return a.score > b.score;
                         if (a.rank != b.rank)
                             return a.rank < b.rank;
                         return a.appId < b.appId;
                     });
    if (analysis.findings.size() > findingsPerChart)
        analysis.findings.resize(findingsPerChart);
    // Cut separately from the findings, so a climber can stay a candidate even when eight
    // higher-scored findings, drops among them, have pushed its own finding out.
    keepBestByScore(analysis.candidates, candidatesPerChart);
    co_return analysis;
}

Task<DailyRadarChartOutcome> DailyRadarChartScanner::scan(DailyRadarConfig config,
                                                          std::vector<QString> regionCodes,
                                                          std::stop_token token) const {
    std::vector<Job> jobs;
    const std::vector<ChartFeed> feeds = scannedFeeds(config.feeds);
    const std::vector<std::int64_t> genres =
        config.genreIds.empty() ? std::vector<std::int64_t>{0} : config.genreIds;
    // This order decides who gets the request budget. With nothing cached, two regions, three
    // feeds and two genres make 12 jobs, and a budget of 8 reaches the six of the first region and
    // two of the second.
    for (const QString& region : regionCodes)
        for (const ChartFeed feed : feeds)
            for (const std::int64_t genre : genres)
                jobs.push_back({region, feed, genre});
    DailyRadarChartOutcome outcome;
    if (jobs.empty())
        co_return outcome;

    std::map<std::size_t, ChartCacheSnapshot> snapshots;
    std::map<std::size_t, Data> data;
    std::vector<std::size_t> pending;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        const Job& job = jobs[index];
        if (job.isValid()) {
            const QString key = job.cacheKey();
            // The expired entry is looked up only when there is no fresh one. It is set aside for
            // fallBack() instead of being used at once, because the store may still answer.
            if (auto fresh = co_await cache_.cachedChart(key, token))
                snapshots[index] = {fresh->apps, fresh->storedAt, false};
            else if (auto stale = co_await cache_.staleChart(key, token))
                snapshots[index] = {stale->apps, stale->storedAt, true};
        }
        const auto snapshot = snapshots.find(index);
        if (snapshot != snapshots.end() && !snapshot->second.isExpired)
            data[index] = {{snapshot->second.apps, snapshot->second.fetchedAt}, DataFreshness::cached};
        else
            pending.push_back(index);
    }

    // Called only for pending jobs, whose snapshot, if there is one, has expired; hence the stale
    // mark. A job without a snapshot becomes an error and gets no analysis.
    const auto fallBack = [&](std::size_t index) {
        const auto snapshot = snapshots.find(index);
        if (snapshot != snapshots.end())
            data[index] = {{snapshot->second.apps, snapshot->second.fetchedAt}, DataFreshness::stale};
        else
            outcome.errors.push_back(jobs[index].describe());
    };

    const std::int64_t cap = std::clamp<std::int64_t>(config.onlineRequestBudgetPerBatch, 0, requestCap);
    std::size_t next = 0;
    // The cap is tested after an attempt, so without this check a budget of 0 would still let one
    // through.
    if (config.onlineRequestBudgetPerBatch >= 1) {
        while (next < pending.size()) {
            const std::size_t index = pending[next++];
            const Job& job = jobs[index];
            bool fetched = false;
            if (job.isValid()) {
                try {
                    ChartResult result =
                        co_await charts_.chart(*job.storefront(), job.feed, *job.genre(), NewReleaseFeed::all,
                                               true, requestTimeout, token);
                    data[index] = {std::move(result), DataFreshness::fresh};
                    fetched = true;
                } catch (const Cancelled&) {
                    // Cancellation ends the whole scan, while another standard exception only
                    // leaves `fetched` false and sends the job to fallBack().
                    throw;
                } catch (const std::exception&) {
                }
            }
            if (!fetched)
                fallBack(index);
            // A failed request uses up budget too, which bounds the time spent on a store that
            // doesn't answer.
            ++outcome.onlineRequestCount;
            // Leaving before the pause saves a useless second after the last attempt: three
            // attempts take two pauses.
            if (outcome.onlineRequestCount >= cap || next >= pending.size())
                break;
            try {
                co_await sleepFor(std::chrono::seconds(1), token);
            } catch (const Cancelled&) {
            }
        }
    }
    // `next` has kept its place, so this takes the pending jobs the budget didn't reach, which is
    // the whole list when the budget is 0.
    for (; next < pending.size(); ++next)
        fallBack(pending[next]);

    std::set<QString> seen;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        const auto found = data.find(index);
        if (found == data.end())
            continue;
        const Job& job = jobs[index];
        ++outcome.scannedChartCount;
        outcome.sources.push_back(job.label());
        ChartAnalysis analysis = co_await analyze(job.regionCode, job.feed, job.genreId, found->second.result,
                                                  found->second.freshness, config.preferences, token);
        outcome.findings.insert(outcome.findings.end(), analysis.findings.begin(), analysis.findings.end());
        appendCandidates(analysis.candidates, outcome.candidates, seen);
    }
    // Candidates were appended chart by chart, so the order across charts is made here; equal
    // scores stay in job order.
    std::stable_sort(
        outcome.candidates.begin(), outcome.candidates.end(),
        [](const DailyRadarCandidate& a, const DailyRadarCandidate& b) { return a.score > b.score; });
    co_return outcome;
}

} // namespace tavlin
