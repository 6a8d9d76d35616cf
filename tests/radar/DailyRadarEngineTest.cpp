// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The radar's rules that decide what a user sees: configuration repair, scores, the rotation, theme
// memory, ranking, the quality gate, feedback weighting and the stored history across a restart.
#include "core/Json.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "radar/DailyRadarCrossValidator.h"
#include "radar/DailyRadarDeduplicator.h"
#include "radar/DailyRadarFeedbackStore.h"
#include "radar/DailyRadarQualityGate.h"
#include "radar/DailyRadarScoring.h"
#include "radar/DailyRadarStore.h"
#include "radar/RadarSchedule.h"
#include "tests/support/ManualClock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;

namespace {

// Pins the radar's rules with small hand-made findings and fixed times, so the expected values are
// exact numbers. Most tests call one rule directly: decoding, scoring, slots, deduplication,
// ranking, text or the gate. The last two go through a database, building a second store over the
// same Defaults to stand for a restart. A deliberate change to a weight, limit or pause has to be
// matched here.
DailyRadarFinding finding(QString name, std::int64_t score,
                          DailyRadarStrength strength = DailyRadarStrength::strong) {
    DailyRadarFinding made;
    made.name = std::move(name);
    // The name doubles as the app id, so findings with different names also differ in id.
    made.appId = made.name;
    made.regionCode = QStringLiteral("us");
    made.score = score;
    made.strength = strength;
    return made;
}

} // namespace

TEST(DailyRadarConfig, DecodesOlderFormsAndClampsEveryNumber) {
    const auto old = json::decode<DailyRadarConfig>(R"({"hour": 7})");
    ASSERT_TRUE(old);
    // The single hour of the older form becomes the start of the window, and the end takes its
    // default.
    EXPECT_EQ(old->windowStartHour, 7);
    EXPECT_EQ(old->windowEndHour, 20);
    EXPECT_EQ(*json::decode<DailyRadarConfig>("{}"), DailyRadarConfig::defaultConfig());
    // Missing top-level keys are filled in, but a preferences object with three entries fails the
    // whole decode, as does a feed name that is not known.
    EXPECT_FALSE(json::decode<DailyRadarConfig>(
        R"({"preferences": {"indieDeliverableOnly": true, "preferOneTimePurchase": false, "crossRegionArbitrage": false}})"));
    EXPECT_FALSE(json::decode<DailyRadarConfig>(R"({"feeds": ["top"]})"));

    DailyRadarConfig wild;
    wild.hour = -5;
    wild.minute = 75;
    wild.maxFindings = 2;
    wild.treasureAppLimit = 40;
    wild.windowStartHour = 30;
    wild.windowEndHour = 4;
    wild.batchIntervalHours = 0;
    wild.dailyBatchCount = 99;
    wild.onlineRequestBudgetPerBatch = 25;
    wild.feeds.clear();
    wild.regionCodes = {QStringLiteral("US"), QStringLiteral("jp")};
    const DailyRadarConfig clamped = wild.normalized();
    EXPECT_EQ(std::tuple(clamped.hour, clamped.minute, clamped.maxFindings, clamped.treasureAppLimit),
              std::tuple(0, 59, 5, 10));
    // The start of 30 is cut to 23, and the end of 4 is raised to meet it, so the window never
    // ends before it starts.
    EXPECT_EQ(std::tuple(clamped.windowStartHour, clamped.windowEndHour), std::tuple(23, 23));
    EXPECT_EQ(
        std::tuple(clamped.batchIntervalHours, clamped.dailyBatchCount, clamped.onlineRequestBudgetPerBatch),
        std::tuple(1, 12, 20));
    EXPECT_EQ(clamped.feeds, std::vector<ChartFeed>{ChartFeed::free});
    EXPECT_EQ(clamped.regionCodes, (std::vector<QString>{QStringLiteral("us"), QStringLiteral("jp")}));
    // Normalizing twice changes nothing more, so a config can be normalized again after loading.
    EXPECT_EQ(clamped.normalized(), clamped);
}

TEST(DailyRadarFinding, AnOlderFractionalScoreReadsAsAShareOfHundred) {
    const char* base = R"({"kind": "treasure", "appId": "1", "name": "A", "regionCode": "jp", "score": %1})";
    const auto score = [&](const char* value) {
        return json::decode<DailyRadarFinding>(QString::fromLatin1(base).arg(QLatin1String(value)).toUtf8())
            ->score;
    };
    // 0.125 times 100 is 12.5, which rounds to 13, while a whole number such as 73 is taken as it
    // stands.
    EXPECT_EQ(score("0.125"), 13);
    EXPECT_EQ(score("73"), 73);
    EXPECT_EQ(score("-0.5"), -50);
    // A hundredfold no integer holds is no score at all, not the integer range's edge.
    EXPECT_EQ(score("1e300"), 0);
    EXPECT_EQ(score("-1e300"), 0);
    // 1e19 is already above the 64-bit maximum of about 9.2e18, even before it is multiplied.
    EXPECT_EQ(score("1e19"), 0);
    const auto minimal = json::decode<DailyRadarFinding>(
        R"({"kind": "treasure", "appId": "1", "name": "A", "regionCode": "jp"})");
    ASSERT_TRUE(minimal);
    // The id is put together from kind, region and app id, so the same app in two regions has two
    // ids.
    EXPECT_EQ(minimal->id(), QStringLiteral("treasure-jp-1"));
    EXPECT_EQ(minimal->strength, DailyRadarStrength::strong);
}

TEST(DailyRadarScoring, TotalsAndBreakdownsFollowTheWeights) {
    const RadarPreference none;
    const auto rising = DailyRadarScoring::risingDimensions(12);
    EXPECT_EQ(DailyRadarScoring::total(rising, 1.0, none), 62);
    const auto points = DailyRadarScoring::breakdown(rising, 2, none);
    EXPECT_DOUBLE_EQ(points.at(QStringLiteral("evidence")), 26.0);
    EXPECT_DOUBLE_EQ(points.at(QStringLiteral("marketGap")), 16.5);
    const RadarPreference all{true, true, true, true};
    // Turning the preferences on shifts the weights: the total goes from 62 to 61 for the same
    // dimensions.
    EXPECT_EQ(DailyRadarScoring::total(rising, 1.0, all), 61);
    EXPECT_DOUBLE_EQ(DailyRadarScoring::breakdown(rising, 3, all).at(QStringLiteral("evidence")), 24.2);
    EXPECT_EQ(DailyRadarScoring::total(DailyRadarScoring::newEntryDimensions(10), 1.0, none), 69);
    EXPECT_EQ(DailyRadarScoring::total(DailyRadarScoring::newEntryDimensions(80), 1.0, none), 59);
    EXPECT_EQ(DailyRadarScoring::total(DailyRadarScoring::mediaDimensions(300, 60), 1.0, none), 62);
    // The second argument scales the total, so 0 leaves nothing.
    EXPECT_EQ(DailyRadarScoring::total(rising, 0, none), 0);
}

TEST(RadarSchedule, SlotsAndTheRotationKeepEveryStorefrontInTurn) {
    const QDateTime afternoon(QDate(2026, 3, 5), QTime(14, 30), QTimeZone::utc());
    // The slot is named by the hour it starts: at 14:30 with four-hour slots, 14 falls in the one
    // from 12 to 16.
    EXPECT_EQ(RadarSlot::slotKey(afternoon, 4, QTimeZone::utc()), QStringLiteral("2026-03-05-12"));
    // An interval of 0 must not become a division by zero; it gives the hour itself, as an
    // interval of 1 would.
    EXPECT_EQ(RadarSlot::slotKey(afternoon, 0, QTimeZone::utc()), QStringLiteral("2026-03-05-14"));
    EXPECT_EQ(RadarSlot::slotKey(afternoon, 30, QTimeZone::utc()), QStringLiteral("2026-03-05-00"));

    // The checks compare with rotation.order instead of naming regions, so they hold for whatever
    // order is drawn.
    Random random(7);
    RadarRegionRotation rotation = RadarRegionRotation::empty(afternoon);
    const QString first = rotation.nextAvailable(afternoon, random);
    EXPECT_EQ(rotation.cursor, 1);
    // Filling an empty rotation for the first time does not count as a completed cycle.
    EXPECT_EQ(rotation.cycleCompletedCount, 0);
    EXPECT_EQ(rotation.order.size(), 175u);
    EXPECT_EQ(first, rotation.order.front());

    // A stored cursor below zero would index outside the order: it starts a new cycle instead.
    rotation.cursor = -3;
    const QString next = rotation.nextAvailable(afternoon, random);
    EXPECT_EQ(rotation.cycleCompletedCount, 1);
    EXPECT_EQ(next, rotation.order.front());

    // With the whole order served today, the call passes over all 175 entries and leaves the
    // cursor at the end. The next call then starts a new cycle, which is where the count would be
    // raised.
    rotation.servedToday = rotation.order;
    rotation.cursor = 0;
    rotation.nextAvailable(afternoon, random);
    EXPECT_EQ(rotation.cursor, 175);

    // A stored count at its ceiling stays there rather than wrapping below zero.
    rotation.cycleCompletedCount = std::numeric_limits<std::int64_t>::max();
    rotation.nextAvailable(afternoon, random);
    EXPECT_EQ(rotation.cycleCompletedCount, std::numeric_limits<std::int64_t>::max());
}

TEST(DailyRadarThemes, RecentThemesArePenalisedAndSameDayRepeatsDropped) {
    const QDateTime now(QDate(2026, 3, 5), QTime(12, 0), QTimeZone::utc());
    DailyRadarThemeMemory memory;
    memory.registerKeys({QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("")}, now.addSecs(-7200));
    // The repeated key counts twice on one record, and the empty key is skipped.
    EXPECT_EQ(memory.records.at(QStringLiteral("a")).pushCount, 2);
    EXPECT_EQ(memory.records.size(), 1u);

    std::vector<DailyRadarFinding> findings{
        finding(QStringLiteral("x"), 82), finding(QStringLiteral("y"), 87), finding(QStringLiteral("z"), 87),
        finding(QStringLiteral("w"), 90)};
    for (int index = 0; index < 3; ++index)
        findings[static_cast<std::size_t>(index)].themeKey = QStringLiteral("a");
    // x, y and z share a theme, so one of them stays: x loses on score although it comes first,
    // and y beats z by position. w has no theme and keeps its 90. The result follows the input
    // order, 74 before 90; ranking is the separate step tested below.
    const auto kept = DailyRadarDeduplicator::apply(findings, memory, now).findings;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].name, QStringLiteral("y")); // 87 → 74, the earlier of two equal scores
    EXPECT_EQ(kept[0].score, 74);
    EXPECT_TRUE(kept[0].isRecurring());
    EXPECT_EQ(kept[1].score, 90);
}

TEST(DailyRadarRanking, StrongFirstThenScoreThenNameByCodePoint) {
    std::vector<DailyRadarFinding> findings{
        finding(QStringLiteral("alpha"), 50), finding(QStringLiteral("Beta"), 50),
        finding(QStringLiteral("weak"), 99, DailyRadarStrength::weak), finding(QStringLiteral("Alpha"), 50)};
    sortRanked(findings);
    std::vector<QString> names;
    for (const auto& each : findings)
        names.push_back(each.name);
    // Weak comes last despite its 99. The three at 50 fall back to their names, where capital
    // letters precede small ones by code point: A, B, then a.
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                           QStringLiteral("alpha"), QStringLiteral("weak")}));
}

TEST(DailyRadarText, NormalizingKeepsCombiningMarks) {
    // The run of spaces and the ampersand becomes one hyphen, and the closing mark leaves none
    // behind.
    EXPECT_EQ(DailyRadarText::normalize(QStringLiteral("Photo & Video Editor!")),
              QStringLiteral("photo-video-editor"));
    EXPECT_EQ(DailyRadarText::normalize(QStringLiteral("Cafe\u0301 Guide")),
              QStringLiteral("cafe\u0301-guide"));
    // The vowel signs and the virama are combining marks; dropping or splitting at them would
    // break the words apart.
    EXPECT_EQ(DailyRadarText::normalize(QStringLiteral("हिन्दी ऐप")), QStringLiteral("हिन्दी-ऐप"));
    EXPECT_EQ(DailyRadarText::normalize(QStringLiteral("!!")), QString());
}

// Keywords are long enough by the characters people see, not by units of UTF-16: two characters beyond
// the basic plane are two, not four.
TEST(DailyRadarText, KeywordLengthsCountCharacters) {
    // The first pair is equal but has two characters, too short to match. The others have four in
    // the shorter name, which the longer one contains, ignoring case.
    const struct {
        const char16_t* a;
        const char16_t* b;
        bool match;
    } cases[] = {
        {u"𠀀𠀁", u"𠀀𠀁", false},
        {u"便签笔记", u"便签笔记本", true},
        {u"Café", u"cafés", true},
    };
    for (const auto& c : cases) {
        DailyRadarFinding a;
        a.name = QString::fromUtf16(c.a);
        DailyRadarFinding b;
        b.name = QString::fromUtf16(c.b);
        EXPECT_EQ(DailyRadarCrossValidator::keywordsMatch(a, b), c.match) << a.name.toStdString();
    }
}

TEST(DailyRadarQualityGate, PassesOnlyWithChartsAStrongFindingAndTheModel) {
    const std::vector<DailyRadarFinding> strong{finding(QStringLiteral("a"), 80)};
    EXPECT_TRUE(DailyRadarQualityGateEvaluator::evaluate(strong, 1, {}, false).passed);
    // This call and the next each change one input of the passing call above, so each condition is
    // shown to be enough to fail the gate.
    EXPECT_FALSE(DailyRadarQualityGateEvaluator::evaluate(strong, 1, {}, true).passed);
    EXPECT_FALSE(DailyRadarQualityGateEvaluator::evaluate(strong, 0, {}, false).passed);
    const auto weak = DailyRadarQualityGateEvaluator::evaluate(
        {finding(QStringLiteral("a"), 140, DailyRadarStrength::weak)}, 1, {}, false);
    EXPECT_FALSE(weak.passed);
    // The reported top score is capped: 140 becomes 100.
    EXPECT_EQ(weak.topScore, 100);
}

// Members are built from the top down: the database takes its path from the folder and refers to
// storage, and defaults refers to the database. The manual clock comes first, so it is in place
// before the others are made and outlives them.
class DailyRadarStores : public testing::Test {
protected:
    test::ScopedManualClock manual;
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
};

TEST_F(DailyRadarStores, FeedbackWeightsThemesOfTheLastWeek) {
    DailyRadarFeedbackStore feedback(defaults);
    const QDateTime now = manual.clock.now();
    DailyRadarFinding liked = finding(QStringLiteral("liked"), 95);
    liked.themeKey = QStringLiteral("t1");
    feedback.record(liked, DailyRadarFeedbackVerdict::useless, now.addSecs(-604'800));
    // A later verdict on the same finding replaces the earlier one instead of adding an entry.
    feedback.record(liked, DailyRadarFeedbackVerdict::useful, now.addSecs(-604'800));
    EXPECT_EQ(feedback.entries().size(), 1u);
    // 604,800 seconds are seven days. Feedback exactly that old still counts, and one second later
    // the multiplier is back to 1.0.
    EXPECT_DOUBLE_EQ(feedback.multiplier(QStringLiteral("t1"), now), 1.1);
    EXPECT_DOUBLE_EQ(feedback.multiplier(QStringLiteral("t1"), now.addSecs(1)), 1.0);
    // 95 times 1.1 is 104.5, which is capped at 100.
    EXPECT_EQ(feedback.adjusted({liked}, now).front().score, 100);
    EXPECT_EQ(DailyRadarFeedbackStore(defaults).entries(), feedback.entries());
}

TEST_F(DailyRadarStores, ARunLeftRunningLoadsAsCancelledAndCorruptDataIsKeptAside) {
    {
        // The inner scope destroys this store with both runs still open, as if the program had
        // ended in the middle of them.
        DailyRadarStore store(defaults);
        store.beginRun(DailyRadarTrigger::manual, {QStringLiteral("us")}, QStringLiteral("2026-12-01-05"));
        store.beginRun(DailyRadarTrigger::scheduled, {QStringLiteral("jp")},
                       QStringLiteral("2026-12-01-05-f"));
        // The manual run is not counted, and the day is matched against the front of the slot key,
        // so the suffix does no harm.
        EXPECT_EQ(store.scheduledRunCount(QStringLiteral("2026-12-01")), 1);
    }
    // Written once the first store is gone, so the next one meets it on loading. The hour is text
    // where a number belongs, which fails the decode.
    defaults.setBytes(DailyRadarStore::configKey, "{\"hour\": \"seven\"}");
    DailyRadarStore restarted(defaults);
    ASSERT_EQ(restarted.runs().size(), 2u);
    for (const DailyRadarRun& run : restarted.runs()) {
        EXPECT_EQ(run.status, DailyRadarRunStatus::cancelled);
        // A run cut short gets its own start as its end, so its length reads as zero.
        EXPECT_EQ(run.finishedAt, run.startedAt);
    }
    EXPECT_EQ(restarted.config(), DailyRadarConfig::defaultConfig());
    // The copy holds the original bytes, not a repaired form of them.
    EXPECT_EQ(defaults.bytes(DailyRadarStore::configKey + QStringLiteral(".corrupt")),
              QByteArray("{\"hour\": \"seven\"}"));
}
