// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The analysis over the reviews the stand-in store invents: every genre's most discussed topics are what its
// customers write about, never a phrase that every app's reviews share.
#include "nlp/LocalNLPEngine.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TextEngine.h"
#include "tests/support/standins/GenreReviews.h"
#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/InventedReview.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureFeatureStore.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

using namespace tavlin;

namespace {

constexpr qint64 firstAppId = 1400000000;
constexpr qint64 appsPerGenre = 1000;
constexpr int genreCount = 26;
constexpr std::size_t topTopics = 5;

std::vector<TreasureReview> reviewsOf(const standins::InventedApp& app) {
    const auto storefront = standins::Storefront::named(QStringLiteral("us"));
    std::vector<TreasureReview> reviews;
    for (int page = 1;; ++page) {
        const auto found =
            standins::inventedReviewPage(app, *storefront, page, standins::ReviewOrder::mostRecent);
        if (found.empty())
            return reviews;
        for (const standins::InventedReview& review : found)
            reviews.push_back({review.id, QStringLiteral("us"), review.rating, review.title, review.content,
                               review.version, review.updated});
    }
}

// A topic found is one of the pool's when every word of it is a word of that pool topic's reviews or of
// the app's name. Words are compared by their first three letters, as the analysis reads "reminders" as
// "reminder" and "shown" as "show", and "not" stands for every "can't" and "isn't".
bool isOneOf(const QString& term, const QStringList& pool, const QString& appName) {
    static const QRegularExpression separator(QStringLiteral("[^\\p{L}\\p{N}]+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    const auto stems = [&](const QString& text) {
        QSet<QString> found;
        for (const QString& word : text.toLower().split(separator, Qt::SkipEmptyParts))
            if (!appName.contains(word, Qt::CaseInsensitive))
                found.insert(word.left(3));
        return found;
    };
    QSet<QString> words = stems(term);
    words.remove(QStringLiteral("not"));
    return std::any_of(pool.begin(), pool.end(),
                       [&](const QString& topic) { return stems(topic).contains(words); });
}

} // namespace

TEST(InventedReviewTopics, EachGenresTopTopicsAreThoseItsCustomersWriteAbout) {
    test::ScopedManualClock manual;
    for (int slot = 0; slot < genreCount; ++slot) {
        const auto app = standins::InventedApp::withId(firstAppId + slot * appsPerGenre + 3);
        ASSERT_TRUE(app) << slot;
        TreasureFeatureStore cold;
        const TreasureReport report =
            TreasureAnalyzer(test::textEngine(), cold, manual.clock)
                .analyze({app->id, app->name, app->developer, {}, app->genreName, {}}, reviewsOf(*app),
                         TreasureVersionMode::all, TreasureScanMode::standard, {});
        const QStringList pool = standins::reviewTopicsOf(app->genreId);
        ASSERT_GE(report.tags.size(), topTopics) << app->genreName.toStdString();
        QStringList seen;
        for (std::size_t at = 0; at < topTopics; ++at) {
            const QString& term = report.tags[at].term;
            seen << term;
            EXPECT_TRUE(isOneOf(term, pool, app->name))
                << app->genreName.toStdString() << ": " << term.toStdString();
        }
        // The genre's own topics lead, not only what every app hears.
        const QStringList own = pool.mid(0, qsizetype(standins::genreReviewTopics(app->genreId).size()));
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                                [&](const QString& term) { return isOneOf(term, own, app->name); }))
            << app->genreName.toStdString() << ": " << seen.join(QStringLiteral(" · ")).toStdString();
    }
}
