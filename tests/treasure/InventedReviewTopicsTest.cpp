// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The analysis over the reviews the stand-in store invents: every genre's most discussed topics are what its
// customers write about, never a phrase that every app's reviews share.
#include "nlp/LocalNLPEngine.h"
#include "nlp/NLPSynonymRules.h"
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

// A storefront of each language the stand-in store's customers write in.
constexpr std::array<const char*, 7> storefronts{"us", "cn", "jp", "de", "fr", "es", "br"};

std::vector<TreasureReview> reviewsOf(const standins::InventedApp& app,
                                      const standins::Storefront& storefront) {
    std::vector<TreasureReview> reviews;
    for (int page = 1;; ++page) {
        const auto found =
            standins::inventedReviewPage(app, storefront, page, standins::ReviewOrder::mostRecent);
        if (found.empty())
            return reviews;
        for (const standins::InventedReview& review : found)
            reviews.push_back({review.id, storefront.code, review.rating, review.title, review.content,
                               review.version, review.updated});
    }
}

// A topic found is one of the pool's when every word of it is a word of that pool topic's reviews or of
// the app's name. Words are compared by their first three letters, as the analysis reads "reminders" as
// "reminder" and "shown" as "show", and "not" stands for every "can't" and "isn't"; the engine's reading of
// the topic's reviews counts as well ("amar" for "amo", "ne" for "n'"). The analysis names a
// word by the first of its synonyms ("notification" for "Push", "sync" for 同步), so that first one counts
// as a word of the topic too. Chinese and Japanese put no space between words, and the analysis joins
// theirs without one: such a term must split into pieces of two characters or more, each of which the
// topic's reviews hold as they are written or in the engine's reading of them ("諦める" for "諦めます").
bool isOneOf(const QString& term, const QStringList& pool, const QString& appName) {
    static const QRegularExpression separator(QStringLiteral("[^\\p{L}\\p{N}]+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression unspaced(QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}]"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    QString name = appName.toLower();
    name.remove(QLatin1Char(' '));
    const auto wordsOf = [&](const QString& text) {
        QStringList found;
        for (QString word : text.toLower().split(separator, Qt::SkipEmptyParts))
            if (word.remove(name); !word.isEmpty() && !name.contains(word) && word != QStringLiteral("not"))
                found << word;
        return found;
    };
    const QStringList words = wordsOf(term);
    return std::any_of(pool.begin(), pool.end(), [&](const QString& topic) {
        const QString text = topic.toLower();
        const QStringList topicWords = wordsOf(topic);
        QSet<QString> stems;
        for (const QString& word : topicWords)
            stems.insert(word.left(3));
        for (const QStringList& group : NLPSynonymRules::groups())
            if (std::any_of(group.begin(), group.end(), [&](const QString& variant) {
                    return variant.contains(unspaced) ? text.contains(variant) : topicWords.contains(variant);
                }))
                stems.insert(group.front().left(3));
        QSet<QString> lemmas;
        for (const NLPToken& token : test::textEngine().extractTokens(topic, {})) {
            lemmas.insert(token.text);
            stems.insert(token.text.left(3));
        }
        const auto holds = [&](const QString& piece) {
            return text.contains(piece) || lemmas.contains(piece) ||
                   stems.contains(NLPSynonymRules::canonical(piece).left(3));
        };
        const auto splits = [&](const QString& word) {
            std::vector<bool> reached(std::size_t(word.size()) + 1, false);
            reached[0] = true;
            for (qsizetype from = 0; from < word.size(); ++from)
                for (qsizetype to = from + 2; reached[std::size_t(from)] && to <= word.size(); ++to)
                    if (holds(word.mid(from, to - from)))
                        reached[std::size_t(to)] = true;
            return bool(reached.back());
        };
        return std::all_of(words.begin(), words.end(), [&](const QString& word) {
            return word.contains(unspaced) ? splits(word) : stems.contains(word.left(3));
        });
    });
}

} // namespace

TEST(InventedReviewTopics, EachGenresTopTopicsAreThoseItsCustomersWriteAboutInEachLanguage) {
    test::ScopedManualClock manual;
    for (const char* code : storefronts) {
        const auto storefront = standins::Storefront::named(QString::fromLatin1(code));
        ASSERT_TRUE(storefront) << code;
        for (int slot = 0; slot < genreCount; ++slot) {
            const auto app = standins::InventedApp::withId(firstAppId + slot * appsPerGenre + 3);
            ASSERT_TRUE(app) << slot;
            const std::string where = std::string(code) + " " + app->genreName.toStdString();
            TreasureFeatureStore cold;
            const TreasureReport report =
                TreasureAnalyzer(test::textEngine(), cold, manual.clock)
                    .analyze({app->id, app->name, app->developer, {}, app->genreName, {}},
                             reviewsOf(*app, *storefront), TreasureVersionMode::all,
                             TreasureScanMode::standard, {});
            const QStringList pool = standins::reviewTopicsOf(app->genreId, storefront->language);
            ASSERT_GE(report.tags.size(), topTopics) << where;
            QStringList seen;
            for (std::size_t at = 0; at < topTopics; ++at) {
                const QString& term = report.tags[at].term;
                seen << term;
                EXPECT_TRUE(isOneOf(term, pool, app->name)) << where << ": " << term.toStdString();
            }
            // The genre's own topics lead, not only what every app hears.
            const QStringList own = pool.mid(
                0, qsizetype(standins::genreReviewTopics(app->genreId, storefront->language).size()));
            EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                                    [&](const QString& term) { return isOneOf(term, own, app->name); }))
                << where << ": " << seen.join(QStringLiteral(" · ")).toStdString();
        }
    }
}
