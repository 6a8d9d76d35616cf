// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/TavlinOnlineApp.h"

#include "app/AppDelegate.h"
#include "app/AppServices.h"
#include "app/BackgroundLoops.h"
#include "app/MainWindow.h"
#include "app/MenuBarPanel.h"
#include "app/RootView.h"
#include "app/StillRunningWindow.h"
#include "core/Clock.h"
#include "core/Completion.h"
#include "core/Offload.h"
#include "favorites/FavoritesStore.h"
#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "graphics/appearance/AppAppearance.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "graphics/images/BrandArtwork.h"
#include "language/AppLanguage.h"
#include "language/LanguageBundle.h"
#include "language/LanguageStore.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/DesktopColorScheme.h"
#include "platform/SingleInstance.h"
#include "platform/StartupWatch.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/HomeRegionSetting.h"
#include "translation/TranslationStore.h"
#include "ui/favorites/FavoritesViewModel.h"
#include "ui/kit/Theme.h"
#include "ui/shared/AppCommandCenter.h"

#include <QApplication>
#include <QScopeGuard>
#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tavlin {

namespace {

constexpr auto wholeFileCheckDelay = std::chrono::seconds(2);

} // namespace

TavlinOnlineApp::TavlinOnlineApp(SingleInstance& instance, std::optional<AppServices>& services,
                                 Launched launched, StartupWatch* startup)
    : services_(services)
    , launched_(std::move(launched))
    , startup_(startup)
    , commands_(std::make_unique<AppCommandCenter>())
    , instance_(instance) {
    QGuiApplication::setWindowIcon(BrandArtwork::appIcon());
    connect(&instance_, &SingleInstance::activationRequested, this, &TavlinOnlineApp::showMainWindow);
}

TavlinOnlineApp::~TavlinOnlineApp() = default;

void TavlinOnlineApp::start() {
    scope_.spawn([this](std::stop_token token) { return launch(token); });
}

void TavlinOnlineApp::startupAt(const char* step) const {
    if (startup_)
        startup_->waitingFor(step);
}

Task<void> TavlinOnlineApp::launch(std::stop_token token) {
    startupAt("the single-instance claim (another instance's answer)");
    const std::optional<SingleInstance::Role> role = co_await claimPlace(token);
    if (role != SingleInstance::Role::primary) {
        QCoreApplication::exit(role ? 0 : 1);
        co_return;
    }
    Symbol::readFilesAhead();
    findFallbacksAhead();
    startupAt("the database and the services");
    AppServices& services = services_.emplace();
    LanguageStore& language = services.language;
    QGuiApplication::setLayoutDirection(language.layoutDirection());
    connect(&language, &LanguageStore::codeChanged, this,
            [&language] { QGuiApplication::setLayoutDirection(language.layoutDirection()); });
    // Translations shown are for the interface language; a new one makes them look again.
    connect(&language, &LanguageStore::codeChanged, &services.translations,
            &TranslationStore::languageChanged);
    kit::installTheme(services.appearance.effective());
    connect(&services.appearance, &AppearanceSetting::effectiveChanged, this, &kit::applyAppearance);
    if (launched_)
        launched_(services);
    startupAt("the main window");
    window_ = std::make_unique<MainWindow>(services, language, *commands_);
    startLoops();
    tray_ =
        std::make_unique<MenuBarPanel>(MenuBarPanel::Inputs{.store = services.radarStore,
                                                            .service = services.radar,
                                                            .commands = *commands_,
                                                            .language = language,
                                                            .openMainWindow = [this] { showMainWindow(); }});
    delegate_ = std::make_unique<AppDelegate>(services.radarStore, services.radarScheduler);
    delegate_->applicationDidFinishLaunching();
    startupAt("the window's first frame");
    showMainWindow();
    if (startup_)
        QMetaObject::invokeMethod(this, [watch = startup_] { watch->windowShown(); }, Qt::QueuedConnection);
    // Reading the whole database takes seconds once it holds a year of rank history, and the first screen
    // needs none of it: it waits until the window is up and the first screen has had the disk.
    co_await sleepFor(wholeFileCheckDelay, token);
    co_await services.database.checkWholeFile(token);
}

// Waits for the instance before to answer or to end. Past a moment the window about it comes up and
// stays while the claim goes on; when the claim gives up, its "Try Again" starts another.
Task<std::optional<SingleInstance::Role>> TavlinOnlineApp::claimPlace(std::stop_token token) {
    std::stop_source givenUp;
    const std::stop_callback stopsWithTheLaunch(token, [&givenUp] { givenUp.request_stop(); });
    std::optional<Completion<void>::Resolver> retry;
    const auto answer = [&givenUp, &retry](bool tryAgain) {
        if (!tryAgain)
            givenUp.request_stop();
        else if (retry)
            retry->resolve();
    };
    std::unique_ptr<StillRunningWindow> window;
    const auto showWindow = [&window, &answer] {
        if (window)
            return;
        window = showStillRunning(answer);
        window->setTrying(true);
    };
    const QMetaObject::Connection waitingLong =
        connect(&instance_, &SingleInstance::waitingLong, this, showWindow);
    const auto forget = qScopeGuard([&waitingLong] { disconnect(waitingLong); });
    try {
        for (;;) {
            if (window)
                window->setTrying(true);
            const SingleInstance::Role role = co_await instance_.claim(givenUp.get_token());
            if (role != SingleInstance::Role::unanswered)
                co_return role;
            showWindow();
            window->setTrying(false);
            startupAt("the user's answer to the window about the instance before");
            Completion<void> again(givenUp.get_token());
            retry = again.resolver();
            co_await again;
            retry.reset();
            startupAt("the single-instance claim (another instance's answer)");
        }
    } catch (const Cancelled&) {
        if (token.stop_requested())
            throw;
    }
    co_return std::nullopt;
}

// Nothing of the user's can be read while the other instance holds the files, so the window speaks the
// system's language and takes the desktop's look.
std::unique_ptr<StillRunningWindow> TavlinOnlineApp::showStillRunning(std::function<void(bool)> answer) {
    const QString code = AppLanguage::currentCode({}, QLocale::system().uiLanguages());
    LanguageBundle::shared().setActiveCode(code);
    QGuiApplication::setLayoutDirection(AppLanguage::isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
    kit::installTheme(effectiveAppearance(u"system", DesktopColorScheme().prefersDark()));
    auto window = std::make_unique<StillRunningWindow>(std::move(answer));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void TavlinOnlineApp::startLoops() {
    RootView& root = window_->root();
    auto refresh = [&root, &favorites = services_->favorites,
                    &home = services_->homeRegion](BackgroundLoops::Source, std::stop_token token) {
        std::vector<FavoriteApp> newestFirst = favorites.favorites();
        std::ranges::stable_sort(newestFirst, std::greater{}, &FavoriteApp::addedAt);
        return root.favorites().refreshRanks(std::move(newestFirst), home.resolved(), false,
                                             std::move(token));
    };
    loops_ = std::make_unique<BackgroundLoops>(
        *window_,
        BackgroundLoops::Inputs{.favorites = services_->favorites,
                                .homeRegion = services_->homeRegion,
                                .chartRefreshInterval = services_->chartRefreshInterval,
                                .crowdSharing = services_->crowdSharing,
                                .commands = *commands_},
        BackgroundLoops::Work{.refreshFavorites = std::move(refresh),
                              .scan = [&scanner = services_->regionScanner](std::stop_token token) {
                                  return scanner.run(token);
                              }});
    connect(qApp, &QCoreApplication::aboutToQuit, loops_.get(), &BackgroundLoops::stop);
}

void TavlinOnlineApp::showMainWindow() {
    if (!window_)
        return;
    // Shown as it was left: maximised stays maximised, a minimised window comes back.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

namespace {

// Each worker thread would otherwise get a malloc arena of its own, and memory freed after a radar run or
// a scan stays resident in every one of them. A few: with only two, half the workers shared the GUI
// thread's arena, whose allocations then waited for theirs (a page's text laid out while a report was
// drawn or the start-up's fonts were looked up).
void limitMallocArenas() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 8);
#endif
}

} // namespace

int TavlinOnlineApp::run(Launched launched, StartupWatch* startup) {
    limitMallocArenas();
    int status = 0;
    SingleInstance instance;
    std::optional<AppServices> services;
    {
        TavlinOnlineApp program(instance, services, std::move(launched), startup);
        program.start();
        status = QApplication::exec();
        instance.stopAnswering();
        TaskScope::stopAllForQuit();
    }
    // The windows are gone; the services stop, their stopped work ends, and then they go too.
    if (services)
        services->stop();
    finishStoppedWork();
    services.reset();
    finishStoppedWork();
    return status;
}

} // namespace tavlin
