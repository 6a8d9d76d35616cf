#include "app/AppServices.h"

#include "backend/SnapshotConfigStore.h"
#include "backend/SnapshotSyncService.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "llm/LLMAccountStore.h"
#include "platform/Defaults.h"
#include "platform/HttpClient.h"
#include "platform/LoginItem.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarStore.h"
#include "ranks/RankSnapshotStore.h"
#include "research/evidence/MissionLaunchRadarService.h"
#include "research/model/MissionHistoryStore.h"
#include "research/pipeline/TavlinCloneAgent.h"
#include "research/planning/CompetitorPreferenceStore.h"
#include "store/ChartService.h"
#include "store/TavlinOnlineAPIService.h"

namespace tavlin {

namespace {

MissionPipeline::Services missionServices() {
    constexpr int concurrency = MissionPipeline::evidenceConcurrency;
    return {MissionDiscoveryService::shared(),
            CompetitorPreferenceStore::shared(),
            MissionHistoryStore::shared(),
            TavlinOnlineAPIService::shared(),
            Defaults::shared(),
            MissionLandscapeService(concurrency),
            MissionMetadataProfiler(concurrency),
            MissionLaunchRadarService::shared(),
            MissionForensicsService(concurrency),
            MissionReportRunner(MissionDraftService(LLMAccountStore::shared(), HttpClient::shared()),
                                MissionAuditService(LLMAccountStore::shared(), HttpClient::shared())),
            Clock::shared()};
}

} // namespace

AppServices::AppServices()
    : missionBoard(OfficePreview::agents())
    , missionPipeline(missionBoard, missionServices())
    , regionScanner(Defaults::shared(), SnapshotConfigStore::shared(), ChartService::shared(),
                    RankSnapshotStore::shared(), SnapshotSyncService::shared(), Random::shared())
    , radarScheduler(DailyRadarStore::shared(), DailyRadarService::shared(), Defaults::shared(),
                     LoginItem::shared()) {}

AppServices::~AppServices() = default;

void AppServices::stop() {
    radarScheduler.stop();
}

} // namespace tavlin
