// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarFindingFactory.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "language/Localized.h"
#include "radar/DailyRadarScoring.h"
#include "store/StoreRegion.h"

#include <QStringList>
#include <cmath>

namespace tavlin::DailyRadarFindingFactory {

namespace {

const QString separator = QStringLiteral(" · ");

// Any source other than Hacker News is reported as Product Hunt.
DailyRadarSignalSource sourceOf(const MissionLaunchSignal& signal) {
    return signal.source == MissionLaunchSignal::Source::hackerNews ? DailyRadarSignalSource::hackerNews
                                                                    : DailyRadarSignalSource::productHunt;
}

std::int64_t mentionPercent(double rate) {
    // Written as a negation so that NaN also gives 0, since every comparison with NaN is false.
    // Above 0 the rate is capped at 1: 0.25 gives 25 and 1.7 gives 100.
    if (!(rate > 0))
        return 0;
    return saturatingRound<std::int64_t>(std::min(rate, 1.0) * 100);
}

} // namespace

QString regionLabel(const QString& regionCode) {
    const auto region = StoreRegion::of(regionCode);
    if (!region)
        return regionCode.toUpper();
    return region->flag() + QLatin1Char(' ') + region->localizedName();
}

// Only the three chart movements have a text here. Other kinds get an empty string;
// treasureFinding() and mediaFinding() write their own insight. The plural form follows the number
// of places moved, not the rank.
QString insight(DailyRadarFindingKind kind, std::int64_t rank, std::int64_t delta) {
    switch (kind) {
    case DailyRadarFindingKind::rising:
        return formatLocalized(localizedPlural("Up %d spot to #%d — demand is outpacing supply.",
                                               "Up %d spots to #%d — demand is outpacing supply.", delta),
                               delta, rank);
    case DailyRadarFindingKind::newEntry:
        return formatLocalized(
            localized("Entered the top 100 at #%d — an opening for a focused alternative."), rank);
    case DailyRadarFindingKind::dropped: {
        // A drop may come in with either sign, but the text needs a positive number: delta -3 at
        // rank 40 reads "Down 3 spots to #40". The saturating subtraction covers the smallest
        // 64-bit value, whose plain negation would overflow.
        const std::int64_t places = delta < 0 ? saturatingSubtract<std::int64_t>(0, delta) : delta;
        return formatLocalized(
            localizedPlural("Down %d spot to #%d — users may be shopping for a replacement.",
                            "Down %d spots to #%d — users may be shopping for a replacement.", places),
            places, rank);
    }
    default:
        return {};
    }
}

QString chartEvidenceText(const QString& regionCode, std::int64_t rank, std::int64_t delta) {
    QString text = localized("Charts") + separator + regionLabel(regionCode) + QStringLiteral(" · #") +
                   QString::number(rank);
    // The sign is always printed, so a change of 5 adds " (+5)" and one of -2 adds " (-2)". An
    // unchanged rank adds nothing.
    if (delta != 0)
        text += formatLocalized(u" (%+d)", delta);
    return text;
}

// Points and comments are left out when the signal has no such count, while a known count of zero
// is still shown. The matched finding's name comes last and tells the reader why the launch was
// picked.
QString mediaEvidenceText(DailyRadarSignalSource source, const MissionLaunchSignal& signal,
                          const DailyRadarFinding& matched) {
    QStringList parts{sourceName(source)};
    if (signal.points)
        parts << localizedCount("%lld point", "%lld points", *signal.points);
    if (signal.commentCount)
        parts << localizedCount("%lld comment", "%lld comments", *signal.commentCount);
    parts << matched.name;
    return parts.join(separator);
}

DailyRadarFinding treasureFinding(const DailyRadarCandidate& candidate, const TreasureReport& report,
                                  const TreasureTag& tag, const RadarPreference& preference) {
    using enum DailyRadarScoreDimension;
    // The bonus for mentions grows with the rate and reaches its full 0.3 at a rate of 0.2. A rate
    // of 0.1 gives 0.5 and so a bonus of 0.15. A zero, negative or NaN rate gives none.
    const double mentions = 5 * tag.mentionRate;
    const double m = mentions > 0 ? 0.3 * std::min(mentions, 1.0) : 0;
    // Only the bleeding and gem quadrants earn the extra 0.1.
    const double q =
        tag.quadrant == TreasureQuadrant::bleeding || tag.quadrant == TreasureQuadrant::gem ? 0.1 : 0;
    // With a rate of 0.1 in the gem quadrant, evidence is 0.7 + 0.15 + 0.1 = 0.95 and market gap
    // 0.55 + 0.15 + 0.1 = 0.8. At a rate of 0.2 evidence would come to 1.1 and is clamped to 1,
    // while market gap tops out at 0.95. The other two dimensions are the same for every treasure
    // finding.
    const DailyRadarScoring::Values values{{evidence, std::clamp(0.7 + m + q, 0.0, 1.0)},
                                           {marketGap, std::clamp(0.55 + m + q, 0.0, 1.0)},
                                           {deliverability, 0.55},
                                           {monetization, 0.5}};
    DailyRadarFinding finding;
    finding.kind = DailyRadarFindingKind::treasure;
    finding.appId = QString::number(report.app.appId);
    finding.name = report.app.name;
    finding.developer = report.app.developer;
    finding.regionCode = candidate.regionCode;
    finding.category = report.app.genreName;
    // The score here and the breakdown below must be given the same values and preference, or the
    // breakdown would explain a different score.
    finding.score = DailyRadarScoring::total(values, 1.0, preference);
    finding.detail = tag.displayTerm;
    finding.insight = formatLocalized(
        localized("Review gaps around %@ — a targeted fix could win these users."), tag.displayTerm);
    // The evidence id uses the raw term and the text uses the display term, so a change in wording
    // for display leaves the id alone. Region and app id keep the same term apart between
    // storefronts and apps.
    finding.evidence.push_back(
        DailyRadarEvidence{QStringLiteral("review-") + candidate.regionCode + QLatin1Char('-') +
                               finding.appId + QLatin1Char('-') + tag.term,
                           DailyRadarSignalSource::review,
                           localized("Reviews") + separator + tag.displayTerm + separator +
                               formatLocalized(u"%lld%%", mentionPercent(tag.mentionRate)),
                           DailyRadarScoring::clamped(values, evidence)});
    finding.scoreBreakdown = DailyRadarScoring::breakdown(values, 2, preference);
    finding.dataFreshness = candidate.dataFreshness;
    return finding;
}

// A launch has no App Store entry of its own here, so the signal's id stands in the app id field
// and the source's name in the developer field. The matched finding lends only its name to the
// texts; its score, rank and category are not carried over. Category and data freshness keep their
// defaults.
DailyRadarFinding mediaFinding(const MissionLaunchSignal& signal, const QString& regionCode,
                               const DailyRadarFinding& matched, const RadarPreference& preference) {
    const DailyRadarScoring::Values values =
        DailyRadarScoring::mediaDimensions(signal.points, signal.commentCount);
    const DailyRadarSignalSource source = sourceOf(signal);
    DailyRadarFinding finding;
    finding.kind = DailyRadarFindingKind::mediaSurge;
    finding.appId = signal.id;
    finding.name = signal.title;
    finding.developer = sourceName(source);
    finding.regionCode = regionCode;
    finding.score = DailyRadarScoring::total(values, 1.0, preference);
    finding.detail = signal.title;
    finding.insight =
        formatLocalized(localized("Media buzz overlaps with the App Store signal for %@."), matched.name);
    // The evidence strength comes from the same dimension values as the score, which depend on the
    // launch's points and comments alone.
    finding.evidence.push_back(DailyRadarEvidence{
        QStringLiteral("media-") + signal.id, source, mediaEvidenceText(source, signal, matched),
        DailyRadarScoring::clamped(values, DailyRadarScoreDimension::evidence)});
    finding.scoreBreakdown = DailyRadarScoring::breakdown(values, 2, preference);
    return finding;
}

} // namespace tavlin::DailyRadarFindingFactory
