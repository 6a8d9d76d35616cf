// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ranks/RankDiffEngine.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Sets only the id and the rank; the other fields keep their defaults, so whole-app comparisons
// below turn on these two.
RankingApp row(const char* id, std::int64_t rank) {
    RankingApp app;
    app.appId = QString::fromLatin1(id);
    app.rank = rank;
    return app;
}

// Previous ranks by app id. "a7" and "b7" are set so that both climb by 7 in the rising test.
const QHash<QString, std::int64_t> baseline{{QStringLiteral("up6"), 10},
                                            {QStringLiteral("up4"), 10},
                                            {QStringLiteral("down"), 3},
                                            {QStringLiteral("a7"), 19},
                                            {QStringLiteral("b7"), 10}};

} // namespace

// An app missing from the baseline is measured from 101: rank 1 gives 101 - 1 = 100, while rank
// 150 gives -49, so a new entry can have a negative delta.
TEST(RankDiffEngine, DeltaIsPreviousMinusCurrentAndAbsentAppsCountAsRank101) {
    const struct {
        const char* id;
        std::int64_t rank;
        std::int64_t delta;
        bool isNew;
    } cases[] = {{"up6", 4, 6, false},
                 {"up4", 6, 4, false},
                 {"down", 9, -6, false},
                 {"new1", 1, 100, true},
                 {"new150", 150, -49, true}};
    std::vector<RankingApp> current;
    for (const auto& c : cases)
        current.push_back(row(c.id, c.rank));
    const auto changes = RankDiffEngine::changes(current, baseline);
    // "a7" and "b7" are in the baseline but not in this chart, and get no change. The loop below
    // also needs equal sizes to index `cases`.
    ASSERT_EQ(changes.size(), std::size(cases));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].app, current[i]);
        EXPECT_EQ(changes[i].delta, cases[i].delta) << cases[i].id;
        EXPECT_EQ(changes[i].isNewEntry, cases[i].isNew) << cases[i].id;
    }
    EXPECT_TRUE(RankDiffEngine::changes({}, baseline).empty());
}

// A climb of exactly 4 ("up4", 10 to 6) is left out. "a7" and "b7" tie at 7, and rank 3 goes
// before rank 12 although "a7" comes first in the input.
TEST(RankDiffEngine, RisingKeepsClimbsAboveFourStrongestFirstThenByRank) {
    const std::vector<RankingApp> current{row("up4", 6),  row("a7", 12), row("down", 9),
                                          row("new1", 1), row("b7", 3),  row("up6", 4)};
    std::vector<QString> order;
    for (const RankChange& change : RankDiffEngine::rising(current, baseline))
        order.push_back(change.app.appId);
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("new1"), QStringLiteral("b7"), QStringLiteral("a7"),
                                           QStringLiteral("up6")}));
}

TEST(RankDiffEngine, IndexKeepsTheFirstOfDuplicateApps) {
    const auto changes = RankDiffEngine::changes({row("dup", 2), row("dup", 5)}, {});
    // Duplicates survive here; only the index drops the later row.
    ASSERT_EQ(changes.size(), 2u);
    const auto byApp = RankDiffEngine::index(changes);
    ASSERT_EQ(byApp.size(), 1);
    EXPECT_EQ(byApp.value(QStringLiteral("dup")).app.rank, 2);
}
