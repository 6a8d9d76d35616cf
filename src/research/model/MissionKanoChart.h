// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Kano view of a report: the rivals' review evidence sorted into the five requirement categories, one
// signal for each category that has reviews.

#include "graphics/chart/KanoCurveGeometry.h"

#include <QString>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(MissionKanoCategory, reverse, performance, delighter, mustBe, indifferent)

// "Reverse", "Performance", "Delighter", "Must-be", "Indifferent" in the interface language.
QString titleText(MissionKanoCategory category);
// The category's one-sentence explanation in the interface language.
QString detailText(MissionKanoCategory category);

// The category's textbook curve.
KanoCurve kanoCurve(MissionKanoCategory category);

struct MissionKanoSignal {
    MissionKanoCategory category = MissionKanoCategory::indifferent;
    QString term; // the category's first two topic terms, "sync / backup"
    std::int64_t reviewCount = 0;
    double share = 0; // of the chart's reviews, 0 to 1
    std::int64_t competitorCount = 0;
    std::int64_t totalCompetitors = 0;
    bool isStrong = false;

    // "mustBe-sync / backup"; computed, never stored.
    QString id() const;

    // The share as "12.3%" (de "12,3%"), kept within 0...100.
    QString shareText() const;
    // "42 reviews (12.3%)".
    QString volumeText() const;
    // "3/5 rivals", and " · STRONG" after it for a strong signal.
    QString coverageText() const;

    friend bool operator==(const MissionKanoSignal&, const MissionKanoSignal&) = default;
};

struct MissionKanoChart {
    std::vector<MissionKanoSignal> signals;
    std::int64_t totalReviews = 0;
    std::int64_t competitorCount = 0;

    friend bool operator==(const MissionKanoChart&, const MissionKanoChart&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionKanoSignal, (),
                      (category, term, reviewCount, share, competitorCount, totalCompetitors, isStrong))
BOOST_DESCRIBE_STRUCT(MissionKanoChart, (), (signals, totalReviews, competitorCount))

} // namespace tavlin
