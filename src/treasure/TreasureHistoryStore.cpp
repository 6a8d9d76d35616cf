#include "treasure/TreasureHistoryStore.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "platform/Defaults.h"

#include <algorithm>

namespace tavlin {

TreasureHistoryStore::TreasureHistoryStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , history_(defaults, defaultsKey, [this] { Q_EMIT entriesChanged(); }) {}

const std::vector<TreasureHistoryEntry>& TreasureHistoryStore::entries() const {
    return history_.entries();
}

std::int64_t TreasureHistoryStore::count() const {
    return history_.count();
}

void TreasureHistoryStore::loadInBackground() {
    history_.loadInBackground();
}

void TreasureHistoryStore::save(const TreasureReport& report) {
    std::vector<TreasureHistoryEntry> entries;
    entries.push_back({QUuid::createUuid(), Clock::shared().now(), report});
    for (const TreasureHistoryEntry& entry : this->entries())
        if (entry.report.app.appId != report.app.appId)
            entries.push_back(entry);
    if (entries.size() > capacity)
        entries.resize(capacity);
    history_.set(std::move(entries));
}

Task<bool> TreasureHistoryStore::saved(std::stop_token token) const {
    return history_.saved(std::move(token));
}

void TreasureHistoryStore::remove(const QUuid& id) {
    std::vector<TreasureHistoryEntry> kept;
    std::copy_if(entries().begin(), entries().end(), std::back_inserter(kept),
                 [&](const TreasureHistoryEntry& entry) { return entry.id != id; });
    history_.set(std::move(kept));
}

void TreasureHistoryStore::clearAll() {
    history_.set({});
}

} // namespace tavlin
