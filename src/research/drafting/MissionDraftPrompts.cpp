// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/drafting/MissionDraftPrompts.h"

#include "core/Format.h"
#include "research/discovery/MissionProductConstraint.h"
#include "research/model/MissionTextNormalizer.h"
#include "store/AppGenre.h"
#include "store/AppNameFormatter.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace tavlin::MissionDraftPrompts {

namespace {

// Assembles the writer's user message as a list of lines that user() joins with line breaks at the
// end. The append helpers add to that same list, so the order of the calls is the order of the
// sections the model reads. The rivals, the review totals and the topic clusters get a line even
// when there is nothing to report, while the constraints, landscape, metadata, launch radar and
// reviewer notes appear with their headings only when they have content. Missing ratings and ages
// become a dash instead of a misleading number.
const QString emDash = QStringLiteral("\u2014");

std::vector<QString> allConstraintNames() {
    std::vector<QString> names;
    for (const auto constraint : allMissionProductConstraints)
        names.push_back(rawValue(constraint));
    return names;
}

void appendCompetitors(QStringList& lines, const MissionEvidenceSummary& summary,
                       const std::vector<MissionCompetitor>& competitors) {
    // The count comes from the summary, the same figure the review line and the cluster lines use,
    // and not from the length of the vector.
    lines << QStringLiteral("Rivals (%1):").arg(summary.competitorCount);
    // The three-string form of arg fills all markers in one pass, so a "%1" inside a rival's name
    // stays plain text.
    for (const auto& competitor : competitors)
        lines << QStringLiteral("- %1 \u2014 %2, rating %3")
                     .arg(AppNameFormatter::displayName(competitor.name), categoryLabel(competitor.category),
                          ratingText(competitor.averageRating));
}

void appendClusters(QStringList& lines, const MissionEvidenceSummary& summary,
                    const std::vector<MissionCluster>& clusters) {
    // The absence of clusters is stated outright, whereas an empty landscape list writes nothing
    // at all.
    if (clusters.empty()) {
        lines << QStringLiteral("On-device topic clusters: none.");
        return;
    }
    lines << QStringLiteral("On-device topic clusters (term [quadrant] mention% \u00b7 reviews \u00b7 rival "
                            "coverage \u00b7 sentiment \u00b7 strength):");
    for (const auto& cluster : clusters)
        lines << cluster.evidenceLine(summary.competitorCount);
}

void appendLandscapes(QStringList& lines, const std::vector<MissionLandscape>& landscapes) {
    if (landscapes.empty())
        return;
    lines << QStringLiteral("Rival landscape (category \u00b7 price \u00b7 store description):");
    for (const auto& landscape : landscapes)
        lines << QStringLiteral("- %1 \u2014 %2 \u00b7 %3 \u00b7 \u2605%4 \u00b7 %5")
                     .arg(AppNameFormatter::displayName(landscape.name), categoryLabel(landscape.category),
                          landscape.promptPricingText(), ratingText(landscape.averageRating),
                          landscape.summary);
}

} // namespace

QString categoryLabel(const QString& category) {
    if (const auto genre = AppGenre::match(category))
        return genre->localizedName();
    return category;
}

QString ratingText(const std::optional<double>& rating) {
    // The finite check is needed for infinity, which would pass the comparison with zero; 4.56
    // gives "4.6", and 0 or a negative value gives the dash.
    if (rating && std::isfinite(*rating) && *rating > 0)
        return format(u"%.1f", *rating);
    return emDash;
}

QString freshnessText(std::int64_t days) {
    // Without this check the prompt would claim an age of 9223372036854775807 days.
    if (days == std::numeric_limits<std::int64_t>::max())
        return emDash;
    return QString::number(days);
}

QString user(const MissionEvidenceSummary& summary, const std::vector<MissionCompetitor>& competitors,
             const std::vector<MissionCluster>& clusters, const std::vector<MissionLandscape>& landscapes,
             const std::optional<MissionMetadataDigest>& metadata,
             const std::optional<MissionLaunchDigest>& launch,
             const std::optional<MissionDraftFeedback>& feedback) {
    QStringList lines;
    lines << QStringLiteral("User request:\n\"\"\"\n%1\n\"\"\"").arg(summary.prompt);
    lines << QStringLiteral("Region: %1").arg(summary.regionCode.toUpper());
    // The match runs over the normalized request alone, so a rival's wording can't add a
    // constraint the user didn't ask for.
    const auto constraints = MissionProductConstraints::matched(
        MissionTextNormalizer::searchText(summary.prompt, QString()), allConstraintNames());
    if (!constraints.empty()) {
        QStringList names(constraints.begin(), constraints.end());
        lines << QStringLiteral(
                     "Target product form constraints (the concept must be buildable this way): ") +
                     names.join(QStringLiteral(", "));
    }
    appendCompetitors(lines, summary, competitors);
    // Each arg call fills the lowest marker still open, so the calls must keep the order reviews,
    // rivals, freshness.
    lines << QStringLiteral("Review evidence: %1 reviews across %2 rivals, freshness %3 day(s).")
                 .arg(summary.reviewCount)
                 .arg(summary.competitorCount)
                 .arg(freshnessText(summary.freshnessDays));
    appendClusters(lines, summary, clusters);
    appendLandscapes(lines, landscapes);
    // Both tests are needed: a digest can be present yet hold no profiles, and its heading would
    // then stand over nothing.
    if (metadata && !metadata->profiles.empty()) {
        lines << QStringLiteral(
            "Official metadata evidence (iTunes Lookup, complete even with zero reviews):");
        lines << metadata->evidenceLines();
    }
    if (launch && !launch->signals.empty()) {
        lines << QStringLiteral(
            "External launch radar (Product Hunt / Hacker News, recent public launches \u2014 "
            "DIRECTIONAL reference only, NOT evidence of demand for this app category):");
        lines << launch->evidenceLines(10);
    }
    // An absent feedback or one without notes gives the same message as a first draft.
    if (feedback && !feedback->reviewerNotes.empty()) {
        lines << QStringLiteral(
            "A previous draft was rejected. Strengthen or drop unsupported claims. Reviewer notes:");
        for (const auto& note : feedback->reviewerNotes)
            lines << QStringLiteral("- ") + note;
    }
    return lines.join(u'\n');
}

} // namespace tavlin::MissionDraftPrompts
