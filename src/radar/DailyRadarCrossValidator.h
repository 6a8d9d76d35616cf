// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Cross-validation of a run's findings: findings of one app, or whose words contain one another, form a
// cluster; a cluster backed by enough kinds of source is strong. Every finding also gets its theme key.

#include "radar/DailyRadarModels.h"

namespace tavlin {

namespace DailyRadarText {

// Lower case, split at every character that is neither a letter, a digit nor a combining mark, the
// pieces joined by "-": "Photo & Video Editor!" gives "photo-video-editor".
QString normalize(const QString& text);

} // namespace DailyRadarText

namespace DailyRadarCrossValidator {

bool keywordsMatch(const DailyRadarFinding& a, const DailyRadarFinding& b);
// Ascending member indices per cluster; the order of the clusters is not significant.
std::vector<std::vector<std::size_t>> clusters(const std::vector<DailyRadarFinding>& findings);
// 1 to 3.
std::int64_t sourceCount(const std::vector<const DailyRadarFinding*>& members);
QString themeKey(const DailyRadarFinding& finding);
std::vector<DailyRadarFinding> apply(std::vector<DailyRadarFinding> findings);

} // namespace DailyRadarCrossValidator

} // namespace tavlin
