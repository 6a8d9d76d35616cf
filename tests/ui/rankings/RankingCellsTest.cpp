// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RankingCells.h"

#include "core/InterfaceLocale.h"
#include "store/AppGenre.h"
#include "tests/ui/rankings/RankingRow.h"
#include "ui/rankings/RankingHeroCard.h"
#include "ui/rankings/RankingsTableModel.h"

#include <gtest/gtest.h>

using namespace tavlin;
using tavlin::test::app;

TEST(RankingCells, TheRatingCellShowsOneDecimalAStarAndACompactCount) {
    RankingApp rated = app("1", 1);
    // A zero average means unrated: the cell shows a dash and drops the count, even though 500 is
    // given.
    rated.averageRating = 0;
    rated.ratingCount = 500;
    EXPECT_EQ(ratingCell(rated), (RatingCell{QStringLiteral("–"), {}, false}));
    rated.averageRating = 4.56;
    // A rating without a count still shows, with the count text left empty.
    rated.ratingCount.reset();
    EXPECT_EQ(ratingCell(rated), (RatingCell{QStringLiteral("4.6"), {}, true}));
    rated.ratingCount = 1234;
    EXPECT_EQ(ratingCell(rated).count, QStringLiteral("1.2K"));
    // NaN has to count as unrated too. Comparisons such as less than or equal to zero are false
    // for it, so such a check alone would let it through.
    rated.averageRating = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(ratingCell(rated).rated);

    // In the interface language, beside the other numbers of the row.
    setInterfaceLanguage(QStringLiteral("de"));
    // 4.25 lies exactly between two one-decimal values, and the lower one, 4,2, is expected. The
    // count of 1,716,399 shortens to 1,7 million.
    rated.averageRating = 4.25;
    rated.ratingCount = 1'716'399;
    EXPECT_EQ(ratingCell(rated), (RatingCell{QStringLiteral("4,2"), QStringLiteral("1,7\u00a0Mio."), true}));
    // The language is shared by the whole process, so it is put back for the tests that follow.
    setInterfaceLanguage(QStringLiteral("en"));
}

TEST(RankingCells, CategoryDateAndFavouriteTexts) {
    EXPECT_EQ(categoryText(QStringLiteral("Games")), QStringLiteral("Games"));
    // A category the app does not know is shown as it came.
    EXPECT_EQ(categoryText(QStringLiteral("Quantum Knitting")), QStringLiteral("Quantum Knitting"));
    // By genre id first, whatever language the store wrote the category in.
    RankingApp game = app("7", 1);
    game.category = QStringLiteral("Juegos");
    game.genreId = 6014;
    EXPECT_EQ(categoryText(game), AppGenre::genre(6014)->localizedName());
    // An unknown genre id falls back to the store's category text.
    game.genreId = 999'999;
    game.category = QStringLiteral("Quantum Knitting");
    EXPECT_EQ(categoryText(game), QStringLiteral("Quantum Knitting"));
    EXPECT_EQ(releaseDateText(std::nullopt), QStringLiteral("–"));
    EXPECT_EQ(rankText(12), QStringLiteral("#12"));

    const QSet<std::int64_t> favourites{42};
    EXPECT_TRUE(isFavorite(app("42", 1), favourites));
    EXPECT_FALSE(isFavorite(app("43", 1), favourites));
    // An id has to be a number as a whole; digits at its end do not make it a match for 42.
    EXPECT_FALSE(isFavorite(app("com.example.42", 1), favourites));
}

TEST(RankingCells, HeroHighlightAndRowChips) {
    EXPECT_TRUE(isHeroHighlighted(app("1", 1), false));
    EXPECT_FALSE(isHeroHighlighted(app("2", 2), false));
    EXPECT_FALSE(isHeroHighlighted(app("1", 1), true));
    EXPECT_EQ(heroChipText(app("1", 1), false), QStringLiteral("#1"));
    EXPECT_EQ(heroChipText(app("1", 1), true), QStringLiteral("–"));

    RankingApp row = app("5", 12);
    EXPECT_EQ(rowChipText(row, true), QStringLiteral("Current #12"));
    // No category is set yet, so there is no text for a chip, and the result is empty rather than
    // a blank string.
    EXPECT_EQ(rowChipText(row, false), std::nullopt);
    row.category = QStringLiteral("Quantum Knitting");
    EXPECT_EQ(rowChipText(row, false), QStringLiteral("Quantum Knitting"));
}

TEST(RankingsColumns, FollowTheTableWidth) {
    using C = RankingsColumn;
    // Both limits are inclusive: 880 shows all columns, 879 loses category, trend and version, and
    // 519 loses the rating as well. An infinite width shows everything.
    const std::tuple<qreal, C, bool> cases[] = {
        {880, C::category, true},
        {880, C::trend, true},
        {880, C::version, true},
        {879, C::category, false},
        {879, C::trend, false},
        {879, C::version, false},
        {879, C::rating, true},
        {520, C::rating, true},
        {519, C::rating, false},
        {519, C::rank, true},
        {519, C::application, true},
        {519, C::favorite, true},
        {std::numeric_limits<qreal>::infinity(), C::version, true},
    };
    for (const auto& [width, column, shown] : cases)
        EXPECT_EQ(RankingsColumns::shown(column, width), shown) << width << " " << int(column);
}
