// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The store's rating of one app in one storefront and the first page of its customer reviews, in the
// order the store client gives them. A failed rating lookup fails the screen; a failed review page still
// shows the rating, with the page's message. Only the newest load applies anything, and a load stopped
// through its token forgets its key so that the screen can load again. GUI thread only; each property
// signals only when it really changes.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "store/AppReview.h"
#include "store/StoreRegion.h"
#include "ui/kit/LoadState.h"

#include <QObject>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class TavlinOnlineAPIService;

class AppReviewsViewModel : public QObject {
    Q_OBJECT
public:
    explicit AppReviewsViewModel(TavlinOnlineAPIService& service, QObject* parent = nullptr);

    const kit::LoadState& state() const { return state_; }
    const std::vector<AppReview>& reviews() const { return reviews_; }
    double averageRating() const { return averageRating_; }
    std::int64_t ratingCount() const { return ratingCount_; }
    const std::optional<QString>& reviewsError() const { return reviewsError_; }

    Task<void> load(QString appId, StoreRegion region, std::stop_token token);
    Task<void> reload(QString appId, StoreRegion region, std::stop_token token);
    // The screen's load and the retries the user asks for, run in the model's own scopes: a retry leaves
    // the load running, and the model's going stops both.
    void start(QString appId, StoreRegion region);
    void retry(QString appId, StoreRegion region);

Q_SIGNALS:
    void changed();

private:
    template <class T>
    void set(T& field, T value);

    TavlinOnlineAPIService& service_;
    kit::LoadState state_ = kit::LoadState::idle();
    std::vector<AppReview> reviews_;
    double averageRating_ = 0;
    std::int64_t ratingCount_ = 0;
    std::optional<QString> reviewsError_;
    std::optional<QString> loadedKey_;
    // Stopped when the model goes: a load resuming after that touches nothing.
    TaskScope lifetime_;
    TaskScope load_;
    TaskScope retries_;
};

} // namespace tavlin
