// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Random.h"
#include "favorites/FavoritesStore.h"
#include "graphics/BidiText.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ReadingOrder.h"
#include "tests/support/RefusingTable.h"
#include "tests/translation/FakeEngine.h"
#include "tests/ui/ChartFixture.h"
#include "tests/ui/DetailServicesFixture.h"
#include "ui/detail/AppDetailRankViewModel.h"
#include "ui/detail/AppDetailRouteDestination.h"
#include "ui/detail/AppDetailScreen.h"
#include "ui/detail/AppDetailTabsView.h"
#include "ui/detail/AppInspectorStoreOverview.h"
#include "ui/detail/AppInspectorView.h"
#include "ui/detail/AppInspectorViewModel.h"
#include "ui/detail/AppReviewsView.h"
#include "ui/detail/AppReviewsViewModel.h"
#include "ui/detail/DeveloperAppsViewModel.h"
#include "ui/detail/FavoriteState.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Text.h"
#include "ui/kit/Toast.h"
#include "ui/shared/InspectorStore.h"

#include <QAbstractButton>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace tavlin;
using namespace std::chrono_literals;
using standins::Script;

namespace {

// Drives the view models and views of an app's detail against a local test server and checks what
// they hold, show and forget. A model's load is a task that starts at the call and is then run to
// its end by the test, while a view is polled through the event loop until its texts or widgets
// match. Answers come from the fixture's lookup route and its table of chart and feed bodies, and
// a script put on a path overrides the answer there with a delay, a status or a fault. Where a
// rank scan or a retry time is involved, a manual clock is stepped by hand, so that no test waits
// for the real time. Scripts and bodies have to be in place before the load that is to meet them.
const StoreRegion us = *StoreRegion::of(QStringLiteral("us"));

// The rank and the developer keep their defaults; a test that needs them sets them on its own
// copy. The id is taken as it is, so that tests can also pass one that is not a number.
RankingApp app(const char* id, const char* category = "") {
    RankingApp row;
    row.appId = QString::fromLatin1(id);
    row.name = QStringLiteral("App");
    row.category = QString::fromLatin1(category);
    return row;
}

class AppDetailModelsTest : public test::ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        // The answer repeats the id and the country of the request in the app's name, so a test
        // can tell which request a record came from: id 42 asked for in gb gives "App 42 gb".
        server.addRoute(QStringLiteral("/lookup"), [](const standins::ReceivedRequest& request) {
            const QByteArray id = request.query.queryItemValue(QStringLiteral("id")).toUtf8();
            const QByteArray country = request.query.queryItemValue(QStringLiteral("country")).toUtf8();
            // An unknown app is a successful answer with an empty result list, not an HTTP 404, so
            // the models have to find the failure in the body.
            if (id == "404")
                return standins::Reply{200, "application/json", "{\"resultCount\":0,\"results\":[]}", {}};
            // The id goes into the JSON without quotes, as a number, so the body is well formed
            // for numeric ids only. The rating of 4.5 and the count of 12 are what later tests
            // expect to see.
            return standins::Reply{200,
                                   "application/json",
                                   "{\"resultCount\":1,\"results\":[{\"trackId\":" + id +
                                       ",\"trackName\":\"App " + id + " " + country +
                                       "\",\"artistName\":\"Maker\",\"averageUserRating\":4.5,"
                                       "\"userRatingCount\":12}]}",
                                   {}};
        });
    }

    // Counts the lookups the server has recorded, whatever their id or country. Each comparison
    // adds 1 or 0. A test that has already made lookups should read the count first and compare
    // with that.
    int lookups() const {
        int count = 0;
        for (const auto& request : server.requests())
            count += request.path == QStringLiteral("/lookup");
        return count;
    }
};

TEST_F(AppDetailModelsTest, TheInspectorModelLoadsOnceKeepsOnlyTheNewestAndForgetsAStoppedLoad) {
    AppInspectorViewModel model(api);
    // An id that is not a number ends the load before a request is made, and no key is kept for
    // it.
    test::runTask(model.loadIfNeeded(app("notanumber"), us, {}));
    EXPECT_EQ(lookups(), 0);
    EXPECT_FALSE(model.loadedKey());

    test::runTask(model.loadIfNeeded(app("42"), us, {}));
    // The second call finds the key of the first, the same app in the same storefront, and asks
    // nothing: the count below stays 1 instead of going to 2.
    test::runTask(model.loadIfNeeded(app("42"), us, {}));
    EXPECT_EQ(lookups(), 1);
    ASSERT_TRUE(model.metadata());
    EXPECT_EQ(model.metadata()->ratingCount, 12);
    EXPECT_TRUE(model.inAppPurchases().empty());
    EXPECT_FALSE(model.isLoading());

    // A failed lookup leaves the record loaded before it, which shows no message.
    server.script(QStringLiteral("/lookup"), Script::answering(500));
    test::runTask(model.reload(app("42"), us, {}));
    EXPECT_TRUE(model.metadata());
    EXPECT_FALSE(model.loadError());

    // A load stopped half way gives its key back, so that the next one asks again instead of spinning.
    server.script(QStringLiteral("/lookup"), Script::delayed(300ms));
    // A new model has neither a record nor a key, so what is checked below can come from the
    // stopped load alone.
    AppInspectorViewModel stopped(api);
    std::stop_source stop;
    // The task runs up to its first wait during this call, which is why the model is already
    // loading on the next line, before the event loop has turned.
    auto load = stopped.loadIfNeeded(app("7"), us, stop.get_token());
    EXPECT_TRUE(stopped.isLoading());
    stop.request_stop();
    // The stop is a request, not an end: the task still has to run on to the point where it
    // notices the stop and gives back its key.
    test::runTask(std::move(load));
    EXPECT_FALSE(stopped.isLoading());
    EXPECT_FALSE(stopped.loadedKey());
    // Being stopped is not a failure, so there is no message to show.
    EXPECT_FALSE(stopped.loadError());
}

// A failed lookup says what failed, as the chart and the reviews do: the store's own failure is not the
// network's.
TEST_F(AppDetailModelsTest, AFailedLookupSaysWhatFailed) {
    // The first row needs no script, because the lookup route itself answers id 404 with an empty
    // list. The statuses 500 and 429 share one message, while a body cut short counts as a network
    // failure.
    const struct {
        const char* id;
        std::optional<Script> script;
        const char16_t* message;
    } cases[] = {
        {"404", std::nullopt, u"App not found in this region."},
        {"42", Script::answering(500), u"The App Store is temporarily unavailable."},
        {"42", Script::answering(429), u"The App Store is temporarily unavailable."},
        {"42", Script::failing(standins::Fault::truncatedBody), u"Network request failed. Please try again."},
    };
    for (const auto& c : cases) {
        // Without this, a script left from the row before could answer the request of this one.
        server.clearScripts();
        if (c.script)
            server.script(QStringLiteral("/lookup"), *c.script);
        // A new model for each row has no earlier record. With one, a failed lookup would show no
        // message, as the reload in the test above checks.
        AppInspectorViewModel model(api);
        test::runTask(model.loadIfNeeded(app(c.id), us, {}));
        EXPECT_EQ(model.loadError(), QString::fromUtf16(c.message)) << c.id;
    }
}

// After the store limited its pages, the purchases say from when they may be asked for again, and Retry
// waits for that minute.
TEST_F(AppDetailModelsTest, PurchasesBlockedByTheStoreSayWhenToRetry) {
    test::ScopedManualClock manual;
    // The clock is set before the limit is recorded, because the pause is counted from that
    // moment. The 20 seconds past the minute make the rounding visible: the pause ends within
    // 09:01, and the time given is the next full minute, 09:02.
    manual.clock.setNow(QDateTime(QDate(2026, 12, 1), QTime(9, 0, 20), QTimeZone::utc()));
    pageGate.recordRateLimit();
    AppInspectorViewModel model(api);
    test::runTask(model.loadIfNeeded(app("42"), *StoreRegion::of(QStringLiteral("cn")), {}));
    EXPECT_TRUE(model.purchasesFailed());
    EXPECT_EQ(model.purchasesRetryAt(), QDateTime(QDate(2026, 12, 1), QTime(9, 2), QTimeZone::utc()));

    // 09:00:20 plus 90 seconds is 09:01:50, ten seconds short of the minute named.
    manual.clock.advance(90s);
    // Lets whatever the step made due run first; otherwise a time cleared too early could go
    // unnoticed by the next check.
    test::drainEvents();
    EXPECT_TRUE(model.purchasesRetryAt()) << "the pause is over, but not the minute the text names";
    manual.clock.advance(10s);
    // The clock now stands at 09:02:00. The model clears the time through the event loop, hence
    // the wait instead of a direct check.
    EXPECT_TRUE(test::spinUntil([&] { return !model.purchasesRetryAt(); }));
    // Reaching the minute takes away the time but not the failure: the purchases are still unread
    // until somebody loads them again.
    EXPECT_TRUE(model.purchasesFailed());

    // A failure that is not the store's pause names no time.
    test::runTask(model.reload(app("42"), *StoreRegion::of(QStringLiteral("cn")), {}));
    EXPECT_TRUE(model.purchasesFailed());
    EXPECT_FALSE(model.purchasesRetryAt());
}

TEST_F(AppDetailModelsTest, APurchasePageThatCannotBeReadIsNotAnAppWithoutPurchases) {
    // Purchases are read from the China storefront's pages only, and this fixture's page host answers
    // nothing; elsewhere no page is asked for and the list is simply empty.
    const struct {
        const char* region;
        bool failed;
    } cases[] = {{"cn", true}, {"us", false}};
    for (const auto& c : cases) {
        AppInspectorViewModel model(api);
        test::runTask(model.loadIfNeeded(app("42"), *StoreRegion::of(QString::fromLatin1(c.region)), {}));
        // The record is there in both rows, so a purchase page that fails does not fail the lookup
        // it belongs to.
        ASSERT_TRUE(model.metadata()) << c.region;
        EXPECT_TRUE(model.inAppPurchases().empty());
        // The list is empty in both rows; this flag alone tells "could not be read" from "has
        // none".
        EXPECT_EQ(model.purchasesFailed(), c.failed) << c.region;
    }
}

TEST_F(AppDetailModelsTest, TheInspectorModelDropsTheAnswerOfAnOlderStorefront) {
    // The delay holds back the answer, so that the second load begins while the first is still
    // waiting.
    server.script(QStringLiteral("/lookup"), Script::delayed(200ms));
    AppInspectorViewModel model(api);
    auto first = model.loadIfNeeded(app("42"), us, {});
    // Started before the first task is run to its end, this call replaces the key 42|us with
    // 42|gb. The first load then comes back to a key that is no longer its own and has to drop its
    // result.
    auto second = model.loadIfNeeded(app("42"), *StoreRegion::of(QStringLiteral("gb")), {});
    // The older load is run to its end too, so that its late answer really has the chance to
    // overwrite the newer one.
    test::runTask(std::move(first));
    test::runTask(std::move(second));
    ASSERT_TRUE(model.metadata());
    EXPECT_EQ(model.metadata()->name, QStringLiteral("App 42 gb")) << "the us answer is stale";
    EXPECT_EQ(model.loadedKey(), QStringLiteral("42|gb"));
    EXPECT_FALSE(model.isLoading());
}

TEST_F(AppDetailModelsTest, TheRankBoardScansItsStorefrontThenThePopularOnesAndReportsWhenAllFailed) {
    test::ScopedManualClock manual;
    AppRankScanner scanner(charts, api, manual.clock, Random::shared());
    AppDetailRankViewModel inUs(scanner, app("42", "Games"), us);
    // The storefront us is already among the 16 popular ones, so the list stays at 16. The
    // storefront nl is not: it goes in front of them and makes 17.
    EXPECT_EQ(inUs.initialCodes().size(), 16);
    // The category gives one more chart to choose from: three options for the app with "Games",
    // two for the one without a category below.
    EXPECT_EQ(inUs.options().size(), 3U);
    AppDetailRankViewModel inNl(scanner, app("42"), *StoreRegion::of(QStringLiteral("nl")));
    EXPECT_EQ(inNl.initialCodes().front(), QStringLiteral("nl"));
    EXPECT_EQ(inNl.initialCodes().size(), 17);
    EXPECT_EQ(inNl.options().size(), 2U);

    // Expanding before the first scan has ended is refused.
    const int token = inUs.loadToken();
    // A refused expansion leaves the load token as it was; a changed token would mean that a new
    // load had been asked for.
    inUs.expand();
    EXPECT_EQ(inUs.loadToken(), token);

    // App 42 is the second entry, which gives the rank of 2 expected below. No other chart has a
    // body here, so the fixture answers the rest with 404.
    serveChart(chartPath(QStringLiteral("us"), "topfreeapplications"), {111, 42});
    server.script(QStringLiteral("/lookup"), Script::answering(500));
    bool done = false;
    TaskScope scope;
    scope.spawn([&](std::stop_token stop) -> Task<void> {
        co_await inUs.performLoad(stop);
        done = true;
    });
    // Two things move the scan on: the event loop brings the answers, and the manual clock, which
    // does not advance by itself, ends the pauses between requests. Each turn therefore does both.
    while (!done) {
        test::drainEvents();
        manual.clock.advance(8s);
    }
    ASSERT_EQ(inUs.rows().size(), 1U);
    EXPECT_EQ(inUs.rows()[0].rank, 2);
    // Storefronts that failed count as scanned too: all 16 are counted although a single one gave
    // a row.
    EXPECT_EQ(inUs.scannedCount(), 16);
    EXPECT_FALSE(inUs.loadError()) << "one storefront ranked the app";
    EXPECT_FALSE(inUs.isLoading());

    // Every storefront failed: the board says so rather than claiming the app is not ranked.
    AppDetailRankViewModel failing(scanner, app("43"), *StoreRegion::of(QStringLiteral("nl")));
    done = false;
    scope.spawn([&](std::stop_token stop) -> Task<void> {
        co_await failing.performLoad(stop);
        done = true;
    });
    // Waiting for the end also keeps the task from outliving its model: failing is declared after
    // scope and so is destroyed before it.
    while (!done) {
        test::drainEvents();
        manual.clock.advance(8s);
    }
    EXPECT_TRUE(failing.rows().empty());
    EXPECT_EQ(failing.loadError(), QStringLiteral("Network request failed. Please try again."));
}

TEST_F(AppDetailModelsTest, ReviewsFailOnTheLookupKeepTheRatingOnAFailedPageAndForgetAStoppedLoad) {
    AppReviewsViewModel model(api);
    // An id that is not a number and an id the store does not know, in the next load, end in the
    // same message.
    test::runTask(model.load(QStringLiteral("abc"), us, {}));
    EXPECT_EQ(model.state(), kit::LoadState::failed(QStringLiteral("App not found in this region.")));
    test::runTask(model.load(QStringLiteral("404"), us, {}));
    EXPECT_EQ(model.state(), kit::LoadState::failed(QStringLiteral("App not found in this region.")));

    test::runTask(model.load(QStringLiteral("42"), us, {}));
    EXPECT_EQ(model.state(), kit::LoadState::loaded());
    EXPECT_EQ(model.ratingCount(), 12);
    EXPECT_DOUBLE_EQ(model.averageRating(), 4.5);
    // No stand-in serves the review feed here: every request fails, and the page says why.
    EXPECT_EQ(model.reviewsError(), StoreError(TavlinOnlineAPIError::server).description());

    // A feed with an author and no entries is a valid answer without reviews, which has to be told
    // apart from the failed request before it.
    server.addRoute(QStringLiteral("/us/rss/customerreviews"), [](const standins::ReceivedRequest&) {
        return standins::Reply{200, "application/json", R"({"feed":{"author":{"name":{"label":"x"}}}})", {}};
    });
    // The app and the storefront are those already loaded, so a plain load would keep what it has;
    // reload asks again and clears the earlier error.
    test::runTask(model.reload(QStringLiteral("42"), us, {}));
    EXPECT_EQ(model.state(), kit::LoadState::loaded());
    EXPECT_FALSE(model.reviewsError()) << "an empty page is no failure";
    EXPECT_TRUE(model.reviews().empty());

    server.script(QStringLiteral("/lookup"), Script::delayed(300ms));
    AppReviewsViewModel stopped(api);
    std::stop_source stop;
    auto load = stopped.load(QStringLiteral("42"), us, stop.get_token());
    stop.request_stop();
    test::runTask(std::move(load));
    // A stopped load leaves the state at loading, not failed, so no error appears for a page that
    // was merely left.
    EXPECT_EQ(stopped.state(), kit::LoadState::loading());
    const int before = lookups();
    test::runTask(stopped.load(QStringLiteral("42"), us, {}));
    // The stopped request may still reach the server after `before` was read; what proves the key was given
    // back is that the second load ran to the end instead of returning at once.
    EXPECT_GE(lookups(), before + 1) << "the stopped load left no key behind";
    EXPECT_EQ(stopped.state(), kit::LoadState::loaded());
}

TEST_F(AppDetailModelsTest, AStarFilterKeepsEachReviewRowAndTheTranslateAllBar) {
    QByteArrayList entries;
    // The ratings 5, 1 and 5 let a filter of 5 keep two rows and hide one, and a filter of 3 match
    // none.
    for (const auto& [id, stars] : {std::pair{"r1", "5"}, {"r2", "1"}, {"r3", "5"}})
        entries.append(QByteArray(R"({"id":{"label":")") + id + R"("},"im:rating":{"label":")" + stars +
                       R"("},"title":{"label":"T"},"content":{"label":"Body )" + id +
                       R"("},"author":{"name":{"label":"A"}}})");
    // Both sort orders get the same three entries, so the result does not depend on the order the
    // view asks for. Page 1 alone has a body; a request for a further page would get a 404.
    for (const char* sort : {"mostrecent", "mosthelpful"})
        bodies.insert(
            QStringLiteral("/us/rss/customerreviews/page=1/id=42/sortby=%1/json").arg(QLatin1String(sort)),
            "{\"feed\":{\"entry\":[" + entries.join(',') + "]}}");
    TranslationStore translations;
    test::FakeEngine translator;
    // The code is given as US while the feed is served under /us, and paths are matched by case,
    // so the reviews load only if the view or its model lowers it.
    AppReviewsView view(QStringLiteral("42"), QStringLiteral("US"), api, {translator.engine(), translations});
    ASSERT_TRUE(test::spinUntil([&] { return view.model().state() == kit::LoadState::loaded(); }, 5000));
    test::drainEvents();
    ASSERT_EQ(view.model().reviews().size(), 3u);
    const auto row = [&](const char* id) {
        return view.findChild<QWidget*>(QStringLiteral("review-") + QLatin1String(id));
    };
    // The pointers are kept to compare identity later: a row built anew would have the same object
    // name but lose the translation it holds.
    QWidget* const one = row("r1");
    QWidget* const two = row("r2");
    QWidget* const bar = view.findChild<QWidget*>(QStringLiteral("translateAll"));
    ASSERT_TRUE(one && two && bar);

    view.setRatingFilter(5);
    test::drainEvents();
    EXPECT_EQ(row("r1"), one) << "the row, and the translation it holds, stays";
    EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("translateAll")), bar);
    // This view is not shown, so isVisible would be false for every row. isHidden tells whether a
    // child was itself hidden, which is what the filter does.
    EXPECT_FALSE(one->isHidden());
    EXPECT_TRUE(two->isHidden());
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("reviewsFilteredEmpty"))->isHidden());

    // No review has three stars, so every row is hidden and the notice for an empty result takes
    // their place.
    view.setRatingFilter(3);
    test::drainEvents();
    EXPECT_TRUE(one->isHidden());
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("reviewsFilteredEmpty"))->isHidden());
    // No value means no filter, and the row hidden before comes back as the same widget.
    view.setRatingFilter(std::nullopt);
    test::drainEvents();
    EXPECT_EQ(row("r2"), two);
    EXPECT_FALSE(two->isHidden());
}

TEST_F(AppDetailModelsTest, AFavouriteWhoseSaveFailsGoesBackToWhatIsStored) {
    FavoritesStore store(database);
    FavoriteState state(store, app("42"), QStringLiteral("us"));
    // Writes begin to fail only now, after the store and the state have been built, so the failure
    // belongs to the toggle.
    test::refuseWrites(database.path());
    std::optional<QString> failure;
    QObject::connect(&state, &FavoriteState::failed, [&](const QString& message) { failure = message; });
    // The star changes at once and the save ends later. The failed signal, awaited below, is what
    // tells that the star has gone back.
    state.toggle();
    EXPECT_TRUE(state.isFavorite()) << "the star answers at once";
    ASSERT_TRUE(test::spinUntil([&] { return failure.has_value(); }, 5000));
    EXPECT_FALSE(state.isFavorite());
    EXPECT_TRUE(store.favorites().empty());

    FavoriteState noId(store, app("x"), QStringLiteral("us"));
    // An id that is not a number cannot become a favourite: the star is not set even for the
    // moment before a save.
    noId.toggle();
    EXPECT_FALSE(noId.isFavorite());

    // The detail screen shows the failure with a warning sign, not the check mark of a saved favourite.
    test::DetailServicesFixture parts{defaults, writer, http, api, charts};
    // Writes to the database are still refused here, so the click below runs into the same failed
    // save.
    AppDetailScreen screen(app("42"), us, new FavoriteState(store, app("42"), QStringLiteral("us")), false,
                           parts.detail(store));
    screen.resize(720, 600);
    screen.show();
    screen.findChild<QAbstractButton*>(QStringLiteral("detailFavorite"))->click();
    auto* banner = screen.findChild<kit::ToastBanner*>();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return !banner->message().isEmpty(); }, 5000));
    EXPECT_EQ(banner->kind(), kit::ToastKind::failure);
}

// The header line parts the rank from the rating with a middle dot; an app without a rank (one found by a
// search) begins with its rating.
TEST_F(AppDetailModelsTest, TheHeaderLineBeginsWithWhatItHas) {
    FavoritesStore favorites(database);
    test::DetailServicesFixture parts{defaults, writer, http, api, charts};
    // A rank of 0 means that the app has none. The rating and the count come from the fixture's
    // lookup. The dot belongs to the rating's text and appears only when a rank stands before it.
    const struct {
        int rank;
        QStringList line;
    } cases[] = {{0, {u"4.5\u2605 (12)"_qs}}, {4, {u"Overall #4"_qs, u"\u00B7 4.5\u2605 (12)"_qs}}};
    for (const auto& c : cases) {
        // A new inspector and view for each row, so that no text of the row before can satisfy the
        // comparison.
        InspectorStore inspector;
        AppInspectorView view(inspector, parts.homeRegion, parts.detail(favorites));
        view.resize(AppInspectorView::idealWidth, 700);
        view.show();
        RankingApp listed = app("42");
        listed.rank = c.rank;
        inspector.inspect(listed);
        // Collects the visible texts beside the app's name that hold a number sign or a star,
        // which leaves out the name itself and the developer. Until the overview has been built
        // the list is empty, and the caller's wait goes on.
        const auto lineTexts = [&] {
            QStringList texts;
            auto* name = view.findChild<kit::TextView*>(QStringLiteral("overviewName"));
            if (!name)
                return texts;
            for (auto* text : name->parentWidget()->findChildren<kit::TextView*>())
                if (text->isVisibleTo(&view) &&
                    (text->text().contains(u'#') || text->text().contains(u'\u2605')))
                    texts << text->text();
            return texts;
        };
        // The whole list is compared, so a leftover rank or a stray dot fails as surely as an
        // absent rating.
        EXPECT_TRUE(test::spinUntil([&] { return lineTexts() == c.line; }, 5000))
            << c.rank << ": " << lineTexts().join(u" | ").toStdString();
    }
}

// The rank tile names the storefront its rank is of. An app picked in one storefront keeps its listed
// rank there; when the home storefront changes under it, the rank in the new one is read again (here
// from the scan's first chart) rather than the old one shown for it.
TEST_F(AppDetailModelsTest, TheInspectorsRankIsOfTheStorefrontItShows) {
    test::ScopedManualClock manual;
    FavoritesStore favorites(database);
    test::DetailServicesFixture parts{defaults, writer, http, api, charts};
    serveChart(chartPath(QStringLiteral("us"), "topfreeapplications"), {101, 102, 103, 42});
    // The same app is fourth in us and seventh in jp, so a rank carried over from the wrong
    // storefront shows as #4 beside the Japanese flag.
    serveChart(chartPath(QStringLiteral("jp"), "topfreeapplications"), {201, 202, 203, 204, 205, 206, 42});
    parts.homeRegion.setCode(QStringLiteral("us"));
    InspectorStore inspector;
    AppInspectorView view(inspector, parts.homeRegion, parts.detail(favorites));
    view.resize(AppInspectorView::idealWidth, 700);
    view.show();
    // The invisible characters that isolate a run's direction are removed, so that the flag and
    // the rank can be compared as plain text. A tile that does not exist yet gives an empty list.
    const auto shownText = [&](const QString& name) {
        auto* tile = view.findChild<QWidget*>(name);
        QStringList texts;
        if (tile)
            for (auto* text : tile->findChildren<kit::TextView*>())
                if (text->isVisibleTo(&view))
                    texts << withoutIsolates(text->text());
        return texts;
    };
    const auto waitForTile = [&](const QString& value) {
        return test::spinUntil([&] {
            // A scan paces itself by the manual clock, so each look at the tile also moves the
            // time on; without this the rank for jp would not arrive.
            manual.clock.advance(8s);
            return shownText(QStringLiteral("tile.rank")).contains(value);
        });
    };
    RankingApp listed = app("42");
    listed.rank = 4;
    inspector.inspect(listed);
    EXPECT_TRUE(waitForTile(u"\U0001F1FA\U0001F1F8 #4"_qs))
        << shownText(u"tile.rank"_qs).join(u" | ").toStdString();

    // The app picked above has no storefront of its own and follows the home storefront. Its
    // listed rank of 4 holds for us and must not be shown for jp.
    parts.homeRegion.setCode(QStringLiteral("jp"));
    EXPECT_TRUE(waitForTile(u"\U0001F1EF\U0001F1F5 #7"_qs))
        << shownText(u"tile.rank"_qs).join(u" | ").toStdString();

    // Picked with a storefront of its own (a favourite), the app keeps it and says so.
    inspector.inspect(listed, us);
    // The home storefront is still jp here, so the us flag proves that the storefront given with
    // the app comes first.
    EXPECT_TRUE(waitForTile(u"\U0001F1FA\U0001F1F8 #4"_qs))
        << shownText(u"tile.rank"_qs).join(u" | ").toStdString();
}

// In a right-to-left window the developer's name reads in its own direction, its full stop at its end,
// and the rank tile in the window's, so that an Arabic reader meets the storefront's flag first, at the
// right: judged by where the glyphs stand.
TEST_F(AppDetailModelsTest,
       InARightToLeftWindowTheDeveloperReadsInItsOwnDirectionAndTheRankTileInTheWindows) {
    test::ScopedManualClock manual;
    FavoritesStore favorites(database);
    test::DetailServicesFixture parts{defaults, writer, http, api, charts};
    serveChart(chartPath(QStringLiteral("us"), "topfreeapplications"), {101, 42});
    parts.homeRegion.setCode(QStringLiteral("us"));
    InspectorStore inspector;
    AppInspectorView view(inspector, parts.homeRegion, parts.detail(favorites));
    view.setLayoutDirection(Qt::RightToLeft);
    view.resize(AppInspectorView::idealWidth, 700);
    view.show();
    RankingApp listed = app("42");
    listed.rank = 2;
    // The full stop has no direction of its own: in a right-to-left paragraph it would move to the
    // left end of the Latin name. That makes this name a useful probe.
    listed.developer = QStringLiteral("Prism Inc.");
    inspector.inspect(listed);
    // Finds a visible text by its content without the isolating characters, but returns the view
    // itself, whose text still has them. Positions must therefore be looked up in that raw text,
    // as is done for the boxes below.
    const auto shown = [&](const QString& text) -> kit::TextView* {
        for (auto* candidate : view.findChildren<kit::TextView*>())
            if (candidate->isVisibleTo(&view) && withoutIsolates(candidate->text()) == text)
                return candidate;
        return nullptr;
    };
    const QString rank = u"\U0001F1FA\U0001F1F8 #2"_qs;
    ASSERT_TRUE(test::spinUntil([&] {
        manual.clock.advance(8s);
        return shown(rank) && shown(listed.developer);
    }));
    EXPECT_EQ(test::misreadTexts(&view), QStringList());
    const kit::TextView* tile = shown(rank);
    // A flag lies outside the basic plane and is stored as surrogate pairs. U+1F1FA is D83C
    // followed by DDFA, so searching for D83C finds where the flag starts.
    const QRectF flag = tile->characterBox(int(tile->text().indexOf(QChar(0xD83C))));
    // Read from the right, the flag comes first when its left edge lies beyond the right edge of
    // the digit 2.
    EXPECT_GT(flag.left(), tile->characterBox(int(tile->text().lastIndexOf(u'2'))).right());
}

TEST_F(AppDetailModelsTest, ANewLanguageRetranslatesTheInspectorInPlaceKeepingItsScanAndItsScreen) {
    FavoritesStore favorites(database);
    test::DetailServicesFixture parts{defaults, writer, http, api, charts};
    InspectorStore inspector;
    AppInspectorView view(inspector, parts.homeRegion, parts.detail(favorites));
    view.resize(AppInspectorView::idealWidth, 700);
    view.show();
    inspector.inspect(app("42"));
    test::drainEvents();
    ASSERT_NE(view.tabs(), nullptr);
    // The address is remembered, because an overview rebuilt in the new language would look the
    // same but have lost its records and its scan.
    AppInspectorStoreOverview* overview = &view.tabs()->overview();
    ASSERT_TRUE(AppDetailRouteDestination::push(view.tabs(), {AppDetailRoute::Reviews{u"42"_qs, u"us"_qs}}));
    // The tabs at the bottom are not counted: one pushed page gives a depth of 1.
    ASSERT_EQ(view.stack()->depth(), 1);

    view.retranslate();
    test::drainEvents();
    EXPECT_EQ(&view.tabs()->overview(), overview) << "the overview, its records and its rank scan stay";
    EXPECT_EQ(view.stack()->depth(), 1) << "the reviews are still shown";
    // For the pushed page the kind is checked and not the address, so this test also allows a
    // reviews page that was built anew.
    EXPECT_NE(qobject_cast<AppReviewsView*>(view.stack()->top()), nullptr);
    view.stack()->pop();
    test::drainEvents();
    // The page was popped on the stack directly, not through the destination, whose list of routes
    // has to follow all the same.
    EXPECT_TRUE(AppDetailRouteDestination::registeredOn(*view.stack())->routes().empty());
}

} // namespace
