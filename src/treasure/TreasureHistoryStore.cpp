#include "treasure/TreasureHistoryStore.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Offload.h"
#include "platform/Defaults.h"

#include <algorithm>

namespace tavlin {

TreasureHistoryStore::TreasureHistoryStore(Defaults& defaults, QObject* parent)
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

TreasureHistoryStore& TreasureHistoryStore::shared() {
    static auto* store = new TreasureHistoryStore(Defaults::shared());
    return *store;
}

TreasureHistoryStore::Loaded TreasureHistoryStore::decodeStored(const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return {};
    auto decoded = json::decode<std::vector<TreasureHistoryEntry>>(*bytes);
    if (!decoded) {
        qCWarning(logStorage, "✕ Treasure history unreadable (%s); starting empty",
                  qUtf8Printable(decoded.error().description()));
        return {{}, true, {}};
    }
    std::vector<TreasureHistoryEntry> entries = std::move(decoded).value();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.savedAt > b.savedAt; });
    QHash<QUuid, QByteArray> encoded;
    for (const TreasureHistoryEntry& entry : entries)
        encoded.insert(entry.id, json::encode(entry));
    return {std::move(entries), false, std::move(encoded)};
}

void TreasureHistoryStore::adopt(Loaded loaded) const {
    storedIsUndecodable_ = loaded.undecodable;
    entries_ = std::move(loaded.entries);
    encoded_ = std::move(loaded.encoded);
}

const std::vector<TreasureHistoryEntry>& TreasureHistoryStore::entries() const {
    if (!entries_)
        adopt(decodeStored(defaults_.bytes(defaultsKey)));
    return *entries_;
}

std::int64_t TreasureHistoryStore::count() const {
    return entries_ ? std::int64_t(entries_->size()) : storedCount_.value_or(0);
}

void TreasureHistoryStore::loadInBackground() {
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

void TreasureHistoryStore::save(const TreasureReport& report) {
    std::vector<TreasureHistoryEntry> entries;
    entries.push_back({QUuid::createUuid(), Clock::shared().now(), report});
    for (const TreasureHistoryEntry& entry : this->entries())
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
    std::copy_if(entries().begin(), entries().end(), std::back_inserter(kept),
                 [&](const TreasureHistoryEntry& entry) { return entry.id != id; });
    setEntries(std::move(kept));
}

void TreasureHistoryStore::clearAll() {
    setEntries({});
}

void TreasureHistoryStore::setEntries(std::vector<TreasureHistoryEntry> entries) {
    // Whether the stored value was unreadable is known once it was decoded; it is copied aside if so.
    (void)this->entries();
    persist(entries);
    if (entries == *entries_)
        return;
    entries_ = std::move(entries);
    Q_EMIT entriesChanged();
}

void TreasureHistoryStore::persist(const std::vector<TreasureHistoryEntry>& entries) {
    if (storedIsUndecodable_) {
        defaults_.preserveCorrupt(defaultsKey);
        storedIsUndecodable_ = false;
    }
    defaults_.setBytes(defaultsKey, encode(entries));
}

// The JSON array of the entries, the same as encoding it whole, from the entries' JSON kept so far.
QByteArray TreasureHistoryStore::encode(const std::vector<TreasureHistoryEntry>& entries) {
    QHash<QUuid, QByteArray> kept;
    QByteArray array("[");
    for (const TreasureHistoryEntry& entry : entries) {
        QByteArray one = encoded_.value(entry.id);
        if (one.isEmpty())
            one = json::encode(entry);
        if (array.size() > 1)
            array += ',';
        array += one;
        kept.insert(entry.id, std::move(one));
    }
    array += ']';
    encoded_ = std::move(kept);
    return array;
}

} // namespace tavlin
