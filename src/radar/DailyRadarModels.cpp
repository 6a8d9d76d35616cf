// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarModels.h"

#include "core/JsonCodec.h"
#include "core/Text.h"
#include "language/Localized.h"

#include <algorithm>
#include <cmath>

namespace tavlin {

namespace {

// Turns stored JSON into radar configurations and findings, writes configurations back, and puts
// findings in rank order. Reading goes member by member: optionalMember supplies a fallback for an
// absent key, while readFeeds and readScore handle the two members that need their own rules.
// fromJson returns the numbers as they were stored, and only normalized() brings them into range,
// so the two are separate steps. The ranking rule lives in sortRanked alone, and rankedFindings
// applies it to a copy.
template <class T>
T optionalMember(const boost::json::object& object, std::string_view key, T fallback) {
    return json::member<std::optional<T>>(object, key).value_or(std::move(fallback));
}

// An absent list means the free chart, but a list that is present and empty stays empty here;
// normalized() repairs that one. A single unknown name fails the whole read instead of being
// dropped, so a configuration never loses a feed silently.
std::vector<ChartFeed> readFeeds(const boost::json::object& object) {
    const auto raws = json::member<std::optional<std::vector<QString>>>(object, "feeds");
    if (!raws)
        return {ChartFeed::free};
    std::vector<ChartFeed> feeds;
    for (const QString& raw : *raws) {
        const auto feed = chartFeedFromRaw(raw);
        if (!feed)
            json::detail::underKey("feeds", [] { json::fail(QStringLiteral("unknown chart feed")); });
        feeds.push_back(*feed);
    }
    return feeds;
}

// `low` raises the floor of the range, which lets normalized() keep the end of the window from
// falling before its start. It has to lie within 0 to 23, since std::clamp is undefined when the
// lower bound exceeds the upper.
std::int64_t clampHour(std::int64_t value, std::int64_t low = 0) {
    return std::clamp<std::int64_t>(value, low, 23);
}

// An integer as it stands; a fraction (the score of older releases) as a share of 100; anything else 0,
// including a fraction whose hundredfold lies outside the integer range.
std::int64_t readScore(const boost::json::object& object) {
    // The whole number is tried first, so a score of 87 stays 87 and is not multiplied to 8700. A
    // failure here is swallowed because it may only mean that the value is a fraction, which the
    // second attempt reads.
    try {
        if (const auto whole = json::member<std::optional<std::int64_t>>(object, "score"))
            return *whole;
    } catch (const json::Failure&) {
    }
    try {
        if (const auto fraction = json::member<std::optional<double>>(object, "score")) {
            // 2^63: the first hundredfold that no 64-bit integer holds.
            constexpr double integerLimit = 9223372036854775808.0;
            // Rounding comes before the cast because the cast truncates: 0.29 * 100 is slightly
            // below 29 in binary floating point and would otherwise become 28.
            const double hundredfold = std::round(*fraction * 100);
            // The range is tested before the cast, as converting a double that does not fit is
            // undefined behaviour. A NaN fails the comparison too and yields 0.
            return std::abs(hundredfold) < integerLimit ? static_cast<std::int64_t>(hundredfold) : 0;
        }
    } catch (const json::Failure&) {
    }
    return 0;
}

} // namespace

// Built once on first use and shared from then on, so the reference stays valid for callers that
// keep it.
const DailyRadarConfig& DailyRadarConfig::defaultConfig() {
    static const DailyRadarConfig value;
    return value;
}

// Works on a copy and leaves the original untouched. Switches, preferences and lastRunAt pass
// through unchanged, and repeated regions, feeds or genres are kept as they are.
DailyRadarConfig DailyRadarConfig::normalized() const {
    DailyRadarConfig copy = *this;
    copy.hour = clampHour(hour);
    copy.minute = std::clamp<std::int64_t>(minute, 0, 59);
    copy.maxFindings = std::clamp<std::int64_t>(maxFindings, 5, 50);
    copy.treasureAppLimit = std::clamp<std::int64_t>(treasureAppLimit, 0, 10);
    if (copy.feeds.empty())
        copy.feeds = {ChartFeed::free};
    if (copy.genreIds.empty())
        copy.genreIds = {0};
    for (QString& code : copy.regionCodes)
        code = code.toLower();
    copy.windowStartHour = clampHour(windowStartHour);
    // Uses the start already clamped in the copy, so this line must follow the one above. A window
    // of 9 to 5 becomes 9 to 9, a single hour; a start of 30 becomes 23 and pulls an end of 20 up
    // to 23.
    copy.windowEndHour = clampHour(windowEndHour, copy.windowStartHour);
    copy.batchIntervalHours = std::clamp<std::int64_t>(batchIntervalHours, 1, 12);
    copy.dailyBatchCount = std::clamp<std::int64_t>(dailyBatchCount, 1, 12);
    copy.quietHoursStart = clampHour(quietHoursStart);
    copy.quietHoursEnd = clampHour(quietHoursEnd);
    copy.onlineRequestBudgetPerBatch = std::clamp<std::int64_t>(onlineRequestBudgetPerBatch, 0, 20);
    return copy;
}

boost::json::value DailyRadarConfig::toJson() const {
    boost::json::object object;
    object.emplace("isEnabled", isEnabled);
    object.emplace("hour", hour);
    object.emplace("minute", minute);
    object.emplace("regionCodes", json::toValue(regionCodes));
    boost::json::array feedArray;
    // Each feed is written as its raw name, the form that readFeeds parses back.
    for (const ChartFeed feed : feeds)
        feedArray.push_back(json::toValue(rawValue(feed)));
    object.emplace("feeds", std::move(feedArray));
    object.emplace("genreIds", json::toValue(genreIds));
    object.emplace("maxFindings", maxFindings);
    object.emplace("treasureAppLimit", treasureAppLimit);
    object.emplace("includeFavorites", includeFavorites);
    object.emplace("notifyWhenFinished", notifyWhenFinished);
    // The key is left out when there has been no run, and fromJson reads its absence back as an
    // empty optional.
    if (lastRunAt)
        object.emplace("lastRunAt", json::toValue(*lastRunAt));
    object.emplace("windowStartHour", windowStartHour);
    object.emplace("windowEndHour", windowEndHour);
    object.emplace("batchIntervalHours", batchIntervalHours);
    object.emplace("dailyBatchCount", dailyBatchCount);
    object.emplace("quietHoursStart", quietHoursStart);
    object.emplace("quietHoursEnd", quietHoursEnd);
    object.emplace("onlineRequestBudgetPerBatch", onlineRequestBudgetPerBatch);
    object.emplace("llmSemanticClusteringEnabled", llmSemanticClusteringEnabled);
    object.emplace("preferences", json::toValue(preferences));
    return object;
}

// Fallbacks come from the default configuration, so a new field needs its default only in the
// struct, but it must be added both here and in toJson to survive a round trip.
DailyRadarConfig DailyRadarConfig::fromJson(const boost::json::value& json) {
    const boost::json::object& object = json::detail::readObject(json);
    const DailyRadarConfig& fallback = defaultConfig();
    DailyRadarConfig config;
    config.isEnabled = optionalMember(object, "isEnabled", fallback.isEnabled);
    config.hour = optionalMember(object, "hour", fallback.hour);
    config.minute = optionalMember(object, "minute", fallback.minute);
    config.regionCodes = optionalMember(object, "regionCodes", fallback.regionCodes);
    config.feeds = readFeeds(object);
    config.genreIds = optionalMember(object, "genreIds", fallback.genreIds);
    config.maxFindings = optionalMember(object, "maxFindings", fallback.maxFindings);
    config.treasureAppLimit = optionalMember(object, "treasureAppLimit", fallback.treasureAppLimit);
    config.includeFavorites = optionalMember(object, "includeFavorites", fallback.includeFavorites);
    config.notifyWhenFinished = optionalMember(object, "notifyWhenFinished", fallback.notifyWhenFinished);
    config.lastRunAt = json::member<std::optional<QDateTime>>(object, "lastRunAt");
    // A configuration from before the window existed starts its window at its old daily hour.
    config.windowStartHour = optionalMember(object, "windowStartHour", config.hour);
    // The fallback is fixed and does not follow the start. A stored hour of 21 without window keys
    // gives a start of 21 and an end of 20, a window no hour falls into until normalized() lifts
    // the end to 21.
    config.windowEndHour = optionalMember(object, "windowEndHour", fallback.windowEndHour);
    config.batchIntervalHours = optionalMember(object, "batchIntervalHours", fallback.batchIntervalHours);
    config.dailyBatchCount = optionalMember(object, "dailyBatchCount", fallback.dailyBatchCount);
    config.quietHoursStart = optionalMember(object, "quietHoursStart", fallback.quietHoursStart);
    config.quietHoursEnd = optionalMember(object, "quietHoursEnd", fallback.quietHoursEnd);
    config.onlineRequestBudgetPerBatch =
        optionalMember(object, "onlineRequestBudgetPerBatch", fallback.onlineRequestBudgetPerBatch);
    config.llmSemanticClusteringEnabled =
        optionalMember(object, "llmSemanticClusteringEnabled", fallback.llmSemanticClusteringEnabled);
    config.preferences = optionalMember(object, "preferences", fallback.preferences);
    return config;
}

QString DailyRadarFinding::id() const {
    return QString::fromUtf8(rawValue(kind)) + QLatin1Char('-') + regionCode + QLatin1Char('-') + appId;
}

// The id is not read, since id() derives it from kind, region and app.
DailyRadarFinding DailyRadarFinding::fromJson(const boost::json::value& json) {
    const boost::json::object& object = json::detail::readObject(json);
    DailyRadarFinding finding;
    finding.kind = json::member<DailyRadarFindingKind>(object, "kind");
    finding.appId = json::member<QString>(object, "appId");
    finding.name = json::member<QString>(object, "name");
    finding.developer = optionalMember(object, "developer", QString());
    finding.regionCode = json::member<QString>(object, "regionCode");
    finding.category = optionalMember(object, "category", QString());
    finding.rank = json::member<std::optional<std::int64_t>>(object, "rank");
    finding.previousRank = json::member<std::optional<std::int64_t>>(object, "previousRank");
    // The type is spelled out because the literal 0 would otherwise make the template read a plain
    // int.
    finding.delta = optionalMember<std::int64_t>(object, "delta", 0);
    finding.artworkURLString = optionalMember(object, "artworkURLString", QString());
    finding.storeURLString = optionalMember(object, "storeURLString", QString());
    // Unlike the other members, a score of the wrong type does not fail the finding; it counts as
    // 0.
    finding.score = readScore(object);
    finding.detail = json::member<std::optional<QString>>(object, "detail");
    finding.insight = optionalMember(object, "insight", QString());
    finding.evidence = optionalMember(object, "evidence", std::vector<DailyRadarEvidence>{});
    finding.scoreBreakdown = optionalMember(object, "scoreBreakdown", std::map<QString, double>{});
    finding.dataFreshness = optionalMember(object, "dataFreshness", DataFreshness::fresh);
    finding.themeKey = optionalMember(object, "themeKey", QString());
    finding.strength = optionalMember(object, "strength", DailyRadarStrength::strong);
    finding.previousSeenAt = json::member<std::optional<QDateTime>>(object, "previousSeenAt");
    finding.handedOffAt = json::member<std::optional<QDateTime>>(object, "handedOffAt");
    return finding;
}

QString sourceName(DailyRadarSignalSource source) {
    switch (source) {
    case DailyRadarSignalSource::chart:
        return localized("Charts");
    case DailyRadarSignalSource::review:
        return localized("Reviews");
    case DailyRadarSignalSource::hackerNews:
        return localized("Hacker News");
    case DailyRadarSignalSource::productHunt:
        // Leaves the switch for the return below it, so that the function returns a name on every
        // path, even for a value outside the enumeration.
        break;
    }
    return localized("Product Hunt");
}

// Strength outweighs any score: a strong finding with 40 stands before a weak one with 95.
// Findings equal in strength, score and name keep their relative order, so sorting a sorted list
// again changes nothing.
void sortRanked(std::vector<DailyRadarFinding>& findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const DailyRadarFinding& a, const DailyRadarFinding& b) {
                         if (a.strength != b.strength)
                             return a.strength == DailyRadarStrength::strong;
                         if (a.score != b.score)
                             return a.score > b.score;
                         return compareCodePoints(a.name, b.name) < 0;
                     });
}

// Sorts a copy, so positions in `findings` stay valid for callers that pick a finding by its
// index.
std::vector<DailyRadarFinding> DailyRadarRun::rankedFindings() const {
    std::vector<DailyRadarFinding> ranked = findings;
    sortRanked(ranked);
    return ranked;
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::DailyRadarConfig);
TAVLIN_JSON_INSTANTIATE(tavlin::DailyRadarFinding);
TAVLIN_JSON_INSTANTIATE(tavlin::DailyRadarRun);
TAVLIN_JSON_INSTANTIATE(std::vector<tavlin::DailyRadarRun>);
