// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar's screens over a store, verdicts and an inbox of their own in a temporary folder, on the test
// clock, with links recorded instead of opened; runs are put into the history as a scan would leave them.

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/ReviewPromptService.h"
#include "platform/StorageStatus.h"
#include "radar/DailyRadarFeedbackStore.h"
#include "radar/DailyRadarStore.h"
#include "research/model/MissionSeedInbox.h"
#include "store/RegionHistoryStore.h"
#include "tests/support/ManualClock.h"
#include "tests/ui/DesktopFixture.h"
#include "ui/radar/DailyRadarEnvironment.h"
#include "ui/shared/AppCommandCenter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlin::test {

// The neighbours a radar screen is handed.
struct RadarScreens {
    DailyRadarEnvironment environment() {
        return {commands, store, feedback, inbox, desktop.links, desktop.images, {regionHistory, prompts}};
    }

    ScopedManualClock manual;
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    DailyRadarStore store{defaults};
    DailyRadarFeedbackStore feedback{defaults};
    MissionSeedInbox inbox;
    AppCommandCenter commands;
    TestDesktop desktop;
    RegionHistoryStore regionHistory{defaults};
    ReviewPromptService prompts{defaults, desktop.links, manual.clock};
};

class RadarScreenFixture : public testing::Test, protected RadarScreens {
protected:
    static DailyRadarFinding finding(const QString& appId, std::int64_t score,
                                     DailyRadarStrength strength = DailyRadarStrength::strong) {
        DailyRadarFinding finding;
        finding.kind = DailyRadarFindingKind::rising;
        finding.appId = appId;
        finding.name = QStringLiteral("App ") + appId;
        finding.regionCode = QStringLiteral("us");
        finding.category = QStringLiteral("Games");
        finding.themeKey = QStringLiteral("theme-") + appId;
        finding.score = score;
        finding.strength = strength;
        return finding;
    }

    // A finished run with these findings, now the newest of the history.
    DailyRadarRun addRun(std::vector<DailyRadarFinding> findings) {
        DailyRadarRun run = store.beginRun(DailyRadarTrigger::manual, {QStringLiteral("us")}, std::nullopt);
        run.status = DailyRadarRunStatus::succeeded;
        run.findings = std::move(findings);
        store.finishRun(run);
        return run;
    }
};

} // namespace tavlin::test
