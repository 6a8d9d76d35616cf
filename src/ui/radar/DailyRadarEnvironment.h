// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the radar's screens reach outside themselves: the sidebar, the radar's history and verdicts, the
// inbox of the AI product manager, the desktop's link handler, the pictures kept in memory and where a
// picked region is recorded. The program passes its own; tests pass theirs.

#include "ui/shared/RegionPickerView.h"

namespace tavlin {

class AppCommandCenter;
class DailyRadarFeedbackStore;
class DailyRadarStore;
class ImageMemoryCache;
class LinkOpener;
class MissionSeedInbox;

struct DailyRadarEnvironment {
    AppCommandCenter& commands;
    DailyRadarStore& store;
    DailyRadarFeedbackStore& feedback;
    MissionSeedInbox& inbox;
    const LinkOpener& links;
    ImageMemoryCache& images;
    RegionPickerView::Services regionPicker;
};

} // namespace tavlin
