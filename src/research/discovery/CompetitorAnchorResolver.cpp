// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/CompetitorAnchorResolver.h"

#include "core/Offload.h"
#include "core/Text.h"
#include "research/discovery/CompetitorScoring.h"
#include "research/discovery/MissionTermMatcher.h"
#include "research/discovery/StorePacing.h"
#include "research/model/MissionTextNormalizer.h"
#include "store/AppGenre.h"
#include "store/ChartFeed.h"
#include "store/ChartService.h"
#include "store/LookupMetadataStore.h"
#include "store/TavlinOnlineAPIService.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tavlin {
namespace {

using namespace std::chrono_literals;

// Finds one named app in the store and gathers rivals around it. resolve searches the candidate
// storefronts in turn until bestMatch accepts a row, has the product kind inferred from that row
// and hands both to recallSubstitutes. That step fills a RecallPool from genre charts and then
// from searches; the pool keeps the first row of an app, so one seen in both is represented by its
// chart row. The finished pool moves into scoreSubstitutes on a worker, which shares no state with
// the coroutine. Store requests go through orNothing, so a failed one only leaves the pool
// smaller, while a stopped token ends the run.
QString comparisonForm(const QString& text) {
    return text.toLower().simplified();
}

// The row's own genre id wins; the category text is matched only when the row has none. Empty when
// neither gives a genre.
std::optional<std::int64_t> genreIdOf(const RankingApp& app) {
    if (app.genreId)
        return app.genreId;
    if (const auto genre = AppGenre::match(app.category))
        return genre->id;
    return std::nullopt;
}

// Rank and chart are kept and replaced as a pair, so the chart shown for an app is the one its
// rank was read from.
struct ChartPlace {
    std::int64_t rank = 0;
    MissionRankChart chart;
};

// What the recall saw: the first row of each app in the order first seen, its search hits and its best
// chart position, with the chart it is from (on a tie the chart read first).
struct RecallPool {
    std::vector<RankingApp> apps;
    // Positions in `apps`. Only add() may append there, or the two drift apart.
    std::map<QString, std::size_t> index;
    // Counts search rows, so an absent id means that the app came from charts alone.
    std::map<QString, std::int64_t> searchHits;
    std::map<QString, ChartPlace> bestChartPlace;

    void add(const RankingApp& app) {
        // The size is read before the push, which makes it the position the new row is about to
        // take.
        if (index.try_emplace(app.appId, apps.size()).second)
            apps.push_back(app);
    }
};

struct ScoredSubstitute {
    MissionCompetitor competitor;
    double score;
};

// Turns the pool into at most nine rivals, best first. `terms` are matched against each app's name
// and summary, which lets a chart row qualify without having turned up in a search.
std::vector<MissionCompetitor> scoreSubstitutes(const RecallPool& pool, const std::vector<QString>& terms,
                                                const QString& anchorId,
                                                std::optional<std::int64_t> anchorGenreId) {
    const MissionTermMatcher matcher(terms);
    std::vector<ScoredSubstitute> scored;
    for (const RankingApp& app : pool.apps) {
        // The anchor usually turns up in its own genre and searches; resolve has already put it at
        // the head of the result.
        if (app.appId == anchorId)
            continue;
        const std::vector<bool> found =
            matcher.matches(MissionTextNormalizer::searchText(app.name, app.summary));
        const auto matched = std::count(found.begin(), found.end(), true);
        const auto hits = pool.searchHits.find(app.appId);
        // An app known only from a chart needs at least one matching term, or the whole genre
        // chart would count as rivals.
        if (hits == pool.searchHits.end() && matched == 0)
            continue;
        const auto place = pool.bestChartPlace.find(app.appId);
        const bool charted = place != pool.bestChartPlace.end();
        const std::int64_t bestRank = charted ? place->second.rank : 0;

        // Search hits count up to three: two hits give 30, five give 45. An app found only on a
        // chart gets 15, the same as one hit.
        double score =
            hits != pool.searchHits.end() ? 15.0 * double(std::min<std::int64_t>(hits->second, 3)) : 15.0;
        score += 40.0 * double(std::min<std::ptrdiff_t>(matched, 3));
        // The anchor's genre is tested first because two empty optionals compare equal: without
        // it, an app of unknown genre would gain 8 beside an anchor of unknown genre.
        if (anchorGenreId && genreIdOf(app) == anchorGenreId)
            score += 8;
        // Falls by 0.4 a place: rank 1 gives 39.6, rank 50 gives 20, and from rank 100 on it is 0.
        if (bestRank >= 1)
            score += std::max(40 - 0.4 * double(bestRank), 0.0);
        // Logarithmic, with the cap reached at 9,999 ratings: 999 ratings give 15, 9,999 give 20.
        if (app.ratingCount && *app.ratingCount >= 1)
            score += std::min(5 * std::log10(double(*app.ratingCount) + 1), 20.0);
        // An average of 4.5 gives 9. A NaN would pass through both min and max into the score and
        // leave the sort below without a valid order.
        if (app.averageRating && std::isfinite(*app.averageRating))
            score += std::min(std::max(*app.averageRating, 0.0) / 5 * 10, 10.0);

        MissionCompetitorReason reason = MissionCompetitorReason::keywordMatch;
        // The first test that holds decides, so an app at rank 8 with 10,000 ratings is a chart
        // leader. The reason has no effect on the score.
        if (bestRank >= 1 && bestRank <= 10)
            reason = MissionCompetitorReason::chartLeader;
        else if (app.ratingCount && *app.ratingCount >= 5000)
            reason = MissionCompetitorReason::reviewVolume;
        else if (app.averageRating && *app.averageRating >= 4.5)
            reason = MissionCompetitorReason::highRating;
        // The rank shown is the one the reason and the score went by.
        scored.push_back(
            {MissionCompetitor::of(app, bestRank, charted ? std::optional(place->second.chart) : std::nullopt,
                                   reason),
             score});
    }
    // Equal scores fall back to the app id, so the order doesn't hinge on which request saw an app
    // first.
    std::stable_sort(scored.begin(), scored.end(), [](const ScoredSubstitute& a, const ScoredSubstitute& b) {
        if (a.score != b.score)
            return a.score > b.score;
        return CompetitorScoring::appIdLess(a.competitor.appId, b.competitor.appId);
    });
    std::vector<MissionCompetitor> best;
    for (const ScoredSubstitute& substitute : scored) {
        if (best.size() == 9)
            break;
        best.push_back(substitute.competitor);
    }
    return best;
}

// Awaits the request and turns a StoreError into an empty optional. Other exceptions pass through,
// apart from the Cancelled case below.
template <class T>
Task<std::optional<T>> orNothing(Task<T> request, std::stop_token token) {
    try {
        co_return co_await std::move(request);
    } catch (const StoreError&) {
    } catch (const Cancelled&) {
        // A Cancelled that arrives while this token is still running counts as a failed request;
        // only a stop of this token goes on to the caller.
        if (token.stop_requested())
            throw;
    }
    co_return std::nullopt;
}

} // namespace

CompetitorAnchorResolver::CompetitorAnchorResolver(TavlinOnlineAPIService& api, ChartService& charts,
                                                   MissionProductTypeSources productTypes)
    : api_(&api)
    , charts_(&charts)
    , productTypes_(std::move(productTypes)) {}

std::vector<StoreRegion> CompetitorAnchorResolver::candidateRegions(const QString& preferring) {
    std::vector<StoreRegion> regions;
    for (const QString& raw : {preferring, QStringLiteral("us"), QStringLiteral("cn")}) {
        const auto region = StoreRegion::of(raw.trimmed());
        // Skipping repeats saves a request: with "us" preferred, resolve has two storefronts to
        // search, not three.
        if (!region || std::find(regions.begin(), regions.end(), *region) != regions.end())
            continue;
        regions.push_back(*region);
    }
    return regions;
}

std::optional<RankingApp> CompetitorAnchorResolver::bestMatch(const std::vector<RankingApp>& apps,
                                                              const MissionAnchorHint& hint) {
    // Hint and rows go through the same folding of case and whitespace, so "  Foo   BAR " equals
    // "foo bar".
    const QString name = comparisonForm(hint.appName);
    const QString developer = hint.developer ? comparisonForm(*hint.developer) : QString();
    const bool checksDeveloper = !developer.isEmpty();
    // Counted in graphemes. A short name sits inside many unrelated ones, as "cat" does in
    // "location".
    const bool mayContain = graphemeCount(name) > 3;
    std::optional<RankingApp> best;
    int bestScore = 0;
    for (const RankingApp& app : apps) {
        const QString candidate = comparisonForm(app.name);
        const bool exact = candidate == name;
        const bool prefix = candidate.startsWith(name);
        const bool contains = mayContain && candidate.contains(name);
        if (!exact && !prefix && !contains)
            continue;
        // Developer agreement adds 120, more than the gap between any two name grades: a contained
        // name with the right developer (170) beats an exact name without it (100), and an exact
        // name with it reaches 220.
        const int nameScore = exact ? 100 : prefix ? 70 : 50;
        int score = nameScore;
        if (checksDeveloper) {
            // A row without a developer agrees with no hint.
            const QString rowDeveloper = comparisonForm(app.developer);
            // Tested in both directions, since either the hint or the row may carry the longer
            // form of the developer's name. The empty check matters because every string contains
            // the empty one.
            const bool agrees =
                !rowDeveloper.isEmpty() && (rowDeveloper == developer || rowDeveloper.contains(developer) ||
                                            developer.contains(rowDeveloper));
            if (nameScore == 50 && !agrees)
                continue;
            score += agrees ? 120 : 0;
        } else if (nameScore == 50) {
            // With no developer to confirm it, a name that is merely contained is not accepted.
            continue;
        }
        // Strictly greater, so a later row with the same score does not replace an earlier one.
        if (score > bestScore) {
            best = app;
            bestScore = score;
        }
    }
    return best;
}

Task<AnchorResolution> CompetitorAnchorResolver::resolve(MissionAnchorHint hint, QString regionCode,
                                                         std::stop_token token) const {
    const std::vector<StoreRegion> regions = candidateRegions(regionCode);
    std::optional<RankingApp> match;
    std::optional<StoreRegion> foundIn;
    for (const StoreRegion& region : regions) {
        const auto apps =
            co_await orNothing(api_->searchApps(hint.appName, region, std::nullopt, token), token);
        // orNothing swallows a StoreError even after a stop, so without this check the loop could
        // go on to the next storefront.
        throwIfStopped(token);
        if (apps)
            match = bestMatch(*apps, hint);
        if (match) {
            // Set together with the match, so it holds a value wherever the code after the throw
            // below reads it. Everything that follows uses this storefront, which may differ from
            // the one asked for.
            foundIn = region;
            break;
        }
    }
    // Also reached when every search failed, since a failed search leaves no match.
    if (!match)
        throw StoreError(TavlinOnlineAPIError::notFound);

    const std::optional<std::int64_t> anchorGenreId = genreIdOf(*match);
    const MissionProductProfile profile =
        co_await MissionProductTypeTool::infer(*match, foundIn->code(), productTypes_, token);
    const std::vector<MissionCompetitor> substitutes =
        co_await recallSubstitutes(profile, *match, anchorGenreId, *foundIn, token);

    AnchorResolution resolution{
        {MissionCompetitor::of(*match, match->rank, std::nullopt, MissionCompetitorReason::anchorTarget)},
        foundIn->code(),
        anchorGenreId,
        profile.productType};
    resolution.competitors.insert(resolution.competitors.end(), substitutes.begin(), substitutes.end());
    co_return resolution;
}

Task<std::vector<MissionCompetitor>>
CompetitorAnchorResolver::recallSubstitutes(MissionProductProfile profile, RankingApp anchor,
                                            std::optional<std::int64_t> anchorGenreId, StoreRegion region,
                                            std::stop_token token) const {
    const std::vector<QString> terms = profile.competitorQueryTerms;
    // Nothing to search or match by, so it returns before any chart is requested and the anchor
    // stands alone.
    if (terms.empty())
        co_return std::vector<MissionCompetitor>{};
    RecallPool pool;

    // The range is checked before the narrowing to int, which could otherwise turn a large id into
    // another genre's. Without a genre the charts are skipped and the searches alone fill the
    // pool.
    const std::optional<AppGenre> genre = anchorGenreId && *anchorGenreId >= 0 && *anchorGenreId <= 100'000
                                              ? AppGenre::genre(int(*anchorGenreId))
                                              : std::nullopt;
    if (genre) {
        for (std::size_t i = 0; i < marketFeeds.size(); ++i) {
            if (i > 0)
                co_await StorePacing::pause(400, 700, token);
            const auto chart = co_await orNothing(
                charts_->chart(region, marketFeeds[i], *genre, NewReleaseFeed::all, false, 20s, token),
                token);
            if (!chart)
                continue;
            const MissionRankChart read{rawValue(marketFeeds[i]), genre->id};
            for (const RankingApp& app : chart->apps) {
                const auto [best, inserted] =
                    pool.bestChartPlace.try_emplace(app.appId, ChartPlace{app.rank, read});
                // Ranks 12, 5 and 5 in three successive charts leave 5 with the second chart.
                if (!inserted && app.rank < best->second.rank)
                    best->second = {app.rank, read};
                pool.add(app);
            }
        }
    }
    // At most the first six terms are searched, though scoring matches against all of them.
    for (std::size_t i = 0; i < std::min<std::size_t>(terms.size(), 6); ++i) {
        if (i > 0)
            co_await StorePacing::pause(400, 800, token);
        const auto apps = co_await orNothing(api_->searchApps(terms[i], region, std::nullopt, token), token);
        throwIfStopped(token);
        for (const RankingApp& app : apps.value_or(std::vector<RankingApp>{})) {
            ++pool.searchHits[app.appId];
            pool.add(app);
        }
    }
    // Chart rows carry no rating: what an earlier lookup of the app left behind fills it in.
    pool.apps = co_await api_->lookupMetadata().withRatings(std::move(pool.apps), region.code(), token);
    // The pool is moved into the task and the terms are copied, so the worker owns all it reads.
    co_return co_await offload(token,
                               [pool = std::move(pool), terms, anchorId = anchor.appId, anchorGenreId] {
                                   return scoreSubstitutes(pool, terms, anchorId, anchorGenreId);
                               });
}

} // namespace tavlin
