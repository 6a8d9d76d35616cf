// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/InspectorStore.h"

namespace tavlin {

// Holds three separate properties whose setters return early on an equal value, and otherwise
// store first and signal after. Both inspect() calls run the setters in one order: app, region,
// presented. A listener to `selectionChanged` may thus still read the earlier region, while
// `presentedChanged` finds all three up to date.
InspectorStore::InspectorStore(QObject* parent)
    : QObject(parent) {}

void InspectorStore::setSelection(std::optional<RankingApp> app) {
    if (app == selection_)
        return;
    selection_ = std::move(app);
    Q_EMIT selectionChanged();
}

void InspectorStore::setSelectionRegion(std::optional<StoreRegion> region) {
    if (region == selectionRegion_)
        return;
    selectionRegion_ = std::move(region);
    Q_EMIT selectionRegionChanged();
}

void InspectorStore::setPresented(bool presented) {
    if (presented == isPresented_)
        return;
    isPresented_ = presented;
    Q_EMIT presentedChanged(presented);
}

void InspectorStore::inspect(const RankingApp& app) {
    setSelection(app);
    // Without this, the storefront of an earlier pick from the favourites would stay and be
    // applied to this app.
    setSelectionRegion(std::nullopt);
    setPresented(true);
}

void InspectorStore::inspect(const RankingApp& app, const StoreRegion& region) {
    setSelection(app);
    setSelectionRegion(region);
    setPresented(true);
}

} // namespace tavlin
