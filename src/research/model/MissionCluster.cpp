// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionCluster.h"

#include "core/Format.h"
#include "core/JsonCodec.h"

#include <QStringList>
#include <algorithm>

namespace tavlin {

// Writes a topic as one prompt line from the facts that are known. The review count is there in
// every line, so the brackets are never empty; an unset optional adds no part, and an unset weak
// flag reads like false.
QString MissionCluster::evidenceLine(std::int64_t totalCompetitors) const {
    QStringList facts{format(u"%lld reviews", reviewCount)};
    // The total is raised to the count where it is smaller: 4 rivals of a stated 3 read "4/4".
    if (competitorCount)
        facts.append(
            format(u"%lld/%lld rivals", *competitorCount, std::max(totalCompetitors, *competitorCount)));
    if (sentimentScore)
        facts.append(format(u"sentiment %+.2f", *sentimentScore));
    if (isWeakSignal.value_or(false))
        facts.append(QStringLiteral("WEAK"));
    const auto percent = saturatingRound<std::int64_t>(mentionRate * 100);
    return format(u"- %@ [%@] mention %lld%% (%@)", term, titleText(quadrant), percent, facts.join(u" · "));
}

TAVLIN_JSON_INSTANTIATE(MissionCluster);

} // namespace tavlin
