// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The filter chips above a Treasure report: the storefront whose reviews the report is built from, and
// which app versions it covers. Each chip writes one field of the screen model, which does the rest.

#include "store/StoreRegion.h"
#include "treasure/TreasureReport.h"

#include <QWidget>

class QVBoxLayout;

namespace tavlin {

class ReviewTreasureViewModel;

// The storefronts of the saved reviews, ascending by code; without any, the model's own storefront when
// it is one, else none.
std::vector<StoreRegion> availableRegions(const std::vector<TreasureReview>& reviews,
                                          const QString& customRegionCode);

class TreasureFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit TreasureFilterBar(ReviewTreasureViewModel& model, QWidget* parent = nullptr);

private:
    void rebuild();

    ReviewTreasureViewModel& model_;
    QVBoxLayout* layout_;
};

} // namespace tavlin
