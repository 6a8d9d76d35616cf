// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The direction scorer: market signals from rival profiles, the fit score and the worded verdict.

#include "research/discovery/MissionDirectionScorer.h"

#include "tests/research/discovery/TextList.h"

#include <gtest/gtest.h>

using namespace tavlin;
using tavlin::test::list;
using namespace tavlin::MissionDirectionScorer;

namespace {

MissionMetadataProfile profile(std::initializer_list<const char*> themes, const char* tagline = "",
                               bool dormant = false) {
    MissionMetadataProfile p;
    p.featureThemes = list(themes);
    p.titleSuffix = QString::fromUtf8(tagline);
    p.isDormant = dormant;
    return p;
}

RankingApp rival(const char* summary, std::optional<std::int64_t> ratings = std::nullopt) {
    RankingApp app;
    app.name = QStringLiteral("Rival");
    app.summary = QString::fromUtf8(summary);
    app.ratingCount = ratings;
    return app;
}

// The two genres differ in their fallback: the vocabulary has generic terms for 6007 and none for
// 6009, which lets the verdict test reach both kinds of must-have text.
const AppGenre productivity{6007, QStringLiteral("Productivity")};
const AppGenre news{6009, QStringLiteral("News")};

} // namespace

TEST(MissionDirectionScorer, DerivesSignalsFromRivalProfiles) {
    // Cloud Sync counts for three rivals, since case is ignored and the repeat in the first counts
    // once; Widgets and the Chinese theme count for two. Themes held by one rival go to
    // uniqueThemes, and the single-character x goes nowhere.
    const Signals found = signals({
        profile({"雲端同步", "Widgets", "Cloud Sync", "Cloud Sync", "x"}, "Notes & Planner | Journal", true),
        profile({"云端同步", "widgets", "Cloud Sync", "Templates"}, "planner / journal · Notes"),
        profile({"Dark mode", "Cloud sync"}, "Planner"),
    });
    // Counted once per rival; Traditional and Simplified share one theme, shown as first written.
    EXPECT_EQ(found.sharedThemes, list({"Cloud Sync", "Widgets", "雲端同步"}));
    EXPECT_EQ(found.uniqueThemes, list({"Dark mode", "Templates"}));
    EXPECT_EQ(found.heavyweightThemes, list({"Cloud Sync", "雲端同步"}));
    // The taglines split at &, |, / and the middle dot. Planner is in three of them, Journal and
    // Notes in two each.
    EXPECT_EQ(found.titleKeywords, list({"Planner", "Journal", "Notes"})); // ties by lower-case word
    EXPECT_EQ(found.dormantCount, 1);
    EXPECT_EQ(found.profileCount, 3);
}

TEST(MissionDirectionScorer, WordsTheVerdict) {
    const MissionDirectionVerdict empty = verdict(productivity, 64, signals({}));
    EXPECT_EQ(empty.headlineKey, QStringLiteral("Watch the moat"));
    EXPECT_EQ(empty.mustDrop, list({"Accounts, cloud sync and subscription gates"}));
    // With no shared themes, the must-haves fall back to the genre's generic terms; News has none,
    // so further down it gets three fixed phrases.
    EXPECT_EQ(empty.mustHave, list({"notes", "planner", "productivity"}));
    EXPECT_EQ(empty.wedge, QStringLiteral("Ship a local-first, one-time-purchase alternative"));
    EXPECT_EQ(empty.summary,
              QString::fromUtf8("Productivity · 0 incumbents share 0 must-have features; 0 dormant apps "
                                "leave a local-first opening."));
    Signals one = signals({});
    one.profileCount = 1;
    one.dormantCount = 1;
    EXPECT_EQ(
        verdict(productivity, 64, one).summary,
        QString::fromUtf8("Productivity · 1 incumbent shares 0 must-have features; 1 dormant app leaves a "
                          "local-first opening."));
    EXPECT_EQ(verdict(news, 65, signals({})).mustHave,
              list({"Instant launch with zero onboarding", "Fully on-device data handling",
                    "One-time purchase pricing"}));

    // Sync, Login, Team and Tags are each shared by both rivals, with case ignored. Of these, Tags
    // alone is offered as a must-have, mustDrop names two, and Team appears in neither list.
    const Signals heavy = signals({profile({"Sync", "Login", "Team", "Tags", "Cloud"}, "Tasks"),
                                   profile({"sync", "login", "team", "tags", "Export"}, "tasks")});
    const MissionDirectionVerdict card = verdict(productivity, 80, heavy);
    EXPECT_EQ(card.headlineKey, QStringLiteral("Strong entry window"));
    EXPECT_EQ(card.mustDrop, list({"Login", "Sync"}));
    EXPECT_EQ(card.mustHave, list({"Tags"}));
    EXPECT_EQ(card.wedge, QStringLiteral("Own the \"Export\" angle incumbents ignore")); // "Cloud" is heavy
    // Without any feature themes, the title word both rivals use becomes the thing to drop, in its
    // first spelling.
    EXPECT_EQ(verdict(productivity, 79, signals({profile({}, "Tasks"), profile({}, "tasks")})).mustDrop,
              list({"Drop the \"Tasks\" title trend"}));
    // The signals are those of the card above with one point less, which fixes 80 as the lowest
    // score for the strong headline.
    EXPECT_EQ(verdict(productivity, 79, heavy).headlineKey, QStringLiteral("Cautious entry"));
}

TEST(MissionDirectionScorer, ScoresTheFit) {
    ResearchExecutionPlan plan;
    // 58 is the base that the rest of this test adds to or takes from.
    EXPECT_EQ(fitScore(plan, productivity, {}, 0), 58);

    plan.productConstraints = list({"offline", "lightweight", "free", "privacy-first"});
    EXPECT_EQ(fitScore(plan, productivity, {rival("cloud notes")}, 0), 58);
    EXPECT_EQ(
        fitScore(plan, productivity, {rival("offline and simple"), rival("free, private, on-device")}, 0),
        82);

    plan.productConstraints.clear();
    plan.appStoreCategory = QStringLiteral("Productivity");
    EXPECT_EQ(fitScore(plan, productivity, {}, 1), 58 + 12 + 4);
    plan.categoryCandidates = list({"News"});
    EXPECT_EQ(fitScore(plan, news, {}, 0), 58 + 6);
    plan.appStoreCategory = QStringLiteral("Nothing known");
    EXPECT_EQ(fitScore(plan, news, {}, 0), 58); // no points when the main category maps to nothing

    // Clears the constraints and categories, so that the rating counts alone move the score.
    plan = {};
    EXPECT_EQ(fitScore(plan, news, {rival("", 29'999)}, 0), 58);
    // The unrated rival is not averaged in as zero: that would give 15'000, below the 29'999 that
    // costs nothing, yet 5 points go. At 150'000 the loss is 10.
    EXPECT_EQ(fitScore(plan, news, {rival("", 30'000), rival("")}, 0), 53);
    EXPECT_EQ(fitScore(plan, news, {rival("", 150'000)}, 0), 48);
}
