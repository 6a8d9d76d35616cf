// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureAnalyzer.h"

#include "core/Clock.h"
#include "core/Numbers.h"
#include "core/Task.h"
#include "core/Text.h"
#include "nlp/LocalNLPEngine.h"
#include "nlp/NLPGenericTerms.h"
#include "treasure/TreasureFeatureStore.h"
#include "treasure/TreasureStatistics.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace tavlin {

namespace {

namespace Stats = TreasureStatistics;

// Turns reviews into a report of topics, each with its rating, trend and quadrant. `analyze` drops
// repeated ids, may narrow to the latest version, and has `documentsOf` read each review into a
// set of phrases and a sentiment. Phrases that set good reviews apart from bad ones, or the
// reverse, become candidates, which are clustered into drafts; `measure` then turns each draft
// into a tag using the shared `Figures`. Those must be complete, flags and median included, before
// the first call to `measure`. Too few reviews or no topics end the work early with a report of
// the basic figures.
constexpr double wilsonZ = 1.96;
constexpr double lowestMentionBound = 0.02;
constexpr std::int64_t weakGenericSize = 11;
constexpr double contradictionConfidence = 0.3;
constexpr double contradictionPolarity = 0.2;
constexpr double contradictionLimit = 0.1;
constexpr double contradictingShare = 0.4;
constexpr double wishShare = 0.3;
// The previous rate must lie above this before growth is divided by it, which keeps zero out of
// the division.
constexpr double trendFloor = 0.0001;
// Growth relative to the previous rate: from 0.10 to 0.16 is 0.6 and counts, from 0.10 to 0.14 is
// 0.4 and does not.
constexpr double surgingGrowth = 0.5;

// What a topic's measures need of each document, worked out once for all topics.
struct DocFlags {
    bool wishing = false;
    bool contradicting = false;
};

// A topic before it is measured.
struct Draft {
    QString term;
    QSet<QString> members;
    std::vector<std::size_t> docs; // places in the documents, in document order
};

// Reviews of the same id after the first are not read.
std::vector<TreasureReview> distinctReviews(const std::vector<TreasureReview>& reviews) {
    std::vector<TreasureReview> distinct;
    distinct.reserve(reviews.size());
    QSet<QString> seen;
    for (const TreasureReview& review : reviews)
        if (!seen.contains(review.id)) {
            seen.insert(review.id);
            distinct.push_back(review);
        }
    return distinct;
}

std::vector<TreasureReview> ofVersion(const std::vector<TreasureReview>& reviews, const QString& version) {
    std::vector<TreasureReview> matching;
    std::copy_if(reviews.begin(), reviews.end(), std::back_inserter(matching),
                 [&](const TreasureReview& review) { return review.version == version; });
    return matching;
}

// Without a version the count is 0, which `measure` takes as no trend.
qsizetype countOfVersion(std::span<const TreasureDoc> docs, const std::optional<QString>& version) {
    if (!version)
        return 0;
    return std::count_if(docs.begin(), docs.end(),
                         [&](const TreasureDoc& doc) { return doc.review.version == *version; });
}

// Each review given to `documentsOf` ends up either in `read` or in the count of `unread`.
struct Documents {
    std::vector<TreasureDoc> read;
    qsizetype unread = 0;        // reviews whose language's tools could not be had
    QStringList unreadLanguages; // their languages, each once, in code order
};

// Sorted so that the list does not depend on which review met a language first.
std::vector<QString> sortedLanguages(QStringList languages) {
    std::sort(languages.begin(), languages.end(),
              [](const QString& a, const QString& b) { return compareCodePoints(a, b) < 0; });
    return {languages.begin(), languages.end()};
}

Documents documentsOf(const std::vector<TreasureReview>& reviews, TreasureFeatureStore& features,
                      const TreasureTextTools& tools, const std::stop_token& stop) {
    Documents documents;
    documents.read.reserve(reviews.size());
    // Runs before any phrases are asked for. It returns the language by review id for the reviews
    // that could not be read.
    const QHash<QString, QString> unread = features.prepare(reviews, tools, stop);
    for (const TreasureReview& review : reviews) {
        // Looks for a stop each time another full batch of documents has been read, not at every
        // review.
        if (documents.read.size() % TreasureFeatureStore::batch == 0)
            throwIfStopped(stop);
        if (const auto language = unread.constFind(review.id); language != unread.constEnd()) {
            ++documents.unread;
            if (!documents.unreadLanguages.contains(*language))
                documents.unreadLanguages.append(*language);
            continue;
        }
        const std::vector<QString> terms = features.features(review, tools);
        // The phrases become a set, so one named five times in a review still counts as one
        // mention.
        documents.read.push_back(
            {review, QSet<QString>(terms.begin(), terms.end()), features.sentiment(review, tools)});
    }
    return documents;
}

// Newest first; a review without a date is the most distant past; equal dates keep their order.
bool updatedLater(const TreasureReview& a, const TreasureReview& b) {
    // Two undated reviews are equal, neither coming before the other, as sorting requires.
    if (!b.updated)
        return a.updated.has_value();
    return a.updated && *a.updated > *b.updated;
}

// The lower bound of the Wilson score interval of k mentions in n documents.
double wilsonLowerBound(double k, double n) {
    // `n` must not be 0. With 3 mentions in 100 the bound is about 0.010 and with 5 in 100 about
    // 0.022, so only the second reaches `lowestMentionBound`. Small samples are pulled down more
    // than large ones with the same share.
    const double p = k / n;
    const double z2 = wilsonZ * wilsonZ;
    const double centre = p + z2 / (2 * n);
    const double spread = wilsonZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return (centre - spread) / (1 + z2 / n);
}

bool contradictsRating(const TreasureDoc& doc) {
    const NLPSentimentResult& sentiment = doc.sentiment;
    // A sentiment that is unsure or close to neutral is no evidence against the stars.
    if (sentiment.confidence < contradictionConfidence ||
        std::abs(sentiment.polarity) < contradictionPolarity)
        return false;
    const std::int64_t rating = doc.review.rating;
    // Five stars with a polarity of -0.25 contradict each other; a rating of 3 contradicts
    // nothing.
    return (rating > 3 && sentiment.polarity < -contradictionLimit) ||
           (rating < 3 && sentiment.polarity > contradictionLimit);
}

bool isWishing(const TreasureReview& review) {
    // Only the text is lowered, so the keywords must be lower case. They match anywhere, also
    // inside a longer word.
    const QString text = review.text().toLower();
    const auto keywords = Stats::wishKeywords();
    return std::any_of(keywords.begin(), keywords.end(),
                       [&](const QString& keyword) { return text.contains(keyword); });
}

// Scores of both rankings, each phrase with the larger of its two.
std::map<QString, double> mergedScores(const std::vector<TreasurePhraseScore>& first,
                                       const std::vector<TreasurePhraseScore>& second) {
    std::map<QString, double> merged;
    for (const auto* list : {&first, &second})
        for (const TreasurePhraseScore& scored : *list) {
            const auto [slot, isNew] = merged.try_emplace(scored.term, scored.score);
            if (!isNew)
                slot->second = std::max(slot->second, scored.score);
        }
    return merged;
}

// The best-scored phrases, highest first; equal scores by code point.
std::vector<QString> seedsOf(const std::map<QString, double>& scores) {
    // Copied in the map's key order, which the stable sort keeps among equal scores, so the same
    // reviews give the same seeds.
    std::vector<std::pair<QString, double>> ranked(scores.begin(), scores.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<QString> seeds;
    for (const auto& [term, score] : ranked) {
        if (std::ssize(seeds) == TreasureAnalyzer::seedLimit)
            break;
        seeds.push_back(term);
    }
    return seeds;
}

// The topic's member with the highest score; the topic's own order decides among equals.
QString representativeOf(const std::vector<QString>& topic, const std::map<QString, double>& scores) {
    // The topic must not be empty.
    const QString* best = &topic.front();
    // Starts below 0, the score given to members without one, so a topic made only of unscored
    // phrases is named after its first member.
    double bestScore = -1;
    for (const QString& member : topic) {
        const auto found = scores.find(member);
        const double score = found == scores.end() ? 0 : found->second;
        if (score > bestScore) {
            best = &member;
            bestScore = score;
        }
    }
    return *best;
}

// What every call of `measure` shares. `flags` runs parallel to `docs`, and a draft's places index
// both.
struct Figures {
    std::vector<TreasureDoc> docs;
    std::vector<DocFlags> flags; // of each document
    // The two newest versions and how many documents each has. In compare mode narrowed to the latest
    // version, the previous version's documents are not among `docs` but in `previousElsewhere`.
    std::optional<QString> latestVersion, previousVersion;
    qsizetype latestTotal = 0, previousTotal = 0;
    std::optional<std::vector<TreasureDoc>> previousElsewhere;
    double averageRating = 0;
    double medianMentionRate = 0;
};

TreasureTag measure(const Draft& draft, const Figures& figures) {
    const double n = double(figures.docs.size());
    const auto k = std::int64_t(draft.docs.size());
    std::vector<TreasureDoc> matched;
    std::vector<std::int64_t> ratings;
    std::vector<NLPSentimentResult> sentiments;
    std::int64_t wishing = 0, contradicting = 0;
    matched.reserve(draft.docs.size());
    for (const std::size_t place : draft.docs) {
        const TreasureDoc& doc = figures.docs[place];
        matched.push_back(doc);
        ratings.push_back(doc.review.rating);
        sentiments.push_back(doc.sentiment);
        // A flag adds 1 when it is set.
        wishing += figures.flags[place].wishing;
        contradicting += figures.flags[place].contradicting;
    }

    TreasureTag tag;
    tag.term = draft.term;
    tag.displayTerm = draft.term;
    tag.reviewCount = k;
    tag.mentionRate = double(k) / n;
    tag.averageRating = Stats::average(ratings);
    // Above 0 means that reviews naming the topic rate the app better than the analysed reviews do
    // on average.
    tag.ratingDelta = tag.averageRating - figures.averageRating;
    tag.regionBreakdown = Stats::regionCounts(matched);
    // With 10 mentions, 3 wishing reviews are enough.
    tag.isWish = double(wishing) / double(std::max<std::int64_t>(k, 1)) >= wishShare;

    const auto share = [](qsizetype part, qsizetype whole) {
        return whole == 0 ? 0 : double(part) / double(whole);
    };
    // A share of the latest version's own documents, not of all, so versions with different
    // numbers of reviews can be compared.
    const double latestRate = share(countOfVersion(matched, figures.latestVersion), figures.latestTotal);
    // When the previous version's documents were read separately they are not among `matched`, so
    // the topic's members are looked for in them directly.
    const double previousRate =
        figures.previousElsewhere
            ? Stats::rate(draft.members, *figures.previousElsewhere)
            : share(countOfVersion(matched, figures.previousVersion), figures.previousTotal);
    // Without documents for both versions there is nothing to compare, and the trend is 0.
    tag.trendDelta = figures.latestTotal == 0 || figures.previousTotal == 0 ? 0 : latestRate - previousRate;
    // For example, 5 of 50 documents before and 4 of 20 now: the rate goes from 0.10 to 0.20, a
    // growth of 1.0, and the topic surges unless it is rated above average. The floor is tested
    // before the division.
    tag.isSurging =
        tag.ratingDelta <= 0 && previousRate > trendFloor && tag.trendDelta / previousRate > surgingGrowth;

    // Without an aggregate the score keeps its default.
    if (const auto aggregate = NLPSentimentAnalyzer::aggregate(sentiments))
        tag.sentimentScore = finiteOr(aggregate->polarity);

    const bool generic = NLPGenericTerms::isGeneric(draft.term);
    const double lowerBound = wilsonLowerBound(double(k), n);
    // The bound is tested in negated form so that a value that is not a number counts as weak too.
    // A generic term is held to more: it needs 12 mentions and at least the median rate.
    tag.isWeakSignal = k < 3 || !(lowerBound >= lowestMentionBound) || (k <= weakGenericSize && generic) ||
                       double(contradicting) / double(std::max<std::int64_t>(k, 1)) > contradictingShare ||
                       (tag.mentionRate < figures.medianMentionRate && generic);

    const bool frequent = tag.mentionRate >= figures.medianMentionRate;
    const bool aboveAverage = tag.ratingDelta > 0;
    // A rate equal to the median counts as frequent, while a rating equal to the average does not
    // count as above it. A frequent topic with a delta of 0 is therefore `bleeding`.
    tag.quadrant = frequent ? (aboveAverage ? TreasureQuadrant::moat : TreasureQuadrant::bleeding)
                            : (aboveAverage ? TreasureQuadrant::gem : TreasureQuadrant::noise);

    // Points into `matched`, which must not change from here on.
    std::vector<const TreasureReview*> byDate;
    byDate.reserve(matched.size());
    for (const TreasureDoc& doc : matched)
        byDate.push_back(&doc.review);
    std::stable_sort(byDate.begin(), byDate.end(),
                     [](const TreasureReview* a, const TreasureReview* b) { return updatedLater(*a, *b); });
    // The list is cut after sorting, so the newest reviews are the ones kept.
    for (const TreasureReview* review : byDate) {
        if (std::ssize(tag.matchedReviewIDs) == TreasureAnalyzer::matchedIdLimit)
            break;
        tag.matchedReviewIDs.push_back(review->id);
    }
    return tag;
}

std::vector<TreasureReview> examplesOf(const std::vector<TreasureTag>& tags,
                                       const std::vector<TreasureDoc>& docs) {
    // Several topics may name the same review; going through the documents against this set yields
    // it once.
    QSet<QString> named;
    for (const TreasureTag& tag : tags)
        for (const QString& id : tag.matchedReviewIDs)
            named.insert(id);
    std::vector<TreasureReview> examples;
    for (const TreasureDoc& doc : docs)
        if (named.contains(doc.review.id))
            examples.push_back(doc.review);
    std::stable_sort(examples.begin(), examples.end(), updatedLater);
    if (std::ssize(examples) > TreasureAnalyzer::exampleLimit)
        examples.resize(TreasureAnalyzer::exampleLimit);
    return examples;
}

} // namespace

TreasureAnalyzer::TreasureAnalyzer(const LocalNLPEngine& engine, TreasureFeatureStore& features,
                                   const Clock& clock)
    : TreasureAnalyzer(TreasureTextTools::of(engine), features, clock) {}

// The store and the clock are held by pointer, so copies of the analyzer, such as the one given to
// a worker, share them. Both must outlive every copy.
TreasureAnalyzer::TreasureAnalyzer(TreasureTextTools tools, TreasureFeatureStore& features,
                                   const Clock& clock)
    : tools_(std::move(tools))
    , features_(&features)
    , clock_(&clock) {}

TreasureReport TreasureAnalyzer::analyze(const TreasureApp& app, const std::vector<TreasureReview>& input,
                                         TreasureVersionMode versionMode, TreasureScanMode mode,
                                         const StoreSemantics& semantics, const std::stop_token& stop) const {
    const std::vector<TreasureReview> reviews = distinctReviews(input);
    // Ranked over all distinct reviews, before any narrowing, so the previous version is known
    // even when only the latest is analysed.
    const std::vector<TreasureVersionCount> versions = Stats::rankedVersions(reviews);
    TreasureReport report;
    report.app = app;
    report.versionMode = versionMode;
    report.mode = mode;
    if (!versions.empty())
        report.latestVersion = versions[0].version;
    if (versions.size() > 1)
        report.previousVersion = versions[1].version;

    // Points at one of two local lists. Comparing it with `&latestOnly` later tells whether the
    // reviews were narrowed.
    const std::vector<TreasureReview>* analysed = &reviews;
    std::vector<TreasureReview> latestOnly;
    if (versionMode != TreasureVersionMode::all && report.latestVersion) {
        latestOnly = ofVersion(reviews, *report.latestVersion);
        // With too few reviews of the latest version the analysis stays with all of them, whatever
        // the mode asked for.
        if (std::ssize(latestOnly) >= latestVersionMinimum)
            analysed = &latestOnly;
    }

    Figures figures;
    Documents documents = documentsOf(*analysed, *features_, tools_, stop);
    if (!documents.unreadLanguages.isEmpty())
        report.unreadLanguages = sortedLanguages(documents.unreadLanguages);
    // Reviews whose language's tools could not be had are left out: read without classes, their little
    // words would stand for topics. When they are most of the reviews, the few read do not speak for the
    // app, and the report has only the figures of all of them.
    const bool mostlyUnread = documents.unread > std::ssize(documents.read);
    if (!mostlyUnread)
        figures.docs = std::move(documents.read);
    std::vector<std::int64_t> ratings;
    QSet<QString> regions;
    const auto count = [&](const TreasureReview& review) {
        ratings.push_back(review.rating);
        regions.insert(review.regionCode);
    };
    if (mostlyUnread)
        std::for_each(analysed->begin(), analysed->end(), count);
    // Adds nothing when most reviews were unread, since `docs` was left empty then; no review is
    // counted twice.
    for (const TreasureDoc& doc : figures.docs)
        count(doc.review);
    figures.averageRating = Stats::average(ratings);
    report.averageRating = figures.averageRating;
    report.regionCount = regions.size();
    // The reviews behind the average, so it leaves out the unread ones when the others were
    // analysed.
    report.reviewCount = std::ssize(ratings);
    // Every way out goes through here, the complete report included. It stamps the time and
    // returns a copy of the report as filled so far.
    auto baseline = [&] {
        report.generatedAt = clock_->now();
        return report;
    };
    if (mostlyUnread)
        return baseline();

    // A rating of 3 belongs to neither group but still counts among all documents.
    std::vector<TreasureDoc> positive, negative;
    for (const TreasureDoc& doc : figures.docs) {
        if (doc.review.rating >= 4)
            positive.push_back(doc);
        else if (doc.review.rating <= 2)
            negative.push_back(doc);
    }
    if (std::ssize(figures.docs) < documentMinimum || std::ssize(positive) < polarityGroupMinimum ||
        std::ssize(negative) < polarityGroupMinimum)
        return baseline();
    // Set before the topics are sought, so a report can have enough reviews and still no tags.
    report.enoughReviews = true;

    const Stats::Counts positiveCounts = Stats::documentCounts(positive);
    const Stats::Counts negativeCounts = Stats::documentCounts(negative);
    const Stats::Counts allCounts = Stats::documentCounts(figures.docs);
    const auto total = std::int64_t(figures.docs.size());
    // Ranked once in each direction, so that phrases typical of praise and phrases typical of
    // complaints both get a score.
    const std::map<QString, double> scores =
        mergedScores(Stats::rank(positiveCounts, std::ssize(positive), negativeCounts, std::ssize(negative),
                                 allCounts, total),
                     Stats::rank(negativeCounts, std::ssize(negative), positiveCounts, std::ssize(positive),
                                 allCounts, total));
    std::vector<QString> candidates = seedsOf(scores);
    if (candidates.empty())
        return baseline();
    // Candidates taken from the store's semantics join the seeds but have no score of their own. A
    // topic is thus named after a scored member when it has one above 0.
    const QSet<QString> seeds(candidates.begin(), candidates.end());
    for (QString& phrase : Stats::semanticCandidates(semantics, app.name, tools_))
        if (!seeds.contains(phrase))
            candidates.push_back(std::move(phrase));

    figures.latestVersion = report.latestVersion;
    figures.previousVersion = report.previousVersion;
    figures.latestTotal = countOfVersion(figures.docs, report.latestVersion);
    // Narrowed to the latest version, the analysed reviews hold no previous version: in compare mode it
    // comes from all input reviews.
    if (versionMode == TreasureVersionMode::compare && analysed == &latestOnly && report.previousVersion)
        figures.previousElsewhere =
            documentsOf(ofVersion(reviews, *report.previousVersion), *features_, tools_, stop).read;
    // The total must come from the same documents the previous rate is measured on.
    figures.previousTotal = figures.previousElsewhere ? std::ssize(*figures.previousElsewhere)
                                                      : countOfVersion(figures.docs, report.previousVersion);

    // Where each phrase is mentioned, so that a topic finds its documents without reading all of them.
    QHash<QString, std::vector<std::size_t>> placesOfTerm;
    // Places are added in rising order, and `terms` is a set, so no phrase lists a document twice.
    for (std::size_t place = 0; place < figures.docs.size(); ++place)
        for (const QString& term : figures.docs[place].terms)
            placesOfTerm[term].push_back(place);

    throwIfStopped(stop);
    std::vector<Draft> drafts;
    for (const std::vector<QString>& topic : Stats::cluster(candidates, tools_)) {
        Draft draft;
        draft.members = QSet<QString>(topic.begin(), topic.end());
        for (const QString& member : draft.members)
            if (const auto found = placesOfTerm.constFind(member); found != placesOfTerm.constEnd())
                draft.docs.insert(draft.docs.end(), found->begin(), found->end());
        // `std::unique` drops only neighbouring repeats, so the sort must come first. Members
        // found in documents 0, 4 and 2, 4 give 0, 2, 4, 4 and then 0, 2, 4: a review naming two
        // members is one mention.
        std::sort(draft.docs.begin(), draft.docs.end());
        draft.docs.erase(std::unique(draft.docs.begin(), draft.docs.end()), draft.docs.end());
        if (std::ssize(draft.docs) < topicMentionMinimum)
            continue;
        draft.term = representativeOf(topic, scores);
        drafts.push_back(std::move(draft));
    }
    if (drafts.empty())
        return baseline();

    // Worked out only once there is a topic to measure, in the order of `docs`, so that places fit
    // both lists.
    figures.flags.reserve(figures.docs.size());
    for (const TreasureDoc& doc : figures.docs)
        figures.flags.push_back({isWishing(doc.review), contradictsRating(doc)});
    std::vector<double> rates;
    for (const Draft& draft : drafts)
        rates.push_back(double(draft.docs.size()) / double(total));
    // Taken over all drafts, before the list of tags is cut, and set before `measure`, which
    // judges frequency and quadrant by it.
    figures.medianMentionRate = Stats::median(rates);

    throwIfStopped(stop);
    std::vector<TreasureTag> tags;
    tags.reserve(drafts.size());
    for (const Draft& draft : drafts)
        tags.push_back(measure(draft, figures));
    std::stable_sort(tags.begin(), tags.end(), [](const TreasureTag& a, const TreasureTag& b) {
        return a.mentionRate != b.mentionRate ? a.mentionRate > b.mentionRate : a.reviewCount > b.reviewCount;
    });
    // Cut after sorting, so the least mentioned topics are the ones to go.
    if (std::ssize(tags) > tagLimit)
        tags.resize(tagLimit);

    // Picked after the cut, so each example belongs to a topic that is shown, and before the tags
    // are moved into the report.
    report.reviews = examplesOf(tags, figures.docs);
    report.tags = std::move(tags);
    report.medianMentionRate = figures.medianMentionRate;
    return baseline();
}

} // namespace tavlin
