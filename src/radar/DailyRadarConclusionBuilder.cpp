// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarConclusionBuilder.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "language/Localized.h"
#include "radar/DailyRadarFindingFactory.h"

#include <algorithm>
#include <set>

namespace tavlin::DailyRadarConclusionBuilder {

namespace {

// Composes a run's brief by fixed rules. build() sorts a copy of the findings by score, which lets
// makeBullets() treat the first finding of a kind as its best; headline() and confidence() use
// only counts. A bullet is the sentence baseLine() picks for the kind, extended by line() when the
// finding is recurring. The caller's findings stay as they are, and the time of the brief comes
// from the shared clock.
constexpr std::size_t maximumBullets = 4;

// Negating the smallest 64-bit value would overflow, so the subtraction saturates instead. An
// ordinary -7 gives 7.
std::int64_t magnitude(std::int64_t value) {
    return value < 0 ? saturatingSubtract<std::int64_t>(0, value) : value;
}

QString baseLine(const DailyRadarFinding& finding) {
    const QString region = DailyRadarFindingFactory::regionLabel(finding.regionCode);
    const std::int64_t rank = finding.rank.value_or(0);
    switch (finding.kind) {
    case DailyRadarFindingKind::rising:
        return formatLocalized(localizedPlural("%@ climbed %d spot to #%d in %@.",
                                               "%@ climbed %d spots to #%d in %@.", finding.delta),
                               finding.name, finding.delta, rank, region);
    case DailyRadarFindingKind::newEntry:
        return formatLocalized(localized("%@ entered the top 100 at #%d in %@."), finding.name, rank, region);
    case DailyRadarFindingKind::dropped:
        // A drop has a negative delta, but both the plural choice and the sentence need a plain
        // count: -6 reads as 6 spots.
        return formatLocalized(localizedPlural("%@ dropped %d spot to #%d in %@.",
                                               "%@ dropped %d spots to #%d in %@.", magnitude(finding.delta)),
                               finding.name, magnitude(finding.delta), rank, region);
    case DailyRadarFindingKind::treasure:
        return formatLocalized(localized("Treasure scan flagged %@ around \"%@\"."), finding.name,
                               finding.detail.value_or(QString()));
    case DailyRadarFindingKind::crossRegionGap:
        return formatLocalized(localized("%@ shows a cross-region rank gap in %@."), finding.name, region);
    case DailyRadarFindingKind::mediaSurge:
        return formatLocalized(localized("%@ is trending in media coverage and %@."), finding.name, region);
    case DailyRadarFindingKind::dormantCompetitor:
        // Leaves the switch for the sentence after it, so the function still returns a text for a
        // value that matches no case.
        break;
    }
    return formatLocalized(localized("%@ holds a spot in %@ without recent updates."), finding.name, region);
}

QString line(const DailyRadarFinding& finding) {
    QString text = baseLine(finding);
    if (finding.isRecurring())
        text += QStringLiteral(" · ") + localized("Ongoing watch");
    return text;
}

// The first pass gives each of four kinds one bullet, for variety, and the second fills the free
// places by score. Findings of rising 90, rising 80, dropped 60 and mediaSurge 50 come out in the
// order 90, 60, 80, 50.
std::vector<QString> makeBullets(const std::vector<DailyRadarFinding>& sorted,
                                 std::int64_t scannedChartCount) {
    std::vector<QString> bullets;
    std::set<QString> used;
    const auto take = [&](DailyRadarFindingKind kind) {
        for (const DailyRadarFinding& finding : sorted) {
            if (finding.kind != kind || used.contains(finding.id()))
                continue;
            used.insert(finding.id());
            bullets.push_back(line(finding));
            return;
        }
    };
    for (const DailyRadarFindingKind kind : {DailyRadarFindingKind::treasure, DailyRadarFindingKind::rising,
                                             DailyRadarFindingKind::newEntry, DailyRadarFindingKind::dropped})
        if (bullets.size() < maximumBullets)
            take(kind);
    for (const DailyRadarFinding& finding : sorted) {
        if (bullets.size() >= maximumBullets)
            break;
        // The insert tests and marks the id in one step, so a finding taken by the first pass, or
        // another with the same id, is not written twice.
        if (used.insert(finding.id()).second)
            bullets.push_back(line(finding));
    }
    // True only when there are no findings, as the loop above would otherwise have written one.
    // This keeps the brief from having no bullet at all.
    if (bullets.empty())
        bullets.push_back(formatLocalized(
            localizedPlural("Compared %d chart with the previous snapshot; %@",
                            "Compared %d charts with the previous snapshot; %@", scannedChartCount),
            scannedChartCount,
            localizedCount("no app moved at least %d spot.", "no app moved at least %d spots.", 5)));
    return bullets;
}

QString headline(const std::vector<DailyRadarFinding>& findings, std::int64_t regionCount) {
    // Both counts must be above zero; findings with a region count of 0 also get the quiet
    // headline.
    if (!findings.empty() && regionCount > 0)
        return formatLocalized(
            localizedPlural("%d signal across %@", "%d signals across %@", qint64(findings.size())),
            findings.size(), localizedCount("%d storefront", "%d storefronts", regionCount));
    return localized("No standout movement today");
}

double confidence(const std::vector<DailyRadarFinding>& findings, const std::vector<QString>& sources,
                  std::int64_t chartCount) {
    if (chartCount <= 0)
        return 0;
    // A quiet run earns confidence by its breadth: 6 charts give 0.3, and from 18 charts on it
    // stays at 0.5.
    if (findings.empty())
        return std::min(static_cast<double>(chartCount) / 60 + 0.2, 0.5);
    // Findings stop adding at 10 and sources at 8. Five findings from eight sources give 0.2 +
    // 0.35 + 0.2 = 0.75, and the three parts together peak at 0.95.
    const double value = std::min(static_cast<double>(findings.size()) / 25, 0.4) + 0.35 +
                         std::min(static_cast<double>(sources.size()) / 40, 0.2);
    return std::min(value, 0.95);
}

} // namespace

DailyRadarConclusion build(const std::vector<DailyRadarFinding>& findings,
                           const std::vector<QString>& sources, std::int64_t scannedRegionCount,
                           std::int64_t scannedChartCount) {
    std::vector<DailyRadarFinding> sorted = findings;
    // The sort is stable, so findings with equal scores keep the caller's order when they compete
    // for a bullet.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const DailyRadarFinding& a, const DailyRadarFinding& b) { return a.score > b.score; });
    DailyRadarConclusion conclusion;
    conclusion.bullets = makeBullets(sorted, scannedChartCount);
    conclusion.headline = headline(sorted, scannedRegionCount);
    conclusion.confidence = confidence(sorted, sources, scannedChartCount);
    conclusion.generatedAt = Clock::shared().now();
    conclusion.sourcesUsed = sources;
    conclusion.scannedRegionCount = scannedRegionCount;
    conclusion.scannedChartCount = scannedChartCount;
    return conclusion;
}

} // namespace tavlin::DailyRadarConclusionBuilder
