// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One topic of a mission's review evidence: a term the rivals' reviews keep mentioning, its quadrant, how
// often and how widely it is mentioned, and its sentiment.

#include "treasure/TreasureReport.h"

#include <QString>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>

namespace tavlin {

struct MissionCluster {
    QString term; // also the record's identity
    TreasureQuadrant quadrant = TreasureQuadrant::noise;
    double mentionRate = 0; // share of the reviews, 0.25 is a quarter
    std::int64_t reviewCount = 0;
    std::optional<std::int64_t> competitorCount;
    std::optional<bool> isWeakSignal;
    std::optional<double> sentimentScore; // below zero is unfavourable

    const QString& id() const { return term; }

    // A prompt line in the interface language's quadrant title:
    // "- sync [Pain Point] mention 13% (40 reviews · 3/5 rivals · sentiment -0.42 · WEAK)".
    QString evidenceLine(std::int64_t totalCompetitors) const;

    friend bool operator==(const MissionCluster&, const MissionCluster&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionCluster, (),
                      (term, quadrant, mentionRate, reviewCount, competitorCount, isWeakSignal,
                       sentimentScore))

} // namespace tavlin
