// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/AppServices.h"

#include "core/Clock.h"
#include "core/Random.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMKeychainStore.h"
#include "nlp/LocalNLPEngine.h"
#include "platform/AppPaths.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/DesktopNotifier.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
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

// Builds the program's long-lived services in one constructor and hands them to the windows in
// small bundles. The helpers in this namespace gather what the treasure scans, the radar and the
// mission pipeline need. They receive the AppServices object while it is still being constructed,
// so the members they use must be declared before the member being initialised. The accessors
// further down put their bundles together on each call, and the destructor saves pending lookup
// metadata before the members go.
std::function<void(const QString&, const QString&)> notifyOnDesktop(DesktopNotifier& notifier) {
    // The notifier is captured by reference, so it must outlive every copy of this function that a
    // service keeps.
    return [&notifier](const QString& title, const QString& body) { notifier.notify(title, body); };
}

TreasureScanCoordinator::Services treasureScanServices(AppServices& services) {
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field has to be added at the matching place.
    return {.store = services.storeClient,
            .cache = services.treasureCache,
            .history = services.treasureHistory,
            .analyzer = services.treasureAnalyzer,
            .notice = notifyOnDesktop(services.notifier),
            .clock = Clock::shared(),
            .random = Random::shared()};
}

DailyRadarServiceParts radarParts(AppServices& services) {
    // These values are matched to the fields by position alone, so their order must follow
    // DailyRadarServiceParts.
    return {services.radarStore,
            services.radarFeedback,
            services.radarSync,
            services.charts,
            services.rankingCache,
            services.rankHistory,
            services.reviewTreasure,
            services.llmAccounts,
            services.http,
            DailyRadarService::launchDigestOf(services.launchRadar),
            notifyOnDesktop(services.notifier)};
}

// Called while missionPipeline is being initialised. The objects constructed in here, such as the
// landscape service and the report runner, are made for this pipeline alone, while the stores, the
// store client and the charts are the members that other services use too.
MissionPipeline::Services missionServices(AppServices& services) {
    // One limit handed to the landscape, profiler and forensics services alike. Each receives the
    // number separately, so it is not a joint cap on the three together.
    constexpr int concurrency = MissionPipeline::evidenceConcurrency;
    // Nested from the inside out: the planner needs the market probe, and the discovery service
    // needs the planner, the term extractor and the fit judge, next to the members built earlier.
    MissionDiscoveryService discovery(
        IntentPlannerService(services.llmAccounts, services.http,
                             MissionMarketProbeTool(services.charts, services.storeClient)),
        MissionTermExtractor(services.textEngine), services.competitorScanner, services.anchorResolver,
        CompetitorFitJudge(services.llmAccounts, services.http), services.directionBuilder,
        services.competitorPreferences);
    // discovery is moved because it is a local that nothing reads afterwards. The remaining values
    // are matched by position, so their order must follow MissionPipeline::Services.
    return {std::move(discovery),
            services.competitorPreferences,
            services.missionHistory,
            services.storeClient,
            services.homeRegion,
            services.autoAudit,
            MissionLandscapeService(concurrency, services.storeClient, services.lookupMetadata,
                                    Clock::shared(), Random::shared()),
            MissionMetadataProfiler(concurrency, services.storeClient, services.lookupMetadata,
                                    services.textEngine),
            services.launchRadar,
            MissionForensicsService(concurrency, services.reviewTreasure, services.storeClient),
            MissionReportRunner(MissionDraftService(services.llmAccounts, services.http),
                                MissionAuditService(services.llmAccounts, services.http)),
            Clock::shared()};
}

} // namespace

// C++ initialises members in the order the class declares them, whatever the order written here,
// so each must be declared after those it uses. Some of these do not appear in the list, such as
// storage, which the database and files need, or http and links. The settings rest on defaults,
// which rests on the database. productTypeSources captures this and asks llmAccounts for a
// configuration when called, so it sees later account changes but ties the object to its address.
// directionBuilder gets a metadata profiler of its own, with a limit of 4.
AppServices::AppServices()
    : database(AppPaths::dataDir() + QStringLiteral("/tavlin.sqlite"), storage)
    , defaults(database)
    , language(defaults)
    , homeRegion(defaults)
    , chartRefreshInterval(defaults)
    , crowdSharing(defaults)
    , autoAudit(defaults)
    , requestConcurrency(defaults, RequestPreferenceSetting::concurrencyPreference)
    , snapshotHour(defaults, RequestPreferenceSetting::snapshotHourPreference)
    , rankHistoryRetention(defaults)
    , radarExpanded(defaults)
    , files(storage)
    , hosts(Hosts::fromFile(AppPaths::configDir() + QStringLiteral("/hosts.ini")))
    , share(links, files)
    , appearance(defaults, colorScheme)
    , appIcons(AppIconCache::defaultFolder(), files)
    , images(http, appIcons)
    , lookupMetadata(LookupMetadataStore::defaultFilePath(), files)
    , reviewsCache(ReviewsCache::defaultFolder(), files)
    , storeClient(http, hosts, lookupMetadata, reviewsCache, storePageGate)
    , rankingCache(RankingCache::defaultDirectory(), chartRefreshInterval, files)
    , charts(storeClient, rankingCache)
    , regionHistory(defaults)
    , rankScanner(charts, storeClient, Clock::shared(), Random::shared())
    , rankHistory(database, rankHistoryRetention, RankSnapshotStore::defaultDirectory())
    , llmAccounts(defaults, llmKeys)
    , englishTagger(EnglishTagger::systemFolder())
    , chineseSegmenter(ChineseSegmenter::systemDictionary, englishTagger)
    , wordVectors(NLPEmbeddingStore::systemFiles())
    , textEngine(Tagger(englishTagger, chineseSegmenter), wordVectors)
    , treasureAnalyzer(textEngine, treasureFeatures, Clock::shared())
    , treasureCache(ReviewTreasureCache::defaultFolder(), files)
    , reviewTreasure(storeClient, treasureCache, treasureAnalyzer, Clock::shared(), Random::shared())
    , translation(ApertiumTranslator{}, LocalLLMTranslator(llmAccounts, llmKeys, http))
    , launchCache(ProductHuntCache::defaultDirectory(), files)
    , launchFeed(http, hosts)
    , launches(http, hosts, launchFeed)
    , backendKeychain(backendSecrets)
    , signedTransport(http, hosts, backendKeychain, crowdSharing)
    , snapshotConfig(http, hosts)
    , snapshotSync(defaults, crowdSharing, lookupMetadata, backendKeychain, signedTransport)
    , competitorScanner(storeClient, charts)
    , productTypeSources{&storeClient, &lookupMetadata, [this] { return llmAccounts.nextConfiguration(); },
                         &http}
    , anchorResolver(storeClient, charts, productTypeSources)
    , directionBuilder(charts, MissionMetadataProfiler(4, storeClient, lookupMetadata, textEngine))
    , reviewPrompts(defaults, links, Clock::shared())
    , favorites(database)
    , missionHistory(defaults)
    , treasureHistory(defaults)
    , treasureScans(treasureScanServices(*this))
    , radarStore(defaults)
    , radarFeedback(defaults)
    , launchRadar(storeClient, Clock::shared())
    , radarSync(defaults, crowdSharing, signedTransport)
    , radar(radarParts(*this))
    , competitorPreferences(defaults)
    , missionBoard(OfficePreview::agents())
    , missionPipeline(missionBoard, missionServices(*this))
    , regionScanner(defaults, crowdSharing, snapshotConfig, charts, rankHistory, snapshotSync,
                    Random::shared())
    , radarScheduler(radarStore, radar, homeRegion, loginItem) {}

// What the lookup metadata has not yet written reaches the disk before it goes.
AppServices::~AppServices() {
    // The body of a destructor runs before any member is destroyed, so the file writer and the
    // storage status that this store was built with still exist. Left to the members' own
    // teardown, the order would depend on their declarations.
    lookupMetadata.persistNow();
}

// Matched by position to AppDetailServices. The analyzer passed here is the one the scans and the
// radar's review service use, so they also share its feature store.
AppDetailServices AppServices::appDetail() {
    return {favorites,     treasureScans, treasureHistory, reviewPrompts, treasureAnalyzer,
            translating(), desktop(),     storeClient,     rankScanner,   homeRegion};
}

// translation.engine() is asked on each call instead of once at construction, so a new bundle gets
// whatever engine it returns at that moment. The translations member is the same one for all
// callers.
Translating AppServices::translating() {
    return {translation.engine(), translations};
}

// Used by both appDetail() and treasureReports(), so a change to this bundle reaches the two of
// them.
DesktopServices AppServices::desktop() {
    return {links, share, images, hosts};
}

// A smaller set than appDetail(), built from the same members, without the favourites, the scans
// or the store client.
TreasureReportServices AppServices::treasureReports() {
    return {treasureAnalyzer, translating(), desktop(), homeRegion};
}

// Stops only the radar's scheduler. No member is destroyed here, and pending lookup metadata is
// still written by the destructor.
void AppServices::stop() {
    radarScheduler.stop();
}

} // namespace tavlin
