// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar service a screen follows, built by hand over the radar store and verdicts it is handed and
// StoreServicesFixture's store client and chart service: the rank history, the review crawl, the LLM
// accounts, the summary upload with its keyring items in memory, and the launch radar. Nothing here runs
// until a test starts a run; its notices go nowhere.

#include "backend/CrowdShareSetting.h"
#include "backend/DeviceSignedTransport.h"
#include "backend/KeychainStore.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMKeychainStore.h"
#include "radar/DailyRadarFeedbackStore.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarStore.h"
#include "radar/DailyRadarSyncService.h"
#include "ranks/RankHistoryRetentionSetting.h"
#include "ranks/RankSnapshotStore.h"
#include "research/evidence/MissionLaunchRadarService.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/TextEngine.h"
#include "tests/ui/StoreServicesFixture.h"
#include "treasure/ReviewTreasureCache.h"
#include "treasure/ReviewTreasureService.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureFeatureStore.h"

namespace tavlin::test {

struct RadarServiceFixture {
    RadarServiceFixture(DailyRadarStore& store, DailyRadarFeedbackStore& feedback)
        : service({store, feedback, sync, neighbours.charts, neighbours.chartCache, rankHistory, treasure,
                   llmAccounts, neighbours.http, DailyRadarService::launchDigestOf(launchRadar),
                   [](const QString&, const QString&) {}}) {}

    StoreServicesFixture neighbours;
    RankHistoryRetentionSetting retention{neighbours.defaults};
    RankSnapshotStore rankHistory{neighbours.database, retention};
    TreasureFeatureStore features;
    TreasureAnalyzer analyzer{test::textEngine(), features, Clock::shared()};
    ReviewTreasureCache treasureCache{neighbours.folder.path() + QStringLiteral("/treasure"),
                                      neighbours.files};
    ReviewTreasureService treasure{neighbours.store, treasureCache, analyzer, Clock::shared(),
                                   Random::shared()};
    LLMKeychainStore llmKeys;
    LLMAccountStore llmAccounts{neighbours.defaults, llmKeys};
    MemorySecretItems secrets;
    KeychainStore keychain{secrets};
    CrowdShareSetting sharing{neighbours.defaults};
    DeviceSignedTransport transport{neighbours.http, neighbours.hosts, keychain, sharing};
    DailyRadarSyncService sync{neighbours.defaults, sharing, transport};
    MissionLaunchRadarService launchRadar{neighbours.store, Clock::shared()};
    DailyRadarService service;
};

} // namespace tavlin::test
