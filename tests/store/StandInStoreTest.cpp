// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The product's store client against the stand-in store that the demo uses: the two must agree on every
// shape, or the demo shows nothing.
#include "core/Random.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "store/AppLookup.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/ChartService.h"
#include "store/InAppPurchase.h"
#include "store/RankingCache.h"
#include "store/StoreSemantics.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/PacedRun.h"
#include "tests/support/standins/StandInRoutes.h"

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

class StandInStoreTest : public test::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        standins::addServiceRoutes(server);
        // As scripts/run --demo lays them out.
        useStandIn({{"storeAPI", "/store"}, {"storeWeb", "/web"}});
        charts = std::make_unique<ChartService>(*service, cache);
    }

    // Runs a task to its end, moving the manual clock through the store page pacer's pauses.
    template <class T>
    T advancing(Task<T> task) {
        return test::runPaced(std::move(task), manual.clock, 4s);
    }

    test::ScopedManualClock manual;
    StorageStatus storage;
    Database database{folder.path() + QStringLiteral("/defaults.sqlite"), storage};
    Defaults defaults{database};
    ChartRefreshIntervalSetting refresh{defaults};
    RankingCache cache{folder.path() + QStringLiteral("/charts"), refresh, writer};
    std::unique_ptr<ChartService> charts;
};

} // namespace

TEST_F(StandInStoreTest, ChartsSearchLookupAndReviewsReadAsRows) {
    const StoreRegion us = *StoreRegion::of(QStringLiteral("us"));
    const auto chart = test::runTask(
        charts->chart(us, ChartFeed::free, *AppGenre::genre(6014), NewReleaseFeed::all, false, 20s, {}));
    ASSERT_EQ(chart.apps.size(), 200u);
    EXPECT_EQ(chart.apps.front().rank, 1);
    EXPECT_EQ(chart.apps.back().rank, 200);
    EXPECT_EQ(chart.apps.front().category, QStringLiteral("Games"));

    const auto found = test::runTask(service->searchApps(QStringLiteral("C++ ide"), us, std::nullopt, {}));
    ASSERT_FALSE(found.empty());

    const auto numericId = chart.apps.front().numericAppId();
    ASSERT_TRUE(numericId);
    const AppLookup lookup = test::runTask(service->lookup(*numericId, us, 20s, {}));
    EXPECT_EQ(lookup.name, chart.apps.front().name);
    // The chart names the developer only in the address of the developer's page.
    ASSERT_TRUE(chart.apps.front().artistId);
    EXPECT_EQ(chart.apps.front().artistId, lookup.artistId);

    const auto reviews = test::runTask(service->reviews(*numericId, us, 1, {}));
    EXPECT_FALSE(reviews.empty());
    for (const AppReview& review : reviews)
        EXPECT_TRUE(review.rating >= 1 && review.rating <= 5);
}

TEST_F(StandInStoreTest, StorePagesOfBothShapesGiveSemanticsAndPurchases) {
    // Odd ids are served in the older page shape, even ids in the one of December 2025.
    const StoreRegion cn = *StoreRegion::of(QStringLiteral("cn"));
    const auto chart = test::runTask(
        charts->chart(cn, ChartFeed::grossing, *AppGenre::genre(6014), NewReleaseFeed::all, false, 20s, {}));
    bool purchasesInShape[2] = {false, false};
    for (std::size_t index = 0; index < std::min<std::size_t>(chart.apps.size(), 12); ++index) {
        const auto id = chart.apps[index].numericAppId();
        ASSERT_TRUE(id);
        EXPECT_FALSE(advancing(service->storeSemantics(*id, cn, {})).descriptionText.isEmpty()) << *id;
        if (!advancing(service->inAppPurchases(*id, cn, {})).empty())
            purchasesInShape[*id % 2] = true;
    }
    EXPECT_TRUE(purchasesInShape[0]) << "the December 2025 shape";
    EXPECT_TRUE(purchasesInShape[1]) << "the older shape";
}
