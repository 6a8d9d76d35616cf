// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "Ratings & Reviews" of one app in one storefront: the store's rating summary, a star filter over the
// first page of reviews, and one card per review.

#include "store/StoreRegion.h"
#include "translation/Translating.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavlin {

class AppReviewsViewModel;
class TavlinOnlineAPIService;
struct AppReview;

namespace kit {
class BoundBase;
}

// How many loaded reviews have each star rating; a rating no review has is missing.
std::map<std::int64_t, int> ratingCounts(const std::vector<AppReview>& reviews);
// The reviews with `filter` stars, or all of them without a filter, in their order.
std::vector<AppReview> filteredReviews(const std::vector<AppReview>& reviews,
                                       std::optional<std::int64_t> filter);
// The menu chip's text: "All Ratings" or "★★★".
QString ratingFilterTitle(std::optional<std::int64_t> filter);

class AppReviewsView : public QWidget {
    Q_OBJECT
public:
    AppReviewsView(QString appId, QString regionCode, TavlinOnlineAPIService& service,
                   Translating translating, QWidget* parent = nullptr);
    ~AppReviewsView() override;

    AppReviewsViewModel& model() const { return *model_; }
    std::optional<std::int64_t> ratingFilter() const { return ratingFilter_; }
    void setRatingFilter(std::optional<std::int64_t> stars);

private:
    void refresh();
    void reload();
    QWidget* filterBar(const std::map<std::int64_t, int>& counts);
    // Shows the rows of the chosen rating and hands their texts to the translate-all bar.
    void applyFilter();

    QString appId_;
    StoreRegion region_;
    Translating translating_;
    std::unique_ptr<AppReviewsViewModel> model_;
    std::optional<std::int64_t> ratingFilter_;
    bool autoTranslate_ = false;
    kit::BoundBase* content_;
    // The parts of the loaded page that follow the filter.
    std::vector<std::pair<QString, QPointer<QWidget>>> rows_;
    QPointer<QWidget> filterTitle_;
    QPointer<QWidget> filteredEmpty_;
    QPointer<QWidget> translateAll_;
    std::function<void()> refresh_;
};

} // namespace tavlin
