// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The last section of a report: the product charter and go-to-market plan, a header and the blocks the
// charter has data for (naming, revenue, roadmap, audience and plays side by side, the store listing). It
// has no chrome of its own: it sits inside the report card.

#include "research/model/MissionCharter.h"
#include "ui/research/MissionCharterGrowthPanels.h"

class QWidget;

namespace tavlin {

struct MissionCharterCard {
    MissionCharter charter;

    // One row per segment, its share as the mark.
    static std::vector<MissionCharterNumberedPanel::Row>
    segmentRows(const std::vector<MissionCharter::Segment>& segments);
    // One row per play, numbered from 1.
    static std::vector<MissionCharterNumberedPanel::Row>
    playRows(const std::vector<MissionCharter::Play>& plays);
    QWidget* build() const;
};

} // namespace tavlin
