// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The feedback submenu of a finding: the recorded verdict is the one disabled item, and a verdict given
// to a finding in one run holds for the same finding in every other run.

#include "ui/radar/DailyRadarFeedbackMenu.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "tests/support/ManualClock.h"

#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Builds the feedback menu for made-up findings, runs its actions and checks both the enabled
// flags and what the feedback store has recorded. A menu item is a snapshot: its action writes to
// the store, and a menu built afterwards shows the new verdict. Tests therefore build the menu
// again after each change. The store sits on a database in a temporary folder, so a second store
// over the same defaults can show that verdicts persist.
class FeedbackMenu : public testing::Test {
protected:
    static DailyRadarFinding finding(const QString& appId, std::int64_t score) {
        // Kind and storefront are the same for all findings made here. Two with the same app id
        // thus count as one finding to the store, whatever their scores.
        DailyRadarFinding finding;
        finding.kind = DailyRadarFindingKind::rising;
        finding.appId = appId;
        finding.name = QStringLiteral("App ") + appId;
        finding.regionCode = QStringLiteral("us");
        finding.themeKey = QStringLiteral("theme-") + appId;
        finding.score = score;
        return finding;
    }
    // The flags come in submenu order: useful, not useful, adopted. {false, true, true} therefore
    // means that "useful" is the recorded verdict.
    static std::vector<bool> enabledItems(const kit::MenuItem& menu) {
        std::vector<bool> enabled;
        for (const kit::MenuItem& item : menu.submenu)
            enabled.push_back(item.enabled);
        return enabled;
    }

    test::ScopedManualClock manual;
    QTemporaryDir folder;
    StorageStatus storage;
    // Defaults needs the database and the store needs the defaults, so they are declared in this
    // order and destroyed in reverse.
    Database database{folder.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    DailyRadarFeedbackStore store{defaults};
};

} // namespace

TEST_F(FeedbackMenu, TheRecordedVerdictIsDisabledAndAnotherReplacesIt) {
    const DailyRadarFinding first = finding(QStringLiteral("1"), 72);
    const kit::MenuItem fresh = DailyRadarFeedbackMenu(first, store).item();
    EXPECT_EQ(fresh.title, QStringLiteral("Feedback"));
    ASSERT_EQ(fresh.submenu.size(), 3u);
    EXPECT_EQ(fresh.submenu[0].title, QStringLiteral("Mark as Useful"));
    EXPECT_EQ(fresh.submenu[1].title, QStringLiteral("Mark as Not Useful"));
    EXPECT_EQ(fresh.submenu[2].title, QStringLiteral("Mark as Adopted"));
    EXPECT_EQ(enabledItems(fresh), (std::vector{true, true, true}));

    fresh.submenu[0].action();
    EXPECT_EQ(enabledItems(DailyRadarFeedbackMenu(first, store).item()), (std::vector{false, true, true}));
    ASSERT_EQ(store.entries().size(), 1u);
    // The entry keeps the score the finding had when the verdict was given, here 72.
    EXPECT_EQ(store.entries().front().baseScore, 72);
    EXPECT_EQ(store.entries().front().createdAt, manual.clock.now());

    DailyRadarFeedbackMenu(first, store).item().submenu[2].action();
    EXPECT_EQ(enabledItems(DailyRadarFeedbackMenu(first, store).item()), (std::vector{true, true, false}));
    // Still one entry: the new verdict replaced the old one for this finding and was not added
    // beside it.
    EXPECT_EQ(store.entries().size(), 1u);

    // The same app, kind and storefront found again in a later run, with another score.
    EXPECT_EQ(enabledItems(DailyRadarFeedbackMenu(finding(QStringLiteral("1"), 40), store).item()),
              (std::vector{true, true, false}));
    // Another app has no verdict, so all three items stay open to it.
    EXPECT_EQ(enabledItems(DailyRadarFeedbackMenu(finding(QStringLiteral("2"), 40), store).item()),
              (std::vector{true, true, true}));
    // The verdict outlives the store.
    DailyRadarFeedbackStore reloaded(defaults);
    EXPECT_EQ(enabledItems(DailyRadarFeedbackMenu(first, reloaded).item()), (std::vector{true, true, false}));
}

TEST_F(FeedbackMenu, AMenuShowsTheVerdictsAsASubmenuWithTheRecordedOneDisabled) {
    const DailyRadarFinding first = finding(QStringLiteral("1"), 50);
    store.record(first, DailyRadarFeedbackVerdict::useless, manual.clock.now());
    QWidget anchor;
    QMenu menu;
    kit::addMenuItems(menu, {DailyRadarFeedbackMenu(first, store).item()}, &anchor);
    ASSERT_EQ(menu.actions().size(), 1);
    QMenu* sub = menu.actions().front()->menu();
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->actions().size(), 3);
    EXPECT_TRUE(sub->actions()[0]->isEnabled());
    EXPECT_FALSE(sub->actions()[1]->isEnabled());
    // Triggering the real action shows that the item's callback was carried over into the QMenu.
    // Qt ignores a trigger on a disabled action, so this one has to be enabled for the verdict to
    // change.
    sub->actions()[0]->trigger();
    EXPECT_EQ(store.verdict(first.id()), DailyRadarFeedbackVerdict::useful);
}
