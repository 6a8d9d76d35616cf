// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureStatistics.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tavlin::TreasureStatistics {

namespace {

// Computes the figures of a report from review documents, keeping no state between calls.
// documentCounts tallies how many documents hold each term, and rank weighs such tallies for a
// target group against another group and the whole. cluster merges similar terms, and rate then
// measures how many documents mention at least one of a set. Sorted results break ties by code
// point, so equal input gives equal order. The language work comes from the tools passed in;
// without the needed one, semanticCandidates returns nothing and cluster leaves each term alone.
bool codePointLess(const QString& a, const QString& b) {
    return compareCodePoints(a, b) < 0;
}

// Empty pieces are dropped and a piece that parseInteger cannot read counts as 0, so "1..2" gives
// {1, 2} and an empty version gives no pieces.
std::vector<std::int64_t> versionPieces(const QString& version) {
    std::vector<std::int64_t> pieces;
    for (const QString& piece : version.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        pieces.push_back(parseInteger(piece).value_or(0));
    return pieces;
}

bool mentionsAny(const TreasureDoc& doc, const QSet<QString>& members) {
    return doc.terms.intersects(members);
}

// Disjoint sets over indices: an index that is its own parent is the root of its set. Only roots
// may be relinked, or the walk in root() could loop forever.
struct UnionFind {
    explicit UnionFind(std::size_t size)
        : parent(size) {
        std::iota(parent.begin(), parent.end(), std::size_t{0});
    }
    std::size_t root(std::size_t index) {
        while (parent[index] != index)
            index = parent[index];
        return index;
    }
    std::vector<std::size_t> parent;
};

} // namespace

// The span points into a static array, so it stays valid after the call.
std::span<const QString> wishKeywords() {
    static const std::array<QString, 13> keywords{
        QStringLiteral("希望"),     QStringLiteral("建议"),       QStringLiteral("要是"),
        QStringLiteral("如果能"),   QStringLiteral("期待"),       QStringLiteral("求"),
        QStringLiteral("wish"),     QStringLiteral("please add"), QStringLiteral("would be great"),
        QStringLiteral("hope"),     QStringLiteral("need"),       QStringLiteral("please"),
        QStringLiteral("希望增加"),
    };
    return keywords;
}

// Sums as doubles, so large values cannot overflow an integer; no values give 0.
double average(std::span<const std::int64_t> values) {
    if (values.empty())
        return 0;
    double sum = 0;
    for (const std::int64_t value : values)
        sum += double(value);
    return finiteOr(sum / double(values.size()));
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // NaN has no place in an ordering, and std::sort requires one, so values that are not finite
    // are replaced first.
    for (double& value : values)
        value = finiteOr(value);
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    // For {1, 2, 3, 4} `middle` is 2, giving (2 + 3) / 2 = 2.5.
    return (values[middle - 1] + values[middle]) / 2;
}

// A document's terms form a set, so a term repeated within one review counts once.
Counts documentCounts(std::span<const TreasureDoc> docs) {
    Counts counts;
    for (const TreasureDoc& doc : docs)
        for (const QString& term : doc.terms)
            ++counts[term];
    return counts;
}

// Scores a term by its share of the target, its rarity overall and its log odds against the other
// group. With 4 of 10 target documents, 1 of 20 others and 5 of 30 in all, idf is ln 7 ≈ 1.95, the
// log odds are ln 9 ≈ 2.20 and the score is 0.4 × 1.95 × 2.20 ≈ 1.71.
std::vector<TreasurePhraseScore> rank(const Counts& target, std::int64_t targetTotal, const Counts& other,
                                      std::int64_t otherTotal, const Counts& all,
                                      std::int64_t documentTotal) {
    std::vector<TreasurePhraseScore> scored;
    for (const auto& [term, count] : target) {
        if (count < 2)
            continue;
        const double k = double(count);
        const auto inOther = other.find(term);
        const double o = inOther == other.end() ? 0 : double(inOther->second);
        const auto inAll = all.find(term);
        const double df = inAll == all.end() ? k : double(inAll->second);
        // Adding 1 keeps the logarithm above zero for a term found in every document, which gets
        // ln 2.
        const double idf = std::log(double(documentTotal) / std::max(df, 1.0) + 1);
        // The halves keep both logarithms finite when a term is in none or all of a group's
        // documents.
        const double logOdds = std::log((k + 0.5) / (double(targetTotal) - k + 0.5)) -
                               std::log((o + 0.5) / (double(otherTotal) - o + 0.5));
        const double weight = k / double(std::max<std::int64_t>(targetTotal, 1)) * idf;
        // Counts that contradict their totals give NaN, which scores 0 and is dropped.
        const double score = finiteOr(weight * clampTo(logOdds, 0.0, 20.0));
        if (score > 0)
            scored.push_back({term, score});
    }
    std::sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        return a.score != b.score ? a.score > b.score : codePointLess(a.term, b.term);
    });
    if (scored.size() > rankedPhraseLimit)
        scored.resize(rankedPhraseLimit);
    return scored;
}

// Compares piece by piece as numbers, so 2.10 is newer than 2.9. Missing pieces count as 0, so
// neither of 2 and 2.0 is newer.
bool isNewer(const QString& a, const QString& b) {
    const auto left = versionPieces(a);
    const auto right = versionPieces(b);
    for (std::size_t index = 0; index < std::max(left.size(), right.size()); ++index) {
        const std::int64_t x = index < left.size() ? left[index] : 0;
        const std::int64_t y = index < right.size() ? right[index] : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

// Ordered newest first, whatever the counts; reviews without a version are left out.
std::vector<TreasureVersionCount> rankedVersions(std::span<const TreasureReview> reviews) {
    std::map<QString, std::int64_t> counts;
    for (const TreasureReview& review : reviews)
        if (!review.version.isEmpty())
            ++counts[review.version];
    std::vector<TreasureVersionCount> versions;
    for (const auto& [version, count] : counts)
        versions.push_back({version, count});
    // Versions that compare equal (2 and 2.0) keep code point order.
    std::sort(versions.begin(), versions.end(), [](const auto& a, const auto& b) {
        if (isNewer(a.version, b.version))
            return true;
        if (isNewer(b.version, a.version))
            return false;
        return codePointLess(a.version, b.version);
    });
    return versions;
}

// The app name comes first and the description last, so the length limit cuts the description
// before the rest. Duplicates are found after canonical(), and the limit counts distinct terms.
std::vector<QString> semanticCandidates(const StoreSemantics& semantics, const QString& appName,
                                        const TreasureTextTools& tools) {
    QStringList parts;
    for (const QString& text :
         {appName, semantics.subtitle, semantics.promotionalText, semantics.descriptionText})
        if (const QString trimmed = text.trimmed(); !trimmed.isEmpty())
            parts.push_back(trimmed);
    QString joined = parts.join(QLatin1Char('\n')).trimmed();
    if (joined.isEmpty() || !tools.storeTextPhrases)
        return {};
    if (graphemeCount(joined) > semanticTextLimit)
        joined = graphemePrefix(joined, semanticTextLimit);
    std::vector<QString> candidates;
    QSet<QString> taken;
    for (const QString& phrase : tools.storeTextPhrases(joined)) {
        QString term = tools.canonical(phrase);
        if (taken.contains(term))
            continue;
        taken.insert(term);
        candidates.push_back(std::move(term));
        if (candidates.size() == semanticCandidateLimit)
            break;
    }
    return candidates;
}

// Looks only at U+4E00 to U+9FFF, so text purely in kana or Hangul answers false.
bool containsCJK(QStringView text) {
    const QList<uint> scalars = text.toUcs4();
    return std::any_of(scalars.begin(), scalars.end(),
                       [](uint scalar) { return scalar >= 0x4E00 && scalar <= 0x9FFF; });
}

// Similarity carries over: if a matches b and b matches c, all three share a group even when a and
// c do not match. Each pair within a script is compared, so the work grows with the square of the
// list.
std::vector<std::vector<QString>> cluster(const std::vector<QString>& terms, const TreasureTextTools& tools) {
    if (terms.empty())
        return {};
    UnionFind groups(terms.size());
    std::vector<bool> isCJK;
    for (const QString& term : terms)
        isCJK.push_back(containsCJK(term));
    for (std::size_t i = 0; i < terms.size(); ++i)
        for (std::size_t j = i + 1; j < terms.size(); ++j) {
            if (isCJK[i] != isCJK[j] || !tools.similarity)
                continue;
            const QString language = isCJK[i] ? QStringLiteral("zh-Hans") : QStringLiteral("en");
            // Written as a negation so that a NaN similarity also counts as no match.
            if (!(tools.similarity(terms[i], terms[j], language) > clusterThreshold))
                continue;
            const std::size_t rootI = groups.root(i), rootJ = groups.root(j);
            if (rootI != rootJ)
                groups.parent[rootJ] = rootI;
        }
    std::vector<std::vector<QString>> clustered;
    std::map<std::size_t, std::size_t> groupOfRoot; // root → place in `clustered`
    for (std::size_t index = 0; index < terms.size(); ++index) {
        // The size is read before the group is added, so it is the new group's index. Groups
        // follow their first term: a, b, c with a matching c gives {a, c}, {b}.
        const auto [slot, isNew] = groupOfRoot.try_emplace(groups.root(index), clustered.size());
        if (isNew)
            clustered.emplace_back();
        clustered[slot->second].push_back(terms[index]);
    }
    return clustered;
}

std::vector<TreasureRegionCount> regionCounts(std::span<const TreasureDoc> docs) {
    std::map<QString, std::int64_t> counts;
    for (const TreasureDoc& doc : docs)
        ++counts[doc.review.regionCode];
    std::vector<TreasureRegionCount> regions;
    for (const auto& [code, count] : counts)
        regions.push_back({code, count});
    std::sort(regions.begin(), regions.end(), [](const auto& a, const auto& b) {
        return a.count != b.count ? a.count > b.count : codePointLess(a.code, b.code);
    });
    // Cut after sorting, so the smallest regions go and the counts may add up to less than the
    // number of documents.
    if (regions.size() > regionCountLimit)
        regions.resize(regionCountLimit);
    return regions;
}

// A document mentioning several members counts once, so the rate never exceeds 1: 2 of 8 documents
// give 0.25.
double rate(const QSet<QString>& members, std::span<const TreasureDoc> docs) {
    if (docs.empty())
        return 0;
    const auto mentioning = std::count_if(docs.begin(), docs.end(),
                                          [&](const TreasureDoc& doc) { return mentionsAny(doc, members); });
    return double(mentioning) / double(docs.size());
}

} // namespace tavlin::TreasureStatistics
