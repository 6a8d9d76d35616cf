// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasureFilterBar.h"

#include "core/ProgramText.h"
#include "core/RawValue.h"
#include "ui/kit/FilterChip.h"
#include "ui/shared/treasure/ChipStrip.h"
#include "ui/shared/treasure/ReviewTreasureViewModel.h"

#include <QVBoxLayout>
#include <set>

namespace tavlin {

using namespace kit;

// Builds one strip of chips for storefronts and one for version modes out of the model's present
// state. A press only writes to the model; the model's signal then brings rebuild() back, which
// makes all chips anew, so the highlighted chip follows the model and not the press. Pressing the
// chip already chosen changes nothing, as the model does not signal an equal value.
std::vector<StoreRegion> availableRegions(const std::vector<TreasureReview>& reviews,
                                          const QString& customRegionCode) {
    // The set drops duplicates and sorts: reviews from "us", "de" and "us" give "de", "us".
    // Reviews with an unknown code add no chip.
    std::set<QString> codes;
    for (const TreasureReview& review : reviews) {
        if (const auto region = StoreRegion::of(review.regionCode))
            codes.insert(region->code());
    }
    // Counts only when no review named a known storefront, so the strip can still show the current
    // choice.
    if (const auto custom = StoreRegion::of(customRegionCode); codes.empty() && custom)
        codes.insert(custom->code());
    std::vector<StoreRegion> regions;
    for (const QString& code : codes)
        if (auto region = StoreRegion::of(code))
            regions.push_back(std::move(*region));
    return regions;
}

TreasureFilterBar::TreasureFilterBar(ReviewTreasureViewModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("treasureFilterBar"));
    layout_->setContentsMargins({});
    layout_->setSpacing(8);
    // The quadrant filter is not among these signals because no chip here shows it.
    for (auto changed :
         {&ReviewTreasureViewModel::customRegionCodeChanged, &ReviewTreasureViewModel::versionModeChanged,
          &ReviewTreasureViewModel::cachedReviewsChanged})
        connect(&model_, changed, this, &TreasureFilterBar::rebuild);
    rebuild();
}

void TreasureFilterBar::rebuild() {
    while (QLayoutItem* item = layout_->takeAt(0)) {
        // A chip may be rebuilt from inside its own press.
        if (QWidget* old = item->widget()) {
            old->hide();
            // Out of the bar at once, so a search among its children finds only the new chips,
            // while the object itself lives until control is back in the event loop.
            old->setParent(nullptr);
            old->deleteLater();
        }
        // takeAt() hands the item over to the caller, and deleting it does not delete its widget.
        delete item;
    }
    std::vector<View> regionChips;
    for (const StoreRegion& region : availableRegions(model_.cachedReviews(), model_.customRegionCode())) {
        // The press handler keeps its own copy of the code, since `region` belongs to a list that
        // is gone after the loop.
        QWidget* chip = FilterChip{
            flagLed(region.flag(), region.code().toUpper()), model_.customRegionCode() == region.code(),
            [this, code = region.code()] {
                model_.setCustomRegionCode(code);
            }}.build();
        chip->setObjectName(QStringLiteral("regionChip-") + region.code());
        regionChips.emplace_back(chip);
    }
    std::vector<View> versionChips;
    for (const auto& [mode, raw] : allRawValues<TreasureVersionMode>()) {
        QWidget* chip = FilterChip{
            titleText(mode), model_.versionMode() == mode, [this, mode] {
                model_.setVersionMode(mode);
            }}.build();
        chip->setObjectName(QStringLiteral("versionChip-") + QString::fromLatin1(raw));
        versionChips.emplace_back(chip);
    }
    layout_->addWidget(chipStrip(std::move(regionChips), QStringLiteral("treasureRegionChips")));
    layout_->addWidget(chipStrip(std::move(versionChips), QStringLiteral("treasureVersionChips")));
}

} // namespace tavlin
