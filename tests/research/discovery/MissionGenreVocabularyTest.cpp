// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The genre vocabulary: category names in any language, terms to genres, generic terms and the category
// list shown to the planner.

#include "research/discovery/MissionGenreVocabulary.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

std::vector<int> idsOf(const std::vector<AppGenre>& genres) {
    std::vector<int> ids;
    for (const AppGenre& genre : genres)
        ids.push_back(genre.id);
    return ids;
}

std::optional<int> genreOfTerm(const char* term) {
    const auto genres = MissionGenreVocabulary::mappedGenres({QString::fromUtf8(term)});
    return genres.empty() ? std::nullopt : std::optional(genres.front().id);
}

} // namespace

TEST(MissionGenreVocabulary, MapsCategoryNamesInAnyLanguage) {
    const std::vector<std::pair<const char*, std::optional<int>>> cases{
        {"  Photo & Video \n", 6008},   // the English store name, case and blanks ignored
        {"效率", 6007},                 // an exact alias
        {"效率工具", 6007},             // two aliases inside: the earlier in the table wins
        {"我想做一个理财小程序", 6015}, // an alias inside the text
        {"Juegos", 6014},               // a localized alias
        {"jeux de réflexion", 6014},    // a localized alias as a whole word
        {"Fotografía", std::nullopt},   // "foto" only starts a longer word
        {"Noticias", 6009},             // folded and lower-cased
        {"Educación", 6017},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"x", std::nullopt}, // one character: no key is that short
    };
    for (const auto& [category, id] : cases)
        EXPECT_EQ(MissionGenreVocabulary::genreID(QString::fromUtf8(category)), id) << category;
}

TEST(MissionGenreVocabulary, FindsTermKeywordsLongestFirstWhereAWordBegins) {
    const std::vector<std::pair<const char*, std::optional<int>>> cases{
        {"roadmap planner", 6007}, // "planner" is longer than "map"
        {"notebook", 6007},        // "ebook" does not begin a word; "note" does
        {"competitor", std::nullopt}, {"competitor tracker", std::nullopt}, // "pet" sits inside a word
        {"pets care", 6014}, // a keyword may begin a longer word
        {"虚拟宠物", 6014},           {"app store 数据分析", 6026},
        {"Haustiere", 6014}, // localized alias, exact after lower-casing
        {"   ", std::nullopt},
    };
    for (const auto& [term, id] : cases)
        EXPECT_EQ(genreOfTerm(term), id) << term;
}

TEST(MissionGenreVocabulary, MapsAtMostThreeDistinctGenresInTermOrder) {
    EXPECT_EQ(idsOf(MissionGenreVocabulary::mappedGenres(
                  {QStringLiteral("habit tracker"), QStringLiteral("budget"), QStringLiteral("workout"),
                   QStringLiteral("recipe"), QStringLiteral("camera")})),
              (std::vector<int>{6013, 6015, 6023}));
    EXPECT_TRUE(MissionGenreVocabulary::mappedGenres({}).empty());
}

TEST(MissionGenreVocabulary, GivesGenericTermsInTableOrder) {
    EXPECT_EQ(MissionGenreVocabulary::genericTermsByGenreID(6007),
              (std::vector<QString>{QStringLiteral("notes"), QStringLiteral("planner"),
                                    QStringLiteral("productivity")}));
    EXPECT_TRUE(MissionGenreVocabulary::genericTermsByGenreID(6009).empty());
    EXPECT_TRUE(MissionGenreVocabulary::genericTermsByGenreID(0).empty());
}

TEST(MissionGenreTool, ListsTheTwentySixCategories) {
    const QString list = MissionGenreTool::categoryList();
    const QStringList lines = list.split(u'\n');
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines.front(), QStringLiteral("- Business (id 6000)"));
    EXPECT_EQ(lines.at(7), QStringLiteral("- Productivity (id 6007)"));
    EXPECT_EQ(lines.back(), QStringLiteral("- Graphics & Design (id 6027)"));
    EXPECT_FALSE(list.endsWith(u'\n'));
}
