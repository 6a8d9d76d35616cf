#pragma once
// The services of the running program, built once, each from the ones it uses: a member is built after
// everything it takes, so the declaration order below is the order of construction, and the members go in
// the reverse order when the program ends. Every window, page and background loop is handed what it uses
// from here.

#include "backend/RegionScanScheduler.h"
#include "radar/DailyRadarScheduler.h"
#include "research/pipeline/MissionPipeline.h"
#include "research/pipeline/OfficeMissionBoard.h"

namespace tavlin {

class AppServices {
public:
    AppServices();
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Ends the background work of the services, as the program quits and before any of them goes.
    void stop();

    OfficeMissionBoard missionBoard;
    MissionPipeline missionPipeline;
    RegionScanScheduler regionScanner;
    DailyRadarScheduler radarScheduler;
};

} // namespace tavlin
