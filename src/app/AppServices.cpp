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
    return {.store = TavlinOnlineAPIService::shared(),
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
            ChartService::shared(),
            RankingCache::shared(),
            services.rankHistory,
            ReviewTreasureService::shared(),
            services.llmAccounts,
            HttpClient::shared(),
            DailyRadarService::launchDigestOf(services.launchRadar),
            notifyOnDesktop(services.notifier)};
}

MissionPipeline::Services missionServices(AppServices& services) {
    constexpr int concurrency = MissionPipeline::evidenceConcurrency;
    MissionDiscoveryService discovery(
        IntentPlannerService(
            services.llmAccounts, HttpClient::shared(),
            MissionMarketProbeTool(ChartService::shared(), TavlinOnlineAPIService::shared())),
        MissionTermExtractor(LocalNLPEngine::shared()), services.competitorScanner, services.anchorResolver,
        CompetitorFitJudge(services.llmAccounts, HttpClient::shared()), services.directionBuilder,
        services.competitorPreferences);
    return {std::move(discovery),
            services.competitorPreferences,
            services.missionHistory,
            TavlinOnlineAPIService::shared(),
            Defaults::shared(),
            MissionLandscapeService(concurrency, TavlinOnlineAPIService::shared(),
                                    LookupMetadataStore::shared(), Clock::shared(), Random::shared()),
            MissionMetadataProfiler(concurrency),
            services.launchRadar,
            MissionForensicsService(concurrency, ReviewTreasureService::shared(),
                                    TavlinOnlineAPIService::shared()),
            MissionReportRunner(MissionDraftService(services.llmAccounts, HttpClient::shared()),
                                MissionAuditService(services.llmAccounts, HttpClient::shared())),
            Clock::shared()};
}

} // namespace

AppServices::AppServices()
    : regionHistory(Defaults::shared())
    , rankScanner(ChartService::shared(), TavlinOnlineAPIService::shared(), Clock::shared(), Random::shared())
    , rankHistory(Database::shared(), Defaults::shared(), RankSnapshotStore::defaultDirectory())
    , launchCache(ProductHuntCache::defaultDirectory(), FileWriter::shared())
    , launchFeed(HttpClient::shared(), Hosts::shared())
    , launches(HttpClient::shared(), Hosts::shared(), launchFeed)
    , llmAccounts(Defaults::shared(), llmKeys)
    , backendKeychain(backendSecrets)
    , signedTransport(HttpClient::shared(), Hosts::shared(), backendKeychain, Defaults::shared())
    , snapshotConfig(HttpClient::shared(), Hosts::shared())
    , snapshotSync(Defaults::shared(), LookupMetadataStore::shared(), backendKeychain, signedTransport)
    , competitorScanner(TavlinOnlineAPIService::shared(), ChartService::shared())
    , productTypeSources{&TavlinOnlineAPIService::shared(), &LookupMetadataStore::shared(),
                         [this] { return llmAccounts.nextConfiguration(); }, &HttpClient::shared()}
    , anchorResolver(TavlinOnlineAPIService::shared(), ChartService::shared(), productTypeSources)
    , directionBuilder(ChartService::shared(), MissionMetadataProfiler(4))
    , reviewPrompts(Defaults::shared(), LinkOpener::shared(), Clock::shared())
    , cacheSettings(Defaults::shared())
    , favorites(Database::shared())
    , missionHistory(Defaults::shared())
    , treasureHistory(Defaults::shared())
    , treasureScans(treasureScanServices(*this))
    , radarStore(Defaults::shared())
    , radarFeedback(Defaults::shared())
    , launchRadar(TavlinOnlineAPIService::shared(), Clock::shared())
    , radarSync(Defaults::shared(), signedTransport)
    , radar(radarParts(*this))
    , competitorPreferences(Defaults::shared())
    , missionBoard(OfficePreview::agents())
    , missionPipeline(missionBoard, missionServices(*this))
    , regionScanner(Defaults::shared(), snapshotConfig, ChartService::shared(), rankHistory, snapshotSync,
                    Random::shared())
    , radarScheduler(radarStore, radar, Defaults::shared(), loginItem) {}

AppServices::~AppServices() = default;

AppDetailServices AppServices::appDetail() {
    return {favorites,  treasureScans, treasureHistory, reviewPrompts, TavlinOnlineAPIService::shared(),
            rankScanner};
}

void AppServices::stop() {
    radarScheduler.stop();
}

} // namespace tavlin
