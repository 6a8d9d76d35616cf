// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RegionSearch.h"

#include "core/Clock.h"

#include <algorithm>

namespace tavlin {

namespace {

// Keeps the order of `regions`, so a filtered list stays sorted the way the catalogue delivered
// it.
std::vector<StoreRegion> matching(auto&& regions, const QString& query) {
    std::vector<StoreRegion> kept;
    std::ranges::copy_if(regions, std::back_inserter(kept),
                         [&](const StoreRegion& region) { return region.matches(query); });
    return kept;
}

} // namespace

std::vector<StoreRegion> historyRegions(const QStringList& codes, const QString& excluded) {
    std::vector<StoreRegion> regions;
    // A code listed twice gives two storefronts, because nothing here removes duplicates.
    for (const QString& code : codes) {
        if (!excluded.isEmpty() && code == excluded)
            continue;
        if (auto region = StoreRegion::of(code))
            regions.push_back(std::move(*region));
    }
    return regions;
}

RegionSearch::RegionSearch(QObject* parent)
    : QObject(parent)
    , all_(StoreRegionCatalog::sorted())
    , popular_(StoreRegionCatalog::popular().begin(), StoreRegionCatalog::popular().end()) {}

void RegionSearch::setQuery(const QString& query) {
    // Stopping the scope first ends the wait of the previous keystroke, so quick typing leads to
    // one filtering, for the last text.
    scope_.stop();
    scope_.spawn([this, query](std::stop_token token) { return applyLater(query, std::move(token)); });
}

void RegionSearch::applyNow(const QString& query) {
    scope_.stop();
    apply(query.trimmed());
}

Task<void> RegionSearch::applyLater(QString query, std::stop_token token) {
    co_await sleepFor(delay, token);
    apply(query.trimmed());
}

void RegionSearch::apply(const QString& trimmed) {
    // The comparison is on trimmed text: after "fr", typing "fr " changes no list and emits
    // nothing. The constructor's unfiltered lists match the initially empty query, so an empty
    // first query can return here too.
    if (trimmed == applied_)
        return;
    applied_ = trimmed;
    all_ = matching(StoreRegionCatalog::sorted(), trimmed);
    popular_ = matching(StoreRegionCatalog::popular(), trimmed);
    // Emitted last, so a slot that reads the query and both lists sees them agree.
    Q_EMIT applied();
}

} // namespace tavlin
