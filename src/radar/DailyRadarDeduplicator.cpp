// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarDeduplicator.h"

#include "core/Numbers.h"

#include <algorithm>
#include <set>

namespace tavlin::DailyRadarDeduplicator {

namespace {

// Thins out themes that readers were shown recently, using the theme keys set by
// DailyRadarCrossValidator::apply(), which therefore has to run first. Findings are grouped by key
// and checked against the memory, which is only read here. A finding without a key, or whose theme
// has no record, passes through unchanged.
constexpr std::int64_t weekSeconds = 604'800;
constexpr std::int64_t daySeconds = 86'400;

} // namespace

Outcome apply(std::vector<DailyRadarFinding> findings, const DailyRadarThemeMemory& memory,
              const QDateTime& now) {
    std::map<QString, std::vector<std::size_t>> groups;
    for (std::size_t index = 0; index < findings.size(); ++index)
        if (!findings[index].themeKey.isEmpty())
            groups[findings[index].themeKey].push_back(index);

    // Indices are collected and skipped at the end, because erasing at once would shift the
    // positions held in `groups`.
    std::set<std::size_t> dropped;
    for (const auto& [key, members] : groups) {
        const auto record = memory.records.find(key);
        if (record == memory.records.end())
            continue;
        const QDateTime& lastSeen = record->second.lastSeenAt;
        const qint64 age = lastSeen.secsTo(now);
        if (age > weekSeconds)
            continue;
        std::size_t best = members.front();
        for (const std::size_t index : members) {
            DailyRadarFinding& finding = findings[index];
            // A score of 80 becomes 68. Members up to `best` are already lowered when compared,
            // and on a tie the earlier one stays.
            finding.score = std::clamp<std::int64_t>(
                saturatingRound<std::int64_t>(static_cast<double>(finding.score) * 0.85), 0, 100);
            finding.previousSeenAt = lastSeen;
            if (finding.score > findings[best].score)
                best = index;
        }
        if (age <= daySeconds)
            for (const std::size_t index : members)
                if (index != best)
                    dropped.insert(index);
    }

    Outcome outcome;
    for (std::size_t index = 0; index < findings.size(); ++index)
        if (!dropped.contains(index))
            outcome.findings.push_back(std::move(findings[index]));
    return outcome;
}

} // namespace tavlin::DailyRadarDeduplicator
