// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarMediaScanner.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "radar/DailyRadarCrossValidator.h"
#include "radar/DailyRadarFindingFactory.h"

#include <algorithm>
#include <set>

namespace tavlin {

namespace {

// Points into the list given to anchorsOf(), which must outlive the anchor and stay unmodified.
struct Anchor {
    QString key;
    const DailyRadarFinding* finding;
};

struct Match {
    const MissionLaunchSignal* signal;
    const DailyRadarFinding* finding;
};

// Names with fewer than four characters after normalizing are left out, as such short keys would
// turn up in unrelated launches.
std::vector<Anchor> anchorsOf(const std::vector<DailyRadarFinding>& existing) {
    std::vector<Anchor> anchors;
    for (const DailyRadarFinding& finding : existing)
        if (QString key = DailyRadarText::normalize(finding.name); graphemeCount(key) >= 4)
            anchors.push_back({std::move(key), &finding});
    return anchors;
}

// Missing counts weigh as zero, and the sum saturates instead of overflowing.
std::int64_t heatOf(const MissionLaunchSignal& signal) {
    return saturatingAdd<std::int64_t>(signal.points.value_or(0), signal.commentCount.value_or(0));
}

} // namespace

DailyRadarMediaOutcome DailyRadarMediaScanner::match(const MissionLaunchDigest& digest,
                                                     const QString& regionCode,
                                                     const std::vector<DailyRadarFinding>& existing,
                                                     const RadarPreference& preference) {
    const std::vector<Anchor> anchors = anchorsOf(existing);
    std::vector<Match> matches;
    for (const MissionLaunchSignal& signal : digest.signals) {
        // The dashes at both ends let a key match at the start or end of the text, yet only as a
        // whole word: "-note-" is found in "-note-taker-" but not in "-notebook-".
        const QString text = QLatin1Char('-') +
                             DailyRadarText::normalize(signal.title + QLatin1Char(' ') + signal.summary) +
                             QLatin1Char('-');
        // Two of the five characters are the added dashes, so this skips texts with fewer than
        // three of their own.
        if (graphemeCount(text) < 5)
            continue;
        // A launch that names several findings goes to the one with the highest score; on a tie
        // the earlier one stays.
        const Anchor* best = nullptr;
        for (const Anchor& anchor : anchors)
            if (text.contains(QLatin1Char('-') + anchor.key + QLatin1Char('-')) &&
                (!best || anchor.finding->score > best->finding->score))
                best = &anchor;
        if (best)
            matches.push_back({&signal, best->finding});
    }
    // Hottest launches first. The stable sort keeps the digest's order among equals.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match& a, const Match& b) { return heatOf(*a.signal) > heatOf(*b.signal); });

    DailyRadarMediaOutcome outcome;
    std::set<QString> usedSignals;
    for (const Match& found : matches) {
        // Repeated ids are skipped after sorting, so the hottest copy is kept and duplicates use
        // up none of the places under the cap.
        if (!usedSignals.insert(found.signal->id).second)
            continue;
        if (outcome.findings.size() >= findingCap)
            break;
        outcome.findings.push_back(
            DailyRadarFindingFactory::mediaFinding(*found.signal, regionCode, *found.finding, preference));
    }
    // The set removes repeats and gives the ascending order. Only sources of findings that made it
    // under the cap are listed.
    std::set<QString> sources;
    for (const DailyRadarFinding& finding : outcome.findings)
        if (!finding.evidence.empty())
            sources.insert(finding.evidence.front().source == DailyRadarSignalSource::productHunt
                               ? QStringLiteral("media:ph")
                               : QStringLiteral("media:hn"));
    outcome.sources.assign(sources.begin(), sources.end());
    return outcome;
}

Task<DailyRadarMediaOutcome> DailyRadarMediaScanner::scan(QString regionCode,
                                                          std::vector<DailyRadarFinding> existing,
                                                          RadarPreference preference,
                                                          std::stop_token token) const {
    // Without a usable name nothing could match, so the digest is not fetched. The check on the
    // callback is needed because calling an empty std::function throws.
    if (anchorsOf(existing).empty() || !digest_)
        co_return DailyRadarMediaOutcome{};
    const MissionLaunchDigest digest = co_await digest_(token);
    co_return match(digest, regionCode, existing, preference);
}

} // namespace tavlin
