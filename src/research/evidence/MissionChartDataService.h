// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The data of a report's three charts: the capability radar of the strongest rivals against the proposed
// MVP, the opportunity map of the review topics (demand against satisfaction) and their Kano
// classification. Pure and deterministic; any thread.

#include "research/model/MissionChartData.h"
#include "research/model/MissionCluster.h"
#include "research/model/MissionLandscape.h"
#include "research/model/MissionMetadataDigest.h"
#include "research/model/MissionReport.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tavlin::MissionChartDataService {

// English keys, localized where they are drawn.
const std::array<QString, 5>& radarAxes();

// Needs at least two profiles; at most four rival series, those with the most ratings.
std::optional<MissionRadarChart> radar(const std::optional<MissionMetadataDigest>& metadata,
                                       const std::vector<MissionLandscape>& landscapes,
                                       const std::optional<MissionReport::ProductBrief>& brief);
MissionRadarChart::Series mvpSeries(const MissionReport::ProductBrief& brief);
// At most 14 points, the topics with the most reviews.
std::optional<MissionOpportunityChart> opportunity(const std::vector<MissionCluster>& clusters);
std::optional<MissionKanoChart> kano(const std::vector<MissionCluster>& clusters);

// The price wording's restraint, from 0.35 for a subscription to 0.95 for a one-time purchase.
double pricingRestraint(const QString& pricing);
// Whether a topic term says something: neither a generic review word nor a stopword, nor holding one.
bool isMeaningful(const QString& term);

} // namespace tavlin::MissionChartDataService
