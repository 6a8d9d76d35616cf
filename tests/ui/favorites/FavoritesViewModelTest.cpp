// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/favorites/FavoritesViewModel.h"

#include "favorites/FavoritesStore.h"
#include "tests/support/RefusingTable.h"
#include "tests/ui/ChartFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace tavlin;
using namespace std::chrono_literals;
using standins::Script;

namespace {

// Dereferenced unchecked, so "us" must be a region that StoreRegion::of knows.
const StoreRegion us = *StoreRegion::of(QStringLiteral("us"));

class FavoritesViewModelTest : public test::ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        // Any id is found: 123456 comes back as "App 123456" in the genre Games. A test that adds
        // an app therefore needs no lookup data of its own.
        server.addRoute(QStringLiteral("/lookup"), [](const standins::ReceivedRequest& request) {
            const QByteArray id = request.query.queryItemValue(QStringLiteral("id")).toUtf8();
            return standins::Reply{200,
                                   "application/json",
                                   "{\"resultCount\":1,\"results\":[{\"trackId\":" + id +
                                       ",\"trackName\":\"App " + id +
                                       "\",\"artistName\":\"Maker\",\"primaryGenreName\":\"Games\"}]}",
                                   {}};
        });
    }

    // Only the app, genre and region are filled in; a test that needs a saved rank sets it on the
    // returned record.
    FavoriteApp favorite(std::int64_t appId, const char* region, const char* genre = "Games") {
        FavoriteApp record;
        record.appId = appId;
        record.genreName = QString::fromLatin1(genre);
        record.regionCode = QString::fromLatin1(region);
        return record;
    }

    // Runs a refresh to its end with "us" as the home region. The empty last argument is a stop
    // token that never asks to stop.
    void refresh(std::vector<FavoriteApp> favorites, bool ignoringCache = false) {
        test::runTask(model.refreshRanks(std::move(favorites), us, ignoringCache, {}));
    }

    // Must stay above the model, which is built with it: members are created in this order and
    // destroyed in reverse.
    FavoritesStore store{database};
    FavoritesViewModel model{api, charts, cache, history, store};
};

} // namespace

TEST_F(FavoritesViewModelTest, AddingChecksTheInputSavesTheFreeChartRankAndRefusesDuplicates) {
    serveChart(chartPath(QStringLiteral("us"), "topfreeapplications"), {111111, 123456});
    // Turns the outcome into a value: nullopt means the app was added. Only FavoritesAddError is
    // caught, so a failed save or another exception still fails the test.
    const auto addError = [&](const char* input) -> std::optional<FavoritesAddError::Kind> {
        try {
            test::runTask(model.addApp(QString::fromLatin1(input), us, {}));
        } catch (const FavoritesAddError& error) {
            return error.kind();
        }
        return std::nullopt;
    };
    // Text without an id is refused before anything is sent, which the empty request list
    // confirms.
    EXPECT_EQ(addError("notes app"), FavoritesAddError::Kind::invalidId);
    EXPECT_TRUE(server.requests().empty());

    // Spaces around the id are accepted. The saved rank is 2 because 123456 stands second in the
    // chart {111111, 123456}.
    EXPECT_EQ(addError(" 123456 "), std::nullopt);
    ASSERT_EQ(store.favorites().size(), 1u);
    EXPECT_EQ(store.favorites()[0].name, QStringLiteral("App 123456"));
    EXPECT_EQ(store.favorites()[0].savedRank, 2);
    EXPECT_FALSE(model.isAdding());

    // The link names the same app and region as the saved favourite. An unchanged count shows that
    // the duplicate is refused without asking the store again.
    const std::size_t requests = server.requests().size();
    EXPECT_EQ(addError("https://apps.apple.com/us/app/x/id123456"), FavoritesAddError::Kind::duplicate);
    EXPECT_EQ(server.requests().size(), requests);
}

TEST_F(FavoritesViewModelTest, AnAppSavedWhileTheStoreWasAskedIsNotSavedTwice) {
    // The slow lookup opens a gap between the start of the adding and its save, in which the same
    // app gets saved another way.
    server.script(QStringLiteral("/lookup"), Script::delayed(200ms));
    // The call runs up to its first wait before it returns, so the flag is already set here.
    auto adding = model.addApp(QStringLiteral("222222"), us, {});
    EXPECT_TRUE(model.isAdding());
    test::runTask(store.insert(favorite(222222, "us")));
    // At the start the list was still empty, so the duplicate can only be noticed after the
    // lookup.
    EXPECT_THROW(test::runTask(std::move(adding)), FavoritesAddError);
    EXPECT_EQ(store.favorites().size(), 1u);
    EXPECT_FALSE(model.isAdding());
}

TEST_F(FavoritesViewModelTest, AFailedSaveIsReportedAndKeepsNothing) {
    test::refuseWrites(database.path());
    // The lookup succeeds and the write fails, which has an error type of its own, apart from the
    // one for refused input.
    EXPECT_THROW(test::runTask(model.addApp(QStringLiteral("333333"), us, {})), FavoritesSaveError);
    EXPECT_TRUE(store.favorites().empty());
    EXPECT_FALSE(model.isAdding());
}

TEST_F(FavoritesViewModelTest, ReadingsComeFromTheFirstFeedThatListsTheApp) {
    serveChart(chartPath(QStringLiteral("us"), "topfreeapplications"), {900001});
    // 444444 stands third here and is absent from the free chart, so its reading is paid with rank
    // 3.
    serveChart(chartPath(QStringLiteral("us"), "toppaidapplications"), {900002, 900003, 444444});
    serveChart(chartPath(QStringLiteral("us"), "topgrossingapplications"), {900004});
    for (const char* feed : {"topfreeapplications", "toppaidapplications", "topgrossingapplications"})
        serveChart(chartPath(QStringLiteral("us"), feed, 6014), {900005});

    FavoriteApp paid = favorite(444444, "us");
    // The saved 9 differs from the charted 3, so a reading taken from the saved rank would show up
    // below.
    paid.savedRank = 9;
    // A region that is no storefront is ranked at home.
    FavoriteApp elsewhere = favorite(900001, "zz", "No Such Genre");
    refresh({paid, elsewhere, favorite(555555, "us")});

    EXPECT_EQ(model.ranks().value(QStringLiteral("444444-us")),
              (RankSnapshot{ChartFeed::paid, 3, std::nullopt, std::nullopt, std::nullopt}));
    // The key keeps the favourite's own region "zz", although the rank comes from the "us" chart,
    // where 900001 is first.
    EXPECT_EQ(model.ranks().value(QStringLiteral("900001-zz")).overallRank, 1);
    EXPECT_EQ(model.ranks().value(QStringLiteral("555555-us")), RankSnapshot{});
    EXPECT_FALSE(model.isRefreshing());
    // Six charts for three favourites of one region and one genre.
    EXPECT_EQ(server.requests().size(), 6u);
}

TEST_F(FavoritesViewModelTest, WhenEveryChartFailsTheEarlierReadingStaysAndNoneIsInvented) {
    serveChart(chartPath(QStringLiteral("us"), "topfreeapplications"), {666666});
    refresh({favorite(666666, "us", "")});
    ASSERT_EQ(model.ranks().value(QStringLiteral("666666-us")).overallRank, 1);

    bodies.clear();
    // The cache is ignored because the chart from the first refresh could otherwise answer and
    // hide the failure.
    refresh({favorite(666666, "us", ""), favorite(777777, "us", "")}, true);
    EXPECT_EQ(model.ranks().value(QStringLiteral("666666-us")).overallRank, 1);
    // contains() is needed here: value() would return an empty reading for a missing key too. An
    // empty reading means that the app was not listed, which a failed chart cannot tell.
    EXPECT_FALSE(model.ranks().contains(QStringLiteral("777777-us")));
}

TEST_F(FavoritesViewModelTest, OnlyTheNewestRefreshPublishes) {
    const QString free = chartPath(QStringLiteral("us"), "topfreeapplications");
    serveChart(free, {888888});
    // Only the first request is slow, so the older refresh is still waiting when the newer one
    // ends.
    server.script(free, Script::delayed(300ms).forRequests(1));
    auto older = model.refreshRanks({favorite(888888, "us", "")}, us, true, {});
    EXPECT_TRUE(model.isRefreshing());
    // The newer refresh has no favourites. Its end clears the flag even though the older one is
    // still waiting.
    refresh({});
    EXPECT_FALSE(model.isRefreshing());
    // The older refresh now gets a chart with 888888 in first place and would publish rank 1 if it
    // still counted.
    test::runTask(std::move(older));
    EXPECT_TRUE(model.ranks().isEmpty());
    EXPECT_FALSE(model.isRefreshing());
}

TEST_F(FavoritesViewModelTest, ARefreshStoppedAfterItsModelIsGoneTouchesNothing) {
    const QString free = chartPath(QStringLiteral("us"), "topfreeapplications");
    server.script(free, Script::delayed(200ms));
    // The refresh belongs to another owner, as the window's background loop owns it.
    TaskScope owner;
    {
        FavoritesViewModel shortLived{api, charts, cache, history, store};
        // The token comes from the owner, so the refresh can still be stopped once the model is
        // gone.
        owner.spawn(
            [&shortLived, favorites = std::vector{favorite(888888, "us", "")}](std::stop_token token) {
                return shortLived.refreshRanks(favorites, us, true, std::move(token));
            });
        // The model may only go once the request is out; otherwise the refresh would not yet be
        // waiting on the chart.
        ASSERT_TRUE(test::spinUntil([&] { return !server.requests(free).empty(); }));
    }
    // Stopping after the block wakes the refresh when its model no longer exists. Reaching the end
    // of the test without a crash is the result.
    owner.stop();
    test::drainEvents();
}
