// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/AppSearchViewModel.h"

#include "core/Log.h"
#include "store/AnalyticsService.h"
#include "store/TavlinOnlineAPIService.h"

namespace tavlin {

// Runs a store search as a coroutine and publishes it through two setters, one for the results and
// one for the load state. find() stops the search under way and spawns search(), which notes its
// term and region in currentTerm_ before it awaits the service. After the await it publishes only
// if its token has not been stopped and that note is unchanged.
AppSearchViewModel::AppSearchViewModel(TavlinOnlineAPIService& service, QObject* parent)
    : QObject(parent)
    , service_(service) {}

void AppSearchViewModel::find(QString term, StoreRegion region, QString surface) {
    searches_.stop();
    searches_.spawn([this, term = std::move(term), region = std::move(region),
                     surface = std::move(surface)](std::stop_token token) -> Task<void> {
        co_await search(term, region, surface, token);
        // A stopped search ends without the signal, so `answered` is not sent on behalf of a
        // search that a newer find() has replaced.
        if (!token.stop_requested())
            Q_EMIT answered();
    });
}

Task<void> AppSearchViewModel::search(QString term, StoreRegion region, QString surface,
                                      std::stop_token token) {
    if (term.isEmpty()) {
        currentTerm_.reset();
        setResults({});
        setState(kit::LoadState::idle());
        co_return;
    }
    // The term "maps" in a region with code "us" gives "maps|us". Only a different key clears the
    // list and shows loading.
    const QString key = term + u'|' + region.code();
    if (currentTerm_ != key) {
        currentTerm_ = key;
        setResults({});
        setState(kit::LoadState::loading());
    }
    qCDebug(logApp).noquote() << "search from" << surface << "by"
                              << AnalyticsService::queryType(term, false, service_.hosts());
    // A failure is kept here and published below, so that it passes the same staleness check as a
    // result.
    std::optional<QString> failure;
    std::vector<RankingApp> found;
    try {
        found = co_await service_.searchApps(term, region, std::nullopt, token);
    } catch (const Cancelled&) {
        co_return;
    } catch (const StoreError& error) {
        failure = error.description();
    }
    // While this coroutine waited, another search may have written its own key, or an empty term
    // may have reset it; a reset optional also differs from `key`.
    if (token.stop_requested() || currentTerm_ != key)
        co_return;
    if (failure) {
        setResults({});
        setState(kit::LoadState::failed(*failure));
        co_return;
    }
    // The results go first, so that whoever hears the state turn to loaded already reads the new
    // list.
    setResults(std::move(found));
    setState(kit::LoadState::loaded());
}

void AppSearchViewModel::setResults(std::vector<RankingApp> results) {
    if (results == results_)
        return;
    results_ = std::move(results);
    Q_EMIT resultsChanged();
}

void AppSearchViewModel::setState(kit::LoadState state) {
    if (state == state_)
        return;
    state_ = std::move(state);
    Q_EMIT stateChanged();
}

} // namespace tavlin
