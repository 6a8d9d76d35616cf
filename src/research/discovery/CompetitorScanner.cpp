// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/CompetitorScanner.h"

#include "core/BoundedGroup.h"
#include "core/Offload.h"
#include "research/discovery/CompetitorRanking.h"
#include "research/discovery/CompetitorScoring.h"
#include "research/discovery/StorePacing.h"
#include "store/AppGenre.h"
#include "store/ChartFeed.h"
#include "store/ChartService.h"
#include "store/LookupMetadataStore.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"

#include <chrono>
#include <map>

namespace tavlin {
namespace {

using namespace std::chrono_literals;

// The apps seen so far, by id, in the order first seen, with their best chart positions.
class CandidatePool {
public:
    // Adds an unknown app as it is. For a known one it fills only the gaps, so values from the
    // first row are not overwritten by later ones.
    void merge(const RankingApp& row) {
        const auto [found, inserted] = index_.try_emplace(row.appId, entries_.size());
        if (inserted) {
            // Rank 0 marks an app in no chart. The row's own rank is not taken over here; only
            // mergeChartRow sets a position.
            entries_.push_back({row, 0, std::nullopt});
            return;
        }
        RankingApp& pooled = entries_[found->second].app;
        if (!pooled.averageRating)
            pooled.averageRating = row.averageRating;
        if (!pooled.ratingCount)
            pooled.ratingCount = row.ratingCount;
        if (!pooled.genreId)
            pooled.genreId = row.genreId;
    }
    // A tie keeps the chart read first.
    void mergeChartRow(const RankingApp& row, const MissionRankChart& chart) {
        // Must come first: it makes sure that the id is in the index, which the at() below relies
        // on.
        merge(row);
        CompetitorPoolEntry& entry = entries_[index_.at(row.appId)];
        // The test for 0 lets the first chart position in, as no real rank is below 0. Positions
        // 40, 12 and 12 leave 12 with the second chart.
        if (entry.bestChartRank == 0 || row.rank < entry.bestChartRank) {
            entry.bestChartRank = row.rank;
            entry.bestChart = chart;
        }
    }
    // Empties the pool while the index keeps its old positions, so nothing may be merged
    // afterwards.
    std::vector<CompetitorPoolEntry> takeEntries() { return std::move(entries_); }

private:
    std::vector<CompetitorPoolEntry> entries_;
    // Positions in entries_, which stay valid when the vector grows, as pointers would not.
    std::map<QString, std::size_t> index_;
};

// Niche missions look at demand alone: 50 to 19,999 ratings is moderate demand, and anything else,
// including an unknown count, a keyword match. A chart position plays no part there.
MissionCompetitorReason reasonFor(const CompetitorCandidateScore& candidate, MissionIntent intent) {
    const RankingApp& app = candidate.app;
    if (intent == MissionIntent::nicheHunting)
        return app.ratingCount && *app.ratingCount >= 50 && *app.ratingCount <= 19'999
                   ? MissionCompetitorReason::moderateDemand
                   : MissionCompetitorReason::keywordMatch;
    // For the other intents the first test that holds decides. The lower bound keeps out rank 0,
    // which means uncharted.
    if (candidate.rank >= 1 && candidate.rank <= 10)
        return MissionCompetitorReason::chartLeader;
    if (app.ratingCount && *app.ratingCount >= 5000)
        return MissionCompetitorReason::reviewVolume;
    if (app.averageRating && *app.averageRating >= 4.5)
        return MissionCompetitorReason::highRating;
    return MissionCompetitorReason::keywordMatch;
}

MissionCompetitor competitorOf(const CompetitorCandidateScore& candidate, MissionIntent intent) {
    return MissionCompetitor::of(candidate.app, candidate.rank, candidate.rankChart,
                                 reasonFor(candidate, intent), candidate.matchedTerms);
}

// One failed search gives an empty list, so it doesn't bring down the other searches of its batch.
Task<std::vector<RankingApp>> searchOrNothing(const TavlinOnlineAPIService& api, QString term,
                                              StoreRegion region, std::optional<std::int64_t> genreId,
                                              std::stop_token token) {
    try {
        co_return co_await api.searchApps(std::move(term), std::move(region), genreId, token);
    } catch (const StoreError&) {
    } catch (const Cancelled&) {
        // The token is the one boundedMap hands to the task. Once it has stopped, the Cancelled
        // must go on, or a stopped scan would look like a search without results.
        if (token.stop_requested())
            throw;
    }
    co_return std::vector<RankingApp>{};
}

// The terms in batches of four at once, with a pause between batches; rows join the pool in term order.
Task<void> collectSearch(const TavlinOnlineAPIService& api, std::vector<QString> terms, StoreRegion region,
                         std::optional<std::int64_t> genreId, CandidatePool& pool, std::stop_token token) {
    for (std::size_t start = 0; start < terms.size(); start += 4) {
        if (start > 0)
            co_await StorePacing::pause(400, 700, token);
        // The end is clipped to the list: ten terms make batches of 4, 4 and 2.
        std::vector<QString> batch(terms.begin() + std::ptrdiff_t(start),
                                   terms.begin() + std::ptrdiff_t(std::min(start + 4, terms.size())));
        // The tasks only return rows. The pool is touched after the whole batch is in, by this
        // coroutine alone, so it needs no lock.
        const auto results =
            co_await boundedMap(std::move(batch), 4, token, [&](QString term, std::stop_token stop) {
                return searchOrNothing(api, std::move(term), region, genreId, stop);
            });
        for (const auto& rows : results)
            for (const RankingApp& row : rows)
                pool.merge(row);
    }
}

// Chart rows carry no rating: what an earlier lookup of the app left behind fills it in, so that the
// rating filter, the score and the rival's card see it.
Task<std::vector<CompetitorPoolEntry>> withStoredRatings(LookupMetadataStore& lookups,
                                                         std::vector<CompetitorPoolEntry> entries,
                                                         QString regionCode, std::stop_token token) {
    // Copies, because the entries stay behind to hold the chart positions while the rows are
    // looked up.
    std::vector<RankingApp> rows;
    rows.reserve(entries.size());
    for (const CompetitorPoolEntry& entry : entries)
        rows.push_back(entry.app);
    rows = co_await lookups.withRatings(std::move(rows), std::move(regionCode), token);
    // Rows are put back by position, so withRatings has to return as many rows as it was given, in
    // the same order.
    for (std::size_t index = 0; index < entries.size(); ++index)
        entries[index].app = std::move(rows[index]);
    co_return entries;
}

} // namespace

CompetitorScanner::CompetitorScanner(TavlinOnlineAPIService& api, ChartService& charts)
    : api_(&api)
    , charts_(&charts) {}

// Runs in fixed stages: charts, searches, stored ratings, scoring on a worker, choice of roles.
// The first two fill one pool, and their order decides which row of an app is kept and which chart
// wins a tie.
Task<CompetitorScanResult> CompetitorScanner::scan(MissionTerms terms, std::stop_token token) const {
    // Only the first suggested region is scanned; the system's default stands in when there is
    // none.
    const auto found =
        StoreRegion::of(terms.suggestedRegions.empty() ? StoreRegionCatalog::systemDefaultCode()
                                                       : terms.suggestedRegions.front());
    if (!found)
        throw StoreError(TavlinOnlineAPIError::notFound);
    const StoreRegion& region = *found;
    const QString& code = region.code();
    const std::vector<QString> searchTerms = terms.searchTerms(12);
    if (searchTerms.empty())
        throw StoreError(TavlinOnlineAPIError::notFound);

    std::vector<AppGenre> genres;
    std::set<std::int64_t> genreSet;
    for (const std::int64_t id : terms.genreIDs)
        if (id >= 0 && id <= 100'000)
            if (const auto genre = AppGenre::genre(int(id))) {
                genres.push_back(*genre);
                genreSet.insert(id);
            }

    CandidatePool pool;
    std::vector<std::pair<AppGenre, ChartFeed>> jobs;
    if (!genres.empty()) {
        // The leading genre is read in every market feed, the second and third only in the free
        // one. The jobs run in this order, so on a tied position the leading genre's chart is
        // kept.
        for (const ChartFeed feed : marketFeeds)
            jobs.emplace_back(genres[0], feed);
        for (std::size_t i = 1; i < std::min<std::size_t>(genres.size(), 3); ++i)
            jobs.emplace_back(genres[i], ChartFeed::free);
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        try {
            const ChartResult chart = co_await charts_->chart(region, jobs[i].second, jobs[i].first,
                                                              NewReleaseFeed::all, false, 20s, token);
            const MissionRankChart read{rawValue(jobs[i].second), jobs[i].first.id};
            for (const RankingApp& row : chart.apps)
                pool.mergeChartRow(row, read);
        } catch (const StoreError&) {
        } catch (const Cancelled&) {
            // A failed chart is passed over, but a stop of this token has to end the scan.
            if (token.stop_requested())
                throw;
        }
        // Outside the try block, so a Cancelled from the pause is not taken for a failed chart. No
        // pause follows the last job.
        if (i + 1 < jobs.size())
            co_await StorePacing::pause(450, 800, token);
    }

    // Narrows the main searches to the leading genre; empty means the whole store.
    const std::optional<std::int64_t> firstGenre =
        genres.empty() ? std::nullopt : std::optional<std::int64_t>(genres[0].id);
    co_await collectSearch(*api_, searchTerms, region, firstGenre, pool, token);
    // Repeats up to two primary terms without the genre, to reach apps filed elsewhere. Without
    // genres the searches above were already unrestricted, and this would only ask again.
    if (!genres.empty() && !terms.primaryTerms.empty()) {
        co_await StorePacing::pause(400, 700, token);
        std::vector<QString> leading(terms.primaryTerms.begin(),
                                     terms.primaryTerms.begin() +
                                         std::ptrdiff_t(std::min<std::size_t>(terms.primaryTerms.size(), 2)));
        co_await collectSearch(*api_, std::move(leading), region, std::nullopt, pool, token);
    }

    std::vector<CompetitorPoolEntry> entries =
        co_await withStoredRatings(api_->lookupMetadata(), pool.takeEntries(), code, token);
    // The captures are moved or copied, so the worker reads nothing that belongs to this
    // coroutine.
    const std::vector<CompetitorCandidateScore> candidates =
        co_await offload(token, [entries = std::move(entries), terms, searchTerms, genreSet] {
            return CompetitorScoring::score(entries, terms, searchTerms, genreSet);
        });
    if (candidates.empty())
        throw StoreError(TavlinOnlineAPIError::notFound);

    CompetitorScanResult result{{}, code};
    // selectRoles expects the best first, which is the order score() returns.
    for (const CompetitorCandidateScore& candidate : CompetitorRanking::selectRoles(candidates))
        result.competitors.push_back(competitorOf(candidate, terms.intent));
    co_return result;
}

} // namespace tavlin
