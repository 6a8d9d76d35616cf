// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/evidence/MissionChartDataService.h"
#include "research/evidence/MissionForensicsService.h"
#include "research/evidence/MissionLaunchRadarService.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Turns small literal inputs into the evidence behind a report and checks the results: review tags
// merged across rivals into clusters, launch and news feeds read into signals, and metadata and
// clusters reduced to chart values. The forensics test shows how clusters are formed and ordered,
// while the Kano and opportunity charts are given clusters made by hand. The helpers here fill
// only what the aggregation test needs and leave the other fields at their defaults. The tests
// share no state and may run in any order.
TreasureTag tag(const char* term, std::int64_t reviews, double rate, std::optional<bool> weak) {
    TreasureTag result;
    result.displayTerm = QString::fromUtf8(term);
    result.reviewCount = reviews;
    result.mentionRate = rate;
    result.isWeakSignal = weak;
    return result;
}

TreasureReport report(std::int64_t appId, std::int64_t reviews, std::vector<TreasureTag> tags) {
    TreasureReport result;
    result.app.appId = appId;
    result.reviewCount = reviews;
    result.tags = std::move(tags);
    return result;
}

} // namespace

TEST(MissionForensics, WeakSignalsNeedTwoRivalsThreeReviewsAndNoWeakMajority) {
    // Terms are told apart by case, so "sync" and "Sync" form two clusters and three come out in
    // all. "Sync" has the most reviews yet ends last, behind both terms that two rivals share.
    const auto clusters = MissionForensicsService::aggregate({
        report(1, 10, {tag("sync", 2, 0.2, false), tag("Sync", 9, 0.9, false), tag("ads", 1, 0.1, true)}),
        report(2, 10, {tag("sync", 1, 0.1, false), tag("ads", 1, 0.1, false)}),
    });
    ASSERT_EQ(clusters.size(), 3u);
    EXPECT_EQ(clusters[0].term, QStringLiteral("sync")); // strong, two rivals
    EXPECT_FALSE(*clusters[0].isWeakSignal);
    // 2 + 1 mentions over 10 + 10 reviews, which is 0.15.
    EXPECT_DOUBLE_EQ(clusters[0].mentionRate, 3.0 / 20);
    EXPECT_TRUE(*clusters[1].isWeakSignal); // "ads": two reviews only
    EXPECT_TRUE(*clusters[2].isWeakSignal); // "Sync": a single rival however many reviews
    MissionForensicsResult none;
    // Without any data the age is the largest integer and not 0, which would read as brand new.
    EXPECT_EQ(none.freshnessDays(QDateTime::currentDateTimeUtc()), std::numeric_limits<std::int64_t>::max());
}

TEST(MissionLaunchRadar, ReadsTheFeedByItsOwnRules) {
    // The feed breaks off inside its third entry, and what was complete before that is still used.
    // The second entry has only a "self" link and is left out, so one signal remains.
    const QByteArray atom = R"(<?xml version="1.0"?><feed><title>Feed</title>
<entry><id></id><title> Tiny </title><link rel="self" href="s"/><link rel="alternate" href="https://a"/>
<published>2026-05-01T08:00:00Z</published>
<content type="html">&lt;p&gt;Tiny app &amp;amp; more&lt;/p&gt;&lt;p&gt;&lt;a&gt;Discussion&lt;/a&gt; | &lt;a&gt;Link&lt;/a&gt;&lt;/p&gt;</content></entry>
<entry><id>2</id><title>Only self</title><link rel="self" href="s"/></entry>
<entry><id>3</id><title>Broken)";
    const auto signals = MissionLaunchRadarService::launchSignals(atom);
    ASSERT_EQ(signals.size(), 1u);
    // An empty id is replaced by one made from the entry's index and its trimmed title.
    EXPECT_EQ(signals[0].id, QStringLiteral("ph-0-Tiny"));
    EXPECT_EQ(signals[0].urlString, QStringLiteral("https://a"));
    // The content is escaped twice: the XML reader turns "&amp;amp;" into "&amp;", and the HTML
    // step turns that into "&". The closing paragraph with the Discussion and Link anchors is
    // dropped.
    EXPECT_EQ(signals[0].summary, QStringLiteral("Tiny app & more"));
    EXPECT_TRUE(signals[0].publishedAt);

    const QByteArray news =
        R"({"hits":[{"objectID":"1","title":"  "},{"objectID":"","title":"Show","points":5,
        "created_at":"2026-05-01T08:00:00.5Z","story_text":"https://x"},{"objectID":"9","title":"T","url":""}]})";
    const auto hits = MissionLaunchRadarService::newsSignals(news, QStringLiteral("https://news.example"));
    ASSERT_EQ(hits.size(), 2u);
    // The hit with the blank title is skipped but still counts for the index, so this id holds 1
    // and not 0.
    EXPECT_EQ(hits[0].id, QStringLiteral("hn-1-Show"));
    // Without a url the link is built from objectID, even when that is empty. The next hit has a
    // url that is present but empty, and it stays empty.
    EXPECT_EQ(hits[0].urlString, QStringLiteral("https://news.example/item?id="));
    EXPECT_FALSE(hits[0].publishedAt); // fractional seconds give no date
    EXPECT_TRUE(hits[0].summary.isEmpty());
    EXPECT_TRUE(hits[1].urlString.isEmpty());
    // A missing objectID drops the hit, while an empty one, as above, does not.
    EXPECT_TRUE(MissionLaunchRadarService::newsSignals(R"({"hits":[{"title":"x"}]})", {}).empty());
}

TEST(MissionLaunchRadar, NumericEntities) {
    EXPECT_EQ(decodeNumericEntities(QStringLiteral("&#233;&#x1F600;&#X41;")), QStringLiteral("é😀A"));
    // Left exactly as written: a lone surrogate is no character, "12a" is not a decimal number,
    // and the last value lies far beyond the Unicode range.
    EXPECT_EQ(decodeNumericEntities(QStringLiteral("&#xD800;&#12a;&#99999999999;")),
              QStringLiteral("&#xD800;&#12a;&#99999999999;"));
    // Longer text is cut to 160 characters.
    EXPECT_EQ(missionLaunchPlainText(QString(200, u'x')).size(), 160);
}

TEST(MissionChartData, RadarAndPricing) {
    MissionMetadataDigest digest;
    MissionMetadataProfile free;
    free.appId = QStringLiteral("1");
    free.priceModel = MetadataPriceModel::free;
    free.purchases.resize(3);
    free.ratingText = QStringLiteral("4.5");
    free.ratingCount = 999;
    free.daysSinceUpdate = 400;
    // A copy, so the two profiles differ only in id, price model and rating count.
    MissionMetadataProfile paid = free;
    paid.appId = QStringLiteral("2");
    paid.priceModel = MetadataPriceModel::paid;
    paid.ratingCount = 5000;
    digest.profiles = {free};
    // One profile gives nothing to compare, so there is no chart until the second is added.
    EXPECT_FALSE(MissionChartDataService::radar(digest, {}, std::nullopt));
    digest.profiles.push_back(paid);
    const auto radar = MissionChartDataService::radar(digest, {}, std::nullopt);
    ASSERT_TRUE(radar);
    // The app with 5000 ratings comes before the one with 999, although it was added later;
    // series[1] below is therefore the free app.
    EXPECT_EQ(radar->series[0].id, QStringLiteral("2"));
    EXPECT_NEAR(radar->series[1].values[2], 0.54, 1e-9);
    EXPECT_DOUBLE_EQ(radar->series[1].values[3], 0);
    EXPECT_NEAR(radar->series[1].values[4], 0.45, 1e-3);
    // No product draft was passed in, so no series is drawn for it.
    EXPECT_FALSE(radar->mvp);
    EXPECT_DOUBLE_EQ(
        MissionChartDataService::pricingRestraint(QStringLiteral("one-time purchase, no subscription")),
        0.35);
    EXPECT_DOUBLE_EQ(
        MissionChartDataService::pricingRestraint(QStringLiteral("free with optional in-app purchase")),
        0.55);
    // An empty text still gets a value, and a higher one than either text above.
    EXPECT_DOUBLE_EQ(MissionChartDataService::pricingRestraint(QString()), 0.7);
}

TEST(MissionChartData, KanoGroupsAndNaNRatesStayInRange) {
    const auto make = [](const char* term, TreasureQuadrant quadrant, std::int64_t reviews, double rate) {
        MissionCluster cluster;
        cluster.term = QString::fromUtf8(term);
        cluster.quadrant = quadrant;
        cluster.reviewCount = reviews;
        cluster.mentionRate = rate;
        cluster.competitorCount = 2;
        return cluster;
    };
    // The NaN rate sits on the cluster with the most reviews, and the first and last share a term,
    // so one input tests both the range and the merging.
    const std::vector<MissionCluster> clusters{
        make("offline sync", TreasureQuadrant::bleeding, 50, std::nan("")),
        make("cloud backup", TreasureQuadrant::bleeding, 30, 0.5),
        make("offline sync", TreasureQuadrant::bleeding, 10, 0.2)};
    const auto kano = MissionChartDataService::kano(clusters);
    ASSERT_TRUE(kano);
    ASSERT_EQ(kano->signals.size(), 1u);
    // All three fall into one group. Its name lists the repeated term once, and its reviews add up
    // to 50 + 30 + 10 = 90.
    EXPECT_EQ(kano->signals[0].term, QStringLiteral("offline sync / cloud backup"));
    EXPECT_EQ(kano->signals[0].reviewCount, 90);
    const auto map = MissionChartDataService::opportunity(clusters);
    ASSERT_TRUE(map);
    for (const auto& point : map->points) {
        // Every comparison with NaN is false, so a NaN that reached demand would fail here as well
        // as a value below 0.
        EXPECT_GE(point.demand, 0);
        EXPECT_LE(point.demand, 1);
    }
}
