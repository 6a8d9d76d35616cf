// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the research page uses, built by hand over StoreServicesFixture's store client and chart service:
// the mission pipeline on a board of its own with each part it is handed, the rivals to keep or drop, the
// auto-audit setting, the inbox of radar findings, a scope for exports and the test desktop. Nothing here
// starts a mission.

#include "core/Clock.h"
#include "core/Random.h"
#include "core/TaskScope.h"
#include "llm/AutoAuditSetting.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMKeychainStore.h"
#include "research/discovery/CompetitorAnchorResolver.h"
#include "research/discovery/CompetitorScanner.h"
#include "research/discovery/MissionProductTypeTool.h"
#include "research/discovery/MissionTermExtractor.h"
#include "research/drafting/MissionAuditService.h"
#include "research/drafting/MissionDraftService.h"
#include "research/evidence/MissionForensicsService.h"
#include "research/evidence/MissionLandscapeService.h"
#include "research/evidence/MissionLaunchRadarService.h"
#include "research/model/MissionHistoryStore.h"
#include "research/model/MissionSeedInbox.h"
#include "research/pipeline/MissionPipeline.h"
#include "research/pipeline/MissionReportRunner.h"
#include "research/pipeline/OfficeMissionBoard.h"
#include "research/pipeline/TavlinCloneAgent.h"
#include "research/planning/CompetitorFitJudge.h"
#include "research/planning/CompetitorPreferenceStore.h"
#include "research/planning/IntentPlannerService.h"
#include "research/planning/MissionDirectionBuilder.h"
#include "research/planning/MissionDiscoveryService.h"
#include "research/planning/MissionMarketProbeTool.h"
#include "research/planning/MissionMetadataProfiler.h"
#include "store/HomeRegionSetting.h"
#include "tests/support/TextEngine.h"
#include "tests/ui/DesktopFixture.h"
#include "tests/ui/StoreServicesFixture.h"
#include "treasure/ReviewTreasureCache.h"
#include "treasure/ReviewTreasureService.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureFeatureStore.h"
#include "ui/research/AIProductManagerView.h"

namespace tavlin::test {

// Assembles the services behind the research page by declaration order: members are built from top
// to bottom, and each takes the ones above it. The store client, charts, lookups, HTTP client and
// defaults are references into one neighbouring fixture, so the two share the same objects and
// state. The pipeline is built from services(), which runs in the middle of construction and may
// use only members declared before it. Tests then take the finished set from page(). The fixture
// must stay at one address, since a callback in it holds its this pointer.
struct ResearchServicesFixture {
    AIProductManagerView::Services page() {
        // Named initialisers must follow the order in which Services declares its fields. The
        // desktop is the last member, but this runs on a finished fixture, so it is ready.
        return {.pipeline = pipeline,
                .preferences = preferences,
                .autoAudit = autoAudit,
                .seeds = seeds,
                .exports = exports,
                .desktop = desktop.services()};
    }

    // Has to be first: the references below bind to its members, and the treasure cache uses its
    // folder.
    StoreServicesFixture neighbours;
    TavlinOnlineAPIService& store = neighbours.store;
    ChartService& charts = neighbours.charts;
    LookupMetadataStore& lookups = neighbours.lookups;
    HttpClient& http = neighbours.http;
    Defaults& defaults = neighbours.defaults;

    LLMKeychainStore llmKeys;
    // Needs both the defaults and the key store, so the key store is declared above it.
    LLMAccountStore llmAccounts{defaults, llmKeys};
    TreasureFeatureStore features;
    TreasureAnalyzer analyzer{test::textEngine(), features, Clock::shared()};
    // Keeps its files in a subfolder of the neighbours' folder, apart from whatever else is stored
    // there.
    ReviewTreasureCache treasureCache{neighbours.folder.path() + QStringLiteral("/treasure"),
                                      neighbours.files};
    ReviewTreasureService treasure{store, treasureCache, analyzer, Clock::shared(), Random::shared()};
    // The configuration is asked for through a callback each time it is needed, so an account
    // added after construction is still taken into account.
    MissionProductTypeSources productTypes{&store, &lookups,
                                           [this] { return llmAccounts.nextConfiguration(); }, &http};
    // Has a metadata profiler of its own, separate from the one services() gives the pipeline,
    // with the same concurrency limit.
    MissionDirectionBuilder directionBuilder{
        charts,
        MissionMetadataProfiler(MissionPipeline::evidenceConcurrency, store, lookups, test::textEngine())};
    CompetitorPreferenceStore preferences{defaults};
    MissionHistoryStore history{defaults};
    HomeRegionSetting homeRegion{defaults};
    AutoAuditSetting autoAudit{defaults};
    MissionLaunchRadarService launchRadar{store, Clock::shared()};
    OfficeMissionBoard board{OfficePreview::agents()};
    // Calls services() while the fixture is still being built. All that it reads must therefore
    // stay above this line; seeds, exports and desktop come below and are not used there.
    MissionPipeline pipeline{board, services()};

    MissionSeedInbox seeds;
    // Handed to the page for its exports and destroyed before the pipeline and stores, being
    // declared after them.
    TaskScope exports;
    TestDesktop desktop;

private:
    MissionPipeline::Services services() {
        // One limit for the landscape, metadata and forensics services, taken from the pipeline so
        // that the test set follows it.
        constexpr int concurrency = MissionPipeline::evidenceConcurrency;
        // The planner, extractor, scanner, resolver and judge are made here for this one service,
        // while the direction builder and preferences are the fixture's own.
        MissionDiscoveryService discovery(
            IntentPlannerService(llmAccounts, http, MissionMarketProbeTool(charts, store)),
            MissionTermExtractor(test::textEngine()), CompetitorScanner(store, charts),
            CompetitorAnchorResolver(store, charts, productTypes), CompetitorFitJudge(llmAccounts, http),
            directionBuilder, preferences);
        // The values are matched by position, so they must keep the order of the fields in
        // Services. The discovery service is moved in, as the local is not needed again.
        return {std::move(discovery),
                preferences,
                history,
                store,
                homeRegion,
                autoAudit,
                MissionLandscapeService(concurrency, store, lookups, Clock::shared(), Random::shared()),
                MissionMetadataProfiler(concurrency, store, lookups, test::textEngine()),
                launchRadar,
                MissionForensicsService(concurrency, treasure, store),
                MissionReportRunner(MissionDraftService(llmAccounts, http),
                                    MissionAuditService(llmAccounts, http)),
                Clock::shared()};
    }
};

} // namespace tavlin::test
