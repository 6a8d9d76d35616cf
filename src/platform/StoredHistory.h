// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A list of saved entries kept as one JSON array under a key of the user defaults, newest `savedAt`
// first. It is decoded the first time it is asked for, or ahead of that on the worker pool for a page
// about to show it; at creation it is counted off the GUI thread without being decoded. A stored array
// that does not decode gives an empty list and is copied aside before the first write replaces it.
// `changed` is called whenever the list or the count it shows changes. GUI thread.

#include "core/Log.h"
#include "core/Offload.h"
#include "core/TaskScope.h"
#include "platform/StoredRecord.h"

#include <QHash>
#include <QUuid>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace tavlin {

// `Held` is what is kept of each entry while the list is shown: the entry itself, or an outline made
// from it (constructible from an Entry, with its `id` and `savedAt`) when entries are large. A whole
// entry is then decoded off the GUI thread when it is asked for.
template <class Entry, class Held = Entry>
class StoredHistory {
public:
    static constexpr bool holdsEntries = std::is_same_v<Held, Entry>;

    StoredHistory(Defaults& defaults, QString key, std::function<void()> changed)
        : record_(defaults, std::move(key))
        , changed_(std::move(changed)) {
        if (!record_.exists()) {
            entries_.emplace();
            return;
        }
        scope_.spawn([this, bytes = record_.bytes()](std::stop_token token) -> Task<void> {
            const std::optional<std::int64_t> counted =
                co_await offload(token, [bytes] { return json::arrayLength(bytes.value_or(QByteArray())); });
            storedCount_ = counted.value_or(0);
            if (!entries_ && storedCount_ != 0)
                changed_();
        });
    }

    const std::vector<Held>& entries() const {
        if (!entries_)
            adopt(decodeStored(record_.exists(), record_.bytes(), record_.key()));
        return *entries_;
    }
    bool isLoaded() const { return entries_.has_value(); }

    // How many entries are saved: 0 until the count made at creation is in, unless they are decoded.
    std::int64_t count() const {
        return entries_ ? std::int64_t(entries_->size()) : storedCount_.value_or(0);
    }

    void loadInBackground() {
        if (entries_ || loading_)
            return;
        loading_ = true;
        scope_.spawn([this, exists = record_.exists(), bytes = record_.bytes(),
                      key = record_.key()](std::stop_token token) -> Task<void> {
            Loaded loaded =
                co_await offload(token, [exists, bytes, key] { return decodeStored(exists, bytes, key); });
            loading_ = false;
            // A change made meanwhile decoded the entries itself.
            if (entries_)
                co_return;
            adopt(std::move(loaded));
            changed_();
        });
    }

    // The whole entry kept under `id`, decoded on the worker pool; nothing when none is kept.
    Task<std::optional<Entry>> entry(QUuid id, std::stop_token token) const {
        (void)entries();
        const auto span = encoded_.spans.constFind(id);
        if (span == encoded_.spans.cend())
            co_return std::nullopt;
        const std::optional<std::optional<Entry>> decoded =
            co_await offload(token, [array = encoded_.array, span = *span]() -> std::optional<Entry> {
                auto one = json::decode<Entry>(QByteArrayView(array).sliced(span.offset, span.length));
                return one ? std::optional<Entry>(std::move(one).value()) : std::nullopt;
            });
        co_return decoded.value_or(std::nullopt);
    }

    // Stores the list, even an unchanged one; `changed` follows only when it differs from the one held.
    // Entries kept from the stored list are written as they were stored; `added` gives the JSON of the
    // others (entries themselves are encoded when they are what is held).
    void set(std::vector<Held> entries, const QHash<QUuid, QByteArray>& added = {}) {
        // Whether the stored value was unreadable is known once it was decoded; it is copied aside if so.
        (void)this->entries();
        record_.writeEncoded(encode(entries, added));
        if (entries == *entries_)
            return;
        entries_ = std::move(entries);
        changed_();
    }

    Task<bool> saved(std::stop_token token) const { return record_.saved(std::move(token)); }

private:
    using Record = StoredRecord<std::vector<Entry>>;

    // A stored array and where each entry's JSON lies in it, by id. It shares the text the defaults hold,
    // so keeping it costs nothing more.
    struct Encoded {
        QByteArray array;
        QHash<QUuid, json::Span> spans;
    };

    // What was read, and where its entries lie in the stored text.
    struct Loaded {
        typename Record::Read read;
        std::optional<std::vector<Held>> held;
        Encoded encoded;
    };

    // Decodes the stored list. When outlines are held, it goes one entry at a time, each let go of once
    // its outline is made, so a long list of large entries is never all decoded at once.
    static Loaded decodeStored(bool exists, const std::optional<QByteArray>& bytes, const QString& key) {
        Loaded loaded;
        const auto spans = bytes ? json::arrayElements(*bytes) : std::nullopt;
        if (holdsEntries || !spans) {
            auto read = Record::decodeStored(exists, bytes);
            if (read.value)
                loaded.held = held(std::move(*read.value));
            loaded.read = {std::nullopt, read.undecodable, read.reason};
        } else {
            loaded.held.emplace();
            for (const json::Span& span : *spans) {
                auto one = json::decode<Entry>(QByteArrayView(*bytes).sliced(span.offset, span.length));
                if (!one) {
                    loaded.held.reset();
                    loaded.read = {std::nullopt, true, one.error().description()};
                    break;
                }
                loaded.held->push_back(Held(*one));
            }
        }
        if (loaded.read.undecodable)
            qCWarning(logStorage, "✕ %s unreadable (%s); starting empty", qUtf8Printable(key),
                      qUtf8Printable(loaded.read.reason));
        if (!loaded.held)
            return loaded;
        if (spans && spans->size() == loaded.held->size()) {
            loaded.encoded.array = *bytes;
            for (std::size_t i = 0; i < spans->size(); ++i)
                loaded.encoded.spans.insert((*loaded.held)[i].id, (*spans)[i]);
        }
        std::stable_sort(loaded.held->begin(), loaded.held->end(),
                         [](const Held& a, const Held& b) { return a.savedAt > b.savedAt; });
        return loaded;
    }

    static std::vector<Held> held(std::vector<Entry>&& entries) {
        if constexpr (holdsEntries) {
            return std::move(entries);
        } else {
            std::vector<Held> held;
            held.reserve(entries.size());
            for (const Entry& entry : entries)
                held.push_back(Held(entry));
            return held;
        }
    }

    void adopt(Loaded loaded) const {
        encoded_ = std::move(loaded.encoded);
        (void)record_.adopt(std::move(loaded.read));
        entries_ = std::move(loaded.held).value_or(std::vector<Held>{});
    }

    // The JSON array of the entries, the same as encoding it whole, from the entries' JSON kept so far.
    QByteArray encode(const std::vector<Held>& entries, const QHash<QUuid, QByteArray>& added) const {
        Encoded made{QByteArray("["), {}};
        for (const Held& entry : entries) {
            QByteArray fresh = added.value(entry.id);
            QByteArrayView one = fresh;
            if (const auto span = encoded_.spans.constFind(entry.id); span != encoded_.spans.cend())
                one = QByteArrayView(encoded_.array).sliced(span->offset, span->length);
            else if constexpr (holdsEntries)
                if (fresh.isEmpty())
                    one = fresh = json::encode(entry);
            if (one.isEmpty())
                continue;
            if (made.array.size() > 1)
                made.array += ',';
            made.spans.insert(entry.id, {made.array.size(), one.size()});
            made.array += one;
        }
        made.array += ']';
        encoded_ = std::move(made);
        return encoded_.array;
    }

    mutable Record record_;
    mutable std::optional<std::vector<Held>> entries_;
    // The kept entries' JSON, found off the GUI thread as the list loads: a save encodes only the entries
    // it adds, not every report kept.
    mutable Encoded encoded_;
    std::optional<std::int64_t> storedCount_;
    bool loading_ = false;
    std::function<void()> changed_;
    TaskScope scope_;
};

} // namespace tavlin
