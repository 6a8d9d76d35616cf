#include "app/AppServices.h"

#include "core/Clock.h"
#include "core/Random.h"
#include "nlp/LocalNLPEngine.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/DesktopNotifier.h"
#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/LinkOpener.h"
#include "ranks/RankSnapshotStore.h"
#include "research/pipeline/TavlinCloneAgent.h"
#include "research/planning/CompetitorPreferenceStore.h"
#include "store/ChartService.h"
#include "store/LookupMetadataStore.h"
#include "store/RankingCache.h"
#include "store/TavlinOnlineAPIService.h"
#include "treasure/ReviewTreasureCache.h"
#include "treasure/ReviewTreasureService.h"
#include "treasure/TreasureAnalyzer.h"

namespace tavlin {

namespace {

std::function<void(const QString&, const QString&)> notifyOnDesktop(DesktopNotifier& notifier) {
    return [&notifier](const QString& title, const QString& body) { notifier.notify(title, body); };
}

TreasureScanCoordinator::Services treasureScanServices(AppServices& services) {
    return {.store = services.storeClient,
            .cache = ReviewTreasureCache::shared(),
            .history = services.treasureHistory,
            .analyzer = TreasureAnalyzer::shared(),
            .notice = notifyOnDesktop(services.notifier),
            .clock = Clock::shared(),
            .random = Random::shared()};
}

DailyRadarServiceParts radarParts(AppServices& services) {
    return {services.radarStore,
            services.radarFeedback,
            services.radarSync,
            services.charts,
            services.rankingCache,
            services.rankHistory,
            services.reviewTreasure,
            services.llmAccounts,
            HttpClient::shared(),
            DailyRadarService::launchDigestOf(services.launchRadar),
            notifyOnDesktop(services.notifier)};
}

MissionPipeline::Services missionServices(AppServices& services) {
    constexpr int concurrency = MissionPipeline::evidenceConcurrency;
    MissionDiscoveryService discovery(
        IntentPlannerService(services.llmAccounts, HttpClient::shared(),
                             MissionMarketProbeTool(services.charts, services.storeClient)),
        MissionTermExtractor(LocalNLPEngine::shared()), services.competitorScanner, services.anchorResolver,
        CompetitorFitJudge(services.llmAccounts, HttpClient::shared()), services.directionBuilder,
        services.competitorPreferences);
    return {std::move(discovery),
            services.competitorPreferences,
            services.missionHistory,
            services.storeClient,
            Defaults::shared(),
            MissionLandscapeService(concurrency, services.storeClient, services.lookupMetadata,
                                    Clock::shared(), Random::shared()),
            MissionMetadataProfiler(concurrency, services.storeClient, services.lookupMetadata),
            services.launchRadar,
            MissionForensicsService(concurrency, services.reviewTreasure, services.storeClient),
            MissionReportRunner(MissionDraftService(services.llmAccounts, HttpClient::shared()),
                                MissionAuditService(services.llmAccounts, HttpClient::shared())),
            Clock::shared()};
}

} // namespace

AppServices::AppServices()
    : lookupMetadata(LookupMetadataStore::defaultFilePath(), FileWriter::shared())
    , reviewsCache(ReviewsCache::defaultFolder(), FileWriter::shared())
    , storeClient(HttpClient::shared(), Hosts::shared(), lookupMetadata, reviewsCache, storePageGate)
    , rankingCache(RankingCache::defaultDirectory(), Defaults::shared(), FileWriter::shared())
    , charts(storeClient, rankingCache)
    , regionHistory(Defaults::shared())
    , rankScanner(charts, storeClient, Clock::shared(), Random::shared())
    , rankHistory(Database::shared(), Defaults::shared(), RankSnapshotStore::defaultDirectory())
    , reviewTreasure(storeClient, ReviewTreasureCache::shared(), TreasureAnalyzer::shared(), Clock::shared(),
                     Random::shared())
    , launchCache(ProductHuntCache::defaultDirectory(), FileWriter::shared())
    , launchFeed(HttpClient::shared(), Hosts::shared())
    , launches(HttpClient::shared(), Hosts::shared(), launchFeed)
    , llmAccounts(Defaults::shared(), llmKeys)
    , backendKeychain(backendSecrets)
    , signedTransport(HttpClient::shared(), Hosts::shared(), backendKeychain, Defaults::shared())
    , snapshotConfig(HttpClient::shared(), Hosts::shared())
    , snapshotSync(Defaults::shared(), lookupMetadata, backendKeychain, signedTransport)
    , competitorScanner(storeClient, charts)
    , productTypeSources{&storeClient, &lookupMetadata, [this] { return llmAccounts.nextConfiguration(); },
                         &HttpClient::shared()}
    , anchorResolver(storeClient, charts, productTypeSources)
    , directionBuilder(charts, MissionMetadataProfiler(4, storeClient, lookupMetadata))
    , reviewPrompts(Defaults::shared(), LinkOpener::shared(), Clock::shared())
    , cacheSettings(Defaults::shared())
    , favorites(Database::shared())
    , missionHistory(Defaults::shared())
    , treasureHistory(Defaults::shared())
    , treasureScans(treasureScanServices(*this))
    , radarStore(Defaults::shared())
    , radarFeedback(Defaults::shared())
    , launchRadar(storeClient, Clock::shared())
    , radarSync(Defaults::shared(), signedTransport)
    , radar(radarParts(*this))
    , competitorPreferences(Defaults::shared())
    , missionBoard(OfficePreview::agents())
    , missionPipeline(missionBoard, missionServices(*this))
    , regionScanner(Defaults::shared(), snapshotConfig, charts, rankHistory, snapshotSync, Random::shared())
    , radarScheduler(radarStore, radar, Defaults::shared(), loginItem) {}

// What the lookup metadata has not yet written reaches the disk before it goes.
AppServices::~AppServices() {
    lookupMetadata.persistNow();
}

AppDetailServices AppServices::appDetail() {
    return {favorites, treasureScans, treasureHistory, reviewPrompts, storeClient, rankScanner};
}

void AppServices::stop() {
    radarScheduler.stop();
}

} // namespace tavlin
