// The Top Charts page alone in a window, against the stand-in store the demo uses: charts with icons,
// hero cards, movement badges and sparklines; another chart, category and region; a failing refresh; a
// slow answer for a chart the user has left.

#include "favorites/FavoritesStore.h"
#include "graphics/images/ImageMemoryCache.h"
#include "platform/AppPaths.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "ranks/RankSnapshotStore.h"
#include "store/ChartService.h"
#include "store/LookupMetadataStore.h"
#include "store/RankingCache.h"
#include "store/ReviewsCache.h"
#include "store/StorePageGate.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/StandInServer.h"
#include "ui/kit/Theme.h"
#include "ui/kit/Toast.h"
#include "ui/rankings/RankingsView.h"
#include "ui/rankings/RankingsWorkspace.h"
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/InspectorStore.h"
#include "ui/shared/RankingsViewModel.h"

#include <QComboBox>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;
using standins::Script;

namespace {

class RankingsJourney : public testing::Test {
protected:
    void SetUp() override {
        manual = std::make_unique<test::ScopedManualClock>();
        server.clearScripts();
        server.clearRequests();
        hosts = Hosts::fromFile(AppPaths::configDir() + QStringLiteral("/hosts.ini"));
        api = std::make_unique<TavlinOnlineAPIService>(http, hosts, metadata, reviews, pageGate);
        charts = std::make_unique<ChartService>(*api, cache);
        model = std::make_unique<RankingsViewModel>(*charts, cache, history);
        kit::installTheme(Appearance::light);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins({});
        page = new RankingsView({.favorites = favorites,
                                 .commands = commands,
                                 .inspector = inspector,
                                 .charts = {*charts, cache, history},
                                 .images = images,
                                 .viewModel = model.get()},
                                QStringLiteral("US"));
        layout->addWidget(page);
        window.resize(1180, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override {
        window.hide();
        delete page;
        // Stops loads still under way; they end once their reads and requests come back.
        model.reset();
        test::finishOutstandingWork(http, writer);
        manual.reset();
    }

    QStringList shownIds() const {
        QStringList ids;
        for (const RankingApp& app : model->apps())
            ids.append(app.appId);
        return ids;
    }

    static QString chartPath(const char* feed, int genre = 0) {
        QString path = QStringLiteral("/store/us/rss/") + QLatin1String(feed) + QStringLiteral("/limit=200");
        if (genre)
            path += QStringLiteral("/genre=") + QString::number(genre);
        return path + QStringLiteral("/json");
    }

    bool waitForRows(const QString& firstName = {}) {
        return test::spinUntil(
            [&] {
                return model->state() == kit::LoadState::loaded() && !model->apps().empty() &&
                       (firstName.isEmpty() || model->apps().front().name != firstName);
            },
            10000);
    }

    bool waitForIcons() {
        const auto icons = window.findChildren<AppIconView*>();
        return !icons.isEmpty() && test::spinUntil(
                                       [&] {
                                           for (AppIconView* icon : window.findChildren<AppIconView*>())
                                               if (icon->isVisible() && !icon->hasImage())
                                                   return false;
                                           return true;
                                       },
                                       10000);
    }

    bool variantPickerShown() {
        const auto variants = window.findChildren<QComboBox*>(QStringLiteral("newReleasePicker"));
        return std::any_of(variants.begin(), variants.end(), [](QComboBox* box) { return box->isVisible(); });
    }

    void choose(const char* pickerName, int index) {
        auto* box = window.findChild<QComboBox*>(QLatin1String(pickerName));
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    // Lets what a new size or look set off end: the rows it shows ask for their icons as they are painted,
    // and each icon arrives, is decoded and is drawn; a toast on its way in has come in.
    void settle() {
        EXPECT_TRUE(test::spinUntil([&] {
            const auto toasts = window.findChildren<kit::ToastModifier*>();
            return std::all_of(toasts.begin(), toasts.end(), [](const kit::ToastModifier* toast) {
                return !toast->message() || toast->isFullyShown();
            });
        }));
        for (int round = 0; round < 3; ++round) {
            test::drainEvents();
            EXPECT_TRUE(test::spinUntil([&] { return http.openRequests() == 0; }, 10000));
            workerPool().waitForDone();
        }
        EXPECT_TRUE(waitForIcons());
        test::drainEvents();
    }

    void shoot(const QString& name) {
        QDir().mkpath(QStringLiteral(TAVLIN_SCREENS_DIR));
        for (const auto& [appearance, label] :
             {std::pair{Appearance::light, "light"}, std::pair{Appearance::dark, "dark"}}) {
            kit::applyAppearance(appearance);
            for (const QSize size : {QSize(1180, 800), QSize(960, 620), QSize(400, 700)}) {
                window.resize(size);
                settle();
                EXPECT_EQ(window.size(), size) << "the page widened the window";
                const auto titles = window.findChildren<QWidget*>(QStringLiteral("pageTitle"));
                EXPECT_TRUE(std::any_of(titles.begin(), titles.end(),
                                        [](QWidget* t) { return t->isVisible() && t->height() > 0; }))
                    << "no title at " << size.width() << " " << label;
                const QString path = QStringLiteral(TAVLIN_SCREENS_DIR "/%1-%2-%3x%4.png")
                                         .arg(name, QLatin1String(label), QString::number(size.width()),
                                              QString::number(size.height()));
                EXPECT_TRUE(window.grab().save(path, "PNG")) << path.toStdString();
            }
        }
        kit::applyAppearance(Appearance::light);
        window.resize(1180, 800);
    }

    std::unique_ptr<test::ScopedManualClock> manual;
    QTemporaryDir dir;
    // The stand-in services every journey talks to, laid out in the test home's hosts.ini.
    standins::StandInServer& server = test::Journey::services();
    Hosts hosts;
    HttpClient http;
    StorageStatus storage;
    Database database{dir.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    FileWriter writer{storage};
    LookupMetadataStore metadata{std::nullopt, writer};
    ReviewsCache reviews{std::nullopt, writer};
    StorePageGate pageGate;
    std::unique_ptr<TavlinOnlineAPIService> api;
    RankingCache cache{dir.path() + QStringLiteral("/charts"), defaults, writer};
    RankSnapshotStore history{database, defaults};
    std::unique_ptr<ChartService> charts;
    FavoritesStore favorites{database};
    AppCommandCenter commands;
    InspectorStore inspector;
    ImageMemoryCache images{http};
    std::unique_ptr<RankingsViewModel> model;
    QWidget window;
    RankingsView* page = nullptr;
};

} // namespace

TEST_F(RankingsJourney, TopChartsWithIconsBadgesAndSparklinesInBothAppearances) {
    ASSERT_TRUE(waitForRows());
    // Forced reloads on later days give every app a movement and a short history to draw.
    for (int round = 0; round < 3; ++round) {
        manual->clock.advance(25h);
        const auto before = model->rankHistory();
        commands.requestRefresh();
        ASSERT_TRUE(test::spinUntil([&] { return model->rankHistory() != before; }, 10000));
    }
    EXPECT_FALSE(model->rankChanges().isEmpty());
    EXPECT_EQ(page->workspace().table().model()->rowCount(), int(model->apps().size()));
    EXPECT_TRUE(waitForIcons());
    EXPECT_FALSE(variantPickerShown());
    shoot(QStringLiteral("rankings-free"));

    // Another chart and another category load their own rows.
    const QString freeFirst = model->apps().front().name;
    choose("chartPicker", 1);
    ASSERT_TRUE(waitForRows(freeFirst));
    choose("categoryPicker", 6);
    ASSERT_TRUE(test::spinUntil([&] { return model->state() == kit::LoadState::loaded(); }, 10000));
    const QStringList paidGames = shownIds();
    choose("chartPicker", 4);
    ASSERT_TRUE(test::spinUntil(
        [&] { return model->state() == kit::LoadState::loaded() && shownIds() != paidGames; }, 10000));
    EXPECT_TRUE(variantPickerShown());
    EXPECT_TRUE(page->workspace().input().showsReleaseDate);
    shoot(QStringLiteral("rankings-new"));

    // Another home region reloads the page in that storefront.
    page->setRegionCode(QStringLiteral("JP"));
    EXPECT_EQ(page->pageRegion().code(), QStringLiteral("jp"));
    const auto askedJapan = [&] {
        return std::any_of(server.requests().begin(), server.requests().end(), [](const auto& request) {
            return request.path.startsWith(QStringLiteral("/store/jp/rss/"));
        });
    };
    ASSERT_TRUE(
        test::spinUntil([&] { return askedJapan() && model->state() == kit::LoadState::loaded(); }, 10000));
}

TEST_F(RankingsJourney, AFailingRefreshKeepsTheRowsAndSaysWhy) {
    ASSERT_TRUE(waitForRows());
    const QStringList rows = shownIds();
    server.script(chartPath("topfreeapplications"), Script::answering(500));
    commands.requestRefresh();
    ASSERT_TRUE(test::spinUntil([&] { return page->toast().has_value(); }, 10000));
    EXPECT_EQ(shownIds(), rows);
    EXPECT_TRUE(page->workspace().isVisible());
    shoot(QStringLiteral("rankings-failed-refresh"));
}

TEST_F(RankingsJourney, ASlowAnswerForThePreviousChartNeverAppears) {
    ASSERT_TRUE(waitForRows());
    const QStringList free = shownIds();
    server.script(chartPath("toppaidapplications"), Script::delayed(1500ms));
    choose("chartPicker", 1); // paid, slow
    choose("chartPicker", 2); // top grossing
    ASSERT_TRUE(test::spinUntil(
        [&] { return model->state() == kit::LoadState::loaded() && shownIds() != free; }, 10000));
    const QStringList grossing = shownIds();
    // The paid answer arrives meanwhile.
    ASSERT_TRUE(
        test::spinUntil([&] { return server.lateAnswersPending() == 0 && http.openRequests() == 0; }));
    test::drainEvents();
    EXPECT_EQ(shownIds(), grossing);
    EXPECT_EQ(page->feed(), ChartFeed::grossing);
}
