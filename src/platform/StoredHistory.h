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
#include <vector>

namespace tavlin {

template <class Entry>
class StoredHistory {
public:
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

    const std::vector<Entry>& entries() const {
        if (!entries_)
            adopt(decodeStored(record_.exists(), record_.bytes(), record_.key(), false));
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
            Loaded loaded = co_await offload(
                token, [exists, bytes, key] { return decodeStored(exists, bytes, key, true); });
            loading_ = false;
            // A change made meanwhile decoded the entries itself.
            if (entries_)
                co_return;
            adopt(std::move(loaded));
            changed_();
        });
    }

    // Stores the list, even an unchanged one; `changed` follows only when it differs from the one held.
    void set(std::vector<Entry> entries) {
        // Whether the stored value was unreadable is known once it was decoded; it is copied aside if so.
        (void)this->entries();
        record_.writeEncoded(encode(entries));
        if (entries == *entries_)
            return;
        entries_ = std::move(entries);
        changed_();
    }

    Task<bool> saved(std::stop_token token) const { return record_.saved(std::move(token)); }

private:
    using Record = StoredRecord<std::vector<Entry>>;
    using Read = typename Record::Read;

    // A stored array and where each entry's JSON lies in it, by id. It shares the text the defaults hold,
    // so keeping it costs nothing more.
    struct Encoded {
        QByteArray array;
        QHash<QUuid, json::Span> spans;
    };

    // What was read, and the entries' JSON when it was read on the worker pool.
    struct Loaded {
        Read read;
        Encoded encoded;
    };

    static Loaded decodeStored(bool exists, const std::optional<QByteArray>& bytes, const QString& key,
                               bool encodeEntries) {
        Loaded loaded{Record::decodeStored(exists, bytes), {}};
        Read& read = loaded.read;
        if (read.undecodable)
            qCWarning(logStorage, "✕ %s unreadable (%s); starting empty", qUtf8Printable(key),
                      qUtf8Printable(read.reason));
        if (read.value && encodeEntries) {
            const auto spans = json::arrayElements(*bytes);
            if (spans && spans->size() == read.value->size()) {
                loaded.encoded.array = *bytes;
                for (std::size_t i = 0; i < spans->size(); ++i)
                    loaded.encoded.spans.insert((*read.value)[i].id, (*spans)[i]);
            }
        }
        if (read.value)
            std::stable_sort(read.value->begin(), read.value->end(),
                             [](const Entry& a, const Entry& b) { return a.savedAt > b.savedAt; });
        return loaded;
    }

    void adopt(Loaded loaded) const {
        encoded_ = std::move(loaded.encoded);
        entries_ = record_.adopt(std::move(loaded.read)).value_or(std::vector<Entry>{});
    }

    // The JSON array of the entries, the same as encoding it whole, from the entries' JSON kept so far.
    QByteArray encode(const std::vector<Entry>& entries) const {
        Encoded made{QByteArray("["), {}};
        for (const Entry& entry : entries) {
            QByteArray fresh;
            QByteArrayView one;
            if (const auto span = encoded_.spans.constFind(entry.id); span != encoded_.spans.cend()) {
                one = QByteArrayView(encoded_.array).sliced(span->offset, span->length);
            } else {
                fresh = json::encode(entry);
                one = fresh;
            }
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
    mutable std::optional<std::vector<Entry>> entries_;
    // The kept entries' JSON, found off the GUI thread as the list loads: a save encodes only the entries
    // it adds, not every report kept.
    mutable Encoded encoded_;
    std::optional<std::int64_t> storedCount_;
    bool loading_ = false;
    std::function<void()> changed_;
    TaskScope scope_;
};

} // namespace tavlin
