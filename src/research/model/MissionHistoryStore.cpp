#include "research/model/MissionHistoryStore.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "core/Log.h"
#include "platform/Defaults.h"

#include <algorithm>

namespace tavlin {

MissionHistoryStore::MissionHistoryStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , entries_(load()) {}

MissionHistoryStore& MissionHistoryStore::shared() {
    static auto* store = new MissionHistoryStore(Defaults::shared());
    return *store;
}

std::vector<MissionHistoryEntry> MissionHistoryStore::load() {
    if (!defaults_.contains(defaultsKey))
        return {};
    auto decoded =
        json::decode<std::vector<MissionHistoryEntry>>(defaults_.bytes(defaultsKey).value_or(QByteArray()));
    if (!decoded) {
        qCWarning(logStorage, "✕ Mission history unreadable (%s); starting empty",
                  qUtf8Printable(decoded.error().description()));
        storedIsUndecodable_ = true;
        return {};
    }
    std::vector<MissionHistoryEntry> entries = std::move(decoded).value();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.savedAt > b.savedAt; });
    return entries;
}

void MissionHistoryStore::save(MissionHistoryEntry entry) {
    entry.id = QUuid::createUuid();
    entry.savedAt = Clock::shared().now();
    std::vector<MissionHistoryEntry> entries;
    entries.reserve(std::min(entries_.size() + 1, capacity));
    entries.push_back(std::move(entry));
    for (std::size_t index = 0; index < entries_.size() && entries.size() < capacity; ++index)
        entries.push_back(entries_[index]);
    setEntries(std::move(entries));
}

void MissionHistoryStore::remove(const QUuid& id) {
    std::vector<MissionHistoryEntry> kept;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(kept),
                 [&](const MissionHistoryEntry& entry) { return entry.id != id; });
    setEntries(std::move(kept));
}

void MissionHistoryStore::clearAll() {
    setEntries({});
}

qint64 MissionHistoryStore::storedByteSize(const Defaults& defaults) {
    return defaults.bytes(defaultsKey).value_or(QByteArray()).size();
}

std::int64_t MissionHistoryStore::storedEntryCount(const Defaults& defaults) {
    const auto bytes = defaults.bytes(defaultsKey);
    if (!bytes)
        return 0;
    const auto decoded = json::decode<std::vector<MissionHistoryEntry>>(*bytes);
    return decoded ? static_cast<std::int64_t>(decoded->size()) : 0;
}

void MissionHistoryStore::setEntries(std::vector<MissionHistoryEntry> entries) {
    persist(entries);
    if (entries == entries_)
        return;
    entries_ = std::move(entries);
    Q_EMIT entriesChanged();
}

void MissionHistoryStore::persist(const std::vector<MissionHistoryEntry>& entries) {
    if (storedIsUndecodable_) {
        defaults_.preserveCorrupt(defaultsKey);
        storedIsUndecodable_ = false;
    }
    defaults_.setBytes(defaultsKey, json::encode(entries));
}

} // namespace tavlin
