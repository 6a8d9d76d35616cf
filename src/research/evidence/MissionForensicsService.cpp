// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/evidence/MissionForensicsService.h"

#include "core/BoundedGroup.h"
#include "core/Numbers.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"
#include "treasure/ReviewTreasureService.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>

namespace tavlin {

namespace {

// Merges the review tags of several rival apps into one short ranked list of topics. forensics()
// turns the rivals into numeric ids and fetches their reports through boundedMap, with
// fetchReport() wrapped in counted() for the progress. aggregate() then folds the tags into one
// Accumulator per display term, and cluster() and ranksBefore() make scored, ordered topics of
// them. A rival whose report cannot be had is left out, while a cancellation is passed on.
struct Accumulator {
    TreasureQuadrant quadrant = TreasureQuadrant::noise;
    double bestRate = 0;
    std::int64_t reviews = 0;
    // A set, so that a rival with the same term in two tags counts once.
    QSet<std::int64_t> apps;
    // Scores are weighted by review count: 0.8 over 30 reviews and -0.2 over 10 give 22 / 40 =
    // 0.55.
    double sentimentSum = 0;
    std::int64_t sentimentWeight = 0;
    int weakVotes = 0;
    int strongVotes = 0;
};

void add(Accumulator& accumulator, const TreasureTag& tag, std::int64_t appId) {
    accumulator.reviews = saturatingAdd(accumulator.reviews, std::max<std::int64_t>(tag.reviewCount, 0));
    accumulator.apps.insert(appId);
    // Strictly higher, so on a tie the tag met first keeps its quadrant.
    if (tag.mentionRate > accumulator.bestRate) {
        accumulator.bestRate = tag.mentionRate;
        accumulator.quadrant = tag.quadrant;
    }
    if (tag.sentimentScore && std::isfinite(*tag.sentimentScore)) {
        accumulator.sentimentSum += *tag.sentimentScore * static_cast<double>(tag.reviewCount);
        accumulator.sentimentWeight = saturatingAdd(accumulator.sentimentWeight, tag.reviewCount);
    }
    // A tag without the flag votes weak, so missing data adds nothing to the strong side.
    if (tag.isWeakSignal.value_or(true))
        ++accumulator.weakVotes;
    else
        ++accumulator.strongVotes;
}

// The rate is taken over the reviews of all reports, also those without the term: 30 and 10
// mentions in 400 reviews give 0.1. With a total of 0 the best single rate stands in.
MissionCluster cluster(const QString& term, const Accumulator& accumulator, std::int64_t total) {
    const auto apps = static_cast<std::int64_t>(accumulator.apps.size());
    // A strong topic takes two rivals, three reviews and no majority of weak votes; one weak vote
    // against one strong is a tie and still passes.
    const bool weak = apps < 2 || accumulator.reviews < 3 || accumulator.weakVotes > accumulator.strongVotes;
    return {
        .term = term,
        .quadrant = accumulator.quadrant,
        .mentionRate = total > 0 ? static_cast<double>(accumulator.reviews) / static_cast<double>(total)
                                 : finiteOr(accumulator.bestRate),
        .reviewCount = accumulator.reviews,
        .competitorCount = apps,
        .isWeakSignal = weak,
        .sentimentScore =
            accumulator.sentimentWeight >= 1
                ? std::optional(accumulator.sentimentSum / static_cast<double>(accumulator.sentimentWeight))
                : std::nullopt,
    };
}

// Terms are hash keys and so unique: the last comparison leaves no ties, and the result does not
// depend on the order the hash hands them out in.
bool ranksBefore(const MissionCluster& a, const MissionCluster& b) {
    const bool aWeak = a.isWeakSignal.value_or(false);
    const bool bWeak = b.isWeakSignal.value_or(false);
    if (aWeak != bWeak)
        return !aWeak;
    if (a.competitorCount.value_or(0) != b.competitorCount.value_or(0))
        return a.competitorCount.value_or(0) > b.competitorCount.value_or(0);
    if (a.mentionRate != b.mentionRate)
        return a.mentionRate > b.mentionRate;
    if (a.reviewCount != b.reviewCount)
        return a.reviewCount > b.reviewCount;
    return a.term < b.term;
}

} // namespace

std::int64_t MissionForensicsResult::freshnessDays(const QDateTime& now) const {
    if (!newestGeneratedAt)
        return std::numeric_limits<std::int64_t>::max();
    // Integer division drops the day in progress: 47 hours are 169200 seconds, which gives 1.
    const qint64 days = newestGeneratedAt->secsTo(now) / 86400;
    return std::max<qint64>(days, 0);
}

MissionForensicsService::MissionForensicsService(int maxConcurrent, ReviewTreasureService& treasure,
                                                 TavlinOnlineAPIService& store)
    : maxConcurrent_(std::max(maxConcurrent, 1))
    , treasure_(&treasure)
    , store_(&store) {}

std::vector<MissionCluster> MissionForensicsService::aggregate(const std::vector<TreasureReport>& reports) {
    std::int64_t total = 0;
    // Reports without tags count too, since their reviews belong in the rate's denominator.
    for (const auto& report : reports)
        total = saturatingAdd(total, std::max<std::int64_t>(report.reviewCount, 0));
    QHash<QString, Accumulator> accumulators;
    for (const auto& report : reports)
        for (const auto& tag : report.tags) {
            auto found = accumulators.find(tag.displayTerm);
            if (found == accumulators.end()) {
                // Seeded from the first tag, because add() replaces the quadrant only for a rate
                // above the stored one; a term whose rates are all 0 would otherwise stay noise.
                Accumulator first;
                first.quadrant = tag.quadrant;
                first.bestRate = tag.mentionRate;
                found = accumulators.insert(tag.displayTerm, first);
            }
            add(*found, tag, report.app.appId);
        }
    std::vector<MissionCluster> clusters;
    for (auto it = accumulators.cbegin(); it != accumulators.cend(); ++it)
        clusters.push_back(cluster(it.key(), it.value(), total));
    std::ranges::sort(clusters, ranksBefore);
    if (clusters.size() > clusterLimit)
        clusters.resize(clusterLimit);
    return clusters;
}

Task<std::optional<TreasureReport>>
MissionForensicsService::fetchReport(std::int64_t appId, QString regionCode, std::stop_token token) const {
    // Stays at its default when the region is unknown or the call fails; the report is requested
    // either way.
    StoreSemantics semantics;
    try {
        if (const auto storefront = StoreRegion::of(regionCode))
            semantics = co_await store_->storeSemantics(appId, *storefront, token);
    } catch (const Cancelled&) {
        // Has to stand before the catch-all, which would swallow the cancellation.
        throw;
    } catch (...) {
    }
    // Notices a stop that did not surface as Cancelled above, before the report is requested.
    throwIfStopped(token);
    const QString treasureRegion = StoreRegion::orSystemDefault(regionCode).code();
    try {
        std::optional<TreasureReport> report =
            co_await treasure_->report(appId, treasureRegion, TreasureScanMode::deep,
                                       TreasureVersionMode::all, true, std::move(semantics), token);
        co_return report;
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        co_return std::nullopt;
    }
}

namespace {

// done() runs once the fetch returns, with or without a report, but not when it throws; a rival
// that failed still moves the progress on.
Task<std::optional<TreasureReport>> counted(Task<std::optional<TreasureReport>> fetch,
                                            std::function<void()> done) {
    std::optional<TreasureReport> report = co_await std::move(fetch);
    done();
    co_return report;
}

} // namespace

Task<MissionForensicsResult>
MissionForensicsService::forensics(std::vector<MissionCompetitor> competitors, QString regionCode,
                                   std::stop_token token, std::function<void(double)> onProgress) const {
    std::vector<std::int64_t> appIds = numericAppIds(competitors);
    MissionForensicsResult result;
    if (appIds.empty())
        co_return result;
    // On the heap, because the callbacks outlive one call of the lambda and have to share one
    // count.
    const auto mined = std::make_shared<std::size_t>(0);
    // Read here because appIds is moved from in the next statement.
    const std::size_t rivals = appIds.size();
    const auto fetched = co_await boundedMap(
        std::move(appIds), maxConcurrent_, token,
        [this, regionCode, mined, rivals, onProgress](std::int64_t appId, std::stop_token stop) {
            return counted(fetchReport(appId, regionCode, stop), [mined, rivals, onProgress] {
                ++*mined;
                if (onProgress)
                    onProgress(double(*mined) / double(rivals));
            });
        });
    std::vector<TreasureReport> reports;
    for (const auto& report : fetched)
        if (report)
            reports.push_back(*report);
    for (const auto& report : reports) {
        result.reviewCount = saturatingAdd(result.reviewCount, std::max<std::int64_t>(report.reviewCount, 0));
        if (!result.newestGeneratedAt || report.generatedAt > *result.newestGeneratedAt)
            result.newestGeneratedAt = report.generatedAt;
    }
    result.clusters = aggregate(reports);
    co_return result;
}

} // namespace tavlin
