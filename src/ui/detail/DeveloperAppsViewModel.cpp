// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/DeveloperAppsViewModel.h"

#include "store/TavlinOnlineAPIService.h"

namespace tavlin {

// Each request is named by a key held in loadedKey_, and an answer or error is taken only while
// that key is still the current one. start() and retry() run load() in separate scopes; retry()
// goes through reload(), which clears the key first. Listeners get one signal, `changed`, and read
// the state and the apps back.
DeveloperAppsViewModel::DeveloperAppsViewModel(TavlinOnlineAPIService& service, QObject* parent)
    : QObject(parent)
    , service_(service) {}

Task<void> DeveloperAppsViewModel::load(std::int64_t artistId, StoreRegion region, QString currentAppId,
                                        std::stop_token token) {
    // Artist 42, region code "us" and current app "7" give "42|us|7"; asking for the same key
    // again returns at once.
    const QString key = QString::number(artistId) + u'|' + region.code() + u'|' + currentAppId;
    if (loadedKey_ == key)
        co_return;
    loadedKey_ = key;
    // Copied into the coroutine before the await, so it can be tested afterwards without touching
    // a model that may be gone.
    const std::stop_token lifetime = lifetime_.token();
    setState(kit::LoadState::loading());
    try {
        std::vector<RankingApp> found =
            co_await service_.developerApps(artistId, region, currentAppId, token);
        if (lifetime.stop_requested())
            co_return;
        if (!token.stop_requested() && loadedKey_ == key) {
            // The apps are replaced before the state turns loaded, so a listener never sees loaded
            // with the previous list.
            if (found != apps_) {
                apps_ = std::move(found);
                Q_EMIT changed();
            }
            setState(kit::LoadState::loaded());
        }
    } catch (const Cancelled&) {
    } catch (const StoreError& error) {
        if (!lifetime.stop_requested() && loadedKey_ == key)
            setState(kit::LoadState::failed(error.description()));
    }
    // Only the request's own key is forgotten; a newer request's key stays.
    if (!lifetime.stop_requested() && token.stop_requested() && loadedKey_ == key)
        loadedKey_.reset();
}

void DeveloperAppsViewModel::start(std::int64_t artistId, StoreRegion region, QString currentAppId) {
    load_.spawn([this, artistId, region = std::move(region),
                 currentAppId = std::move(currentAppId)](std::stop_token token) {
        return load(artistId, region, currentAppId, std::move(token));
    });
}

void DeveloperAppsViewModel::retry(std::int64_t artistId, StoreRegion region, QString currentAppId) {
    retries_.spawn([this, artistId, region = std::move(region),
                    currentAppId = std::move(currentAppId)](std::stop_token token) {
        return reload(artistId, region, currentAppId, std::move(token));
    });
}

Task<void> DeveloperAppsViewModel::reload(std::int64_t artistId, StoreRegion region, QString currentAppId,
                                          std::stop_token token) {
    loadedKey_.reset();
    co_await load(artistId, std::move(region), std::move(currentAppId), std::move(token));
}

void DeveloperAppsViewModel::setState(kit::LoadState state) {
    if (state == state_)
        return;
    state_ = std::move(state);
    Q_EMIT changed();
}

} // namespace tavlin
