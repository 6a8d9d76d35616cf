// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppReviewsViewModel.h"

#include "core/Numbers.h"
#include "language/Localized.h"
#include "store/AppLookup.h"
#include "store/TavlinOnlineAPIService.h"

namespace tavlin {

using namespace std::chrono_literals;

// Loads an app's rating and then its first page of reviews, publishing each value through set,
// which signals changes to the view. A key made of app and region marks what was last asked for:
// load skips a repeated key, and reload clears it first. After each wait the coroutine checks its
// stop tokens and the key before it touches the model again.
AppReviewsViewModel::AppReviewsViewModel(TavlinOnlineAPIService& service, QObject* parent)
    : QObject(parent)
    , service_(service) {}

template <class T>
void AppReviewsViewModel::set(T& field, T value) {
    if (field == value)
        return;
    // Stored before the signal, so a slot that reads the model sees the new value.
    field = std::move(value);
    Q_EMIT changed();
}

Task<void> AppReviewsViewModel::load(QString appId, StoreRegion region, std::stop_token token) {
    const std::optional<std::int64_t> numericId = parseInteger(appId);
    if (!numericId) {
        set(state_, kit::LoadState::failed(localized("App not found in this region.")));
        co_return;
    }
    // App "123" in a region with code "us" gives "123|us", so the same app in another region
    // counts as a new load.
    const QString key = appId + u'|' + region.code();
    if (loadedKey_ == key)
        co_return;
    loadedKey_ = key;
    // Copied into the coroutine before the first wait, because the member cannot be read once the
    // model is gone.
    const std::stop_token lifetime = lifetime_.token();
    set(state_, kit::LoadState::loading());
    set(reviewsError_, std::optional<QString>());
    set(reviews_, std::vector<AppReview>());

    const auto current = [&] { return !token.stop_requested() && loadedKey_ == key; };
    // A stopped load that is still the newest gives its key back, so the screen's next run loads again.
    const auto forgetIfStopped = [&] {
        // The lifetime check stands first: if it fails, loadedKey_ is not read.
        if (!lifetime.stop_requested() && token.stop_requested() && loadedKey_ == key)
            loadedKey_.reset();
    };

    AppLookup record;
    try {
        record = co_await service_.lookup(*numericId, region, 20s, token);
    } catch (const Cancelled&) {
        forgetIfStopped();
        co_return;
    } catch (const StoreError& error) {
        if (!lifetime.stop_requested() && loadedKey_ == key)
            set(state_, kit::LoadState::failed(error.description()));
        co_return;
    }
    if (lifetime.stop_requested())
        co_return;
    if (!current()) {
        forgetIfStopped();
        co_return;
    }
    set(averageRating_, record.averageRating);
    set(ratingCount_, record.ratingCount);

    try {
        std::vector<AppReview> page = co_await service_.reviews(*numericId, region, 1, token);
        if (lifetime.stop_requested())
            co_return;
        if (!current()) {
            forgetIfStopped();
            co_return;
        }
        set(reviews_, std::move(page));
    } catch (const Cancelled&) {
        forgetIfStopped();
        co_return;
    } catch (const StoreError& error) {
        // A failed review page only leaves its message; control then goes on to the loaded state,
        // so the rating stays visible.
        if (lifetime.stop_requested() || loadedKey_ != key)
            co_return;
        set(reviewsError_, std::optional<QString>(error.description()));
    }
    // Loaded is set last, when rating and reviews or the error message are in place.
    if (current())
        set(state_, kit::LoadState::loaded());
    forgetIfStopped();
}

void AppReviewsViewModel::start(QString appId, StoreRegion region) {
    load_.spawn([this, appId = std::move(appId), region = std::move(region)](std::stop_token token) {
        return load(appId, region, std::move(token));
    });
}

void AppReviewsViewModel::retry(QString appId, StoreRegion region) {
    retries_.spawn([this, appId = std::move(appId), region = std::move(region)](std::stop_token token) {
        return reload(appId, region, std::move(token));
    });
}

Task<void> AppReviewsViewModel::reload(QString appId, StoreRegion region, std::stop_token token) {
    // A failed load keeps its key, so without this reset load would return at once.
    loadedKey_.reset();
    co_await load(std::move(appId), std::move(region), std::move(token));
}

} // namespace tavlin
