// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarSignals.h"

#include "core/RawValue.h"
#include "core/Text.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <set>

namespace tavlin {

namespace {

// Turns radar findings and launch items into feed cards of one shape. The stream's constructor
// splits the run's ranked findings by kind into chart, review and media, and joins the media
// findings with the digest by launch item id. fromFinding() and fromLaunch() build the cards and
// put heat on a common scale, which lets all() order cards of different origin. Run and digest may
// each be absent; the lists then hold what the other one supplies.
constexpr qsizetype launchSummaryLimit = 160;
constexpr double pointsForFullHeat = 600;

// A media finding takes the source of its first piece of evidence, or Hacker News without
// evidence. Kinds not named here count as chart, in step with isChartKind(), so list and source
// agree.
DailyRadarSignalSource sourceOf(const DailyRadarFinding& finding) {
    switch (finding.kind) {
    case DailyRadarFindingKind::treasure:
        return DailyRadarSignalSource::review;
    case DailyRadarFindingKind::mediaSurge:
        return finding.evidence.empty() ? DailyRadarSignalSource::hackerNews
                                        : finding.evidence.front().source;
    default:
        return DailyRadarSignalSource::chart;
    }
}

std::optional<QString> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Keeps ids of different sources apart when a finding and a launch item carry the same one.
QString sourcePrefix(DailyRadarSignalSource source) {
    return QString::fromUtf8(rawValue(source)) + QLatin1Char('-');
}

bool isChartKind(DailyRadarFindingKind kind) {
    return kind != DailyRadarFindingKind::treasure && kind != DailyRadarFindingKind::mediaSurge;
}

} // namespace

QString DailyRadarSignal::summaryOf(const DailyRadarFinding& finding) {
    QStringList parts;
    if (finding.rank)
        parts << QLatin1Char('#') + QString::number(*finding.rank);
    if (!finding.category.isEmpty())
        parts << finding.category;
    if (finding.detail && !finding.detail->isEmpty())
        parts << *finding.detail;
    return parts.join(QStringLiteral(" \u00B7 "));
}

DailyRadarSignal DailyRadarSignal::fromFinding(const DailyRadarFinding& finding,
                                               std::optional<QDateTime> capturedAt) {
    DailyRadarSignal signal;
    // Set before the id, whose prefix is made from it.
    signal.source = sourceOf(finding);
    signal.id = sourcePrefix(signal.source) + finding.id();
    signal.title = finding.name;
    signal.summary = summaryOf(finding);
    signal.urlString = unlessEmpty(finding.storeURLString);
    signal.artworkURLString = unlessEmpty(finding.artworkURLString);
    signal.insight = unlessEmpty(finding.insight);
    signal.regionCode = finding.regionCode;
    signal.appId = finding.appId;
    signal.findingId = finding.id();
    if (finding.kind != DailyRadarFindingKind::mediaSurge)
        signal.freshness = finding.dataFreshness;
    // Brings the score to the 0 to 1 scale of launch heat: 85 becomes 0.85.
    signal.heat = static_cast<double>(finding.score) / 100.0;
    signal.publishedAt = std::move(capturedAt);
    return signal;
}

DailyRadarSignal DailyRadarSignal::fromLaunch(const MissionLaunchSignal& media,
                                              std::optional<QString> insight,
                                              std::optional<QString> findingId) {
    DailyRadarSignal signal;
    signal.source = media.source == MissionLaunchSignal::Source::hackerNews
                        ? DailyRadarSignalSource::hackerNews
                        : DailyRadarSignalSource::productHunt;
    signal.id = sourcePrefix(signal.source) + media.id;
    signal.title = media.title;
    // Trimmed first, so that surrounding blanks don't use up the limit. Cutting by graphemes keeps
    // an emoji or accented letter whole.
    signal.summary = graphemePrefix(media.summary.trimmed(), launchSummaryLimit);
    signal.urlString = unlessEmpty(media.urlString);
    signal.insight = std::move(insight);
    signal.findingId = std::move(findingId);
    signal.points = media.points;
    // 300 points give 0.5, and 600 or more give 1. Without points the heat stays unset, which
    // all() treats as 0.
    if (media.points)
        signal.heat = std::clamp(static_cast<double>(*media.points) / pointsForFullHeat, 0.0, 1.0);
    signal.publishedAt = media.publishedAt;
    return signal;
}

QString DailyRadarSignal::opportunityCue() const {
    if (insight && !insight->isEmpty())
        return *insight;
    return summary.isEmpty() ? title : summary;
}

DailyRadarSignalStream::DailyRadarSignalStream(const std::optional<DailyRadarRun>& run,
                                               const std::optional<MissionLaunchDigest>& digest) {
    // The pointers collected below point into this local list, so it has to stay unchanged until
    // the constructor ends.
    const std::vector<DailyRadarFinding> findings =
        run ? run->rankedFindings() : std::vector<DailyRadarFinding>{};
    const std::optional<QDateTime> capturedAt = run ? std::optional(run->startedAt) : std::nullopt;
    std::vector<const DailyRadarFinding*> mediaFindings;
    for (const DailyRadarFinding& finding : findings) {
        // Media findings wait until they can be matched with the digest; the others go straight to
        // their list in ranked order.
        if (finding.kind == DailyRadarFindingKind::mediaSurge)
            mediaFindings.push_back(&finding);
        else
            (isChartKind(finding.kind) ? chart_ : review_)
                .push_back(DailyRadarSignal::fromFinding(finding, capturedAt));
    }

    // For a media finding, appId holds the id of the launch item, which makes it the key of the
    // join.
    std::map<QString, const DailyRadarFinding*> mediaByApp;
    for (const DailyRadarFinding* finding : mediaFindings)
        mediaByApp.emplace(finding->appId, finding); // the better-ranked of two keeps the place
    std::set<QString> launchIds;
    if (digest)
        for (const MissionLaunchSignal& item : digest->signals) {
            // With items a, b in the digest and findings for b, c, a gets a plain card, b a card
            // with the finding's insight and id, and c follows from the loop below. Remembering
            // the ids keeps b from appearing twice.
            launchIds.insert(item.id);
            const auto found = mediaByApp.find(item.id);
            if (found == mediaByApp.end())
                media_.push_back(DailyRadarSignal::fromLaunch(item, std::nullopt, std::nullopt));
            else
                media_.push_back(
                    DailyRadarSignal::fromLaunch(item, found->second->insight, found->second->id()));
        }
    // Without a digest, all media findings come in this way.
    for (const DailyRadarFinding* finding : mediaFindings)
        if (!launchIds.contains(finding->appId))
            media_.push_back(DailyRadarSignal::fromFinding(*finding, capturedAt));
}

std::vector<DailyRadarSignal> DailyRadarSignalStream::all() const {
    std::vector<DailyRadarSignal> combined = chart_;
    combined.insert(combined.end(), media_.begin(), media_.end());
    combined.insert(combined.end(), review_.begin(), review_.end());
    // Stable, so cards equal in heat and time keep the order chart, media, review.
    std::stable_sort(combined.begin(), combined.end(),
                     [](const DailyRadarSignal& a, const DailyRadarSignal& b) {
                         const double heatA = a.heat.value_or(0);
                         const double heatB = b.heat.value_or(0);
                         if (heatA != heatB)
                             return heatA > heatB;
                         // Undated cards go after dated ones of equal heat. For two undated cards
                         // the result is false both ways, as a sort comparison must be.
                         if (!b.publishedAt)
                             return a.publishedAt.has_value();
                         return a.publishedAt && *a.publishedAt > *b.publishedAt;
                     });
    return combined;
}

std::vector<DailyRadarSignal> DailyRadarSignalStream::signals(DailyRadarFeedTab tab) const {
    switch (tab) {
    case DailyRadarFeedTab::chart:
        return chart_;
    case DailyRadarFeedTab::media:
        return media_;
    case DailyRadarFeedTab::review:
        return review_;
    case DailyRadarFeedTab::all:
        // Leaves the switch for the combined list. With no default label, compilers can warn when
        // a tab is added but not handled.
        break;
    }
    return all();
}

std::size_t DailyRadarSignalStream::count(DailyRadarFeedTab tab) const {
    switch (tab) {
    case DailyRadarFeedTab::chart:
        return chart_.size();
    case DailyRadarFeedTab::media:
        return media_.size();
    case DailyRadarFeedTab::review:
        return review_.size();
    case DailyRadarFeedTab::all:
        break;
    }
    // Equals all().size() without copying and sorting the cards.
    return chart_.size() + media_.size() + review_.size();
}

} // namespace tavlin
