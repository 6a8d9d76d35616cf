// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Recent launches from two public feeds that relate to the mission, shown beside the report as a
// directional reference, never as evidence of demand: each with its feed, points and comments, its title
// (a link when it has a web address) and a short summary, in the digest's order.

#include "research/model/MissionLaunchDigest.h"

#include <optional>

class QWidget;

namespace tavlin {

class LinkOpener;

struct MissionLaunchCard {
    const LinkOpener& links;
    MissionLaunchDigest digest;

    // "120 points · 45 comments", either part alone, or nothing when neither is known.
    static std::optional<QString> metrics(const MissionLaunchSignal& signal);
    QWidget* build() const;
};

} // namespace tavlin
