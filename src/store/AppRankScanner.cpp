// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AppRankScanner.h"

#include "core/Clock.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "store/AppLookup.h"
#include "store/ChartService.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"

namespace tavlin {

namespace {

// Walks a list of storefront codes one by one and settles the app's status in each from at most
// two requests. The chart is asked first, and a row with the app's id ends the matter; otherwise a
// store lookup decides between listed, unavailable and failed. Each status goes to the handler
// before the pause that precedes the next storefront.
constexpr std::chrono::seconds requestTimeout{10};
constexpr double shortestPauseSeconds = 3.5;
constexpr double longestPauseSeconds = 8.0;

} // namespace

AppRankScanner::AppRankScanner(ChartService& charts, TavlinOnlineAPIService& api, Clock& clock,
                               Random& random)
    : charts_(charts)
    , api_(api)
    , clock_(clock)
    , random_(random) {}

// The arguments are taken by value because the coroutine outlives the call that starts it and
// still needs them after each suspension.
Task<void> AppRankScanner::scan(QString appId, ChartFeed feed, AppGenre genre, QStringList codes,
                                bool ignoringCache, ResultHandler onResult, std::stop_token token) {
    const std::optional<qint64> numericId = parseInteger(appId);
    for (qsizetype index = 0; index < codes.size(); ++index) {
        throwIfStopped(token);
        const auto region = StoreRegion::of(codes[index]);
        // An unknown code still yields a result, so the caller gets an answer for it without any
        // request being made.
        const AppRankStatus status =
            region ? co_await statusIn(*region, appId, numericId, feed, genre, ignoringCache, token)
                   : AppRankStatus::failed();
        // Checked again after the requests, so that a stop during them suppresses the result.
        throwIfStopped(token);
        onResult(RegionRankResult{codes[index], status});
        // No pause follows the last storefront: three codes give two pauses.
        if (index + 1 == codes.size())
            break;
        const double pause = random_.uniform(shortestPauseSeconds, longestPauseSeconds);
        // The pause is converted to whole milliseconds, so 3.5 seconds becomes 3500.
        co_await clock_.sleep(std::chrono::milliseconds(saturatingCast<qint64>(pause * 1000)), token);
    }
}

Task<AppRankStatus> AppRankScanner::statusIn(StoreRegion region, QString appId,
                                             std::optional<qint64> numericId, ChartFeed feed, AppGenre genre,
                                             bool ignoringCache, std::stop_token token) {
    // A chart that could not be had says nothing about the app; only an empty chart counts as "not in it".
    bool chartFailed = false;
    try {
        const ChartResult chart = co_await charts_.chart(region, feed, genre, NewReleaseFeed::all,
                                                         ignoringCache, requestTimeout, token);
        // The match is on the id's text, so a ranked app is found even when the id did not parse
        // as a number.
        for (const RankingApp& row : chart.apps)
            if (row.appId == appId)
                co_return AppRankStatus::ranked(saturatingCast<int>(row.rank));
    } catch (const StoreError& error) {
        // A chart that is not found counts as an empty one; other store errors leave the app's
        // place in it unknown.
        chartFailed = error.kind() != TavlinOnlineAPIError::notFound;
    }
    if (!numericId)
        co_return AppRankStatus::failed();
    try {
        co_await api_.lookup(*numericId, region, requestTimeout, token);
        // A successful lookup proves the app is sold there, but "listed" also claims it is not in
        // the chart, which a failed chart cannot support.
        co_return chartFailed ? AppRankStatus::failed() : AppRankStatus::listed();
    } catch (const StoreError& error) {
        // Not found here means unavailable even if the chart failed, as an app that is not sold
        // needs no chart to settle it.
        co_return error.kind() == TavlinOnlineAPIError::notFound ? AppRankStatus::unavailable()
                                                                 : AppRankStatus::failed();
    }
}

} // namespace tavlin
