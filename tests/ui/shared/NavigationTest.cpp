// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/AppDetailRoute.h"
#include "ui/shared/AppDetailTab.h"
#include "ui/shared/AppTab.h"
#include "ui/shared/InspectorStore.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <unordered_set>

using namespace tavlin;

namespace {

// Builds a ranking row in which only the id and the rank vary, since the name is fixed. Two rows
// such as app("1", 3) and app("1", 4) therefore differ in rank alone, which is how the route and
// inspector tests below show that a changed rank makes a different value.
RankingApp app(const char* id, std::int64_t rank) {
    RankingApp row;
    row.appId = QString::fromLatin1(id);
    row.rank = rank;
    row.name = QStringLiteral("Notes");
    return row;
}

} // namespace

TEST(AppCommandCenter, SignalsARealTabChangeAndEveryCounterIncrease) {
    AppCommandCenter center;
    QSignalSpy tabs(&center, &AppCommandCenter::selectedTabChanged);
    QSignalSpy refreshes(&center, &AppCommandCenter::refreshTokenChanged);
    QSignalSpy searches(&center, &AppCommandCenter::searchTokenChanged);

    EXPECT_EQ(center.selectedTab(), AppTab::radar);
    // Radar is already the selected tab, so setting it again must stay silent; only the move to
    // settings counts.
    center.setSelectedTab(AppTab::radar);
    EXPECT_EQ(tabs.count(), 0);
    center.setSelectedTab(AppTab::settings);
    EXPECT_EQ(tabs.count(), 1);

    // Requests are not merged: two refreshes in a row, with no event loop run between them, give
    // two signals and a token of 2. The search token moves on its own.
    center.requestRefresh();
    center.requestRefresh();
    center.requestSearch();
    EXPECT_EQ(refreshes.count(), 2);
    EXPECT_EQ(center.refreshToken(), 2);
    EXPECT_EQ(searches.count(), 1);
    EXPECT_EQ(center.searchToken(), 1);
}

TEST(AppTab, GroupsListEverySectionOnceInOrderAndRawValuesAreExact) {
    std::vector<AppTab> listed;
    // Walking the groups and their tabs must reproduce allAppTabs exactly, so a tab left out of a
    // group, listed twice or placed in another order fails the comparison. A new tab has to fit
    // both lists and group().
    for (AppTabGroup group : allAppTabGroups)
        for (AppTab tab : tabs(group)) {
            listed.push_back(tab);
            // The loop variable hides the function of the same name, hence the qualified call.
            EXPECT_EQ(tavlin::group(tab), group);
        }
    EXPECT_EQ(listed, std::vector<AppTab>(allAppTabs.begin(), allAppTabs.end()));

    for (AppTab tab : allAppTabs)
        EXPECT_EQ(appTabFromRaw(rawValue(tab)), tab);
    EXPECT_EQ(rawValue(AppTab::aiProductManager), QStringLiteral("aiProductManager"));
    EXPECT_EQ(appTabFromRaw(QStringLiteral("Radar")), std::nullopt);
    // A title key is display text and need not resemble the enumerator or its raw value.
    EXPECT_EQ(titleKey(AppTab::newLaunches), QStringLiteral("Product Hunt"));
    EXPECT_EQ(titleKey(AppTabGroup::dataAssets), QStringLiteral("Data Assets"));
}

TEST(AppDetailTab, AcceptsExactlyItsTwoRawValues) {
    EXPECT_EQ(appDetailTabFromRaw(QStringLiteral("storeOverview")), AppDetailTab::storeOverview);
    EXPECT_EQ(appDetailTabFromRaw(QStringLiteral("aiTreasure")), AppDetailTab::aiTreasure);
    // It differs from the accepted value only in the case of its first letter, so the match is
    // case-sensitive.
    EXPECT_EQ(appDetailTabFromRaw(QStringLiteral("StoreOverview")), std::nullopt);
    EXPECT_EQ(titleKey(AppDetailTab::aiTreasure), QStringLiteral("AI Insights & Treasure"));
}

TEST(AppDetailRoute, EqualRoutesHashAlikeAndEveryValueTakesPart) {
    using Route = AppDetailRoute;
    const Route reviews{Route::Reviews{QStringLiteral("1"), QStringLiteral("us")}};
    const Route sameReviews{Route::Reviews{QStringLiteral("1"), QStringLiteral("us")}};
    EXPECT_EQ(reviews, sameReviews);
    EXPECT_EQ(qHash(reviews), qHash(sameReviews));

    // Each pair from here on differs in one value: the last id of the developer route, the rank
    // inside the app, or the index of the gallery.
    const Route developer{Route::DeveloperApps{7, QStringLiteral("us"), QStringLiteral("1")}};
    const Route otherOrigin{Route::DeveloperApps{7, QStringLiteral("us"), QStringLiteral("2")}};
    const Route firstApp{Route::App{app("1", 3), QStringLiteral("us")}};
    const Route newRank{Route::App{app("1", 4), QStringLiteral("us")}};
    const Route gallery{Route::Screenshots{{QStringLiteral("https://a/1.png")}, 0}};
    const Route galleryLater{Route::Screenshots{{QStringLiteral("https://a/1.png")}, 1}};
    EXPECT_NE(developer, otherOrigin);
    EXPECT_NE(firstApp, newRank);
    EXPECT_NE(gallery, galleryLater);

    // Eight routes go in and seven stay, because sameReviews equals reviews. The set relies on the
    // hash and equality agreeing; a value ignored by equality would merge one of the pairs and
    // lower the size.
    const std::unordered_set<Route> routes{reviews,  sameReviews, developer, otherOrigin,
                                           firstApp, newRank,     gallery,   galleryLater};
    EXPECT_EQ(routes.size(), 7u);
}

TEST(InspectorStore, SignalsOnlyRealChanges) {
    InspectorStore store;
    EXPECT_TRUE(store.isPresented());
    QSignalSpy selections(&store, &InspectorStore::selectionChanged);
    QSignalSpy regions(&store, &InspectorStore::selectionRegionChanged);
    QSignalSpy presented(&store, &InspectorStore::presentedChanged);

    store.setSelection(app("1", 3));
    // An equal row is no change, while a new rank for the same app id is one.
    store.setSelection(app("1", 3));
    EXPECT_EQ(selections.count(), 1);
    store.setSelection(app("1", 4));
    EXPECT_EQ(selections.count(), 2);

    // The first call moves the region to gb and signals once; the repeat changes nothing. The
    // inspector is already presented, so neither call signals that.
    store.inspect(app("2", 1), *StoreRegion::of(QStringLiteral("gb")));
    store.inspect(app("2", 1), *StoreRegion::of(QStringLiteral("gb")));
    EXPECT_EQ(regions.count(), 1);
    EXPECT_EQ(presented.count(), 0);

    // A chart pick after a favourite returns the inspector to the home storefront.
    store.setPresented(false);
    store.inspect(app("3", 1));
    EXPECT_EQ(store.selectionRegion(), std::nullopt);
    EXPECT_EQ(regions.count(), 2);
    EXPECT_TRUE(store.isPresented());
    // Hiding the inspector is the first change, and inspect() showing it again is the second.
    EXPECT_EQ(presented.count(), 2);
}
