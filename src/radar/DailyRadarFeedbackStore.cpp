// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarFeedbackStore.h"

#include "core/JsonCodec.h"
#include "core/Numbers.h"
#include "platform/StoredRecord.h"

#include <algorithm>

namespace tavlin {

namespace {

// 7 × 24 × 3,600 seconds.
constexpr qint64 weekSeconds = 604'800;

// Having no readable value gives an empty list. An overlong list is cut at the back, which drops
// the oldest entries because record() puts new ones in front.
std::vector<DailyRadarFeedback> load(Defaults& defaults) {
    StoredRecord<std::vector<DailyRadarFeedback>> stored(defaults, DailyRadarFeedbackStore::key);
    std::vector<DailyRadarFeedback> entries = stored.read().value_or(std::vector<DailyRadarFeedback>{});
    stored.setAsideUndecodable();
    if (entries.size() > DailyRadarFeedbackStore::entryLimit)
        entries.resize(DailyRadarFeedbackStore::entryLimit);
    return entries;
}

// Both useful and adopted count as liking the theme.
bool isPositive(DailyRadarFeedbackVerdict verdict) {
    return verdict != DailyRadarFeedbackVerdict::useless;
}

} // namespace

DailyRadarFeedbackStore::DailyRadarFeedbackStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , entries_(load(defaults)) {}

DailyRadarFeedback DailyRadarFeedbackStore::record(const DailyRadarFinding& finding,
                                                   DailyRadarFeedbackVerdict verdict, const QDateTime& at) {
    const QString findingId = finding.id();
    // Whole seconds go into the entry's id. Two verdicts on one finding within the same second get
    // the same id, but the list keeps only the later one.
    const qint64 seconds = at.toMSecsSinceEpoch() / 1000; // toward zero
    DailyRadarFeedback entry{findingId + QLatin1Char('-') + QString::number(seconds),
                             findingId,
                             finding.themeKey,
                             finding.name,
                             verdict,
                             finding.score,
                             at};
    // The new entry goes first and earlier verdicts on the same finding are left out. This keeps
    // one verdict per finding and the newest-first order that the cut below relies on.
    std::vector<DailyRadarFeedback> entries{entry};
    for (const DailyRadarFeedback& existing : entries_)
        if (existing.findingId != findingId)
            entries.push_back(existing);
    if (entries.size() > entryLimit)
        entries.resize(entryLimit);
    // The list is replaced and written before the signal goes out, so a slot that reads entries()
    // sees the new verdict.
    entries_ = std::move(entries);
    defaults_.setBytes(key, json::encode(entries_));
    Q_EMIT entriesChanged();
    return entry;
}

std::optional<DailyRadarFeedbackVerdict> DailyRadarFeedbackStore::verdict(const QString& findingId) const {
    for (const DailyRadarFeedback& entry : entries_)
        if (entry.findingId == findingId)
            return entry.verdict;
    return std::nullopt;
}

double DailyRadarFeedbackStore::multiplier(const QString& themeKey, const QDateTime& now) const {
    if (themeKey.isEmpty())
        return 1.0;
    const QDateTime cutoff = now.addSecs(-weekSeconds);
    bool positive = false;
    bool negative = false;
    // An entry exactly seven days old still counts. How many verdicts a theme has makes no
    // difference, only which kinds occur.
    for (const DailyRadarFeedback& entry : entries_) {
        if (entry.themeKey != themeKey || entry.createdAt < cutoff)
            continue;
        (isPositive(entry.verdict) ? positive : negative) = true;
    }
    // Equal flags mean no recent verdict or a mix of liked and rejected; both leave the score
    // alone.
    if (positive == negative)
        return 1.0;
    return positive ? 1.1 : 0.9;
}

std::vector<DailyRadarFinding> DailyRadarFeedbackStore::adjusted(std::vector<DailyRadarFinding> findings,
                                                                 const QDateTime& now) const {
    if (entries_.empty())
        return findings;
    for (DailyRadarFinding& finding : findings) {
        const double factor = multiplier(finding.themeKey, now);
        // A score of 80 becomes 88 for a liked theme and 72 for a rejected one; 95 × 1.1 = 104.5
        // is held at 100. The factor applies to the score passed in, so adjusting a result again
        // would compound it.
        if (factor != 1.0)
            finding.score = std::clamp<std::int64_t>(
                saturatingRound<std::int64_t>(factor * static_cast<double>(finding.score)), 0, 100);
    }
    return findings;
}

} // namespace tavlin
