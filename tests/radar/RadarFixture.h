// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A whole radar on real neighbours: the stand-in store, launch site, LLM and backend over loopback, the
// chart cache, rank history, review cache and defaults in a temporary folder, keyring items in memory and
// the manual clock. The radar's own store, service and scheduler can be made again over the same defaults,
// as a restart of the program would.

#include "backend/CrowdShareSetting.h"
#include "backend/DeviceSignedTransport.h"
#include "backend/KeychainStore.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMKeychainStore.h"
#include "nlp/LocalNLPEngine.h"
#include "platform/LoginItem.h"
#include "radar/DailyRadarFeedbackStore.h"
#include "radar/DailyRadarScheduler.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarStore.h"
#include "radar/DailyRadarSyncService.h"
#include "ranks/RankHistoryRetentionSetting.h"
#include "ranks/RankSnapshotStore.h"
#include "research/evidence/MissionLaunchRadarService.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/ChartService.h"
#include "store/HomeRegionSetting.h"
#include "store/RankingCache.h"
#include "tests/backend/BackendFixture.h"
#include "tests/treasure/TreasureStandInFixture.h"
#include "treasure/ReviewTreasureService.h"
#include "treasure/TreasureFeatureStore.h"

namespace tavlin::test {

class RadarFixture : public TreasureStandInFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The radar as the program builds it at start; the store reads what the defaults hold.
    void startRadar();
    void stopRadar();

    // An enabled local LLM account on the stand-in.
    void addLlmAccount();
    void setCrowdSharing(bool on) { sharing.set(on); }
    void useConfig(const std::function<void(DailyRadarConfig&)>& edit);

    // Runs the event loop until `done()`, moving the clock only while nothing but the clock is awaited.
    template <class Done>
    bool drive(Done done) {
        using namespace std::chrono_literals;
        const QDeadlineTimer guard(60000);
        while (!done() && !guard.hasExpired()) {
            drainEvents();
            if (done())
                break;
            if (manual.clock.sleepers() > 0 && workerPool().activeThreadCount() == 0 &&
                http.openRequests() == 0)
                manual.clock.advance(250ms);
            else
                spinUntil([&] { return done() || http.openRequests() == 0; }, 50);
        }
        return done();
    }

    DailyRadarRun runNow(DailyRadarTrigger trigger = DailyRadarTrigger::manual, bool force = true);

    std::vector<standins::ReceivedRequest> requestsBelow(const QString& prefix) const;
    std::vector<standins::BackendStandIn::Upload> radarUploads() const;

    TreasureFeatureStore features;
    std::unique_ptr<ReviewTreasureService> treasure;
    ChartRefreshIntervalSetting refresh{defaults};
    CrowdShareSetting sharing{defaults};
    HomeRegionSetting homeRegion{defaults};
    std::unique_ptr<RankingCache> chartCache;
    std::unique_ptr<ChartService> charts;
    RankHistoryRetentionSetting rankRetention{defaults};
    std::unique_ptr<RankSnapshotStore> rankHistory;
    std::unique_ptr<MissionLaunchRadarService> launchRadar;
    LLMKeychainStore llmKeys;
    std::unique_ptr<LLMAccountStore> llmAccounts;
    MemorySecretItems secrets;
    KeychainStore keychain{secrets};
    std::unique_ptr<DeviceSignedTransport> transport;
    std::unique_ptr<DailyRadarSyncService> sync;
    std::unique_ptr<LoginItem> loginItem;

    std::unique_ptr<DailyRadarStore> store;
    std::unique_ptr<DailyRadarFeedbackStore> feedback;
    std::unique_ptr<DailyRadarService> radar;
    std::unique_ptr<DailyRadarScheduler> scheduler;
    std::vector<std::pair<QString, QString>> notifications;
};

} // namespace tavlin::test
