// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/SidebarView.h"

#include "favorites/FavoritesStore.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "research/model/MissionHistoryStore.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "treasure/TreasureHistoryStore.h"
#include "ui/shared/AppCommandCenter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Checks the short text beside each sidebar title by changing the stores and reading the rows'
// accessible descriptions. One sidebar lives through the whole test, so a count has to follow each
// change in a store and is not merely right when the sidebar is built. Treasure and mission
// reports are kept in separate stores but share one row.
class SidebarViewTest : public testing::Test {
protected:
    SidebarViewTest() {
        sidebar.resize(220, 600);
        sidebar.show();
        test::drainEvents();
    }

    // What the row shows beside its title, as a screen reader hears it.
    QString accessory(const char* tab) const {
        auto* row = sidebar.findChild<QWidget*>(u"sidebar."_s + QLatin1StringView(tab));
        // A missing row gives a text that no test expects; an empty string would pass wherever
        // nothing should be shown.
        return row ? row->accessibleDescription() : u"(no row)"_s;
    }

    void saveTreasure(std::int64_t appId) {
        TreasureReport report;
        report.app.appId = appId;
        report.app.name = u"App "_s + QString::number(appId);
        treasures.save(report);
        // Moves time on so that no two saved reports share the same moment.
        manual.clock.advance(1s);
    }
    void saveMission() {
        MissionHistoryEntry entry;
        entry.prompt = u"A habit tracker"_s;
        entry.report.title = u"Habits"_s;
        missions.save(entry);
        manual.clock.advance(1s);
    }

    test::ScopedManualClock manual;
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + u"/tavlin.sqlite"_s, storage};
    Defaults defaults{database};
    FavoritesStore favorites{database};
    TreasureHistoryStore treasures{defaults};
    MissionHistoryStore missions{defaults};
    AppCommandCenter commands;
    // Declared after the stores and the commands because it is built from them.
    SidebarView sidebar{
        {AppTab::radar, AppTab::rankings, AppTab::favorites, AppTab::reports, AppTab::settings},
        commands,
        {favorites, treasures, missions}};
};

TEST_F(SidebarViewTest, CountsFollowTheStoresAndShowNothingBelowOne) {
    EXPECT_EQ(accessory("favorites"), QString());
    EXPECT_EQ(accessory("reports"), QString());

    FavoriteApp app;
    app.appId = 123456;
    app.regionCode = u"us"_s;
    // The stored favourite is kept because removal goes by its recordId, which the app filled in
    // above was never given.
    const FavoriteApp saved = test::runTask(favorites.insert(app));
    EXPECT_EQ(accessory("favorites"), u"1"_s);

    for (std::int64_t id = 1; id <= 3; ++id)
        saveTreasure(id);
    saveMission();
    saveMission();
    // Three treasure reports and two missions add up to 5.
    EXPECT_EQ(accessory("reports"), u"5"_s);

    test::runTask(favorites.remove(saved.recordId));
    treasures.clearAll();
    missions.clearAll();
    EXPECT_EQ(accessory("favorites"), QString());
    EXPECT_EQ(accessory("reports"), QString());
}

TEST_F(SidebarViewTest, OnlyTheRadarRowCarriesTheDailyBadge) {
    EXPECT_EQ(accessory("radar"), u"Daily"_s);
    EXPECT_EQ(accessory("rankings"), QString());
    EXPECT_EQ(accessory("settings"), QString());
}

} // namespace
