#include "research/model/MissionHistoryStore.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Offload.h"
#include "platform/Defaults.h"

#include <algorithm>

namespace tavlin {

MissionHistoryStore::MissionHistoryStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , defaults_(defaults) {
    if (!defaults_.contains(defaultsKey)) {
        entries_.emplace();
        return;
    }
    scope_.spawn([this, bytes = defaults_.bytes(defaultsKey)](std::stop_token token) -> Task<void> {
        const std::optional<std::int64_t> counted =
            co_await offload(token, [bytes] { return json::arrayLength(bytes.value_or(QByteArray())); });
        storedCount_ = counted.value_or(0);
        if (!entries_ && storedCount_ != 0)
            Q_EMIT entriesChanged();
    });
}

MissionHistoryStore& MissionHistoryStore::shared() {
    static auto* store = new MissionHistoryStore(Defaults::shared());
    return *store;
}

MissionHistoryStore::Loaded MissionHistoryStore::decodeStored(const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return {};
    auto decoded = json::decode<std::vector<MissionHistoryEntry>>(*bytes);
    if (!decoded) {
        qCWarning(logStorage, "✕ Mission history unreadable (%s); starting empty",
                  qUtf8Printable(decoded.error().description()));
        return {{}, true};
    }
    std::vector<MissionHistoryEntry> entries = std::move(decoded).value();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.savedAt > b.savedAt; });
    return {std::move(entries), false};
}

void MissionHistoryStore::adopt(Loaded loaded) const {
    storedIsUndecodable_ = loaded.undecodable;
    entries_ = std::move(loaded.entries);
}

const std::vector<MissionHistoryEntry>& MissionHistoryStore::entries() const {
    if (!entries_)
        adopt(decodeStored(defaults_.bytes(defaultsKey)));
    return *entries_;
}

std::int64_t MissionHistoryStore::count() const {
    return entries_ ? std::int64_t(entries_->size()) : storedCount_.value_or(0);
}

void MissionHistoryStore::loadInBackground() {
    if (entries_ || loading_)
        return;
    loading_ = true;
    scope_.spawn([this, bytes = defaults_.bytes(defaultsKey)](std::stop_token token) -> Task<void> {
        Loaded loaded = co_await offload(token, [bytes] { return decodeStored(bytes); });
        loading_ = false;
        // A change made meanwhile decoded the entries itself.
        if (entries_)
            co_return;
        adopt(std::move(loaded));
        Q_EMIT entriesChanged();
    });
}

void MissionHistoryStore::save(MissionHistoryEntry entry) {
    entry.id = QUuid::createUuid();
    entry.savedAt = Clock::shared().now();
    std::vector<MissionHistoryEntry> entries;
    entries.reserve(std::min(this->entries().size() + 1, capacity));
    entries.push_back(std::move(entry));
    for (std::size_t index = 0; index < this->entries().size() && entries.size() < capacity; ++index)
        entries.push_back(this->entries()[index]);
    setEntries(std::move(entries));
}

void MissionHistoryStore::remove(const QUuid& id) {
    std::vector<MissionHistoryEntry> kept;
    std::copy_if(entries().begin(), entries().end(), std::back_inserter(kept),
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
    return storedEntryCount(*bytes);
}

std::int64_t MissionHistoryStore::storedEntryCount(const QByteArray& stored) {
    const auto decoded = json::decode<std::vector<MissionHistoryEntry>>(stored);
    return decoded ? static_cast<std::int64_t>(decoded->size()) : 0;
}

void MissionHistoryStore::setEntries(std::vector<MissionHistoryEntry> entries) {
    // Whether the stored value was unreadable is known once it was decoded; it is copied aside if so.
    (void)this->entries();
    persist(entries);
    if (entries == *entries_)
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
