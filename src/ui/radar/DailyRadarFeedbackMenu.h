// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The "Feedback" submenu of a finding's context menu: mark it useful, not useful or adopted. The verdict
// recorded for the finding's id is the one item that is disabled; choosing another replaces it.
//
//   items.push_back(DailyRadarFeedbackMenu{finding, feedback}.item());

#include "graphics/Symbol.h"
#include "radar/DailyRadarFeedbackStore.h"
#include "ui/kit/ContextMenu.h"

namespace tavlin {

class DailyRadarFeedbackMenu {
public:
    explicit DailyRadarFeedbackMenu(DailyRadarFinding finding, DailyRadarFeedbackStore& store);

    kit::MenuItem item() const;

    static QString title(DailyRadarFeedbackVerdict verdict);
    static Symbol symbol(DailyRadarFeedbackVerdict verdict);

private:
    DailyRadarFinding finding_;
    DailyRadarFeedbackStore& store_;
};

} // namespace tavlin
