// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The competitor set of a mission that names no anchor app: up to five top charts of one storefront and
// up to fourteen store searches from the mission's terms, pooled, examined and scored on the worker pool,
// and cut to a role-balanced ten. Requests to the store are paced with random pauses; at most four
// searches are in flight. A failing chart or search counts as empty.

#include "core/Task.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionTerms.h"

#include <QString>
#include <stop_token>
#include <vector>

namespace tavlin {

class ChartService;
class TavlinOnlineAPIService;

struct CompetitorScanResult {
    std::vector<MissionCompetitor> competitors; // in role order
    QString regionCode;                         // the lower-case storefront scanned

    friend bool operator==(const CompetitorScanResult&, const CompetitorScanResult&) = default;
};

class CompetitorScanner {
public:
    CompetitorScanner(TavlinOnlineAPIService& api, ChartService& charts);

    // Throws StoreError(notFound) for a storefront that is not supported, for terms without any search
    // term and when no app survives; Cancelled when the token stops. Nothing else.
    Task<CompetitorScanResult> scan(MissionTerms terms, std::stop_token token) const;

private:
    TavlinOnlineAPIService* api_;
    ChartService* charts_;
};

} // namespace tavlin
