// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One rival app chosen for a mission, and why. Stored in the saved mission history and the competitor
// preferences, so it decodes leniently: only "appId" and "name" are required, every other key falls back
// to its empty value when it is missing, null or of the wrong type (missions saved before ranks named
// their chart have no "rankChart").

#include <QString>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

struct RankingApp;

BOOST_DEFINE_ENUM_CLASS(MissionCompetitorReason, anchorTarget, chartLeader, reviewVolume, highRating,
                        keywordMatch, underservedNiche, moderateDemand)

// "mission.reason." and the raw value: the key of the reason's label in the string tables.
QString i18nKey(MissionCompetitorReason reason);
// The reason's label in the interface language.
QString displayText(MissionCompetitorReason reason);

// The top chart a rival's rank is from: one kind of chart of one category, in the mission's storefront.
struct MissionRankChart {
    QString feed; // the chart kind's raw value: "free", "paid", "grossing"
    std::int64_t genreId = 0;

    // "Health & Fitness · Free" in the interface language; none for a chart this build does not know.
    std::optional<QString> title() const;

    friend bool operator==(const MissionRankChart&, const MissionRankChart&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionRankChart, (), (feed, genreId))

struct MissionCompetitor {
    QString appId; // decimal store id; also the record's identity in lists
    QString name;
    QString developer;
    QString category;
    QString artworkURLString;
    QString storeURLString;
    std::int64_t rank = 0;                     // 1 or more when the app was in a chart the mission read
    std::optional<MissionRankChart> rankChart; // the chart of `rank`; none when unknown
    std::optional<double> averageRating;
    std::optional<std::int64_t> ratingCount;
    MissionCompetitorReason reason = MissionCompetitorReason::keywordMatch;
    std::vector<QString> matchedTerms; // the search terms that surfaced the app; empty for an anchor
    QString fitReason;                 // the fit judge's note, empty when there is none

    // The rival that `app` is, at `rank` of `rankChart`, with no fit note yet.
    static MissionCompetitor of(const RankingApp& app, std::int64_t rank,
                                std::optional<MissionRankChart> rankChart, MissionCompetitorReason reason,
                                std::vector<QString> matchedTerms = {});

    const QString& id() const { return appId; }
    // `appId` as a signed decimal number with nothing around it; none when it is not one.
    std::optional<std::int64_t> numericAppId() const;
    MissionCompetitor withFitReason(const QString& note) const;
    // "#4 · Health & Fitness · Free"; "#4" when the chart is unknown; "#—" without a rank.
    QString rankText() const;

    static MissionCompetitor fromJson(const boost::json::value& json);

    // Two records of one app that differ in any field are different values; lists compare `appId`.
    friend bool operator==(const MissionCompetitor&, const MissionCompetitor&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionCompetitor, (),
                      (appId, name, developer, category, artworkURLString, storeURLString, rank, rankChart,
                       averageRating, ratingCount, reason, matchedTerms, fitReason))

// The numeric store ids of `competitors`, in their order, leaving out those without one.
std::vector<std::int64_t> numericAppIds(const std::vector<MissionCompetitor>& competitors);

} // namespace tavlin
