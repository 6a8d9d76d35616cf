// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The records of a review-mining ("Treasure") report: what the crawl collects, what the analysis
// produces and what the cache, the history and the screens exchange. Plain values; each is stored as a
// JSON object keyed by its field names.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUuid>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(TreasureQuadrant, moat, bleeding, gem, noise)
BOOST_DEFINE_ENUM_CLASS(TreasureVersionMode, all, latest, compare)
BOOST_DEFINE_ENUM_CLASS(TreasureScanMode, standard, deep)

// The title in the interface language: "Moat", "Pain Point", "Hidden Gem", "Long Tail"; "All Versions",
// "Latest Version", "Version Trend"; "Scanning Reviews", "Deep Analysis".
QString titleText(TreasureQuadrant quadrant);
QString titleText(TreasureVersionMode mode);
QString titleText(TreasureScanMode mode);

struct TreasureApp {
    std::int64_t appId = 0;
    QString name;
    QString developer;
    QString artworkURLString;
    QString genreName;
    QString storeURLString;

    friend bool operator==(const TreasureApp&, const TreasureApp&) = default;
};

struct TreasureReview {
    QString id;         // the store's review id
    QString regionCode; // lower-case storefront code it was fetched from
    std::int64_t rating = 0;
    QString title;
    QString content;
    QString version;
    std::optional<QDateTime> updated;

    // What the sentiment reading and the wish test read: the title, one space and the content, or the
    // content alone.
    QString text() const;
    // What the phrase builder reads: the title and the content as clauses of their own, so that a title's
    // last words never run into the body's first ("Not enough free space" / "I have 39Go free…").
    QString phraseText() const;

    friend bool operator==(const TreasureReview&, const TreasureReview&) = default;
};

struct TreasureRegionCount {
    QString code;
    std::int64_t count = 0;

    friend bool operator==(const TreasureRegionCount&, const TreasureRegionCount&) = default;
};

struct TreasureTag {
    QString term;
    QString displayTerm;
    std::int64_t reviewCount = 0;
    double mentionRate = 0;
    double averageRating = 0;
    double ratingDelta = 0;
    TreasureQuadrant quadrant = TreasureQuadrant::noise;
    std::vector<TreasureRegionCount> regionBreakdown;
    std::vector<QString> matchedReviewIDs;
    double trendDelta = 0;
    bool isSurging = false;
    bool isWish = false;
    std::optional<double> sentimentScore;
    std::optional<bool> isWeakSignal;

    friend bool operator==(const TreasureTag&, const TreasureTag&) = default;
};

struct TreasureReport {
    TreasureApp app;
    QDateTime generatedAt;
    std::int64_t regionCount = 0;
    std::int64_t reviewCount = 0;
    double averageRating = 0;
    std::vector<TreasureTag> tags;
    std::vector<TreasureReview> reviews;
    TreasureVersionMode versionMode = TreasureVersionMode::all;
    std::optional<QString> latestVersion;
    std::optional<QString> previousVersion;
    double medianMentionRate = 0;
    std::optional<TreasureScanMode> mode;
    // Set when the analysis read enough reviews to look for topics, whether or not one came up; absent in
    // reports stored before it was kept.
    std::optional<bool> enoughReviews;
    // The languages ("es") of reviews left unread because their tools could not be had on this computer;
    // absent when every review was read. When they were most of the reviews the report has no tags.
    std::optional<std::vector<QString>> unreadLanguages;

    // Why the report has no tags, in the interface language: "Reviews Not Read" when most reviews were left
    // unread, "No Shared Topics" when enough reviews were read but no topic came up in two of them, else
    // "Not Enough Reviews"; and a sentence that says so.
    QString emptyTitle() const;
    QString emptyMessage() const;
    // Whether the reviews left unread are why the report has no tags.
    bool isUnread() const;

    // When two reviews share an id (a report from outside), the first one is kept.
    QHash<QString, TreasureReview> reviewsByID() const;
    // The reviews the tag names, in the tag's order; ids that name no review of the report are skipped.
    std::vector<TreasureReview> reviewsFor(const TreasureTag& tag) const;

    friend bool operator==(const TreasureReport&, const TreasureReport&) = default;
};

struct TreasureHistoryEntry {
    QUuid id;
    QDateTime savedAt;
    TreasureReport report;

    friend bool operator==(const TreasureHistoryEntry&, const TreasureHistoryEntry&) = default;
};

BOOST_DESCRIBE_STRUCT(TreasureApp, (), (appId, name, developer, artworkURLString, genreName, storeURLString))
BOOST_DESCRIBE_STRUCT(TreasureReview, (), (id, regionCode, rating, title, content, version, updated))
BOOST_DESCRIBE_STRUCT(TreasureRegionCount, (), (code, count))
BOOST_DESCRIBE_STRUCT(TreasureTag, (),
                      (term, displayTerm, reviewCount, mentionRate, averageRating, ratingDelta, quadrant,
                       regionBreakdown, matchedReviewIDs, trendDelta, isSurging, isWish, sentimentScore,
                       isWeakSignal))
BOOST_DESCRIBE_STRUCT(TreasureReport, (),
                      (app, generatedAt, regionCount, reviewCount, averageRating, tags, reviews, versionMode,
                       latestVersion, previousVersion, medianMentionRate, mode, enoughReviews,
                       unreadLanguages))
BOOST_DESCRIBE_STRUCT(TreasureHistoryEntry, (), (id, savedAt, report))

// Progress of a running scan; never stored.
struct TreasureProgress {
    enum class Phase { idle, crawling, analyzing, finished };

    std::int64_t completedRegions = 0;
    std::int64_t totalRegions = 1;
    std::int64_t reviewCount = 0;
    std::optional<QString> currentFlag;
    Phase phase = Phase::idle;
    // Review pages asked for of those the crawl plans; a storefront that ends early counts its rest as done.
    std::int64_t completedPages = 0;
    std::int64_t plannedPages = 0;

    friend bool operator==(const TreasureProgress&, const TreasureProgress&) = default;
};

// One element of a crawl's event stream.
struct TreasureCrawlEvent {
    enum class Kind { progress, batch, finished };

    Kind kind = Kind::progress;
    TreasureProgress progress;           // of `progress` and `finished`
    std::vector<TreasureReview> reviews; // of `batch`: only reviews not delivered before

    static TreasureCrawlEvent progressed(TreasureProgress progress) { return {Kind::progress, progress, {}}; }
    static TreasureCrawlEvent batch(std::vector<TreasureReview> reviews) {
        return {Kind::batch, {}, std::move(reviews)};
    }
    static TreasureCrawlEvent finished(TreasureProgress progress) { return {Kind::finished, progress, {}}; }

    friend bool operator==(const TreasureCrawlEvent&, const TreasureCrawlEvent&) = default;
};

} // namespace tavlin
