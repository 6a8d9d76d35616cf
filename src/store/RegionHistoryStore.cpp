// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/RegionHistoryStore.h"

#include "core/Clock.h"
#include "core/JsonCodec.h"
#include "core/Numbers.h"
#include "platform/StoredRecord.h"
#include "store/StoreRegion.h"

#include <algorithm>
#include <boost/describe/class.hpp>

namespace tavlin {

namespace {

// Keeps a ranked list of the storefronts a user picks, stored through a StoredRecord in the user
// defaults. The constructor loads and orders the stored entries; afterwards each pick goes through
// record(), which reads the stored entries again, updates one of them, sorts, trims, writes back
// and passes the plain codes to setCodes(). Counts and times stay in the stored record, while
// codes_ mirrors only the resulting order. codesChanged therefore reports a changed order or
// membership, not each pick.
struct Entry {
    QString code;
    qint64 count = 0;
    QDateTime lastUsed;
};

BOOST_DESCRIBE_STRUCT(Entry, (), (code, count, lastUsed))

// More picks first; equal counts by the later pick; the code only breaks exact ties.
bool ranksBefore(const Entry& a, const Entry& b) {
    if (a.count != b.count)
        return a.count > b.count;
    if (a.lastUsed != b.lastUsed)
        return a.lastUsed > b.lastUsed;
    return a.code < b.code;
}

using StoredEntries = StoredRecord<std::vector<Entry>>;

// A record that yields no value counts as an empty history. The entries are sorted again after
// reading, so the caller does not rely on the order they were stored in.
std::vector<Entry> orderedEntries(StoredEntries& stored) {
    std::vector<Entry> entries = stored.read().value_or(std::vector<Entry>{});
    std::sort(entries.begin(), entries.end(), ranksBefore);
    return entries;
}

std::vector<Entry> orderedEntries(Defaults& defaults) {
    StoredEntries stored(defaults, RegionHistoryStore::defaultsKey);
    return orderedEntries(stored);
}

QStringList codesOf(const std::vector<Entry>& entries) {
    QStringList codes;
    for (const auto& entry : entries)
        codes.push_back(entry.code);
    return codes;
}

} // namespace

RegionHistoryStore::RegionHistoryStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , codes_(codesOf(orderedEntries(defaults))) {}

void RegionHistoryStore::record(const QString& code) {
    const auto region = StoreRegion::of(code);
    if (!region)
        return;
    // The catalogue spelling is what gets counted, so picks of "US" and "us" add to the same
    // entry.
    const QString& lowered = region->code();
    StoredEntries stored(defaults_, defaultsKey);
    std::vector<Entry> entries = orderedEntries(stored);
    const QDateTime now = Clock::shared().now();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return entry.code == lowered; });
    if (found != entries.end()) {
        // The saturating add keeps the count at the top of qint64 instead of overflowing, which
        // would be undefined behaviour for a signed number.
        found->count = saturatingAdd<qint64>(found->count, 1);
        found->lastUsed = now;
    } else {
        entries.push_back({lowered, 1, now});
    }
    // Sorting has to come before the trim, because resize() cuts from the back and must drop the
    // lowest ranked entry. A new code has count 1 and the current time, so in a full list it takes
    // the place of an older entry that also has count 1.
    std::sort(entries.begin(), entries.end(), ranksBefore);
    if (entries.size() > capacity)
        entries.resize(capacity);
    stored.write(entries);
    setCodes(codesOf(entries));
}

void RegionHistoryStore::setCodes(QStringList codes) {
    // A pick that leaves the order as it was, such as another pick of the leading region, is
    // already written by now but raises no signal.
    if (codes == codes_)
        return;
    codes_ = std::move(codes);
    Q_EMIT codesChanged(codes_);
}

} // namespace tavlin
