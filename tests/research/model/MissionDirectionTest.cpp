// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionDirection.h"

#include "core/JsonCodec.h"
#include "language/LanguageBundle.h"
#include "store/AppGenre.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

// Checks the genre label of a mission direction and the strict JSON form of a direction with its
// rivals. The label test runs in German so that a translated genre name can be told from the
// English category text, then sets the shared bundle back to English. The JSON test encodes one
// filled direction and spoils single words in its bytes.
TEST(MissionDirectionTest, GenreLabelFindsTheGenreByIdThenByName) {
    LanguageBundle::shared().setActiveCode(u"de"_s);
    const auto label = [](std::int64_t id, const QString& category) {
        MissionDirection direction;
        direction.genreID = id;
        direction.categoryName = category;
        return direction.genreLabel();
    };
    // A known id decides the genre. The unknown 7001 falls back to the category name, yet the
    // label keeps the number 7001. If neither is known, the category stands as written, and id 0
    // shows no number.
    EXPECT_EQ(label(6014, u"Games"_s), u"6014 "_s + AppGenre::genre(6014)->localizedName());
    EXPECT_EQ(label(7001, u"Productivity"_s), u"7001 "_s + AppGenre::genre(6007)->localizedName());
    EXPECT_NE(AppGenre::genre(6007)->localizedName(), u"Productivity"_s) << "the label is in German";
    EXPECT_EQ(label(7001, u"Cozy sims"_s), u"7001 Cozy sims"_s);
    EXPECT_EQ(label(0, u"Games"_s), AppGenre::genre(0)->localizedName());
    LanguageBundle::shared().setActiveCode(u"en"_s);
}

TEST(MissionDirectionTest, DecodesStrictlyWithOptionalRivalTexts) {
    MissionDirection direction;
    direction.id = u"direction-6007"_s;
    direction.genreID = 6007;
    direction.fitScore = 72;
    MissionDirectionRival rival;
    rival.appId = u"1"_s;
    rival.role = MissionDirectionRole::challenger;
    direction.matrix.push_back(rival);
    const QByteArray encoded = json::encode(direction);
    EXPECT_FALSE(encoded.contains("priceText"));
    EXPECT_FALSE(encoded.contains("updateText"));
    EXPECT_EQ(json::decode<MissionDirection>(encoded).value(), direction);

    EXPECT_FALSE(json::decode<MissionDirection>(QByteArray(encoded).replace("challenger", "Challenger")))
        << "a role in other letters fails the rival and its direction";
    // Renaming the key makes it missing, and a direction does not decode without it.
    EXPECT_FALSE(json::decode<MissionDirection>(QByteArray(encoded).replace("wedge", "angle")));
}
