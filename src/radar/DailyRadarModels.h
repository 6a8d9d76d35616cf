// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The records of the daily radar: its configuration, runs, findings and their evidence, the brief and the
// quality verdict, with the enumerations they use. Stored as JSON with keys equal to the field names.
// The configuration and the findings decode leniently, so that what an earlier release stored still
// loads; the other records decode strictly.

#include "core/RawValue.h"
#include "store/ChartFeed.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(DailyRadarFindingKind, rising, newEntry, dropped, treasure, crossRegionGap,
                        mediaSurge, dormantCompetitor)
BOOST_DEFINE_ENUM_CLASS(DataFreshness, fresh, cached, stale)
BOOST_DEFINE_ENUM_CLASS(DailyRadarStrength, strong, weak)
BOOST_DEFINE_ENUM_CLASS(DailyRadarRunStatus, running, succeeded, degraded, failed, cancelled)
BOOST_DEFINE_ENUM_CLASS(DailyRadarTrigger, scheduled, manual, agent, launchCatchUp, backgroundActivity)
BOOST_DEFINE_ENUM_CLASS(DailyRadarSignalSource, chart, review, hackerNews, productHunt)
BOOST_DEFINE_ENUM_CLASS(DailyRadarFeedTab, all, chart, media, review)

// "Charts", "Reviews", "Hacker News", "Product Hunt", in the reader's language.
QString sourceName(DailyRadarSignalSource source);

struct RadarPreference {
    bool indieDeliverableOnly = false;
    bool preferOneTimePurchase = false;
    bool crossRegionArbitrage = false;
    bool includeHardwareEcosystem = true;

    friend bool operator==(const RadarPreference&, const RadarPreference&) = default;
};
BOOST_DESCRIBE_STRUCT(RadarPreference, (),
                      (indieDeliverableOnly, preferOneTimePurchase, crossRegionArbitrage,
                       includeHardwareEcosystem))

struct DailyRadarConfig {
    bool isEnabled = true;
    std::int64_t hour = 0;
    std::int64_t minute = 0;
    std::vector<QString> regionCodes;
    std::vector<ChartFeed> feeds{ChartFeed::free};
    std::vector<std::int64_t> genreIds{0};
    std::int64_t maxFindings = 20;
    std::int64_t treasureAppLimit = 3;
    bool includeFavorites = true;
    bool notifyWhenFinished = true;
    std::optional<QDateTime> lastRunAt;
    std::int64_t windowStartHour = 0;
    std::int64_t windowEndHour = 20;
    std::int64_t batchIntervalHours = 5;
    std::int64_t dailyBatchCount = 5;
    std::int64_t quietHoursStart = 22;
    std::int64_t quietHoursEnd = 8;
    std::int64_t onlineRequestBudgetPerBatch = 8;
    bool llmSemanticClusteringEnabled = false;
    RadarPreference preferences;

    static const DailyRadarConfig& defaultConfig();
    // Every number clamped into its range, empty feed and genre lists repaired, region codes lower-cased.
    DailyRadarConfig normalized() const;

    boost::json::value toJson() const;
    // Every key may be missing; a present key of the wrong type fails.
    static DailyRadarConfig fromJson(const boost::json::value& json);

    friend bool operator==(const DailyRadarConfig&, const DailyRadarConfig&) = default;
};

struct DailyRadarEvidence {
    QString id;
    DailyRadarSignalSource source = DailyRadarSignalSource::chart;
    QString text;
    double weight = 0;

    friend bool operator==(const DailyRadarEvidence&, const DailyRadarEvidence&) = default;
};
BOOST_DESCRIBE_STRUCT(DailyRadarEvidence, (), (id, source, text, weight))

struct DailyRadarFinding {
    DailyRadarFindingKind kind = DailyRadarFindingKind::rising;
    QString appId; // for a launch finding, the launch item's id
    QString name;
    QString developer;
    QString regionCode;
    QString category;
    std::optional<std::int64_t> rank;
    std::optional<std::int64_t> previousRank;
    std::int64_t delta = 0; // positive when the app moved up
    QString artworkURLString;
    QString storeURLString;
    std::int64_t score = 0; // 0 to 100
    std::optional<QString> detail;
    QString insight;
    std::vector<DailyRadarEvidence> evidence;
    std::map<QString, double> scoreBreakdown;
    DataFreshness dataFreshness = DataFreshness::fresh;
    QString themeKey;
    DailyRadarStrength strength = DailyRadarStrength::strong;
    std::optional<QDateTime> previousSeenAt;
    std::optional<QDateTime> handedOffAt;

    // Kind, region and app joined by "-". Not unique: two findings of one kind, app and storefront share it.
    QString id() const;
    bool isHandedOff() const { return handedOffAt.has_value(); }
    bool isRecurring() const { return previousSeenAt.has_value(); }

    // Only kind, appId, name and regionCode are required; a fractional score of older releases is read
    // as a share of 100.
    static DailyRadarFinding fromJson(const boost::json::value& json);

    friend bool operator==(const DailyRadarFinding&, const DailyRadarFinding&) = default;
};
BOOST_DESCRIBE_STRUCT(DailyRadarFinding, (),
                      (kind, appId, name, developer, regionCode, category, rank, previousRank, delta,
                       artworkURLString, storeURLString, score, detail, insight, evidence, scoreBreakdown,
                       dataFreshness, themeKey, strength, previousSeenAt, handedOffAt))

struct DailyRadarConclusion {
    QString headline;
    std::vector<QString> bullets;
    double confidence = 0;
    QDateTime generatedAt;
    std::vector<QString> sourcesUsed;
    std::int64_t scannedRegionCount = 0;
    std::int64_t scannedChartCount = 0;

    friend bool operator==(const DailyRadarConclusion&, const DailyRadarConclusion&) = default;
};
BOOST_DESCRIBE_STRUCT(DailyRadarConclusion, (),
                      (headline, bullets, confidence, generatedAt, sourcesUsed, scannedRegionCount,
                       scannedChartCount))

struct DailyRadarRunQualityGate {
    std::int64_t strongFindingCount = 0;
    std::int64_t topScore = 0;
    std::vector<QString> failedSources;
    bool llmFellBack = false;
    bool passed = false;

    friend bool operator==(const DailyRadarRunQualityGate&, const DailyRadarRunQualityGate&) = default;
};
BOOST_DESCRIBE_STRUCT(DailyRadarRunQualityGate, (),
                      (strongFindingCount, topScore, failedSources, llmFellBack, passed))

struct DailyRadarRun {
    QUuid id;
    QDateTime startedAt;
    std::optional<QDateTime> finishedAt;
    DailyRadarRunStatus status = DailyRadarRunStatus::running;
    DailyRadarTrigger trigger = DailyRadarTrigger::manual;
    std::vector<QString> regionCodes;
    std::vector<DailyRadarFinding> findings; // in ranked order
    DailyRadarConclusion conclusion;
    std::vector<QString> errors;
    std::optional<QString> slotKey;
    std::optional<DailyRadarRunQualityGate> qualityGate;

    std::vector<DailyRadarFinding> rankedFindings() const;

    friend bool operator==(const DailyRadarRun&, const DailyRadarRun&) = default;
};
BOOST_DESCRIBE_STRUCT(DailyRadarRun, (),
                      (id, startedAt, finishedAt, status, trigger, regionCodes, findings, conclusion, errors,
                       slotKey, qualityGate))

// Strong before weak, then the higher score, then the name in code-point order; a stable sort.
void sortRanked(std::vector<DailyRadarFinding>& findings);

} // namespace tavlin
