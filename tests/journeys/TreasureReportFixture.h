// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A saved Treasure report of eight topics over the four quadrants, with reviews from two storefronts and
// two versions, rating shifts either way and one rising topic: every part of the report screen and its
// printed pages has something to show.

#include "treasure/TreasureReport.h"

#include <QStringList>

namespace tavlin::test {

// Builds the same report on each call: constant header figures first, then one loop that adds
// eight topics with three reviews each. Values inside the loop follow from the counters t and r,
// so a test can work out what to expect, and the clock is not read. The averages and the topics'
// own counts are not computed from the 24 reviews; only the report's reviewCount is.
inline TreasureReport treasureReport() {
    TreasureReport report;
    report.app.appId = 1500000042;
    report.app.name = QStringLiteral("Notes Pro: Sync & Share");
    report.app.developer = QStringLiteral("Acme");
    report.app.genreName = QStringLiteral("Productivity");
    report.generatedAt = QDateTime(QDate(2026, 12, 21), QTime(12, 0), Qt::UTC);
    report.regionCount = 3;
    report.averageRating = 3.4;
    report.medianMentionRate = 0.05;
    report.latestVersion = QStringLiteral("2.2");
    report.previousVersion = QStringLiteral("2.1");
    const TreasureQuadrant quadrants[] = {TreasureQuadrant::moat, TreasureQuadrant::bleeding,
                                          TreasureQuadrant::gem, TreasureQuadrant::noise};
    const QStringList terms{QStringLiteral("sync"),  QStringLiteral("dark mode"), QStringLiteral("widgets"),
                            QStringLiteral("login"), QStringLiteral("export"),    QStringLiteral("price"),
                            QStringLiteral("ads"),   QStringLiteral("backup")};
    for (int t = 0; t < 8; ++t) {
        TreasureTag tag;
        tag.term = QStringLiteral("term%1").arg(t);
        tag.displayTerm = terms[t];
        tag.reviewCount = 30 - t;
        tag.mentionRate = 0.3 / (t + 1);
        tag.averageRating = 1 + (t % 4);
        // t % 3 - 1 cycles through -1, 0 and 1, so topic 0 falls by 0.75, topic 1 holds and topic
        // 2, the surging one, rises by 0.75.
        tag.ratingDelta = (t % 3 - 1) * 0.75;
        tag.quadrant = quadrants[t % 4];
        tag.isSurging = t == 2;
        // The two regions add up to the topic's reviewCount: (20 - t) + 10 = 30 - t, so 18 + 10 =
        // 28 for topic 2. Change both together.
        tag.regionBreakdown = {{QStringLiteral("us"), 20 - t}, {QStringLiteral("de"), 10}};
        for (int r = 0; r < 3; ++r) {
            report.reviews.push_back(
                {QStringLiteral("r%1-%2").arg(t).arg(r), r == 2 ? QStringLiteral("de") : QStringLiteral("us"),
                 1 + (r + t) % 5, QStringLiteral("About %1").arg(tag.displayTerm),
                 QStringLiteral("The %1 part keeps letting me down since the update.").arg(tag.displayTerm),
                 QStringLiteral("2.%1").arg(r), QDateTime(QDate(2026, 12, 1 + r), {}, Qt::UTC)});
            // Reads the id back from the review just added, so it has to come after the push_back.
            tag.matchedReviewIDs.push_back(report.reviews.back().id);
        }
        report.tags.push_back(tag);
    }
    report.reviewCount = static_cast<std::int64_t>(report.reviews.size());
    return report;
}

} // namespace tavlin::test
