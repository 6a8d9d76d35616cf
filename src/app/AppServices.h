// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The services of the running program, built once, each from the ones it uses: a member is built after
// everything it takes, so the declaration order below is the order of construction, and the members go in
// the reverse order when the program ends. Every window, page and background loop is handed what it uses
// from here.

#include "backend/CrowdShareSetting.h"
#include "backend/DeviceSignedTransport.h"
#include "backend/KeychainStore.h"
#include "backend/RegionScanScheduler.h"
#include "backend/SnapshotConfigStore.h"
#include "backend/SnapshotSyncService.h"
#include "core/TaskScope.h"
#include "favorites/FavoritesStore.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "graphics/images/AppIconCache.h"
#include "graphics/images/ImageMemoryCache.h"
#include "language/LanguageStore.h"
#include "launches/ProductHuntCache.h"
#include "launches/ProductHuntFeedService.h"
#include "launches/ProductHuntLaunchService.h"
#include "llm/AutoAuditSetting.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMKeychainStore.h"
#include "nlp/ChineseSegmenter.h"
#include "nlp/EnglishTagger.h"
#include "nlp/LocalNLPEngine.h"
#include "nlp/NLPEmbeddingStore.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/DesktopColorScheme.h"
#include "platform/DesktopNotifier.h"
#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/LinkOpener.h"
#include "platform/LoginItem.h"
#include "platform/ReviewPromptService.h"
#include "platform/StorageStatus.h"
#include "radar/DailyRadarFeedbackStore.h"
#include "radar/DailyRadarScheduler.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarStore.h"
#include "radar/DailyRadarSyncService.h"
#include "ranks/RankHistoryRetentionSetting.h"
#include "ranks/RankSnapshotStore.h"
#include "research/discovery/CompetitorAnchorResolver.h"
#include "research/discovery/CompetitorScanner.h"
#include "research/discovery/MissionProductTypeTool.h"
#include "research/evidence/MissionLaunchRadarService.h"
#include "research/model/MissionHistoryStore.h"
#include "research/model/MissionSeedInbox.h"
#include "research/pipeline/MissionPipeline.h"
#include "research/pipeline/OfficeMissionBoard.h"
#include "research/planning/CompetitorPreferenceStore.h"
#include "research/planning/MissionDirectionBuilder.h"
#include "store/AppRankScanner.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/ChartService.h"
#include "store/HomeRegionSetting.h"
#include "store/LookupMetadataStore.h"
#include "store/RankingCache.h"
#include "store/RegionHistoryStore.h"
#include "store/ReviewsCache.h"
#include "store/StorePageGate.h"
#include "store/TavlinOnlineAPIService.h"
#include "tips/InAppStore.h"
#include "translation/Translating.h"
#include "translation/TranslationService.h"
#include "translation/TranslationStore.h"
#include "treasure/ReviewTreasureCache.h"
#include "treasure/ReviewTreasureService.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureFeatureStore.h"
#include "treasure/TreasureHistoryStore.h"
#include "treasure/TreasureScanCoordinator.h"
#include "ui/detail/AppDetailServices.h"
#include "ui/kit/ShareService.h"
#include "ui/radar/AutoRadarExpandedSetting.h"
#include "ui/settings/RequestPreferenceSetting.h"
#include "ui/shared/DesktopServices.h"
#include "ui/shared/treasure/TreasureReportView.h"

namespace tavlin {

class AppServices {
public:
    AppServices();
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Stops the radar scheduler, the one service whose timers start runs by themselves, as the program
    // quits and before any service goes; the work of the others ends with their owners' scopes.
    void stop();

    // What an app's detail uses, wherever it opens.
    AppDetailServices appDetail();
    // What a translatable text on screen uses.
    Translating translating();
    // What every screen reaches on the desktop.
    DesktopServices desktop();
    // What a saved review report's screen uses.
    TreasureReportServices treasureReports();

    // The desktop and the disk: the storage status every save reports to, the database and the user
    // defaults in it, the interface language chosen there (applied before any later service is built),
    // the settings the user makes there, file writes, HTTP and hosts, links, the desktop's colour scheme
    // and the appearance that follows it, the app icons kept on disk and the image cache. Each of these
    // goes with the services, running what it still has queued.
    StorageStatus storage;
    Database database;
    Defaults defaults;
    LanguageStore language;
    HomeRegionSetting homeRegion;
    ChartRefreshIntervalSetting chartRefreshInterval; // how long a fetched chart counts as fresh
    CrowdShareSetting crowdSharing;
    AutoAuditSetting autoAudit;
    RequestPreferenceSetting requestConcurrency;
    RequestPreferenceSetting snapshotHour;
    RankHistoryRetentionSetting rankHistoryRetention;
    AutoRadarExpandedSetting radarExpanded; // the daily radar's block on Today's Radar
    FileWriter files;
    HttpClient http;
    const Hosts hosts;
    LinkOpener links;
    const kit::ShareService share;
    DesktopColorScheme colorScheme;
    AppearanceSetting appearance;
    AppIconCache appIcons;
    ImageMemoryCache images;

    // The store: what its client remembers of lookups, the review pages it fetched and the pacer of its
    // store page requests; the client, the chart cache and the chart service over them; the storefronts the
    // user picks, where an app stands across storefronts, and the device's history of chart positions.
    LookupMetadataStore lookupMetadata;
    ReviewsCache reviewsCache;
    StorePageGate storePageGate;
    TavlinOnlineAPIService storeClient;
    RankingCache rankingCache;
    ChartService charts;
    RegionHistoryStore regionHistory;
    AppRankScanner rankScanner;
    RankSnapshotStore rankHistory;

    // The AI engine: the LLM accounts and their keys.
    LLMKeychainStore llmKeys;
    LLMAccountStore llmAccounts;

    // Reading text and reviews: the text engine, the review analysis, crawl and cache, translation, and
    // the launch feeds.

    // The text engine, which reads English by WordNet and Chinese by its dictionary (both loaded on first
    // use) and compares words by their vectors.
    EnglishTagger englishTagger;
    ChineseSegmenter chineseSegmenter;
    NLPEmbeddingStore wordVectors;
    LocalNLPEngine textEngine;

    // The review analysis with its memo of analysed reviews, the crawled reviews and reports kept for a
    // while, and the crawl.
    TreasureFeatureStore treasureFeatures;
    TreasureAnalyzer treasureAnalyzer;
    ReviewTreasureCache treasureCache;
    ReviewTreasureService reviewTreasure;

    // The translations made in this run, and the translator on this computer.
    TranslationStore translations;
    TranslationService translation;

    // The launch list of each period, kept for a day, and the feeds it is fetched from.
    ProductHuntCache launchCache;
    ProductHuntFeedService launchFeed;
    ProductHuntLaunchService launches;

    // The backend: the keychain, the signed link and uploads; the planning helpers a mission's discovery
    // is built from; the tip store and the desktop's notifier, login item and rating prompt.
    KeyringSecretItems backendSecrets;
    KeychainStore backendKeychain;
    DeviceSignedTransport signedTransport;
    SnapshotConfigStore snapshotConfig;
    SnapshotSyncService snapshotSync;
    CompetitorScanner competitorScanner;
    MissionProductTypeSources productTypeSources;
    CompetitorAnchorResolver anchorResolver;
    MissionDirectionBuilder directionBuilder;
    UnavailableInAppStore tipStore;
    DesktopNotifier notifier;
    LoginItem loginItem;
    ReviewPromptService reviewPrompts;

    // The saved apps and the saved missions.
    FavoritesStore favorites;
    MissionHistoryStore missionHistory;

    // The review scans of one app and the reports they saved.
    TreasureHistoryStore treasureHistory;
    TreasureScanCoordinator treasureScans;

    // The daily radar's history and settings, the verdicts on its findings, and the inbox through which a
    // finding reaches the research page.
    DailyRadarStore radarStore;
    DailyRadarFeedbackStore radarFeedback;
    MissionSeedInbox missionSeeds;
    MissionLaunchRadarService launchRadar;
    DailyRadarSyncService radarSync;
    DailyRadarService radar;

    // The research mission, the rivals it was told to keep or drop, and the office board that shows it.
    CompetitorPreferenceStore competitorPreferences;
    OfficeMissionBoard missionBoard;
    MissionPipeline missionPipeline;

    // What the user asked for on a page that ends even when the page has gone: an export, a cache
    // clearing. Quitting stops it.
    TaskScope userWork;

    // What runs without the user: the storefront scanner and the radar's schedule.
    RegionScanScheduler regionScanner;
    DailyRadarScheduler radarScheduler;
};

} // namespace tavlin
