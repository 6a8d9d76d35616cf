/*
 * Fills the environment from the caller's command center and the shared instances of the radar's
 * stores, the seed inbox and the link handler.
 */
#include "ui/radar/DailyRadarEnvironment.h"

#include "platform/LinkOpener.h"
#include "radar/DailyRadarFeedbackStore.h"
#include "radar/DailyRadarMissionSeed.h"
#include "radar/DailyRadarStore.h"

namespace tavlin {

DailyRadarEnvironment DailyRadarEnvironment::shared(AppCommandCenter& commands) {
    return {commands, DailyRadarStore::shared(), DailyRadarFeedbackStore::shared(),
            MissionSeedInbox::shared(), LinkOpener::shared()};
}

} // namespace tavlin
