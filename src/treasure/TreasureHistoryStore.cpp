#include "treasure/TreasureHistoryStore.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "core/Log.h"
#include "platform/Defaults.h"

#include <algorithm>

namespace tavlin {

TreasureHistoryStore::TreasureHistoryStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , entries_(load()) {}

TreasureHistoryStore& TreasureHistoryStore::shared() {
    static auto* store = new TreasureHistoryStore(Defaults::shared());
    return *store;
}

std::vector<TreasureHistoryEntry> TreasureHistoryStore::load() {
    if (!defaults_.contains(defaultsKey))
        return {};
    const auto bytes = defaults_.bytes(defaultsKey);
    auto decoded = json::decode<std::vector<TreasureHistoryEntry>>(bytes.value_or(QByteArray()));
    if (!decoded) {
        qCWarning(logStorage, "✕ Treasure history unreadable (%s); starting empty",
                  qUtf8Printable(decoded.error().description()));
        storedIsUndecodable_ = true;
        return {};
    }
    std::vector<TreasureHistoryEntry> entries = std::move(decoded).value();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.savedAt > b.savedAt; });
    return entries;
}

void TreasureHistoryStore::save(const TreasureReport& report) {
    std::vector<TreasureHistoryEntry> entries;
    entries.push_back({QUuid::createUuid(), Clock::shared().now(), report});
    for (const TreasureHistoryEntry& entry : entries_)
        if (entry.report.app.appId != report.app.appId)
            entries.push_back(entry);
    if (entries.size() > capacity)
        entries.resize(capacity);
    setEntries(std::move(entries));
}

Task<bool> TreasureHistoryStore::saved(std::stop_token token) const {
    return defaults_.saved(defaultsKey, std::move(token));
}

void TreasureHistoryStore::remove(const QUuid& id) {
    std::vector<TreasureHistoryEntry> kept;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(kept),
                 [&](const TreasureHistoryEntry& entry) { return entry.id != id; });
    setEntries(std::move(kept));
}

void TreasureHistoryStore::clearAll() {
    setEntries({});
}

void TreasureHistoryStore::setEntries(std::vector<TreasureHistoryEntry> entries) {
    persist(entries);
    if (entries == entries_)
        return;
    entries_ = std::move(entries);
    Q_EMIT entriesChanged();
}

void TreasureHistoryStore::persist(const std::vector<TreasureHistoryEntry>& entries) {
    if (storedIsUndecodable_) {
        defaults_.preserveCorrupt(defaultsKey);
        storedIsUndecodable_ = false;
    }
    defaults_.setBytes(defaultsKey, json::encode(entries));
}

} // namespace tavlin
