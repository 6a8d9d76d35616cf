// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionHistoryStore.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "platform/Defaults.h"

#include <algorithm>

namespace tavlin {

// Keeps the list of saved missions by passing reads and writes to one StoredHistory, whose
// callback is sent on as entriesChanged(). Saving, removing and clearing each hand a complete
// replacement list to set() instead of editing entries in place. The static functions bypass that
// object and read the defaults directly.
MissionHistoryStore::MissionHistoryStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , history_(defaults, defaultsKey, [this] { Q_EMIT entriesChanged(); }) {}

const std::vector<MissionHistoryEntry>& MissionHistoryStore::entries() const {
    return history_.entries();
}

std::int64_t MissionHistoryStore::count() const {
    return history_.count();
}

void MissionHistoryStore::loadInBackground() {
    history_.loadInBackground();
}

QUuid MissionHistoryStore::save(MissionHistoryEntry entry) {
    const QUuid id = QUuid::createUuid();
    entry.id = id;
    entry.savedAt = Clock::shared().now();
    // This local hides the method of the same name, which is why the current list is reached
    // through this-> below.
    std::vector<MissionHistoryEntry> entries;
    entries.reserve(std::min(this->entries().size() + 1, capacity));
    entries.push_back(std::move(entry));
    // The new entry already holds one place, so with 20 saved entries the loop copies indexes 0 to
    // 18 and the last one drops out.
    for (std::size_t index = 0; index < this->entries().size() && entries.size() < capacity; ++index)
        entries.push_back(this->entries()[index]);
    history_.set(std::move(entries));
    return id;
}

void MissionHistoryStore::remove(const QUuid& id) {
    std::vector<MissionHistoryEntry> kept;
    std::copy_if(entries().begin(), entries().end(), std::back_inserter(kept),
                 [&](const MissionHistoryEntry& entry) { return entry.id != id; });
    history_.set(std::move(kept));
}

void MissionHistoryStore::clearAll() {
    history_.set({});
}

qint64 MissionHistoryStore::storedByteSize(const Defaults& defaults) {
    // A missing key is weighed as an empty array of bytes, giving 0.
    return storedBytes(defaults).value_or(QByteArray()).size();
}

std::optional<QByteArray> MissionHistoryStore::storedBytes(const Defaults& defaults) {
    return defaults.bytes(defaultsKey);
}

std::int64_t MissionHistoryStore::storedEntryCount(const Defaults& defaults) {
    const auto bytes = storedBytes(defaults);
    if (!bytes)
        return 0;
    return storedEntryCount(*bytes);
}

std::int64_t MissionHistoryStore::storedEntryCount(const QByteArray& stored) {
    const auto decoded = json::decode<std::vector<MissionHistoryEntry>>(stored);
    return decoded ? static_cast<std::int64_t>(decoded->size()) : 0;
}

} // namespace tavlin
