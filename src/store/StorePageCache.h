// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the store client keeps in memory of the store pages it has read: the last value per key, for 30
// minutes. A serialized service on the GUI thread; nothing is written to disk.

#include "core/Clock.h"
#include "store/InAppPurchase.h"
#include "store/StoreSemantics.h"

#include <QDateTime>
#include <QHash>
#include <chrono>
#include <optional>

namespace tavlin {

template <class Key, class Value>
class StorePageCache {
public:
    static constexpr std::chrono::seconds timeToLive{30 * 60};

    // The value while it is younger than its lifetime; an older one is removed on the way.
    std::optional<Value> cached(const Key& key) {
        const auto found = storage_.constFind(key);
        if (found == storage_.constEnd())
            return std::nullopt;
        if (found->at.msecsTo(Clock::shared().now()) < std::chrono::milliseconds(timeToLive).count())
            return found->value;
        storage_.erase(found);
        return std::nullopt;
    }

    void store(const Key& key, Value value) {
        storage_.insert(key, {std::move(value), Clock::shared().now()});
    }

private:
    struct Entry {
        Value value;
        QDateTime at;
    };
    QHash<Key, Entry> storage_;
};

// The store client's memory of store pages: purchase lists by app id, semantics by "<region>|<app id>".
struct StorePageMemory {
    StorePageCache<qint64, std::vector<InAppPurchase>> purchases;
    StorePageCache<QString, StoreSemantics> semantics;
};

} // namespace tavlin
