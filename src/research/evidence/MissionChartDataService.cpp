// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/evidence/MissionChartDataService.h"

#include "core/Numbers.h"
#include "nlp/NLPGenericTerms.h"
#include "nlp/NLPStopwords.h"
#include "store/AppNameFormatter.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

namespace tavlin::MissionChartDataService {

namespace {

// Computes the data of three charts from evidence that has already been gathered. radar() scores
// rivals, and the planned product if there is a usable brief, on five axes from 0 to 1; the scores
// come from keyword lists, counts and dates. opportunity() and kano() start from the same filter,
// meaningfulClusters(), and place or group what it keeps. Each of the three returns nullopt when
// there is too little to draw. The functions keep no state but constant tables built on first use.
const QStringList& lightweightTerms() {
    // The terms must be in lower case, because the callers lower the corpus and the search is
    // case-sensitive. Matching is by substring, so "simple" is also found in "simpler".
    static const QStringList terms{
        QStringLiteral("offline"),      QStringLiteral("lightweight"),
        QStringLiteral("light weight"), QStringLiteral("one-tap"),
        QStringLiteral("one tap"),      QStringLiteral("minimal"),
        QStringLiteral("simple"),       QStringLiteral("no sign-up"),
        QStringLiteral("no signup"),    QStringLiteral("no registration"),
        QStringLiteral("no ads"),       QStringLiteral("ad-free"),
        QStringLiteral("ad free"),      QStringLiteral("standalone"),
        QStringLiteral("privacy"),      QStringLiteral("本地"),
        QStringLiteral("离线"),         QStringLiteral("轻量"),
        QStringLiteral("极简"),         QStringLiteral("一键"),
        QStringLiteral("无广告"),       QStringLiteral("免注册"),
        QStringLiteral("无需登录"),     QStringLiteral("单机"),
    };
    return terms;
}

// A higher score stands for gentler pricing: subscriptions get 0.35, one-time purchases 0.95.
struct PricingGroup {
    QStringList words;
    double score;
};

const std::vector<PricingGroup>& pricingGroups() {
    // The order decides, since pricingRestraint() takes the first group with a hit. "Freemium"
    // contains "free" and must be tested before it, and "free trial, then monthly" scores 0.35 as
    // a subscription.
    static const std::vector<PricingGroup> groups{
        {{QStringLiteral("subscription"), QStringLiteral("subscribe"), QStringLiteral("monthly"),
          QStringLiteral("yearly"), QStringLiteral("annual"), QStringLiteral("订阅"), QStringLiteral("月付"),
          QStringLiteral("年费")},
         0.35},
        {{QStringLiteral("one-time"), QStringLiteral("one time"), QStringLiteral("lifetime"),
          QStringLiteral("buyout"), QStringLiteral("paid"), QStringLiteral("买断"), QStringLiteral("一次性"),
          QStringLiteral("单机")},
         0.95},
        {{QStringLiteral("freemium"), QStringLiteral("in-app purchase"), QStringLiteral("iap"),
          QStringLiteral("内购"), QStringLiteral("免费增值")},
         0.55},
        {{QStringLiteral("free"), QStringLiteral("免费")}, 0.85},
    };
    return groups;
}

int lightweightHits(const QString& corpus) {
    // Counts the terms found, not their occurrences: "offline" written twice is 1, but "no ads,
    // ad-free" is 2.
    return static_cast<int>(std::ranges::count_if(
        lightweightTerms(), [&](const QString& term) { return corpus.contains(term); }));
}

double lightweightScore(const QString& corpus, std::size_t cutCount) {
    // Features left out add 0.04 each up to 0.2, and each term adds 0.5 up to 1. Three cuts and
    // one term give 0.12 + 0.5 = 0.62; cuts alone never pass 0.2.
    const double cut = std::min(static_cast<double>(cutCount) * 0.04, 0.2);
    return std::min(cut + std::min(lightweightHits(corpus) * 0.5, 1.0), 1.0);
}

double commercialPressure(const MissionMetadataProfile& profile) {
    // Despite the name, a higher value means less selling inside the app, which puts it on the
    // same scale as pricingRestraint() on the shared third axis.
    switch (profile.priceModel) {
    case MetadataPriceModel::paid:
        return 1.0;
    case MetadataPriceModel::unknown:
        return 0.6;
    case MetadataPriceModel::free:
        break;
    }
    if (profile.purchases.empty())
        return 0.9;
    // Three purchases give 0.9 - 0.36 = 0.54. Six would give 0.18 and are raised to the floor of
    // 0.2.
    const double purchases = static_cast<double>(std::min<std::size_t>(profile.purchases.size(), 6));
    return std::max(0.9 - 0.12 * purchases, 0.2);
}

double updateCadence(const MissionMetadataProfile& profile) {
    // An unknown age scores 0.2, above the 0 of a dormant app. Otherwise the score falls evenly
    // over a year: 73 days give 0.8, and a negative age counts as today.
    if (!profile.daysSinceUpdate)
        return 0.2;
    if (profile.isDormant)
        return 0;
    const double days = static_cast<double>(std::clamp<std::int64_t>(*profile.daysSinceUpdate, 0, 365));
    return 1 - days / 365;
}

double reputationMoat(const MissionMetadataProfile& profile) {
    if (!profile.ratingCount || *profile.ratingCount < 1)
        return 0;
    const double rating = clampTo(parseDouble(profile.ratingText).value_or(0), 0.0, 5.0);
    const double count = static_cast<double>(*profile.ratingCount);
    // The logarithm keeps huge rating counts from dwarfing the rest: a 4.5 with 9999 ratings gives
    // 0.9 * 4/6 = 0.6. The count factor is full at 999,999 ratings.
    return std::min(rating / 5, 1.0) * std::min(std::log10(count + 1) / 6, 1.0);
}

// The five values must follow the order of radarAxes(), as must those in mvpSeries(). Six feature
// themes or three lightweight terms fill their axes.
MissionRadarChart::Series rivalSeries(const MissionMetadataProfile& profile, const QString& summary) {
    QStringList corpus{profile.titleSuffix};
    corpus << QStringList(profile.featureThemes.begin(), profile.featureThemes.end());
    corpus << QStringList(profile.updateThemes.begin(), profile.updateThemes.end());
    corpus << summary;
    const QString text = corpus.join(u' ').toLower();
    return {
        .id = profile.appId,
        .name = AppNameFormatter::displayName(profile.name),
        .values = {std::min(static_cast<double>(profile.featureThemes.size()) / 6, 1.0),
                   std::min(lightweightHits(text) / 3.0, 1.0), commercialPressure(profile),
                   updateCadence(profile), reputationMoat(profile)},
        .weight = std::max<std::int64_t>(profile.ratingCount.value_or(0), 0),
    };
}

// Keeping only clusters with reviews means that each one kept adds to the total that kano()
// divides by.
std::vector<MissionCluster> meaningfulClusters(const std::vector<MissionCluster>& clusters) {
    std::vector<MissionCluster> kept;
    for (const auto& cluster : clusters)
        if (cluster.reviewCount > 0 && !cluster.term.isEmpty() && !NLPGenericTerms::isGeneric(cluster.term) &&
            isMeaningful(cluster.term))
            kept.push_back(cluster);
    return kept;
}

// Stands in for the sentiment in opportunity() when a cluster has no score.
double quadrantSatisfaction(TreasureQuadrant quadrant) {
    switch (quadrant) {
    case TreasureQuadrant::moat:
        return 0.8;
    case TreasureQuadrant::bleeding:
        return 0.2;
    case TreasureQuadrant::gem:
        return 0.7;
    case TreasureQuadrant::noise:
        break;
    }
    return 0.4;
}

MissionKanoCategory kanoCategory(const MissionCluster& cluster, std::int64_t maxCompetitors) {
    // Used for noise clusters without clearly negative sentiment. Seen at 3 of 6 rivals a cluster
    // is mustBe, at 2 of 6 indifferent; with no rival counts at all it is mustBe.
    const auto base = [&] {
        if (maxCompetitors < 1)
            return MissionKanoCategory::mustBe;
        const double coverage =
            static_cast<double>(cluster.competitorCount.value_or(0)) / static_cast<double>(maxCompetitors);
        return coverage >= 0.5 ? MissionKanoCategory::mustBe : MissionKanoCategory::indifferent;
    };
    // A score that isn't finite is treated as missing, so the comparisons below never see NaN. A
    // missing score leaves moat and gem clusters in their better category.
    const std::optional<double> s = cluster.sentimentScore && std::isfinite(*cluster.sentimentScore)
                                        ? cluster.sentimentScore
                                        : std::nullopt;
    switch (cluster.quadrant) {
    case TreasureQuadrant::moat:
        return !s || *s >= 0.2 ? MissionKanoCategory::performance : MissionKanoCategory::mustBe;
    case TreasureQuadrant::bleeding:
        return MissionKanoCategory::reverse;
    case TreasureQuadrant::gem:
        return !s || *s >= 0.35 ? MissionKanoCategory::delighter : MissionKanoCategory::performance;
    case TreasureQuadrant::noise:
        break;
    }
    return s && *s <= -0.15 ? MissionKanoCategory::reverse : base();
}

// Reviews are summed, but competitors holds the largest count of a single cluster, because the
// same rival can stand behind several clusters.
struct Bucket {
    std::vector<MissionCluster> clusters;
    std::int64_t reviews = 0;
    std::int64_t competitors = 0;
};

// The total must be above zero, which kano() makes sure of before it calls this.
MissionKanoSignal kanoSignal(MissionKanoCategory category, Bucket bucket, std::int64_t total,
                             std::int64_t maxCompetitors) {
    std::ranges::stable_sort(bucket.clusters, std::greater{}, &MissionCluster::reviewCount);
    QStringList terms;
    // Names the group by its two most reviewed distinct terms, which relies on the sort above.
    for (const auto& cluster : bucket.clusters)
        if (terms.size() < 2 && !terms.contains(cluster.term))
            terms << cluster.term;
    // A cluster without a weak-signal flag counts as strong.
    const bool anyStrong = std::ranges::any_of(
        bucket.clusters, [](const auto& cluster) { return !cluster.isWeakSignal.value_or(false); });
    // Strength needs one strong cluster and at least half of the largest rival count: with 5 that
    // is 2.5, so 2 fails and 3 passes.
    return {
        .category = category,
        .term = terms.join(QStringLiteral(" / ")),
        .reviewCount = bucket.reviews,
        .share = static_cast<double>(bucket.reviews) / static_cast<double>(total),
        .competitorCount = bucket.competitors,
        .totalCompetitors = maxCompetitors,
        .isStrong =
            anyStrong && static_cast<double>(bucket.competitors) >= static_cast<double>(maxCompetitors) * 0.5,
    };
}

} // namespace

const std::array<QString, 5>& radarAxes() {
    static const std::array<QString, 5> axes = [] {
        std::array<QString, 5> names;
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = QString::fromLatin1(radarAxisNames[i].english);
        return names;
    }();
    return axes;
}

bool isMeaningful(const QString& term) {
    const QString lower = term.toLower();
    const QSet<QString>& stopwords = NLPStopwords::all();
    // The whole phrase is tested first, as the word test below would miss a stopword entry that
    // contains a space.
    if (stopwords.contains(lower))
        return false;
    const QStringList words = lower.split(QRegularExpression(QStringLiteral("\\s")), Qt::SkipEmptyParts);
    // One stopword is enough to reject a phrase. An empty term has no words and passes here, so
    // meaningfulClusters() tests for it separately.
    return std::ranges::none_of(words, [&](const QString& word) { return stopwords.contains(word); });
}

double pricingRestraint(const QString& pricing) {
    const QString lower = pricing.toLower();
    for (const auto& group : pricingGroups())
        if (std::ranges::any_of(group.words, [&](const QString& word) { return lower.contains(word); }))
            return group.score;
    // Text that names no known pricing model gets a middle score.
    return 0.7;
}

MissionRadarChart::Series mvpSeries(const MissionReport::ProductBrief& brief) {
    QStringList corpus{brief.productConcept, brief.targetUser, brief.formAndPricing};
    corpus << QStringList(brief.mvpScope.begin(), brief.mvpScope.end());
    corpus << QStringList(brief.differentiators.begin(), brief.differentiators.end());
    corpus << QStringList(brief.notDoing.begin(), brief.notDoing.end());
    // Four scope items fill half of the first axis, eight all of it. The last two values are
    // constants, since a brief holds no update date or ratings.
    return {
        .id = QStringLiteral("mvp"),
        .name = QStringLiteral("Your MVP positioning"),
        .values = {std::min(static_cast<double>(brief.mvpScope.size()) * 0.125, 1.0),
                   lightweightScore(corpus.join(u' ').toLower(), brief.notDoing.size()),
                   pricingRestraint(brief.formAndPricing), 0.85, 0.2},
        .weight = 0,
    };
}

std::optional<MissionRadarChart> radar(const std::optional<MissionMetadataDigest>& metadata,
                                       const std::vector<MissionLandscape>& landscapes,
                                       const std::optional<MissionReport::ProductBrief>& brief) {
    if (!metadata || metadata->profiles.size() < 2)
        return std::nullopt;
    QHash<QString, QString> summaries;
    // The first landscape of an app wins over later duplicates; a profile without one gets an
    // empty summary.
    for (const auto& landscape : landscapes)
        if (!summaries.contains(landscape.appId))
            summaries.insert(landscape.appId, landscape.summary);
    MissionRadarChart chart;
    chart.axes.assign(radarAxes().begin(), radarAxes().end());
    for (const auto& profile : metadata->profiles)
        chart.series.push_back(rivalSeries(profile, summaries.value(profile.appId)));
    // Sorting by rating count has to come before the cut to four, so that the least rated rivals
    // are dropped; ties keep the digest's order.
    std::ranges::stable_sort(chart.series, std::greater{}, &MissionRadarChart::Series::weight);
    if (chart.series.size() > 4)
        chart.series.resize(4);
    // A blank concept leaves out the product's series, and the rivals' chart is still returned.
    if (brief && !brief->productConcept.trimmed().isEmpty())
        chart.mvp = mvpSeries(*brief);
    return chart;
}

std::optional<MissionOpportunityChart> opportunity(const std::vector<MissionCluster>& clusters) {
    std::vector<MissionCluster> kept = meaningfulClusters(clusters);
    if (kept.empty())
        return std::nullopt;
    // Just the first 14 clusters become points, so the most reviewed must come first.
    std::ranges::stable_sort(kept, std::greater{}, &MissionCluster::reviewCount);
    double maxRate = 0;
    for (const auto& cluster : kept)
        maxRate = std::max(maxRate, finiteOr(cluster.mentionRate));
    // Demand is relative to the highest rate among all kept clusters, including those past the
    // 14th: rates of 0.3 and 0.12 give 1 and 0.4. The floor prevents a division by zero.
    const double divisor = maxRate > 0.0001 ? maxRate : 0.0001;
    MissionOpportunityChart chart;
    for (std::size_t i = 0; i < kept.size() && i < 14; ++i) {
        const MissionCluster& cluster = kept[i];
        // Maps a sentiment from -1..1 to 0..1, so 0.2 becomes 0.6; the clamp below catches scores
        // outside that range.
        const double satisfaction = cluster.sentimentScore ? (*cluster.sentimentScore + 1) / 2
                                                           : quadrantSatisfaction(cluster.quadrant);
        chart.points.push_back({
            .id = cluster.term,
            .term = cluster.term,
            .quadrant = cluster.quadrant,
            .demand = clampTo(cluster.mentionRate / divisor, 0.0, 1.0),
            .satisfaction = clampTo(satisfaction, 0.0, 1.0),
            .weight = std::max<std::int64_t>(cluster.reviewCount, 1),
        });
    }
    return chart;
}

std::optional<MissionKanoChart> kano(const std::vector<MissionCluster>& clusters) {
    const std::vector<MissionCluster> kept = meaningfulClusters(clusters);
    std::int64_t total = 0;
    std::int64_t maxCompetitors = 0;
    // The first pass must finish before the grouping, because kanoCategory() measures coverage
    // against the largest rival count of a kept cluster, not against the number of rivals in the
    // mission.
    for (const auto& cluster : kept) {
        total = saturatingAdd(total, cluster.reviewCount);
        maxCompetitors = std::max(maxCompetitors, cluster.competitorCount.value_or(0));
    }
    if (total <= 0)
        return std::nullopt;
    std::map<MissionKanoCategory, Bucket> buckets;
    for (const auto& cluster : kept) {
        // Indexing creates the empty bucket when a category first occurs, and the map then yields
        // the signals in the order of its keys.
        Bucket& bucket = buckets[kanoCategory(cluster, maxCompetitors)];
        bucket.clusters.push_back(cluster);
        bucket.reviews = saturatingAdd(bucket.reviews, cluster.reviewCount);
        bucket.competitors = std::max(bucket.competitors, cluster.competitorCount.value_or(0));
    }
    MissionKanoChart chart{.signals = {}, .totalReviews = total, .competitorCount = maxCompetitors};
    for (auto& [category, bucket] : buckets)
        if (bucket.reviews >= 1)
            chart.signals.push_back(kanoSignal(category, std::move(bucket), total, maxCompetitors));
    if (chart.signals.empty())
        return std::nullopt;
    return chart;
}

} // namespace tavlin::MissionChartDataService
