// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/CompetitorScoring.h"

#include "core/Text.h"
#include "research/discovery/MissionProductConstraint.h"
#include "research/discovery/MissionProductTypeTool.h"
#include "research/discovery/MissionTermMatcher.h"
#include "research/discovery/MissionTextMatch.h"
#include "research/model/MissionTextNormalizer.h"
#include "store/AppGenre.h"

#include <algorithm>
#include <cmath>

namespace tavlin {
namespace {

// A matched term counts when it says something specific: three characters or more outside ASCII, or
// an ASCII term with a distinctive word.
bool isDistinctive(const QString& term) {
    const QString key = MissionTextNormalizer::simplified(term).toLower();
    QString compact = key;
    // Spaces don't count towards the length: "a b" has two characters, not three.
    compact.removeIf([](QChar c) { return c.isSpace(); });
    const qsizetype length = graphemeCount(compact);
    if (length < 2)
        return false;
    // The test is on the whole term, so one character outside ASCII is enough to have it judged by
    // length alone.
    if (!MissionTextMatch::isASCII(key))
        return length >= 3;
    return !MissionProductTypeTool::distinctiveWords(key).empty();
}

// Every term of the mission in one matcher, read once per app: the search terms, then the excluded
// traits, then the signals of each wanted product form.
struct PreparedMission {
    // matches() answers with one flag per added term, in the order of adding, and the bounds below
    // cut that list into groups. Three search terms, two traits and a form with four signals give
    // searchCount 3, excludeEnd 5 and the range [5, 9).
    MissionTermMatcher matcher;
    std::size_t searchCount = 0;
    std::size_t excludeEnd = 0;
    std::vector<std::pair<std::size_t, std::size_t>> constraintSignals; // [begin, end) for each constraint
    std::vector<bool> distinctive;                                      // for each search term

    PreparedMission(const MissionTerms& terms, const std::vector<QString>& searchTerms) {
        // These have to be added first: score() uses one index for the flags, `distinctive` and
        // searchTerms alike.
        for (const QString& term : searchTerms) {
            matcher.add(term, MissionMatchRule::lenient);
            distinctive.push_back(isDistinctive(term));
        }
        searchCount = matcher.size();
        for (const QString& trait : terms.excludeTraits)
            matcher.add(trait, MissionMatchRule::lenient);
        excludeEnd = matcher.size();
        // The result of productConstraintFromRaw is dereferenced unchecked, which relies on
        // normalized() returning only names that it knows.
        for (const QString& name : MissionProductConstraints::normalized(terms.productConstraints)) {
            const std::size_t begin = matcher.size();
            for (const QString& signal : signalWords(*productConstraintFromRaw(name)))
                matcher.add(signal, MissionMatchRule::wholePhrase);
            constraintSignals.emplace_back(begin, matcher.size());
        }
    }
};

// The range is half open. An empty one gives false, so a mission without excluded traits excludes
// nothing.
bool anyIn(const std::vector<bool>& found, std::size_t begin, std::size_t end) {
    return std::find(found.begin() + std::ptrdiff_t(begin), found.begin() + std::ptrdiff_t(end), true) !=
           found.begin() + std::ptrdiff_t(end);
}

// A low average counts only with few or unknown ratings: 3.9 from 999 ratings is poor, 3.9 from
// 1,000 is not. A missing or zero average is not held against the app.
bool isPoorlyRated(const RankingApp& app) {
    return app.averageRating && *app.averageRating > 0 && *app.averageRating < 4.0 &&
           (!app.ratingCount || *app.ratingCount < 1000);
}

// An id on the row settles it, even when it doesn't match; the category text is consulted only
// when there is no id.
bool genreMatches(const RankingApp& app, const std::set<std::int64_t>& genreSet) {
    if (app.genreId)
        return genreSet.contains(*app.genreId);
    const auto genre = AppGenre::match(app.category);
    return genre && genreSet.contains(genre->id);
}

// Peaks at 500 to 4,999 ratings and falls off on both sides. The caller passes an unknown count as
// 0, which earns 2.
double nicheBonus(std::int64_t ratingCount) {
    if (ratingCount < 50)
        return 2;
    if (ratingCount < 500)
        return 14;
    if (ratingCount < 5000)
        return 22;
    if (ratingCount < 50'000)
        return 12;
    return 0;
}

double candidateScore(const CompetitorPoolEntry& entry, std::size_t hits, bool genre,
                      std::size_t constraintHits, const MissionTerms& terms) {
    const RankingApp& app = entry.app;
    double score = std::min(25.0 * double(hits), 75.0);
    if (genre)
        score += 8;
    // Zero has to stay out, as its logarithm is minus infinity.
    if (app.ratingCount && *app.ratingCount > 0)
        score += std::min(12 * std::log10(double(*app.ratingCount)), 50.0);
    // Rank 1 gives 30 and rank 100 gives 0.3. It can't turn negative, because score() drops apps
    // placed below 100 first.
    if (entry.bestChartRank >= 1)
        score += 0.3 * double(101 - entry.bestChartRank);
    if (app.averageRating && *app.averageRating > 0)
        score += std::min(10 * *app.averageRating, 40.0);
    if (terms.intent == MissionIntent::nicheHunting)
        score += nicheBonus(app.ratingCount.value_or(0));
    // One form met gives 18, two or more give 36. Meeting none costs 8 points, but only when the
    // mission names at least two.
    if (constraintHits >= 1)
        score += std::min(18.0 * double(constraintHits), 36.0);
    else if (terms.productConstraints.size() >= 2)
        score -= 8;
    return score;
}

} // namespace

// Orders ids made of digits by value without converting them, so their length has no limit: "99"
// comes before "100".
bool CompetitorScoring::appIdLess(const QString& a, const QString& b) {
    const auto isDecimal = [](const QString& id) {
        return !id.isEmpty() &&
               std::all_of(id.begin(), id.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (isDecimal(a) && isDecimal(b)) {
        const auto significant = [](const QString& id) {
            qsizetype zeros = 0;
            // Stops before the last digit, so that "000" still leaves one zero to compare.
            while (zeros + 1 < id.size() && id[zeros] == u'0')
                ++zeros;
            return QStringView(id).sliced(zeros);
        };
        const QStringView x = significant(a);
        const QStringView y = significant(b);
        // With leading zeros gone, the longer number is the larger; at equal length the digits
        // decide.
        if (x.size() != y.size())
            return x.size() < y.size();
        return x < y;
    }
    return compareCodePoints(a, b) < 0;
}

std::vector<CompetitorCandidateScore> CompetitorScoring::score(const std::vector<CompetitorPoolEntry>& pool,
                                                               const MissionTerms& terms,
                                                               const std::vector<QString>& searchTerms,
                                                               const std::set<std::int64_t>& genreSet) {
    const PreparedMission mission(terms, searchTerms);
    std::vector<CompetitorCandidateScore> candidates;
    for (const CompetitorPoolEntry& entry : pool) {
        const RankingApp& app = entry.app;
        // These checks need no text, so they come before the matching.
        if (entry.bestChartRank > 100 || isPoorlyRated(app))
            continue;
        const std::vector<bool> found =
            mission.matcher.matches(MissionTextNormalizer::searchText(app.name, app.summary));
        // One excluded trait in the name or summary rules the app out, whatever else it matches.
        if (anyIn(found, mission.searchCount, mission.excludeEnd))
            continue;
        std::vector<QString> matched;
        // Terms that are not distinctive are left out of both the count and the list, so an app
        // matching only those is dropped below.
        for (std::size_t i = 0; i < mission.searchCount; ++i)
            if (found[i] && mission.distinctive[i])
                matched.push_back(searchTerms[i]);
        if (matched.empty())
            continue;
        // Counts product forms, not signals: three signals of the same form count once.
        const std::size_t constraintHits = std::size_t(
            std::count_if(mission.constraintSignals.begin(), mission.constraintSignals.end(),
                          [&](const auto& range) { return anyIn(found, range.first, range.second); }));
        const double score =
            candidateScore(entry, matched.size(), genreMatches(app, genreSet), constraintHits, terms);
        // Braced initializers are evaluated left to right, so the size is read before `matched` is
        // moved from.
        candidates.push_back({app, entry.bestChartRank, entry.bestChart, std::int64_t(matched.size()),
                              std::move(matched), score});
    }
    // The id breaks ties, so equal scores don't depend on the order in which the apps were pooled.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        if (a.score != b.score)
            return a.score > b.score;
        return appIdLess(a.app.appId, b.app.appId);
    });
    return candidates;
}

} // namespace tavlin
