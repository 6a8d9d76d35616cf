// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/JsonCodec.h"
#include "research/model/MissionCluster.h"
#include "research/model/MissionLandscape.h"
#include "research/model/MissionLaunchDigest.h"
#include "research/model/MissionMetadataDigest.h"
#include "store/AppLookup.h"
#include "store/LookupMetadata.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the evidence models that are turned into text lines: review clusters, store landscapes,
// launch signals and rivals' metadata. Small builders supply a filled record, and each test
// changes or clears single fields to show how the line responds. Exact strings are compared, so
// separators, order and the limits on long lists are all fixed here. The JSON checks show which
// keys may be missing and which fail the decoding.
MissionCluster syncCluster() {
    MissionCluster cluster;
    cluster.term = u"sync"_s;
    cluster.quadrant = TreasureQuadrant::bleeding;
    cluster.mentionRate = 0.125;
    cluster.reviewCount = 40;
    return cluster;
}

// The title doubles as the id, so two signals built with the same title share one id.
MissionLaunchSignal signal(MissionLaunchSignal::Source source, const QString& title, const QString& summary) {
    MissionLaunchSignal result;
    result.id = title;
    result.title = title;
    result.source = source;
    result.summary = summary;
    return result;
}

// Fills the fields a rival's evidence line can draw on, so a test can remove one part by clearing
// its field. The line shows the title core, not the full name.
MissionMetadataProfile notely() {
    MissionMetadataProfile profile;
    profile.appId = u"1"_s;
    profile.name = u"Notely - Notes & Lists"_s;
    profile.titleCore = u"Notely"_s;
    profile.titleSuffix = u"Notes & Lists"_s;
    profile.priceModel = MetadataPriceModel::free;
    profile.daysSinceUpdate = 400;
    profile.isDormant = true;
    profile.ageDays = 1200;
    profile.purchases = {{u"Pro"_s, u"$4.99"_s}};
    profile.featureThemes = {u"sync"_s, u"tags"_s};
    return profile;
}

// Counts from 1, so a list cut to eight entries ends visibly at number 8.
std::vector<QString> numbered(const QString& stem, int count) {
    std::vector<QString> texts;
    for (int index = 1; index <= count; ++index)
        texts.push_back(stem + QString::number(index));
    return texts;
}

} // namespace

TEST(MissionClusterTest, EvidenceLines) {
    MissionCluster cluster = syncCluster();
    // 0.125 is 12.5 percent and rounds up to 13. With no rival count or sentiment set, only the
    // reviews stand in the brackets.
    EXPECT_EQ(cluster.evidenceLine(5), u"- sync [Pain Point] mention 13% (40 reviews)"_s);
    cluster.competitorCount = 3;
    cluster.isWeakSignal = false;
    cluster.sentimentScore = -0.42;
    EXPECT_EQ(cluster.evidenceLine(5),
              u"- sync [Pain Point] mention 13% (40 reviews · 3/5 rivals · sentiment -0.42)"_s);

    // More rivals mention the term than the total of 4 passed in, so the total is raised to 6 and
    // the line never reads 6/4. The same holds for a total of 0.
    cluster.competitorCount = 6;
    // A set sentiment of zero is printed with a plus sign, unlike an unset one, which is left out.
    cluster.sentimentScore = 0;
    cluster.isWeakSignal = true;
    // 0.005 is half a percent and rounds up to 1%, while 0.004 further down rounds to 0%.
    cluster.mentionRate = 0.005;
    EXPECT_EQ(cluster.evidenceLine(4),
              u"- sync [Pain Point] mention 1% (40 reviews · 6/6 rivals · sentiment +0.00 · WEAK)"_s);
    EXPECT_TRUE(cluster.evidenceLine(0).contains(u"6/6 rivals"));
    cluster.mentionRate = 0.004;
    cluster.sentimentScore = 0.5;
    EXPECT_TRUE(cluster.evidenceLine(4).contains(u"mention 0% ("));
    EXPECT_TRUE(cluster.evidenceLine(4).contains(u"sentiment +0.50"));
    cluster.mentionRate = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(cluster.evidenceLine(4).isEmpty()) << "a rate from outside cannot overflow the percentage";
}

TEST(MissionClusterTest, DecodesStrictlyButForTheOptionalKeys) {
    // A null flag is treated like a missing one: the result equals a cluster on which the optional
    // fields were never set.
    const auto decoded = json::decode<MissionCluster>(
        R"({"term": "sync", "quadrant": "bleeding", "mentionRate": 0.125, "reviewCount": 40, "isWeakSignal": null})");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, syncCluster());
    // An unknown quadrant fails the cluster, and so does the missing review count below.
    EXPECT_FALSE(json::decode<MissionCluster>(
        R"({"term": "sync", "quadrant": "swamp", "mentionRate": 0.1, "reviewCount": 4})"));
    EXPECT_FALSE(json::decode<MissionCluster>(R"({"term": "sync", "quadrant": "gem", "mentionRate": 0.1})"));
}

TEST(MissionLandscapeTest, FromALookup) {
    AppLookup lookup;
    lookup.appId = 284882215;
    // Line breaks of either kind become single blanks, and blanks at both ends are removed.
    lookup.summary = u"\r\n  First line\r\nsecond\nthird  \n"_s;
    // In a lookup, a rating and a count of zero stand for no ratings yet, so both stay unset in
    // the landscape.
    lookup.averageRating = 0;
    lookup.ratingCount = 0;
    lookup.formattedPrice = u" $4.99 "_s;
    const MissionLandscape landscape = MissionLandscape::from(lookup);
    EXPECT_EQ(landscape.appId, u"284882215"_s);
    EXPECT_EQ(landscape.summary, u"First line second third"_s);
    EXPECT_FALSE(landscape.averageRating);
    EXPECT_FALSE(landscape.ratingCount);
    EXPECT_EQ(landscape.pricingText(), u"$4.99"_s);

    // Text beyond 220 characters is cut there and gets an ellipsis; exactly 220 characters stay
    // untouched.
    lookup.summary = QString(300, u'x');
    EXPECT_EQ(MissionLandscape::from(lookup).summary, QString(220, u'x') + u'…');
    lookup.summary = QString(220, u'x');
    EXPECT_EQ(MissionLandscape::from(lookup).summary, lookup.summary);
}

TEST(MissionLandscapeTest, FromMetadataAndPriceText) {
    LookupMetadata metadata;
    metadata.appId = 7;
    EXPECT_FALSE(MissionLandscape::from(metadata)) << "no description, no landscape";
    // A blank description still counts as present: the landscape exists, with an empty summary.
    metadata.summary = u"   "_s;
    metadata.rating = 0;
    auto landscape = MissionLandscape::from(metadata);
    ASSERT_TRUE(landscape);
    EXPECT_TRUE(landscape->summary.isEmpty());
    EXPECT_EQ(landscape->averageRating, 0.0) << "cached metadata passes its rating through";

    landscape->priceValue = 4.99;
    landscape->currency = u"USD"_s;
    EXPECT_EQ(landscape->pricingText(), u"4.99 USD"_s);
    // A price of zero reads as free, even with a currency set.
    landscape->priceValue = 0;
    EXPECT_EQ(landscape->pricingText(), u"Free"_s);

    QByteArray encoded = json::encode(*landscape);
    EXPECT_FALSE(encoded.contains("ratingCount"));
    EXPECT_EQ(json::decode<MissionLandscape>(encoded).value(), *landscape);
    // This replace changes the encoded bytes themselves, so the round trip has to come before it.
    EXPECT_FALSE(json::decode<MissionLandscape>(encoded.replace("iconURLString", "iconURL")));
}

TEST(MissionLaunchDigestTest, FilteringKeepsSignalsThatMentionATerm) {
    using enum MissionLaunchSignal::Source;
    const MissionLaunchDigest digest{{signal(productHunt, u"QuickNotes for Mac"_s, u""_s),
                                      signal(hackerNews, u"Show HN: Ledger"_s, u"Keeps your notes tidy"_s),
                                      signal(hackerNews, u"Pad"_s, u"Notes, fast"_s),
                                      signal(productHunt, u"Photo booth"_s, u"Selfies"_s)}};
    // Terms are trimmed, and those shorter than two letters are ignored. With none left the result
    // is empty, although "a" occurs in several titles.
    EXPECT_EQ(digest.filtered({u" A "_s, u""_s, u"x"_s}), MissionLaunchDigest::empty());
    // Matching ignores case and accepts parts of words: "Notes" is found in "QuickNotes" and, in
    // two signals, in the summary.
    EXPECT_EQ(digest.filtered({u"Notes"_s}).signals.size(), 3u);
    EXPECT_EQ(digest.filtered({u"pad notes"_s}).signals, std::vector{digest.signals[2]})
        << "title and summary meet at one blank";
    EXPECT_TRUE(digest.filtered({u"budget"_s}).signals.empty());
}

TEST(MissionLaunchDigestTest, EvidenceLines) {
    MissionLaunchSignal show = signal(MissionLaunchSignal::Source::hackerNews, u"Show: X"_s, u""_s);
    show.points = 120;
    show.commentCount = 45;
    // The same signal is listed twice on purpose: lines are written in order and repeats are kept.
    // Parts without a value, such as points or an empty summary, leave no separator behind.
    const MissionLaunchDigest digest{
        {show, signal(MissionLaunchSignal::Source::productHunt, u"Title"_s, u"A notes app"_s), show}};
    EXPECT_EQ(digest.evidenceLines(10),
              (QStringList{u"- [Hacker News] Show: X — 120 points — 45 comments"_s,
                           u"- [Product Hunt] Title — A notes app"_s,
                           u"- [Hacker News] Show: X — 120 points — 45 comments"_s}));
    EXPECT_TRUE(digest.evidenceLines(0).isEmpty());

    const QByteArray stored =
        R"({"signals": [{"id": "1", "title": "T", "urlString": "", "source": "hackerNews", "summary": ""}]})";
    EXPECT_FALSE(json::decode<MissionLaunchDigest>(stored).value().signals[0].points);
    // The summary may be empty but its key may not be missing, whereas missing points simply stay
    // unset.
    EXPECT_FALSE(json::decode<MissionLaunchDigest>(QByteArray(stored).replace(R"(, "summary": "")", "")));
}

TEST(MissionMetadataDigestTest, EvidenceLinesOfARival) {
    MissionMetadataDigest digest;
    digest.profiles = {notely()};
    EXPECT_EQ(
        digest.evidenceLines(),
        (QStringList{
            u"- Notely — title suffix \"Notes & Lists\" · price Free · updated 400 days ago (DORMANT) · "
            u"1200 days since launch · in-app: Pro $4.99"_s,
            u"  - feature themes: sync, tags"_s}));

    MissionMetadataProfile plain = notely();
    plain.titleSuffix.clear();
    // A price text takes precedence over the price model, which is still free here, and is
    // trimmed.
    plain.priceText = u"  $2.99 "_s;
    // The profile is still marked dormant, but without the days the whole update part goes, and
    // the dormant mark with it.
    plain.daysSinceUpdate.reset();
    plain.ageDays.reset();
    // Six purchases and twelve themes go beyond the limits: the line keeps the first four
    // purchases and the first eight themes.
    plain.purchases = {{u"A"_s, u"1"_s}, {u"B"_s, u"2"_s}, {u"C"_s, u"3"_s},
                       {u"D"_s, u"4"_s}, {u"E"_s, u"5"_s}, {u"F"_s, u"6"_s}};
    plain.featureThemes = numbered(u"f"_s, 12);
    plain.updateThemes = {u"widgets"_s};
    digest.profiles = {plain};
    EXPECT_EQ(digest.evidenceLines(), (QStringList{u"- Notely — price $2.99 · in-app: A 1, B 2, C 3, D 4"_s,
                                                   u"  - feature themes: f1, f2, f3, f4, f5, f6, f7, f8"_s,
                                                   u"  - recent update themes: widgets"_s}));
}

TEST(MissionMetadataDigestTest, AggregateLinesAndLabels) {
    EXPECT_TRUE(MissionMetadataDigest::empty().evidenceLines().isEmpty());
    MissionMetadataDigest digest;
    // Each profile gives two lines, so the shared lines begin at index 4 and the total is seven.
    digest.profiles = {notely(), notely()};
    // Twelve shared features are cut to ten, a higher limit than the eight for a single rival.
    digest.sharedFeatures = numbered(u"s"_s, 12);
    digest.sharedTitleKeywords = {u"notes"_s};
    // Both profiles are dormant, yet the line reads 1/2: the count is taken from this field and
    // not worked out from the profiles.
    digest.dormantCount = 1;
    const QStringList lines = digest.evidenceLines();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(
        lines[4],
        u"- shared feature themes (table stakes, 2+ rivals): s1, s2, s3, s4, s5, s6, s7, s8, s9, s10"_s);
    EXPECT_EQ(lines[5], u"- shared title keywords (ASO traffic terms): notes"_s);
    EXPECT_EQ(lines[6], u"- dormant rivals (no update for over a year): 1/2"_s);

    MissionMetadataProfile profile = notely();
    // A negative number of days reads as today, one day takes the singular, and unknown days give
    // no label.
    const std::pair<std::optional<std::int64_t>, std::optional<QString>> updates[] = {
        {0, u"Updated today"_s},
        {-3, u"Updated today"_s},
        {1, u"Updated 1 day ago"_s},
        {400, u"Updated 400 days ago"_s},
        {std::nullopt, std::nullopt}};
    for (const auto& [days, label] : updates) {
        profile.daysSinceUpdate = days;
        EXPECT_EQ(profile.updateLabel(), label);
    }
    // A price text of blanks counts as none, so the label falls back to the price model.
    profile.priceText = u" \t"_s;
    profile.priceModel = MetadataPriceModel::paid;
    EXPECT_EQ(profile.priceLabel(), u"Paid"_s);
}

TEST(MissionMetadataDigestTest, PriceModelDecodesLenientlyInsideAStrictProfile) {
    const QByteArray encoded = json::encode(notely());
    EXPECT_EQ(json::decode<MissionMetadataProfile>(encoded).value(), notely());
    // An unfamiliar word for the price model becomes unknown and the profile survives; a number in
    // its place fails the whole profile.
    EXPECT_EQ(
        json::decode<MissionMetadataProfile>(QByteArray(encoded).replace(R"("free")", R"("subscription")"))
            .value()
            .priceModel,
        MetadataPriceModel::unknown);
    EXPECT_FALSE(json::decode<MissionMetadataProfile>(QByteArray(encoded).replace(R"("free")", "1")));
    EXPECT_FALSE(json::decode<MissionMetadataProfile>(QByteArray(encoded).replace("ratingText", "rating")));

    MissionMetadataProfile young = notely();
    // Unset numbers are left out of the JSON and come back unset, not as zero.
    young.ageDays.reset();
    young.ratingCount.reset();
    EXPECT_FALSE(json::encode(young).contains("ageDays"));
    EXPECT_EQ(json::decode<MissionMetadataProfile>(json::encode(young)).value(), young);
}
