#pragma once
// What the radar's screens reach outside themselves: the sidebar, the radar's history and verdicts, the
// inbox of the AI product manager and the desktop's link handler. The program passes the shared ones;
// tests pass their own.

namespace tavlin {

class AppCommandCenter;
class DailyRadarFeedbackStore;
class DailyRadarStore;
class LinkOpener;
class MissionSeedInbox;

struct DailyRadarEnvironment {
    AppCommandCenter& commands;
    DailyRadarStore& store;
    DailyRadarFeedbackStore& feedback;
    MissionSeedInbox& inbox;
    const LinkOpener& links;

    // The shared stores, inbox and link handler around `commands`.
    static DailyRadarEnvironment shared(AppCommandCenter& commands);
};

} // namespace tavlin
