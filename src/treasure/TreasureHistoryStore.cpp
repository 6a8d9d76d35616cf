// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureHistoryStore.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "platform/Defaults.h"

#include <algorithm>

namespace tavlin {

// Keeps the report history as a list of light outlines, with the full entries handed over encoded.
// Every change builds a complete new outline list and passes it to `history_`, which does the
// loading, storing and notifying; no method here emits the signal itself.
TreasureHistoryOutline::TreasureHistoryOutline(const TreasureHistoryEntry& entry)
    : id(entry.id)
    , savedAt(entry.savedAt)
    , outline(entry.report) {
    outline.reviews.clear();
    // clear() alone keeps the vector's capacity, so this asks for that memory back too.
    outline.reviews.shrink_to_fit();
    for (TreasureTag& tag : outline.tags) {
        tag.regionBreakdown = {};
        tag.matchedReviewIDs = {};
    }
}

TreasureHistoryStore::TreasureHistoryStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , history_(defaults, defaultsKey, [this] { Q_EMIT entriesChanged(); }) {}

const std::vector<TreasureHistoryOutline>& TreasureHistoryStore::entries() const {
    return history_.entries();
}

Task<std::optional<TreasureHistoryEntry>> TreasureHistoryStore::entry(const QUuid& id,
                                                                      std::stop_token token) const {
    return history_.entry(id, std::move(token));
}

std::int64_t TreasureHistoryStore::count() const {
    return history_.count();
}

void TreasureHistoryStore::loadInBackground() {
    history_.loadInBackground();
}

void TreasureHistoryStore::save(const TreasureReport& report) {
    const TreasureHistoryEntry added{QUuid::createUuid(), Clock::shared().now(), report};
    std::vector<TreasureHistoryOutline> entries{TreasureHistoryOutline(added)};
    // The list already holds the new entry, so at most eleven older ones follow, in their existing
    // order. With twelve other apps saved, the last is dropped. The `this->` is needed because the
    // local list hides the method's name.
    for (const TreasureHistoryOutline& entry : this->entries())
        if (entry.outline.app.appId != report.app.appId && entries.size() < capacity)
            entries.push_back(entry);
    // Only the new entry is passed in full; the older ones are at hand just as outlines, which
    // lack the reviews needed to encode them whole.
    history_.set(std::move(entries), {{added.id, json::encode(added)}});
}

Task<bool> TreasureHistoryStore::saved(std::stop_token token) const {
    return history_.saved(std::move(token));
}

void TreasureHistoryStore::remove(const QUuid& id) {
    // Filters into a new list, since entries() gives only a const reference. An unknown id leaves
    // the contents as they were.
    std::vector<TreasureHistoryOutline> kept;
    std::copy_if(entries().begin(), entries().end(), std::back_inserter(kept),
                 [&](const TreasureHistoryOutline& entry) { return entry.id != id; });
    history_.set(std::move(kept));
}

void TreasureHistoryStore::clearAll() {
    history_.set({});
}

} // namespace tavlin
