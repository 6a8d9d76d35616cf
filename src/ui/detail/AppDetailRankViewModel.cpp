// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppDetailRankViewModel.h"

#include "core/InterfaceLocale.h"
#include "core/Text.h"
#include "language/Localized.h"

#include <algorithm>

namespace tavlin {

// Finds an app's chart positions board by board and publishes those of the selected board.
// `enqueue` records a request and raises the token; `performLoad` takes that request, folds each
// scan result into a working state with `apply`, and files it with `store`, from where
// `syncFromState` copies it to the visible fields. `generation_` ties a running load to the
// request it serves, so a newer request makes the older load stop publishing.
AppDetailRankViewModel::AppDetailRankViewModel(AppRankScanner& scanner, const RankingApp& app,
                                               const StoreRegion& region, QObject* parent)
    : QObject(parent)
    , scanner_(scanner)
    , appId_(app.appId) {
    const AppGenre allCategories{0, QStringLiteral("All Categories")};
    options_.push_back(
        {Board::overall, chartTitle(ChartFeed::free, allCategories), ChartFeed::free, allCategories});
    options_.push_back({Board::grossing, chartTitle(ChartFeed::grossing, allCategories), ChartFeed::grossing,
                        allCategories});
    // Genre 0 stands for all categories here, so a category board for it would repeat the overall
    // one.
    if (const auto genre = AppGenre::match(app.category); genre && genre->id != 0)
        options_.push_back({Board::category, chartTitle(ChartFeed::free, *genre), ChartFeed::free, *genre});

    initialCodes_.append(region.code());
    // The app's own storefront goes first and is skipped in the popular list: "jp" with popular
    // "us", "jp" gives "jp", "us".
    for (const QString& code : StoreRegionCatalog::popularCodes())
        if (code != region.code())
            initialCodes_.append(code);
    // Nobody can be connected yet, so this first signal goes unheard; the host must notice that
    // `loadToken` already reads 1.
    enqueue(false, false);
}

void AppDetailRankViewModel::expand() {
    const auto found = states_.find(selected_);
    if (isExpanded_ || found == states_.end() || !found->second.isLoaded)
        return;
    // Marked before the load is queued, so a second call meets the check above and returns.
    found->second.isExpanded = true;
    syncFromState();
    enqueue(true, false);
}

void AppDetailRankViewModel::enqueue(bool expand, bool ignoringCache) {
    // Raising the generation makes a running load stale; a request still waiting is simply
    // replaced.
    ++generation_;
    pending_ = PendingLoad{selected_, expand, ignoringCache};
    setLoadingFlags(expand ? isLoading_ : true, expand ? true : isLoadingMore_);
    if (loadError_) {
        loadError_.reset();
        Q_EMIT boardChanged();
    }
    ++loadToken_;
    Q_EMIT loadTokenChanged();
}

Task<void> AppDetailRankViewModel::performLoad(std::stop_token token) {
    if (!pending_)
        co_return;
    // Request and ticket are taken before the first suspension, so a repeated call finds nothing
    // pending.
    const PendingLoad request = *pending_;
    pending_.reset();
    const int ticket = generation_;
    // This copy lives in the coroutine, so it can be read even after the model has gone.
    const std::stop_token lifetime = lifetime_.token();
    const auto option = std::ranges::find(options_, request.board, &Option::board);
    if (option == options_.end())
        co_return;

    BoardState working = states_.count(request.board) ? states_[request.board] : BoardState{};
    QStringList codes;
    const QStringList source = [&] {
        if (!request.expand)
            return initialCodes_;
        QStringList all;
        for (const QString& code : StoreRegionCatalog::allCodes())
            all.append(code);
        return all;
    }();
    // Storefronts scanned earlier are left out, including those that failed, because `apply`
    // records them as well.
    for (const QString& code : source)
        if (!working.scanned.contains(code))
            codes.append(code);

    const auto finishFlags = [&] {
        if (generation_ == ticket)
            setLoadingFlags(false, false);
    };
    if (codes.isEmpty()) {
        working.isExpanded = true;
        store(request.board, std::move(working));
        finishFlags();
        co_return;
    }

    setLoadingFlags(!request.expand, request.expand);
    if (loadError_) {
        loadError_.reset();
        Q_EMIT boardChanged();
    }
    working.error.reset();

    int read = 0;
    int failures = 0;
    const auto stale = [&] { return token.stop_requested() || generation_ != ticket; };
    // The scan needs its own stop source because two things can end it: the caller's token,
    // forwarded below, or a newer request noticed in the callback.
    std::stop_source stopScan;
    std::stop_callback forward(token, [&] { stopScan.request_stop(); });
    try {
        co_await scanner_.scan(
            appId_, option->feed, option->genre, codes, request.ignoringCache,
            [&](const RegionRankResult& result) {
                if (stale()) {
                    stopScan.request_stop();
                    return;
                }
                apply(result, working);
                if (result.status.kind == AppRankStatus::Kind::failed)
                    ++failures;
                // Storing after each result lets rows appear as the scan proceeds, and keeps them
                // if it is stopped.
                store(request.board, working);
                ++read;
            },
            stopScan.get_token());
    } catch (const Cancelled&) {
    }
    // This test must come before any use of a member, as the model may have been destroyed during
    // the wait.
    if (lifetime.stop_requested())
        co_return;
    if (!stale()) {
        // An error shows when all reads failed: 12 failures in 12 reads set it, 11 in 12 do not,
        // and a scan with no reads sets none.
        if (read > 0 && failures == read)
            working.error = localized("Network request failed. Please try again.");
        working.isLoaded = true;
        if (request.expand)
            working.isExpanded = true;
        store(request.board, std::move(working));
    }
    finishFlags();
}

void AppDetailRankViewModel::apply(const RegionRankResult& result, BoardState& state) {
    if (const auto region = StoreRegion::of(result.code)) {
        switch (result.status.kind) {
        case AppRankStatus::Kind::ranked:
            state.rows.push_back({*region, result.status.rank});
            // Stable sorting keeps storefronts of equal rank in the order they were scanned.
            std::ranges::stable_sort(state.rows, {}, &Row::rank);
            break;
        case AppRankStatus::Kind::listed: {
            state.listedRegions.push_back(*region);
            const QString language = interfaceLanguage();
            std::ranges::stable_sort(state.listedRegions, [&](const StoreRegion& a, const StoreRegion& b) {
                return compareLocalized(a.localizedName(), b.localizedName(), language) < 0;
            });
            break;
        }
        case AppRankStatus::Kind::unavailable:
        case AppRankStatus::Kind::failed:
            break;
        }
    }
    // Recorded whatever the outcome, even for a code with no known region, so the count covers
    // storefronts that add no row.
    state.scanned.insert(result.code);
}

void AppDetailRankViewModel::store(Board board, BoardState state) {
    states_[board] = std::move(state);
    if (board == selected_)
        syncFromState();
}

void AppDetailRankViewModel::syncFromState() {
    const auto found = states_.find(selected_);
    // A board without stored state is shown as empty, which clears what was visible before.
    const BoardState empty;
    const BoardState& state = found == states_.end() ? empty : found->second;
    const int scanned = int(state.scanned.size());
    if (rows_ == state.rows && listedRegions_ == state.listedRegions && scannedCount_ == scanned &&
        isExpanded_ == state.isExpanded && loadError_ == state.error)
        return;
    rows_ = state.rows;
    listedRegions_ = state.listedRegions;
    scannedCount_ = scanned;
    isExpanded_ = state.isExpanded;
    loadError_ = state.error;
    Q_EMIT boardChanged();
}

void AppDetailRankViewModel::setLoadingFlags(bool loading, bool loadingMore) {
    if (isLoading_ == loading && isLoadingMore_ == loadingMore)
        return;
    isLoading_ = loading;
    isLoadingMore_ = loadingMore;
    Q_EMIT loadingChanged();
}

} // namespace tavlin
