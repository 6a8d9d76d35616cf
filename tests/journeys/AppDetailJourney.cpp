// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// An app inspected in the whole program against the stand-in store: search with Ctrl+K, open a result,
// see its ranks fill in, page through its screenshots, filter its reviews, and pick fifty apps in quick
// succession in the inspector.

#include "app/RootView.h"
#include "favorites/FavoritesStore.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "store/HomeRegionSetting.h"
#include "tests/journeys/Journey.h"
#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/StandInServer.h"
#include "tests/support/standins/Storefront.h"
#include "ui/detail/AppDetailRankViewModel.h"
#include "ui/detail/AppDetailScreen.h"
#include "ui/detail/AppDetailTabsView.h"
#include "ui/detail/AppInspectorStoreOverview.h"
#include "ui/detail/AppInspectorView.h"
#include "ui/detail/AppReviewsView.h"
#include "ui/detail/AppReviewsViewModel.h"
#include "ui/detail/AppRowList.h"
#include "ui/detail/AppSearchView.h"
#include "ui/detail/FavoriteState.h"
#include "ui/detail/ScreenshotGalleryView.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Text.h"
#include "ui/shared/InspectorStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>
#include <algorithm>

using namespace tavlin;
using tavlin::test::Journey;
using tavlin::test::spinUntil;

namespace {

template <class Widget = QWidget>
Widget* named(Journey& journey, const QString& name) {
    return journey.window().findChild<Widget*>(name);
}

// Photographs the present state four times, two window sizes by two looks. It leaves the window
// light and at 1180 x 800 whatever it was before, so the steps that follow start from a known
// size.
void shootAll(Journey& journey, const QString& name) {
    test::drainEvents();
    for (const QSize size : {QSize(1180, 800), QSize(960, 620)})
        for (const auto* look : {"light", "dark"}) {
            journey.appServices().appearance.setRaw(QString::fromLatin1(look));
            journey.window().resize(size);
            // The new look and size must be laid out and painted before the picture is taken.
            test::drainEvents();
            journey.screenshot(name);
        }
    journey.appServices().appearance.setRaw(QStringLiteral("light"));
    journey.window().resize(1180, 800);
    test::drainEvents();
}

// Makes the kind of row the inspector takes from an invented app; fields not set here keep their
// defaults.
RankingApp listed(const standins::InventedApp& app) {
    RankingApp row;
    row.appId = QString::number(app.id);
    row.name = app.name;
    row.developer = app.developer;
    row.category = app.genreName;
    return row;
}

} // namespace

TEST(AppDetailJourney, SearchOpenRanksScreenshotsAndReviews) {
    Journey journey;
    journey.window().resize(1180, 800);
    const auto us = *standins::Storefront::named(QStringLiteral("us"));
    const auto chart = standins::inventedChart(us, standins::ChartKind::topFree, 0, 100, 0);
    // The journey uses the fourth app for its search and the first fifty for the quick picks, so a
    // short chart must stop it here.
    ASSERT_GE(chart.size(), 60U);
    shootAll(journey, QStringLiteral("detail-inspector-empty"));

    // Ctrl+K opens the sheet with the field focused; a name lists matches.
    QTest::keyClick(&journey.window(), Qt::Key_K, Qt::ControlModifier);
    // Looked up anew on each turn, since the sheet is only in the window once it has been opened.
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("appSearch")) != nullptr; }));
    auto* field = named<QLineEdit>(journey, QStringLiteral("searchField"));
    ASSERT_NE(field, nullptr);
    shootAll(journey, QStringLiteral("detail-search-empty"));
    // Typed key by key, as a user would, so the search runs through the field's own handling.
    QTest::keyClicks(field, chart[3].name);
    auto* results = named<AppRowList>(journey, QStringLiteral("searchResults"));
    ASSERT_TRUE(spinUntil([&] { return !results->rows().apps().empty(); }, 10000));
    shootAll(journey, QStringLiteral("detail-search-results"));

    // Opening a result shows its detail; its own storefront's rank arrives first.
    results->setFocus();
    results->setCurrentIndex(results->model()->index(0, 0));
    QTest::keyClick(results, Qt::Key_Return);
    ASSERT_TRUE(
        spinUntil([&] { return named<AppDetailScreen>(journey, QStringLiteral("appDetail")) != nullptr; }));
    auto* detail = named<AppDetailScreen>(journey, QStringLiteral("appDetail"));
    auto& ranks = detail->tabs().overview().rankModel();
    // One scanned storefront is enough to go on; waiting for the whole scan would only make the
    // test slow.
    ASSERT_TRUE(spinUntil([&] { return ranks.scannedCount() >= 1; }, 15000));
    // The first thumbnail is needed further down to open the gallery.
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("screenshot-0")) != nullptr; }, 10000));
    shootAll(journey, QStringLiteral("detail-overview"));

    // The star saves the app as a favourite of the sheet's storefront, and removes it again.
    auto* star = named<QAbstractButton>(journey, QStringLiteral("detailFavorite"));
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->isVisible()) << star->geometry().x() << "," << star->geometry().width();
    EXPECT_FALSE(detail->favorite().isFavorite());
    star->click();
    // Waits for the store to hold the favourite before the star's own state is compared with it.
    ASSERT_TRUE(spinUntil([&] { return journey.appServices().favorites.favorites().size() == 1; }, 5000));
    EXPECT_TRUE(detail->favorite().isFavorite());
    // The region comes from the storefront the sheet was showing, which here is "us".
    EXPECT_EQ(journey.appServices().favorites.favorites()[0].regionCode, QStringLiteral("us"));
    star->click();
    ASSERT_TRUE(spinUntil([&] { return journey.appServices().favorites.favorites().empty(); }, 5000));
    EXPECT_FALSE(detail->favorite().isFavorite());

    // Screenshots: a thumbnail opens the gallery, the arrow keys page through it.
    auto* thumbnail = named(journey, QStringLiteral("screenshot-0"));
    thumbnail->setFocus();
    QTest::keyClick(thumbnail, Qt::Key_Return);
    auto* gallery = named<ScreenshotGalleryView>(journey, QStringLiteral("screenshotGallery"));
    ASSERT_NE(gallery, nullptr);
    gallery->setFocus();
    QTest::keyClick(gallery, Qt::Key_Right);
    // The index counts from 0 and the text from 1, so index 1 reads "2 / " and then the total.
    EXPECT_EQ(gallery->index(), 1);
    EXPECT_TRUE(gallery->counterText().startsWith(QStringLiteral("2 / ")));
    // Only gives the second screenshot up to five seconds to load for the pictures; no check
    // depends on it.
    spinUntil([&] { return gallery->hasImage(1); }, 5000);
    shootAll(journey, QStringLiteral("detail-gallery"));
    // Alt+Left goes back and closes the gallery, where a plain Left would turn to the previous
    // screenshot.
    QTest::keyClick(gallery, Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("screenshotGallery")) == nullptr; }));

    // Reviews: the ratings entry opens them; a star filter narrows the list.
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("entry.reviews")) != nullptr; }, 10000));
    auto* reviewsEntry = named<QAbstractButton>(journey, QStringLiteral("entry.reviews"));
    // The entry takes the focus as if reached by Tab; the check after Escape expects the focus to
    // return to this same button.
    reviewsEntry->setFocus(Qt::TabFocusReason);
    QTest::keyClick(reviewsEntry, Qt::Key_Space);
    auto* reviews = named<AppReviewsView>(journey, QStringLiteral("reviewsPage"));
    ASSERT_NE(reviews, nullptr);
    // The list and its rows are read below, so the reviews must have finished loading.
    ASSERT_TRUE(spinUntil([&] { return reviews->model().state() == kit::LoadState::loaded(); }, 15000));
    shootAll(journey, QStringLiteral("detail-reviews"));
    // Further down, reviews in other scripts and with emoji read as they were written.
    const QRegularExpression otherScripts(
        QStringLiteral(
            "\\p{Arabic}|\\p{Hebrew}|\\p{Thai}|\\p{Devanagari}|\\p{Hangul}|[\\x{1F300}-\\x{1FAFF}]"),
        QRegularExpression::UseUnicodePropertiesOption);
    const auto& loaded = reviews->model().reviews();
    // Finds the first review with a character of one of these scripts or an emoji, so that its row
    // can be photographed.
    const auto written = std::find_if(loaded.begin(), loaded.end(), [&](const AppReview& review) {
        return review.content.contains(otherScripts);
    });
    ASSERT_NE(written, loaded.end()) << "the stand-in's page has reviews of other scripts";
    auto* list = named<QScrollArea>(journey, QStringLiteral("reviewsList"));
    // Each row carries the id of its review in its name, which links the model's entry to its
    // widget.
    QWidget* row = named(journey, QStringLiteral("review-") + written->id);
    ASSERT_TRUE(list && row);
    // Scrolls the row into view with a margin of 40 above and below.
    list->ensureWidgetVisible(row, 0, 40);
    shootAll(journey, QStringLiteral("detail-reviews-scripts"));
    // Back to the top, so the filtered pictures start at the first review.
    list->verticalScrollBar()->setValue(0);
    reviews->setRatingFilter(5);
    for (const AppReview& review : filteredReviews(reviews->model().reviews(), 5))
        EXPECT_EQ(review.rating, 5);
    shootAll(journey, QStringLiteral("detail-reviews-filtered"));
    // Escape goes back as the page's Back button does, the focus on the entry that opened the reviews; on
    // the detail it goes back once more, to the results.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Escape);
    ASSERT_TRUE(
        spinUntil([&] { return test::shown(&journey.window(), QStringLiteral("reviewsPage")) == nullptr; }));
    EXPECT_EQ(QApplication::focusWidget(), reviewsEntry);
    // Closes the search sheet, as the remaining steps work in the inspector of the main window.
    named<QAbstractButton>(journey, QStringLiteral("searchClose"))->click();

    // Fifty picks in quick succession leave one overview, so one rank scan, in the inspector.
    auto& inspector = journey.window().root().inspector();
    // The picks follow one another without a turn of the event loop, so each replaces the last
    // before that one could finish loading.
    for (std::size_t index = 0; index < 50; ++index)
        inspector.inspect(listed(chart[index]));
    test::drainEvents();
    auto* column = named<AppInspectorView>(journey, QStringLiteral("inspector"));
    // Fifty overviews would mean fifty rank scans against the store; only the one for the last
    // pick may remain.
    EXPECT_EQ(column->findChildren<AppInspectorStoreOverview*>().size(), 1);
    // The overview that is left must still work: its own scan has to deliver a first storefront.
    ASSERT_TRUE(spinUntil([&] { return column->tabs()->overview().rankModel().scannedCount() >= 1; }, 15000));
    shootAll(journey, QStringLiteral("detail-inspector"));
}

// In the China storefront the in-app purchases come from the app's store page: a page that fails is said
// to be unreadable, with Retry, not shown as an app without purchases.
TEST(AppDetailJourney, APurchasePageThatFailsCanBeRetried) {
    Journey journey;
    const auto cn = *standins::Storefront::named(QStringLiteral("cn"));
    const auto chart = standins::inventedChart(cn, standins::ChartKind::topFree, 0, 10, 0);
    ASSERT_FALSE(chart.empty());
    const QString page = QStringLiteral("/web/cn/app/id") + QString::number(chart.front().id);
    // Set before the app is inspected, or the page would already have been answered normally.
    Journey::services().script(page, standins::Script::answering(500));
    // The home region decides where purchases are read from, so it changes before the inspector
    // opens the app.
    journey.appServices().homeRegion.setCode(QStringLiteral("cn"));
    journey.window().root().inspector().inspect(listed(chart.front()));
    ASSERT_TRUE(
        spinUntil([&] { return named(journey, QStringLiteral("purchasesRetry")) != nullptr; }, 15000));
    // shootAll is not used here, because the card has to be scrolled into view again after each
    // change of size or look.
    for (const QSize size : {QSize(1180, 800), QSize(960, 620)})
        for (const auto* look : {"light", "dark"}) {
            journey.appServices().appearance.setRaw(QString::fromLatin1(look));
            journey.window().resize(size);
            test::drainEvents();
            QWidget* card = named(journey, QStringLiteral("purchases"));
            ASSERT_NE(card, nullptr);
            // Climbs through all the parents, as the scrolling page may lie several levels above
            // the card.
            for (QWidget* up = card->parentWidget(); up; up = up->parentWidget())
                if (auto* scroll = qobject_cast<kit::ScrollPageView*>(up))
                    scroll->ensureWidgetVisible(card, 0, 40);
            test::drainEvents();
            journey.screenshot(QStringLiteral("detail-purchases-unreadable"));
        }
    // The setting is left on "system" rather than on the last look of the loop.
    journey.appServices().appearance.setRaw(QStringLiteral("system"));

    // The page must answer normally again before Retry is clicked. The services belong to the
    // Journey class and not to this one journey, so a script left in place could also reach a
    // later test.
    Journey::services().clearScripts();
    auto* retry = named<QAbstractButton>(journey, QStringLiteral("purchasesRetry"));
    retry->click();
    // The button goes away once the purchases could be read; the same wait covers the new request.
    EXPECT_TRUE(
        spinUntil([&] { return named(journey, QStringLiteral("purchasesRetry")) == nullptr; }, 15000));
    journey.appServices().homeRegion.setCode(QStringLiteral("us"));
}

// A page the store refused (403) pauses every store page for a while: the purchases say until when, and
// Retry, which would send nothing before then, waits.
TEST(AppDetailJourney, PurchasesRefusedByTheStoreSayWhenToRetry) {
    Journey journey;
    const auto cn = *standins::Storefront::named(QStringLiteral("cn"));
    const auto chart = standins::inventedChart(cn, standins::ChartKind::topFree, 0, 10, 0);
    // Uses the second app, not the first as the test before does, so two are needed.
    ASSERT_GE(chart.size(), 2u);
    const QString page = QStringLiteral("/web/cn/app/id") + QString::number(chart[1].id);
    // The status makes the difference: after 500 Retry can be clicked at once, after 403 it is
    // shown but disabled.
    Journey::services().script(page, standins::Script::answering(403));
    journey.appServices().homeRegion.setCode(QStringLiteral("cn"));
    journey.window().root().inspector().inspect(listed(chart[1]));
    ASSERT_TRUE(
        spinUntil([&] { return named(journey, QStringLiteral("purchasesRetry")) != nullptr; }, 15000));
    auto* retry = named<QAbstractButton>(journey, QStringLiteral("purchasesRetry"));
    EXPECT_FALSE(retry->isEnabled());
    QWidget* card = named(journey, QStringLiteral("purchases"));
    ASSERT_NE(card, nullptr);
    // The card's texts are joined, so the check does not depend on which of them carries the
    // message, and a failure prints them all.
    QStringList texts;
    for (const auto* text : card->findChildren<kit::TextView*>())
        texts << text->text();
    const QString pause = texts.join(u'\n');
    EXPECT_TRUE(pause.contains(u"You can try again at")) << pause.toStdString();
    // Only the size varies here; the look stays as it is.
    for (const QSize size : {QSize(1180, 800), QSize(960, 620)}) {
        journey.window().resize(size);
        test::drainEvents();
        for (QWidget* up = card->parentWidget(); up; up = up->parentWidget())
            if (auto* scroll = qobject_cast<kit::ScrollPageView*>(up))
                scroll->ensureWidgetVisible(card, 0, 40);
        test::drainEvents();
        journey.screenshot(QStringLiteral("detail-purchases-paused"));
    }
    // Puts the server's scripts and the home region back; Retry is never pressed in this test.
    Journey::services().clearScripts();
    journey.appServices().homeRegion.setCode(QStringLiteral("us"));
}
