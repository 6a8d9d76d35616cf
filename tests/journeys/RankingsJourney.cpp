// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Top Charts in the main window, against the stand-in store the demo uses: charts with icons, hero
// cards, movement badges and sparklines; another chart, category and region; a failing refresh; a slow
// answer for a chart the user has left.

#include "tests/journeys/Journey.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/StandInServer.h"
#include "ui/kit/Toast.h"
#include "ui/rankings/RankingsView.h"
#include "ui/rankings/RankingsWorkspace.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RankingsViewModel.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTableView>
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
        journey = std::make_unique<test::Journey>();
        journey->find<QAbstractButton>(QStringLiteral("sidebar.rankings"))->click();
        ASSERT_TRUE(findPage());
    }
    void TearDown() override {
        journey.reset();
        manual.reset();
    }

    // The Top Charts page shown, which a change of home region may have built anew.
    bool findPage() {
        page = nullptr;
        model = nullptr;
        if (!test::spinUntil([&] { return test::shown<RankingsView>(&journey->window(), {}) != nullptr; }))
            return false;
        page = test::shown<RankingsView>(&journey->window(), {});
        model = &page->viewModel();
        return true;
    }

    void toggle(const char* toolbarButton) {
        journey->find<QAbstractButton>(QLatin1String(toolbarButton))->click();
        test::drainEvents();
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
        const auto icons = page->findChildren<AppIconView*>();
        return !icons.isEmpty() && test::spinUntil(
                                       [&] {
                                           for (AppIconView* icon : page->findChildren<AppIconView*>())
                                               if (icon->isVisible() && !icon->hasImage())
                                                   return false;
                                           return true;
                                       },
                                       10000);
    }

    bool variantPickerShown() {
        const auto variants = page->findChildren<QComboBox*>(QStringLiteral("newReleasePicker"));
        return std::any_of(variants.begin(), variants.end(), [](QComboBox* box) { return box->isVisible(); });
    }

    void choose(const char* pickerName, int index) {
        auto* box = test::shown<QComboBox>(page, QLatin1String(pickerName));
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    // Once the page has loaded, a toast on its way in has come in and the rows' icons have arrived: the
    // page in every look and size, its title shown in each.
    void shoot(const QString& name) {
        journey->settle();
        EXPECT_TRUE(test::spinUntil([&] {
            const auto toasts = page->findChildren<kit::ToastModifier*>();
            return std::all_of(toasts.begin(), toasts.end(), [](const kit::ToastModifier* toast) {
                return !toast->message() || toast->isFullyShown();
            });
        }));
        EXPECT_TRUE(waitForIcons());
        journey->screenshotsInEveryLook(name);
        const auto titles = page->findChildren<QWidget*>(QStringLiteral("pageTitle"));
        EXPECT_TRUE(std::any_of(titles.begin(), titles.end(),
                                [](QWidget* title) { return title->isVisible() && title->height() > 0; }));
    }

    std::unique_ptr<test::ScopedManualClock> manual;
    // The stand-in services every journey talks to, laid out in the test home's hosts.ini.
    standins::StandInServer& server = test::Journey::services();
    std::unique_ptr<test::Journey> journey;
    RankingsView* page = nullptr;
    RankingsViewModel* model = nullptr;
};

} // namespace

TEST_F(RankingsJourney, TopChartsWithIconsBadgesAndSparklinesInBothAppearances) {
    ASSERT_TRUE(waitForRows());
    // Forced reloads on later days give every app a movement and a short history to draw.
    for (int round = 0; round < 3; ++round) {
        manual->clock.advance(25h);
        const auto before = model->rankHistory();
        journey->commands().requestRefresh();
        ASSERT_TRUE(test::spinUntil([&] { return model->rankHistory() != before; }, 10000));
    }
    EXPECT_FALSE(model->rankChanges().isEmpty());
    EXPECT_EQ(page->workspace().table().model()->rowCount(), int(model->apps().size()));
    EXPECT_TRUE(waitForIcons());
    EXPECT_FALSE(variantPickerShown());
    shoot(QStringLiteral("rankings-free"));
    // With the sidebar and the inspector put away, the table has room for its category, trend and version.
    toggle("toolbar.sidebar");
    toggle("toolbar.inspector");
    shoot(QStringLiteral("rankings-free-wide"));
    toggle("toolbar.sidebar");
    toggle("toolbar.inspector");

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

    // Another home region, picked in the toolbar, reloads the page in that storefront.
    journey->find<QAbstractButton>(QStringLiteral("toolbar.region"))->click();
    auto* menu = journey->find<QMenu>(QStringLiteral("toolbar.region.menu"));
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>(QStringLiteral("region.jp"))->trigger();
    menu->close();
    ASSERT_TRUE(findPage());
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
    journey->commands().requestRefresh();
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
    ASSERT_TRUE(test::spinUntil(
        [&] { return server.lateAnswersPending() == 0 && journey->appServices().http.openRequests() == 0; }));
    test::drainEvents();
    EXPECT_EQ(shownIds(), grossing);
    EXPECT_EQ(page->feed(), ChartFeed::grossing);
}
