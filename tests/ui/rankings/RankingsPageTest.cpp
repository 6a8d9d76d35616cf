// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The Top Charts page and its workspace without a window around them: the selection rule, the columns,
// the cells mirrored in a right-to-left table, and the favourite star, including a save that fails.
#include "favorites/FavoritesStore.h"
#include "graphics/images/AppIconCache.h"
#include "graphics/images/ImageMemoryCache.h"
#include "tests/support/RefusingTable.h"
#include "tests/support/RunTask.h"
#include "tests/ui/ChartFixture.h"
#include "tests/ui/DesktopFixture.h"
#include "tests/ui/InkSpan.h"
#include "tests/ui/rankings/RankingRow.h"
#include "ui/kit/Theme.h"
#include "ui/rankings/RankingsView.h"
#include "ui/rankings/RankingsWorkspace.h"
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/InspectorStore.h"
#include "ui/shared/RankingsViewModel.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPainter>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>

using namespace tavlin;
using tavlin::test::app;

namespace {

// Runs the workspace alone, with its rows passed in through setInput() and no chart loaded. The
// order of the members matters: the desktop gives the workspace its images and outlives it, and
// the model tester comes last so that it is gone before the model it watches.
class RankingsWorkspaceTest : public testing::Test {
protected:
    test::TestDesktop desktop;
    RankingsWorkspace workspace{desktop.images};
    // Every change of input the tests make is checked against the rules of an item model.
    QAbstractItemModelTester modelRules{&workspace.model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal};
};

class RankingsPageTest : public test::ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        // The two charts use different id ranges, so a test can tell from an id alone which feed
        // is loaded.
        serveChart(chartPath(QStringLiteral("us"), "topfreeapplications"), {100001, 100002, 100003});
        serveChart(chartPath(QStringLiteral("us"), "toppaidapplications"), {200001, 200002});
    }
    void TearDown() override {
        // Stops loads still under way; the fixture then lets them come back and end.
        owned.reset();
        ChartFixture::TearDown();
    }
    // Returns the page once its first chart is loaded, so a test can read model.apps() at once.
    // The test holds the page in a local variable, which is destroyed before TearDown() resets the
    // view model the page points to.
    std::unique_ptr<RankingsView> page(const QString& region = QStringLiteral("US")) {
        auto made = std::make_unique<RankingsView>(
            RankingsPageServices{favorites, commands, inspector, {charts, cache, history}, images, &model},
            region);
        EXPECT_TRUE(test::spinUntil([&] { return model.state() == kit::LoadState::loaded(); }, 5000));
        return made;
    }
    // Waits because a save reports back later. The text must match exactly, and a toast still
    // showing the same text would pass at once, so steps that follow each other should expect
    // different texts.
    bool toasted(RankingsView& view, const QString& text) {
        return test::spinUntil([&] { return view.toast() == text; }, 5000);
    }

    FavoritesStore favorites{database};
    AppCommandCenter commands;
    InspectorStore inspector;
    AppIconCache icons{AppIconCache::defaultFolder(), writer};
    ImageMemoryCache images{http, icons};
    std::unique_ptr<RankingsViewModel> owned = std::make_unique<RankingsViewModel>(charts, cache, history);
    // Refers into `owned`, so it must not be used once TearDown() has reset that.
    RankingsViewModel& model = *owned;
};

// The first row of `table` as its own painter draws it on screen: in the table's direction.
QImage paintedFirstRow(const QTableView& table) {
    QImage image(table.viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The painter has a direction of its own, apart from the option's, and text drawing may depend
    // on either, so both are set to the table's.
    painter.setLayoutDirection(table.layoutDirection());
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        const QModelIndex index = table.model()->index(0, column);
        // The option is filled in by hand with no state flags, so neither selection nor hover
        // colours get into the picture.
        QStyleOptionViewItem option;
        // visualRect() is in viewport coordinates and already mirrored for right-to-left. The
        // image has the viewport's size, so the test can use the same rectangles to search it.
        option.rect = table.visualRect(index);
        option.direction = table.layoutDirection();
        option.widget = &table;
        table.itemDelegate()->paint(&painter, option, index);
    }
    return image;
}

} // namespace

TEST_F(RankingsWorkspaceTest, SelectingARowInspectsItOnceAndOnlyWhenItNamesAnApp) {
    workspace.setInput({.apps = {app("11", 1), app("22", 2)}});
    EXPECT_EQ(workspace.table().model()->rowCount(), 2);
    workspace.resize(1000, 600);
    workspace.show();
    test::drainEvents();
    int heroes = 0;
    // Hero cards are counted by visibility, because cards without an app may exist and be hidden.
    // Two apps must give two visible cards.
    for (QWidget* card :
         workspace.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^heroCard\\d$"))))
        heroes += card->isVisible() ? 1 : 0;
    EXPECT_EQ(heroes, 2);

    QSignalSpy inspected(&workspace, &RankingsWorkspace::inspectRequested);
    // A row picked in the table, as a user would do it, must reach both the signal and
    // selection().
    workspace.table().selectRow(1);
    ASSERT_EQ(inspected.count(), 1);
    EXPECT_EQ(inspected.at(0).at(0).value<RankingApp>().appId, QStringLiteral("22"));
    EXPECT_EQ(workspace.selection(), QStringLiteral("22"));

    workspace.setSelection(QStringLiteral("22")); // no change
    workspace.setSelection(std::nullopt);
    workspace.setSelection(QStringLiteral("99")); // in no row
    // Still the one signal from the table: repeating the selection, clearing it and naming an
    // absent app all inspect nothing.
    EXPECT_EQ(inspected.count(), 1);
    // Selecting from code works like a click: it sends the signal and moves the table's own
    // selection to the app's row.
    workspace.setSelection(QStringLiteral("11"));
    EXPECT_EQ(inspected.count(), 2);
    EXPECT_EQ(workspace.table().selectionModel()->selectedRows().front().row(), 0);
}

TEST_F(RankingsWorkspaceTest, ColumnsFollowTheMeasuredWidthAndTheReleaseMode) {
    // The release mode renames the first column and adds none, so the count stays at seven.
    workspace.setInput({.apps = {app("11", 1)}, .showsReleaseDate = true});
    const auto shown = [&] {
        int count = 0;
        for (int column = 0; column < RankingsColumns::count; ++column)
            count += workspace.table().isColumnHidden(column) ? 0 : 1;
        return count;
    };
    EXPECT_EQ(shown(), 7); // before the first measurement
    EXPECT_EQ(workspace.table().model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Release"));
    // Each pair lies on or just below a limit: at 879 three columns go, and at 519 the rating goes
    // too.
    for (const auto& [width, columns] : {std::pair{880, 7}, {879, 4}, {520, 4}, {519, 3}}) {
        workspace.setTableWidth(width);
        EXPECT_EQ(shown(), columns) << width;
    }
}

TEST_F(RankingsWorkspaceTest, ColumnsAndCellsFollowTheLayoutDirection) {
    workspace.setInput({.apps = {app("11", 1)}, .favoriteIds = {11}});
    workspace.resize(1000, 600);
    workspace.show();
    const QTableView& table = workspace.table();
    // The text is found in the picture by its colour, so the colour has to be resolved for the
    // appearance the table really has.
    const QColor primary = resolve(Color::textPrimary, kit::appearanceOf(&table));
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        workspace.setLayoutDirection(direction);
        test::drainEvents();
        // Reads the rectangle from the table at each call, since changing the direction moves the
        // columns.
        const auto cell = [&](RankingsColumn column) {
            return table.visualRect(table.model()->index(0, int(column)));
        };
        const QRect rank = cell(RankingsColumn::rank);
        const QRect application = cell(RankingsColumn::application);
        const QRect favorite = cell(RankingsColumn::favorite);
        const QImage row = paintedFirstRow(table);
        const auto rankInk = test::inkSpan(row, rank, primary, 240);
        const auto nameInk = test::inkSpan(row, application, primary, 240);
        ASSERT_TRUE(rankInk && nameInk) << int(direction);
        // The rank at the leading edge of its cell, the name after the 32-point icon.
        if (direction == Qt::LeftToRight) {
            EXPECT_LT(rank.left(), application.left());
            EXPECT_GT(favorite.left(), application.right());
            // Text starts 8 points inside its cell. The tolerance of 3 leaves room for the blank
            // margin within a glyph.
            EXPECT_NEAR(rankInk->first, rank.left() + 8, 3);
            // Padding, icon and gap put the name 8 + 32 + 8 = 48 points from the leading edge; the
            // right-to-left branch measures the same distance from the right.
            EXPECT_NEAR(nameInk->first, application.left() + 8 + 32 + 8, 3);
        } else {
            EXPECT_GT(rank.left(), application.right());
            EXPECT_LT(favorite.right(), application.left());
            EXPECT_NEAR(rankInk->second, rank.right() - 8, 3);
            EXPECT_NEAR(nameInk->second, application.right() - 8 - 32 - 8, 3);
        }
    }
}

TEST_F(RankingsWorkspaceTest, TheStarOfAnAppWithoutANumericIdIsOutlinedAndStillToggles) {
    // The favourite id 1 equals the app's rank on purpose: an id that is not a number must not
    // match any favourite.
    workspace.setInput({.apps = {app("com.example", 1)}, .favoriteIds = {1}});
    const QModelIndex star = workspace.model().index(0, int(RankingsColumn::favorite));
    EXPECT_EQ(star.data(Qt::ToolTipRole).toString(), QStringLiteral("Favorite"));
    // The tooltip names what a click would do, so it reads Remove once the app is a favourite.
    workspace.setInput({.apps = {app("7", 1)}, .favoriteIds = {7}});
    EXPECT_EQ(workspace.model().index(0, int(RankingsColumn::favorite)).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Remove"));
    EXPECT_EQ(workspace.model().index(0, int(RankingsColumn::version)).data().toString(),
              QStringLiteral("–"));
}

TEST_F(RankingsPageTest, TheHomeRegionIsReadInLowerCaseOrFallsBack) {
    auto view = page();
    EXPECT_EQ(view->pageRegion().code(), QStringLiteral("us"));
    // An unknown code is replaced by the system's default storefront and not kept.
    view->setRegionCode(QStringLiteral("zz"));
    EXPECT_EQ(view->pageRegion().code(), StoreRegionCatalog::systemDefaultCode());
}

TEST_F(RankingsPageTest, AFavouriteFromTheOverallFreeChartKeepsItsRankAndTogglesBack) {
    auto view = page();
    // The second row of the free chart, app 100002, whose rank 2 is the one expected in the saved
    // favourite.
    view->toggleFavorite(model.apps()[1]);
    ASSERT_TRUE(toasted(*view, QStringLiteral("Added to Favorites")));
    ASSERT_EQ(favorites.favorites().size(), 1u);
    EXPECT_EQ(favorites.favorites().front().savedRank, 2);
    EXPECT_EQ(favorites.favorites().front().regionCode, QStringLiteral("us"));
    // The star is drawn from the workspace's input, so the page has to pass the changed favourites
    // on to it.
    EXPECT_TRUE(view->workspace().input().favoriteIds.contains(100002));

    view->toggleFavorite(model.apps()[1]);
    ASSERT_TRUE(toasted(*view, QStringLiteral("Removed from Favorites")));
    EXPECT_TRUE(favorites.favorites().empty());

    view->setFeed(ChartFeed::paid);
    // Waits for the first paid id, because the free chart's rows may still be in the model right
    // after the switch. The check for empty comes first, as front() on an empty list is undefined.
    ASSERT_TRUE(test::spinUntil(
        [&] { return !model.apps().empty() && model.apps().front().appId == QStringLiteral("200001"); },
        5000));
    view->toggleFavorite(model.apps().front());
    ASSERT_TRUE(test::spinUntil([&] { return favorites.favorites().size() == 1; }, 5000));
    // A rank from the paid chart is not kept: the favourite is saved without one.
    EXPECT_EQ(favorites.favorites().front().savedRank, std::nullopt);
}

TEST_F(RankingsPageTest, AFailedSaveChangesNothingAndSaysSo) {
    auto view = page();
    // Writes are refused once the page has loaded, so the failure falls on the favourite and not
    // on the first load.
    test::refuseWrites(dir.path() + QStringLiteral("/tavlin.sqlite"));
    view->toggleFavorite(model.apps().front());
    ASSERT_TRUE(toasted(*view, FavoritesSaveError().description()));
    EXPECT_TRUE(favorites.favorites().empty());
    // Neither the store nor the star may keep the change when the save fails.
    EXPECT_TRUE(view->workspace().input().favoriteIds.isEmpty());

    // An app without a numeric id is not saved and says nothing.
    view->toggleFavorite(app("com.example", 1));
    // Gives a toast the chance to appear before checking that the earlier one is still there.
    test::drainEvents();
    EXPECT_EQ(view->toast(), FavoritesSaveError().description());
}
