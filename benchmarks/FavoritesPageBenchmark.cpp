// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// FavoritesPage: opening the favourites page with 500 saved apps, from building it to its first painted
// frame. Floor: one frame of 16.7 ms, the time a page may take to open without the window stuttering.
#include "core/Clock.h"
#include "favorites/FavoritesStore.h"
#include "graphics/images/AppIconCache.h"
#include "graphics/images/ImageMemoryCache.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/LinkOpener.h"
#include "platform/ReviewPromptService.h"
#include "platform/StorageStatus.h"
#include "ranks/RankHistoryRetentionSetting.h"
#include "ranks/RankSnapshotStore.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/ChartService.h"
#include "store/HomeRegionSetting.h"
#include "store/LookupMetadataStore.h"
#include "store/RankingCache.h"
#include "store/RegionHistoryStore.h"
#include "store/ReviewsCache.h"
#include "store/StorePageGate.h"
#include "store/TavlinOnlineAPIService.h"
#include "ui/favorites/FavoritesView.h"
#include "ui/favorites/FavoritesViewModel.h"
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/AppSearchViewModel.h"
#include "ui/shared/InspectorStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace tavlin;

// Fills a temporary database with favourites, builds the services the page needs, then times the
// page from construction to a finished render. The stores, model and image cache are created once
// and shared by all iterations, while the page itself is new each time. Times are set by hand,
// which keeps the setup and the page's teardown out of the result. The floor does no work and
// reports a constant.
constexpr int favoriteCount = 500;
constexpr double frameMs = 1000.0 / 60.0;

void openFavorites(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the database and caches that use paths
    // inside it.
    QTemporaryDir dir;
    StorageStatus storage;
    Database database(dir.filePath(QStringLiteral("tavlin.sqlite")), storage);
    Defaults defaults(database);
    FileWriter writer(storage);
    FavoritesStore favorites(database);
    for (int index = 0; index < favoriteCount; ++index) {
        FavoriteApp favorite;
        // The ids are consecutive and too large for 32 bits.
        favorite.appId = 9'100'000'000 + index;
        favorite.name = QStringLiteral("Favourite %1").arg(index);
        favorite.developer = QStringLiteral("Studio %1").arg(index % 40);
        favorite.genreName = QStringLiteral("Productivity");
        // Favourites lie one minute apart, so the last, number 499, was added 8 hours and 19
        // minutes ago.
        favorite.addedAt = QDateTime::currentDateTimeUtc().addSecs(-60 * index);
        favorite.regionCode = index % 3 == 0 ? QStringLiteral("gb") : QStringLiteral("us");
        // Ranks run from 1 to 200 and start over: favourite 200 has rank 1 again.
        favorite.savedRank = 1 + index % 200;
        bool saved = false;
        // The lambda captures nothing because the lambda object is gone after this statement,
        // while a coroutine may resume later. Parameters are kept in the coroutine's frame, and
        // the two references point to objects that outlive the wait.
        auto insert = [](FavoritesStore& store, FavoriteApp app, bool& done) -> Task<void> {
            co_await store.insert(std::move(app));
            done = true;
        }(favorites, std::move(favorite), saved);
        // Keeps handling events until the insert has finished. Leaving earlier would end the life
        // of the flag the coroutine still has to set.
        while (!saved)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    // The order of these declarations follows their dependencies: each constructor takes objects
    // from above it, and destruction runs the other way round.
    HttpClient http;
    Hosts hosts;
    LookupMetadataStore metadata(std::nullopt, writer);
    ReviewsCache reviews(std::nullopt, writer);
    StorePageGate pageGate;
    TavlinOnlineAPIService api(http, hosts, metadata, reviews, pageGate);
    ChartRefreshIntervalSetting refresh(defaults);
    RankingCache cache(dir.filePath(QStringLiteral("charts")), refresh, writer);
    ChartService charts(api, cache);
    RankHistoryRetentionSetting retention{defaults};
    RankSnapshotStore history(database, retention);
    FavoritesViewModel model(api, charts, cache, history, favorites);
    AppCommandCenter commands;
    InspectorStore inspector;
    HomeRegionSetting home(defaults);
    RegionHistoryStore regionHistory(defaults);
    // Reports success without opening anything, so no browser can start during a run.
    LinkOpener links([](const QUrl&) { return true; });
    ReviewPromptService prompts(defaults, links, Clock::shared());
    AppSearchViewModel search(api);
    AppIconCache icons(dir.filePath(QStringLiteral("AppIcons")), writer);
    ImageMemoryCache images(http, icons);
    // One image serves all iterations, so its allocation is not timed. Premultiplied ARGB is a
    // format Qt's raster painter handles without conversion.
    QImage frame(QSize(860, 720), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QElapsedTimer clock;
        // Starts before the page is built, so construction counts as part of opening it.
        clock.start();
        FavoritesView page({favorites,
                            model,
                            commands,
                            inspector,
                            home,
                            {regionHistory, prompts},
                            images,
                            hosts,
                            api,
                            &search});
        page.resize(frame.size());
        page.show();
        // Paints into the image before returning, so the time does not depend on when the window
        // system asks for a repaint.
        page.render(&frame);
        // The library expects seconds: 12,000,000 ns becomes 0.012. Hiding and destroying the page
        // come after this and are not counted.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        page.hide();
    }
}

// Reports one frame, about 0.0167 seconds, whatever the loop really takes; a page that opens in
// 33.3 ms thus comes out at twice the floor.
void oneFrame(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(frameMs / 1000.0);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("FavoritesPage", openFavorites)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    // One iteration is enough because the reported time is a constant.
    benchmark::RegisterBenchmark("FavoritesPage/floor", oneFrame)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
