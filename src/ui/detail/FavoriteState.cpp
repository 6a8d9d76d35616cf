// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/FavoriteState.h"

#include "favorites/FavoritesStore.h"

namespace tavlin {

// The star's value comes from pending_ while a save runs and from the store otherwise. Store
// changes are not passed on during a save; toggle() signals once when it starts and once when it
// ends.
FavoriteState::FavoriteState(FavoritesStore& store, RankingApp app, QString regionCode, QObject* parent)
    : QObject(parent)
    , store_(store)
    , app_(std::move(app))
    , regionCode_(std::move(regionCode)) {
    connect(&store_, &FavoritesStore::changed, this, [this] {
        if (!pending_)
            Q_EMIT changed();
    });
}

bool FavoriteState::stored() const {
    const auto id = app_.numericAppId();
    return id && store_.contains(identityKey(*id, regionCode_));
}

bool FavoriteState::isFavorite() const {
    return pending_.value_or(stored());
}

void FavoriteState::toggle() {
    // A second toggle during a save is ignored.
    if (!app_.numericAppId() || pending_)
        return;
    pending_ = !stored();
    Q_EMIT changed();
    work_.spawn([this](std::stop_token token) -> Task<void> {
        std::optional<QString> failure;
        try {
            co_await store_.toggle(app_, regionCode_, std::nullopt);
        } catch (const FavoritesSaveError& error) {
            failure = error.description();
        }
        // The save goes on without its star when the screen has gone.
        if (token.stop_requested())
            co_return;
        // Cleared before the signal, so listeners read the stored value, and `failed` arrives
        // after the star has settled.
        pending_.reset();
        Q_EMIT changed();
        if (failure)
            Q_EMIT failed(*failure);
    });
}

} // namespace tavlin
