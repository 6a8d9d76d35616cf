// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Product-form constraints: loose names made canonical, and signals found in texts.

#include "research/discovery/MissionProductConstraint.h"

#include "tests/research/discovery/TextList.h"

#include <gtest/gtest.h>

using namespace tavlin;
using tavlin::test::list;

TEST(MissionProductConstraint, NormalizesLooseNames) {
    EXPECT_EQ(
        MissionProductConstraints::normalized(list({"Light Weight", "offline_first", "輕量化", "OFFLINE"})),
        list({"lightweight", "offline"}));
    EXPECT_EQ(MissionProductConstraints::normalized(list({"single player", "subscription", " free", "free"})),
              list({"standalone", "free"})); // " free" keeps its blank as a hyphen and names nothing
    EXPECT_TRUE(MissionProductConstraints::normalized({}).empty());
    EXPECT_EQ(productConstraintFromRaw(QStringLiteral("no-subscription")),
              MissionProductConstraint::noSubscription);
    EXPECT_EQ(productConstraintFromRaw(QStringLiteral("No-Subscription")), std::nullopt);
    EXPECT_EQ(MissionProductConstraints::vocabulary(),
              QStringLiteral(
                  "lightweight, offline, standalone, no-subscription, one-time-purchase, single-purpose, "
                  "privacy-first, free"));
}

TEST(MissionProductConstraint, FindsSignalsAsWholePhrasesInConstraintOrder) {
    const std::vector<QString> all = list({"lightweight", "offline", "standalone", "no-subscription",
                                           "one-time-purchase", "single-purpose", "privacy-first", "free"});
    const std::vector<std::pair<const char*, std::vector<QString>>> cases{
        {"离线记账 买断", list({"offline", "one-time-purchase"})},
        {"a simple, offline-first note app", list({"lightweight", "offline"})},
        {"totally free to try", list({"free"})},
        {"freedom of notes", {}},
        // A signal's single words say nothing about it.
        {"requires a subscription and an internet connection", {}},
        {"focus timer with an account", {}},
        {"no subscriptions, ever", list({"no-subscription"})}, // the plural of the whole phrase
        {"单機遊戲", {}}, // the text is already in search form; only Simplified text is matched
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MissionProductConstraints::matched(QString::fromUtf8(text), all), expected) << text;
    EXPECT_EQ(MissionProductConstraints::matched(QStringLiteral("a simple, offline-first note app"),
                                                 list({"offline", "lightweight"})),
              list({"offline", "lightweight"}));
    EXPECT_TRUE(
        MissionProductConstraints::matched(QStringLiteral("offline"), list({"subscription", "x"})).empty());
}
