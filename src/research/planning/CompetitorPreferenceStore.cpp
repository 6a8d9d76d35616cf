// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/CompetitorPreferenceStore.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "platform/Defaults.h"

#include <algorithm>

namespace tavlin {

namespace {

// Holds the choices in a newest-first list in memory and writes the whole list out after each
// change. The constructor loads and sorts it; recordGateA() works on a copy, then sorts, trims,
// swaps it in, writes and signals, while forget() edits the list in place. The queries compute a
// signature from the terms they are given and compare it with the string kept in each record, so
// only exact matches count.
void sortNewestFirst(std::vector<CompetitorPreference>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.createdAt > b.createdAt; });
}

} // namespace

// load() reads through stored_, so stored_ has to stay declared before records_ in the class:
// members are initialized in declaration order.
CompetitorPreferenceStore::CompetitorPreferenceStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , stored_(defaults, defaultsKey)
    , records_(load()) {}

QString CompetitorPreferenceStore::signature(const std::optional<MissionTerms>& terms) {
    if (!terms)
        return QStringLiteral("none");
    // Only the first id counts: requests with genres {7, 9} and {7} both give "g7" and share their
    // records. The order of the ids therefore matters.
    if (!terms->genreIDs.empty())
        return QStringLiteral("g") + QString::number(terms->genreIDs.front());
    if (!terms->primaryTerms.empty())
        return QStringLiteral("t:") + terms->primaryTerms.front().toLower();
    return QStringLiteral("none");
}

std::size_t CompetitorPreferenceStore::count(const std::optional<MissionTerms>& terms) const {
    const QString key = signature(terms);
    return std::size_t(std::count_if(records_.begin(), records_.end(),
                                     [&](const auto& record) { return record.signature == key; }));
}

CompetitorPreferenceSnapshot
CompetitorPreferenceStore::snapshot(const std::optional<MissionTerms>& terms) const {
    const QString key = signature(terms);
    CompetitorPreferenceSnapshot snapshot;
    for (const CompetitorPreference& record : records_) {
        if (record.signature != key)
            continue;
        // The records are walked newest first, so addedCompetitors comes out in that order too.
        if (record.polarity == CompetitorPreference::Polarity::excluded)
            snapshot.excludedIDs.insert(record.competitor.appId);
        else
            snapshot.addedCompetitors.push_back(record.competitor);
    }
    return snapshot;
}

void CompetitorPreferenceStore::recordGateA(const std::optional<MissionTerms>& terms,
                                            const std::vector<MissionCompetitor>& competitors,
                                            const QSet<QString>& excludedIDs) {
    const QString key = signature(terms);
    std::vector<CompetitorPreference> records = records_;
    // One millisecond apart, so that the later choice of one confirmation stays the newer one, also
    // once the list has been stored and sorted again.
    QDateTime createdAt = Clock::shared().now();
    for (const MissionCompetitor& competitor : competitors) {
        if (competitor.reason == MissionCompetitorReason::anchorTarget)
            continue;
        // Removing the earlier record first keeps one record per app and signature. It also covers
        // an app listed twice in one confirmation: the later entry replaces the earlier one.
        std::erase_if(records, [&](const CompetitorPreference& record) {
            return record.signature == key && record.competitor.appId == competitor.appId;
        });
        records.push_back({QUuid::createUuid(), key,
                           excludedIDs.contains(competitor.appId) ? CompetitorPreference::Polarity::excluded
                                                                  : CompetitorPreference::Polarity::added,
                           competitor, createdAt});
        createdAt = createdAt.addMSecs(1);
    }
    // Sorting has to come before the cut. New records sit at the end, so an unsorted resize would
    // drop them instead of the oldest: 199 old and 3 new make 202, and the two oldest go, whatever
    // their signature.
    sortNewestFirst(records);
    if (records.size() > capacity)
        records.resize(capacity);
    // Compared before the move, which leaves the local list in an unspecified state.
    const bool changed = records != records_;
    records_ = std::move(records);
    persist();
    if (changed)
        Q_EMIT recordsChanged();
}

void CompetitorPreferenceStore::forget(const std::optional<MissionTerms>& terms) {
    const QString key = signature(terms);
    std::erase_if(records_, [&](const CompetitorPreference& record) { return record.signature == key; });
    persist();
    Q_EMIT recordsChanged();
}

// The list is sorted again here, but not cut to capacity; that happens at the next recordGateA().
std::vector<CompetitorPreference> CompetitorPreferenceStore::load() {
    std::vector<CompetitorPreference> records = stored_.read().value_or(std::vector<CompetitorPreference>{});
    sortNewestFirst(records);
    return records;
}

void CompetitorPreferenceStore::persist() {
    stored_.write(records_);
}

} // namespace tavlin
