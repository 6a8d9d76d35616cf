// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AppGenre.h"

#include "language/LanguageBundle.h"
#include "store/ChartFeed.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

// Checks both directions between genres and their titles: a title in one of several languages
// leads to a genre id, and a genre or feed gives its title in the active language. Matching does
// not depend on which language is active.
TEST(AppGenre, MatchesTheStoresTitlesInOtherLanguages) {
    struct Case {
        const char* title;
        int genre;
    };
    // Surrounding spaces and letter case are ignored, so the padded and the all-capitals titles
    // still match.
    const Case cases[] = {{"游戏", 6014},
                          {" 摄影与录像 ", 6008},
                          {"Spiele", 6014},
                          {"GESUNDHEIT UND FITNESS", 6013},
                          {"Entwickler-Tools", 6026},
                          {"photo & video", 6008}};
    for (const auto& c : cases) {
        const auto found = AppGenre::match(QString::fromUtf8(c.title));
        ASSERT_TRUE(found) << c.title;
        EXPECT_EQ(found->id, c.genre) << c.title;
    }
    // The title for all categories is refused, although genre 0 carries it, as the second test
    // shows.
    EXPECT_FALSE(AppGenre::match(u"所有类别"_s));
    EXPECT_FALSE(AppGenre::match(u"Alle Kategorien"_s));
}

TEST(AppGenre, TitlesFollowTheInterfaceLanguage) {
    // The active language is shared by the process, so the test switches back to English before it
    // ends.
    LanguageBundle::shared().setActiveCode(u"de"_s);
    EXPECT_EQ(AppGenre::genre(6005)->localizedName(), u"Soziale Netze"_s);
    EXPECT_EQ(localizedName(ChartFeed::grossing), u"Umsatzstärkste"_s);
    EXPECT_EQ(localizedName(NewReleaseFeed::paid), u"Neue kostenpflichtige Apps"_s);
    EXPECT_EQ(AppGenre::titleOf(u"Travel"_s), u"Reisen"_s);
    EXPECT_EQ(AppGenre::titleOf(u" Made Up "_s), u" Made Up "_s) << "a category of no genre stays as given";
    LanguageBundle::shared().setActiveCode(u"en"_s);
    EXPECT_EQ(AppGenre::genre(0)->localizedName(), u"All Categories"_s);
    EXPECT_EQ(localizedName(ChartFeed::rising), u"Rising"_s);
}
