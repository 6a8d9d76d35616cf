// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionCompetitor.h"

#include "core/JsonCodec.h"
#include "core/Numbers.h"
#include "language/Localized.h"
#include "store/AppGenre.h"
#include "store/ChartFeed.h"
#include "store/RankingApp.h"

namespace tavlin {
namespace {

// Why a rival is on the list, and what the user can do about it where that helps.
constexpr TextKey reasonTexts[] = {
    textKey("mission.reason.anchorTarget", "The app your request names"),
    textKey("mission.reason.chartLeader", "Leads the top charts of this category"),
    textKey("mission.reason.reviewVolume", "Many reviews to learn from"),
    textKey("mission.reason.highRating", "Highly rated by its users"),
    textKey("mission.reason.keywordMatch", "Matches your search terms"),
    textKey("mission.reason.underservedNiche", "Serves a niche that few apps cover"),
    textKey("mission.reason.moderateDemand", "Steady demand without crowded competition"),
};

} // namespace

// Joins the prefix shared by the keys in reasonTexts to the reason's raw name. The result matches
// a table key only while that raw name equals the key's ending.
QString i18nKey(MissionCompetitorReason reason) {
    const std::string_view raw = rawValue(reason);
    return QStringLiteral("mission.reason.") +
           QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

QString displayText(MissionCompetitorReason reason) {
    // The enumerator's value is the row number, so the table needs one row per reason, in the
    // order of the enum and counted from zero.
    return localized(reasonTexts[static_cast<std::size_t>(reason)]);
}

std::optional<QString> MissionRankChart::title() const {
    const auto kind = chartFeedFromRaw(feed);
    // The range is checked before the cast, so a wide stored number cannot shrink into another
    // genre's id: 4294967302 is refused instead of becoming 6.
    const auto genre = genreId >= 0 && genreId <= 100'000 ? AppGenre::genre(int(genreId)) : std::nullopt;
    // Both the feed and the genre must be known; rankText then falls back to the bare place.
    if (!kind || !genre)
        return std::nullopt;
    return chartTitle(*kind, *genre);
}

MissionCompetitor MissionCompetitor::of(const RankingApp& app, std::int64_t rank,
                                        std::optional<MissionRankChart> rankChart,
                                        MissionCompetitorReason reason, std::vector<QString> matchedTerms) {
    // Values go in by position, so their order must be that of the members. Swapping two
    // neighbouring strings, such as name and developer, would still compile. The empty string at
    // the end is the fit reason, which withFitReason supplies later.
    return {app.appId,
            app.name,
            app.developer,
            app.category,
            app.artworkURLString,
            app.storeURLString,
            rank,
            std::move(rankChart),
            app.averageRating,
            app.ratingCount,
            reason,
            std::move(matchedTerms),
            QString()};
}

std::optional<std::int64_t> MissionCompetitor::numericAppId() const {
    return parseInteger(appId);
}

std::vector<std::int64_t> numericAppIds(const std::vector<MissionCompetitor>& competitors) {
    std::vector<std::int64_t> ids;
    // An app id that is no integer is skipped, so the result can be shorter than the list and its
    // positions need not match. Repeated ids stay.
    for (const MissionCompetitor& competitor : competitors)
        if (const auto id = competitor.numericAppId())
            ids.push_back(*id);
    return ids;
}

MissionCompetitor MissionCompetitor::withFitReason(const QString& note) const {
    MissionCompetitor copy = *this;
    copy.fitReason = note;
    return copy;
}

QString MissionCompetitor::rankText() const {
    // Places count from 1. Zero, which is also what fromJson gives when there is no rank, shows a
    // dash, and the chart is then left out.
    if (rank < 1)
        return QStringLiteral("#\u2014");
    const QString place = QStringLiteral("#") + QString::number(rank);
    // Empty both without a chart and for a chart whose feed or genre is unknown; either way place
    // 3 reads just "#3".
    const std::optional<QString> chart = rankChart ? rankChart->title() : std::nullopt;
    return chart ? place + QStringLiteral(" \u00B7 ") + *chart : place;
}

MissionCompetitor MissionCompetitor::fromJson(const boost::json::value& json) {
    const boost::json::object& object = json::detail::readObject(json);
    MissionCompetitor competitor;
    // Only the id and the name are read without a fallback; the fields below each have one.
    competitor.appId = json::member<QString>(object, "appId");
    competitor.name = json::member<QString>(object, "name");
    competitor.developer = json::memberOr<QString>(object, "developer", {});
    competitor.category = json::memberOr<QString>(object, "category", {});
    competitor.artworkURLString = json::memberOr<QString>(object, "artworkURLString", {});
    competitor.storeURLString = json::memberOr<QString>(object, "storeURLString", {});
    competitor.rank = json::memberOr<std::int64_t>(object, "rank", 0);
    competitor.rankChart = json::memberOr<std::optional<MissionRankChart>>(object, "rankChart", std::nullopt);
    // The ratings stay optional, so a missing one is not mistaken for a rating of zero.
    competitor.averageRating = json::memberOr<std::optional<double>>(object, "averageRating", std::nullopt);
    competitor.ratingCount = json::memberOr<std::optional<std::int64_t>>(object, "ratingCount", std::nullopt);
    // Falls back to the keyword match, so displayText still has a row to show.
    competitor.reason =
        json::memberOr<MissionCompetitorReason>(object, "reason", MissionCompetitorReason::keywordMatch);
    competitor.matchedTerms = json::memberOr<std::vector<QString>>(object, "matchedTerms", {});
    competitor.fitReason = json::memberOr<QString>(object, "fitReason", {});
    return competitor;
}

TAVLIN_JSON_INSTANTIATE(MissionCompetitor);
TAVLIN_JSON_INSTANTIATE(std::vector<MissionCompetitor>);

} // namespace tavlin
