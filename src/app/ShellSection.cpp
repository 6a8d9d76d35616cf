// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/ShellSection.h"

#include "app/AppServices.h"
#include "app/AppVersion.h"
#include "favorites/FavoritesStore.h"
#include "platform/Defaults.h"
#include "platform/ReviewPromptService.h"
#include "research/model/MissionHistoryStore.h"
#include "store/HomeRegionSetting.h"
#include "treasure/ReviewTreasureCache.h"
#include "ui/detail/AppDetailScreen.h"
#include "ui/detail/FavoriteState.h"
#include "ui/favorites/FavoritesView.h"
#include "ui/kit/NavigationStack.h"
#include "ui/launches/NewLaunchesView.h"
#include "ui/launches/NewLaunchesViewModel.h"
#include "ui/radar/AutoRadarHomeSection.h"
#include "ui/radar/DailyRadarView.h"
#include "ui/radar/RadarSettingsSection.h"
#include "ui/radar/today/RadarView.h"
#include "ui/rankings/RankingsView.h"
#include "ui/research/AIProductManagerView.h"
#include "ui/research/ResearchReportsView.h"
#include "ui/settings/SettingsView.h"

namespace tavlin {

namespace {

// Builds the pages behind the sidebar's sections and bundles the services they work with.
// shellSections pairs a tab with a builder; called with a PageContext, the builder picks what its
// view needs and returns it as a bare pointer without a parent, for the caller to own. The radar
// and the charts come wrapped in a navigation stack, and take the home region as a plain code that
// a connection keeps current. Factories handed to a view can run after the builder has returned,
// so they hold services or copied bundles, not the context.
ChartSources chartSources(AppServices& services) {
    return {services.charts, services.rankingCache, services.rankHistory};
}

// Today's Radar and the settings page both reach the daily radar with the environment made here,
// so the two work on the same stores. The braces fill the struct by position, so the order must
// follow its fields.
DailyRadarEnvironment radarEnvironment(const PageContext& context) {
    AppServices& services = context.services;
    return {context.commands, services.radarStore, services.radarFeedback,        services.missionSeeds,
            services.links,   services.images,     regionPickerServices(services)};
}

QWidget* todaysRadar(const PageContext& context) {
    // The section factory can run after this call, when the context may be gone. Its services are
    // therefore gathered now and kept in the lambda by value.
    auto* page =
        new RadarView({.commands = context.commands,
                       .inspector = context.inspector,
                       .desktop = context.services.desktop(),
                       .charts = chartSources(context.services),
                       .autoRadarSection = [services = autoRadarServices(
                                                context)] { return new AutoRadarHomeSection(services); }},
                      context.homeRegion.code());
    // The page was given the code as it stood when built, so later changes have to be passed on.
    // With the page as context object, Qt drops the connection when the page is deleted and no
    // change reaches a dead page.
    QObject::connect(&context.homeRegion, &HomeRegionSetting::changed, page,
                     [page, &home = context.homeRegion] { page->setRegionCode(home.code()); });
    auto* stack = new kit::NavigationStack(page);
    stack->setObjectName(QStringLiteral("radarStack"));
    return stack;
}

QWidget* topCharts(const PageContext& context) {
    auto* page = new RankingsView({.favorites = context.services.favorites,
                                   .commands = context.commands,
                                   .inspector = context.inspector,
                                   .charts = chartSources(context.services),
                                   .images = context.services.images},
                                  context.homeRegion.code());
    QObject::connect(&context.homeRegion, &HomeRegionSetting::changed, page,
                     [page, &home = context.homeRegion] { page->setRegionCode(home.code()); });
    // An opened app's detail is pushed over the charts; its entries' routes open on the same stack.
    auto* stack = new kit::NavigationStack(page);
    stack->setObjectName(QStringLiteral("rankingsStack"));
    // The detail services are fetched once per page and kept in the lambda, while the favorite
    // state and the screen are made anew for each app opened. The region is the one the signal
    // brings, not the home region.
    QObject::connect(
        page, &RankingsView::openRequested, stack,
        [stack, detail = context.services.appDetail()](const RankingApp& app, const StoreRegion& region) {
            auto* favorite = new FavoriteState(detail.favorites, app, region.code());
            stack->push(new AppDetailScreen(app, region, favorite, true, detail));
        });
    return stack;
}

// The view model belongs to this one page and is built again with the next. Whatever has to
// outlast a page must therefore live in the services, as the launch cache does.
QWidget* newLaunches(const PageContext& context) {
    AppServices& services = context.services;
    return new NewLaunchesView(
        context.commands, services.desktop(),
        std::make_unique<NewLaunchesViewModel>(services.launchCache, services.launches));
}

QWidget* research(const PageContext& context) {
    return new AIProductManagerView({.pipeline = context.services.missionPipeline,
                                     .preferences = context.services.competitorPreferences,
                                     .autoAudit = context.services.autoAudit,
                                     .seeds = context.services.missionSeeds,
                                     .exports = context.services.userWork,
                                     .desktop = context.services.desktop()});
}

// Unlike the launches page, this one gets a view model that lives outside it, so building the page
// again does not start its state afresh.
QWidget* favorites(const PageContext& context) {
    return new FavoritesView({.favorites = context.services.favorites,
                              .viewModel = context.favorites,
                              .commands = context.commands,
                              .inspector = context.inspector,
                              .homeRegion = context.homeRegion,
                              .regionPicker = regionPickerServices(context.services),
                              .images = context.services.images,
                              .hosts = context.services.hosts,
                              .storeClient = context.services.storeClient});
}

// The four services are given by position, so their order must match the fields of the struct the
// view takes.
QWidget* reports(const PageContext& context) {
    AppServices& services = context.services;
    return new ResearchReportsView(
        {services.missionHistory, services.treasureHistory, services.treasureReports(), services.userWork});
}

QWidget* settings(const PageContext& context) {
    // The lambdas at the end of this call outlive it. They capture the objects these two
    // references name, not the context, and stay valid as long as those objects live.
    AppServices& services = context.services;
    HomeRegionSetting& homeRegion = context.homeRegion;
    return new SettingsView(
        context.language, context.commands, homeRegion, versionAndBuild(),
        {.llmAccounts = services.llmAccounts,
         .llmKeys = services.llmKeys,
         .http = services.http,
         .reviewPrompts = services.reviewPrompts,
         .desktop = services.desktop(),
         .requestConcurrency = services.requestConcurrency,
         .snapshotHour = services.snapshotHour,
         .crowdSharing = services.crowdSharing,
         .autoAudit = services.autoAudit,
         .chartRefreshInterval = services.chartRefreshInterval,
         .caches = {.missions = services.missionHistory,
                    .treasure = services.treasureCache,
                    .launches = services.launchCache,
                    .icons = services.appIcons,
                    .images = services.images,
                    .defaults = services.defaults,
                    .descriptions = services.lookupMetadata,
                    .charts = services.rankingCache,
                    .history = services.rankHistory,
                    .reviews = services.reviewsCache},
         .clearing = services.userWork},
        {.section = [&services](std::function<void()> openAutoRadar) -> QWidget* {
             return new RadarSettingsSection(services.radarStore, std::move(openAutoRadar));
         },
         .autoRadar = [environment = radarEnvironment(context), &services, &homeRegion]() -> QWidget* {
             // The lambda keeps its environment and passes it on without moving from it, so the
             // factory can be called more than once and gives a new view each time.
             return new DailyRadarView(environment, services.radar, homeRegion);
         }});
}

} // namespace

RegionPickerView::Services regionPickerServices(AppServices& services) {
    return {services.regionHistory, services.reviewPrompts};
}

// Shares its region history with the region pickers, so a region chosen in either place is
// recorded in one history.
CountriesView::Services storefrontServices(AppServices& services) {
    return {services.regionHistory, services.links, services.hosts};
}

AutoRadarHomeServices autoRadarServices(const PageContext& context) {
    AppServices& services = context.services;
    return {.environment = radarEnvironment(context),
            .service = services.radar,
            .favorites = context.services.favorites,
            .expanded = services.radarExpanded,
            .homeRegion = services.homeRegion,
            .mediaDigest = [&launchRadar = services.launchRadar](std::stop_token token) {
                // The stop token is handed on, so a stop requested by the caller can reach the
                // launch radar. The lambda refers to the launch radar itself, which must outlive
                // the bundle.
                return launchRadar.raw(std::move(token));
            }};
}

// Calling this builds no page, as the list holds just the builders. A new section needs its line
// here and a place in a tab group, since the sidebar arranges its rows by group.
std::vector<ShellSection> shellSections() {
    return {
        {AppTab::radar, todaysRadar},       {AppTab::rankings, topCharts},
        {AppTab::newLaunches, newLaunches}, {AppTab::aiProductManager, research},
        {AppTab::favorites, favorites},     {AppTab::reports, reports},
        {AppTab::settings, settings},
    };
}

ShellOffers shellOffers() {
    // Both offers are false by default in the struct, so one left out here is switched off.
    return {.appSearch = true, .inspector = true};
}

} // namespace tavlin
