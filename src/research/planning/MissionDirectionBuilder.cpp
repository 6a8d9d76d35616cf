// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/MissionDirectionBuilder.h"

#include "core/BoundedGroup.h"
#include "core/Text.h"
#include "research/discovery/MissionDirectionScorer.h"
#include "research/discovery/MissionGenreVocabulary.h"
#include "store/AppNameFormatter.h"
#include "store/ChartFeed.h"
#include "store/ChartService.h"
#include "store/LookupMetadataStore.h"
#include "store/StoreRegion.h"

#include <QRegularExpression>
#include <algorithm>

namespace tavlin {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Turns a plan into scored directions, one for each chosen genre whose free chart has usable rows.
// build() chooses the genres, loads their charts, fills in known ratings and lets picks() take up
// to five apps from each. The picked apps are then profiled together and given their ratings
// again, and makeDirection() derives score, verdict, title and rival matrix from them. The order
// counts: ratings known before profiling decide which apps are picked, and those known after it
// change only what is said about them.
constexpr std::size_t genreTarget = 3;
constexpr std::size_t genreLimit = 4;
constexpr qsizetype goalLength = 42;
constexpr auto chartTimeout = 20s;

// Missing, zero, unknown and already taken ids are ignored, so callers can pass on whatever a name
// lookup gives them. The first mention of a genre fixes its place.
void appendGenre(std::vector<AppGenre>& genres, std::optional<int> id) {
    if (!id || *id == 0)
        return;
    const auto genre = AppGenre::genre(*id);
    if (!genre ||
        std::any_of(genres.begin(), genres.end(), [&](const AppGenre& taken) { return taken.id == *id; }))
        return;
    genres.push_back(*genre);
}

QString benchmarkName(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? name : AppNameFormatter::displayName(trimmed);
}

} // namespace

// The chart service is held by pointer and has to outlive the builder and its running tasks.
MissionDirectionBuilder::MissionDirectionBuilder(ChartService& charts, MissionMetadataProfiler profiler)
    : charts_(&charts)
    , profiler_(profiler) {}

Task<std::vector<MissionDirection>> MissionDirectionBuilder::build(ResearchExecutionPlan plan, QString prompt,
                                                                   QString regionCode,
                                                                   std::stop_token token) const {
    const std::vector<AppGenre> chosen = genres(plan, prompt);
    if (chosen.empty())
        co_return {};
    // An unsupported region is kept as given, but charts() returns nothing for it, so build() then
    // ends with no directions.
    const QString code = StoreRegion::codeOrAsGiven(regionCode);
    const auto chartMap = co_await charts(chosen, code, token);
    LookupMetadataStore& lookups = profiler_.lookupMetadata();

    // Chart rows carry no rating count, which the niche pick goes by: the metadata of earlier lookups
    // fills it in where there is some.
    std::vector<std::pair<AppGenre, std::vector<Pick>>> kept;
    // Walking `chosen` instead of the map, which is ordered by id, keeps the plan's order of
    // genres. That order later settles equal scores.
    for (const AppGenre& genre : chosen) {
        const auto found = chartMap.find(genre.id);
        if (found == chartMap.end())
            continue;
        auto genrePicks = picks(co_await lookups.withRatings(found->second, code, token));
        if (!genrePicks.empty())
            kept.emplace_back(genre, std::move(genrePicks));
    }
    if (kept.empty())
        co_return {};

    // The apps of all genres go into one list, so that a single profile() call covers them.
    std::vector<MissionCompetitor> apps;
    for (const auto& [genre, genrePicks] : kept)
        for (const Pick& pick : genrePicks)
            apps.push_back(MissionCompetitor::of(pick.app, pick.app.rank,
                                                 MissionRankChart{rawValue(ChartFeed::free), genre.id},
                                                 MissionCompetitorReason::keywordMatch));
    const MissionMetadataDigest digest = co_await profiler_.profile(std::move(apps), code, token);
    std::map<QString, MissionMetadataProfile> profiles;
    for (const MissionMetadataProfile& profile : digest.profiles)
        profiles.try_emplace(profile.appId, profile);
    // Profiling looked up the picks that had no metadata yet: the scores and the rival matrix take their
    // ratings from it.
    for (auto& [genre, genrePicks] : kept) {
        std::vector<RankingApp> rows;
        for (const Pick& pick : genrePicks)
            rows.push_back(pick.app);
        rows = co_await lookups.withRatings(std::move(rows), code, token);
        // The rows are matched by index, so this relies on withRatings() returning as many rows as
        // it got, in the same order. Only the app is replaced: the roles stay, even if a new count
        // would have made another row the niche.
        for (std::size_t index = 0; index < genrePicks.size(); ++index)
            genrePicks[index].app = std::move(rows[index]);
    }

    std::vector<MissionDirection> directions;
    for (const auto& [genre, genrePicks] : kept)
        directions.push_back(makeDirection(genre, genrePicks, profiles, plan));
    // A stable sort leaves genres with equal scores in the order in which the plan named them.
    std::stable_sort(directions.begin(), directions.end(),
                     [](const auto& a, const auto& b) { return a.fitScore > b.fitScore; });
    co_return directions;
}

// Genres come from the plan first, then from the prompt, then from a fixed list. The prompt's are
// all added once the plan gives fewer than three, while the fixed ones stop at three. Two from the
// plan and three new ones from the prompt make five, cut to four; one from the plan and none from
// the prompt is filled up to three, as far as the fixed list has untaken ids.
std::vector<AppGenre> MissionDirectionBuilder::genres(const ResearchExecutionPlan& plan,
                                                      const QString& prompt) {
    std::vector<AppGenre> genres;
    for (const QString& name : plan.categoryPool())
        appendGenre(genres, MissionGenreVocabulary::genreID(name));
    if (genres.size() < genreTarget)
        for (const AppGenre& genre : MissionGenreVocabulary::mappedGenres({prompt}))
            appendGenre(genres, genre.id);
    for (const int id : fallbackGenreIDs) {
        if (genres.size() >= genreTarget)
            break;
        appendGenre(genres, id);
    }
    if (genres.size() > genreLimit)
        genres.resize(genreLimit);
    return genres;
}

Task<std::map<int, std::vector<RankingApp>>>
MissionDirectionBuilder::charts(std::vector<AppGenre> genres, QString region, std::stop_token token) const {
    // The lambda captures the pointer and the region by value, so the chart tasks do not refer to
    // the builder itself.
    ChartService* service = charts_;
    const auto storefront = StoreRegion::of(region);
    if (!storefront)
        co_return {};
    const auto rows = co_await boundedMap(
        genres, int(genreLimit), token,
        [service, storefront = *storefront](
            AppGenre genre, std::stop_token stop) -> Task<std::pair<int, std::vector<RankingApp>>> {
            try {
                ChartResult chart = co_await service->chart(storefront, ChartFeed::free, genre,
                                                            NewReleaseFeed::all, false, chartTimeout, stop);
                co_return std::pair{genre.id, std::move(chart.apps)};
            } catch (const Cancelled&) {
                throw;
            } catch (...) {
                // A chart that fails to load counts as an empty one, so the other genres go on;
                // build() then leaves this genre out for want of picks. Cancellation still ends
                // the whole run.
                co_return std::pair{genre.id, std::vector<RankingApp>{}};
            }
        });
    co_return std::map<int, std::vector<RankingApp>>(rows.begin(), rows.end());
}

// With ranks 1 to 30, ranks 1 and 2 become leaders, 3 and 4 challengers, and the niche is the app
// with the fewest ratings among ranks 5 to 24. With three apps there are two leaders, one
// challenger and no niche.
std::vector<MissionDirectionBuilder::Pick> MissionDirectionBuilder::picks(std::vector<RankingApp> apps) {
    // Rows without a positive rank have to go before sorting, or they would come ahead of rank 1
    // and be taken as leaders.
    std::erase_if(apps, [](const RankingApp& app) { return app.rank <= 0; });
    std::stable_sort(apps.begin(), apps.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    std::vector<Pick> chosen;
    for (std::size_t index = 0; index < std::min<std::size_t>(apps.size(), 4); ++index)
        chosen.push_back(
            {apps[index], index < 2 ? MissionDirectionRole::leader : MissionDirectionRole::challenger});
    // A row whose count nobody has looked up yet does not count as unrated: it would win every time, and
    // the lookup of the niche would make the next run pick the row after it.
    const std::size_t nicheEnd = std::min<std::size_t>(apps.size(), 24);
    std::optional<std::size_t> niche;
    for (std::size_t index = 4; index < nicheEnd; ++index) {
        const auto count = apps[index].ratingCount;
        // `niche` is set here only to rows that have a count, which the dereference relies on. The
        // strict comparison lets the better ranked row win a tie: counts of 40 at indexes 9 and 12
        // give 9.
        if (count && (!niche || *count < *apps[*niche].ratingCount))
            niche = index;
    }
    // When no row in the range has a count, the fifth app stands in, so a chart of five or more
    // apps still gets a niche.
    if (!niche && nicheEnd > 4)
        niche = 4;
    if (niche)
        chosen.push_back({apps[*niche], MissionDirectionRole::niche});
    return chosen;
}

MissionDirection
MissionDirectionBuilder::makeDirection(const AppGenre& genre, const std::vector<Pick>& picks,
                                       const std::map<QString, MissionMetadataProfile>& profiles,
                                       const ResearchExecutionPlan& plan) {
    std::vector<RankingApp> apps;
    std::vector<MissionMetadataProfile> rivalProfiles;
    MissionDirection direction;
    for (const Pick& pick : picks) {
        apps.push_back(pick.app);
        MissionDirectionRival rival{pick.app.appId, pick.app.name,          pick.role,
                                    pick.app.rank,  pick.app.averageRating, pick.app.ratingCount,
                                    std::nullopt,   std::nullopt,           false};
        // A rival without a profile stays in the matrix with no price or update text and not
        // marked dormant. It is also missing from the signals, so it does not add to the dormant
        // count.
        if (const auto found = profiles.find(pick.app.appId); found != profiles.end()) {
            rivalProfiles.push_back(found->second);
            rival.priceText = found->second.priceLabel();
            rival.updateText = found->second.updateLabel();
            rival.isDormant = found->second.isDormant;
        }
        // The name is read here because the rival is moved into the matrix right after.
        if (pick.role == MissionDirectionRole::leader)
            direction.benchmarks.push_back(benchmarkName(rival.name));
        direction.matrix.push_back(std::move(rival));
    }
    // The signals have to be worked out before the score, which takes the dormant count, and the
    // verdict then takes both.
    const auto rivalSignals = MissionDirectionScorer::signals(rivalProfiles);
    direction.id = u"direction-"_s + QString::number(genre.id);
    direction.genreID = genre.id;
    direction.categoryName = genre.englishName;
    direction.fitScore = MissionDirectionScorer::fitScore(plan, genre, apps, rivalSignals.dormantCount);
    // Compared by genre id, so another spelling that maps to the same genre still counts as
    // primary. If the plan's category maps to none, no direction is primary.
    const auto primary = MissionGenreVocabulary::genreID(plan.appStoreCategory);
    direction.title = title(genre, plan, primary && *primary == genre.id);
    direction.verdict = MissionDirectionScorer::verdict(genre, direction.fitScore, rivalSignals);
    return direction;
}

// The goal is the same for all directions of a plan, so the others get the genre's name in front
// to tell them apart. Without a goal the genre's name is the whole title.
QString MissionDirectionBuilder::title(const AppGenre& genre, const ResearchExecutionPlan& plan,
                                       bool isPrimary) {
    const QString goal = shortGoal(plan.userGoalSummary);
    if (goal.isEmpty())
        return genre.localizedName();
    return isPrimary ? goal : genre.localizedName() + u" · "_s + goal;
}

QString MissionDirectionBuilder::shortGoal(const QString& goal) {
    QString joined = goal;
    joined.replace(u'\n', u' ');
    joined = joined.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts).join(u' ').trimmed();
    // Counted in graphemes, so that an accented letter or a joined emoji is not cut apart. A goal
    // of 42 stays whole; one of 50 becomes its first 42 and the ellipsis, 43 in all.
    if (graphemeCount(joined) > goalLength)
        return graphemePrefix(joined, goalLength) + u"…"_s;
    return joined;
}

} // namespace tavlin
