// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The New Launches page in the whole program against the stand-in backend: browse launches by period,
// open one, move through its screenshots with the keyboard and go back.

#include "graphics/appearance/AppearanceSetting.h"
#include "tests/journeys/Journey.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/SegmentedControl.h"
#include "ui/launches/LaunchDetailView.h"
#include "ui/launches/LaunchMediaGallery.h"
#include "ui/launches/NewLaunchesView.h"
#include "ui/launches/NewLaunchesViewModel.h"
#include "ui/shared/AppIcon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QtTest/QTest>

using namespace tavlin;
using tavlin::test::Journey;
using tavlin::test::spinUntil;

namespace {

// Finds hidden widgets too and gives null while no widget of this name exists, so callers poll for
// a row that has yet to load.
QWidget* named(Journey& journey, const QString& name) {
    return journey.window().findChild<QWidget*>(name);
}

// Pictures arrive from the stand-in store a moment after the page.
void waitForPictures(Journey& journey) {
    // The lists are gathered anew on each poll, so a view made or deleted in between is not tested
    // through a stale pointer. Hidden views pass at once, and so does a page without pictures, as
    // all_of is true of an empty list.
    const bool arrived = spinUntil(
        [&] {
            const auto icons = journey.window().findChildren<AppIconView*>();
            const auto shots = journey.window().findChildren<LaunchMediaThumbnail*>();
            return std::ranges::all_of(
                       icons,
                       [](const AppIconView* icon) { return !icon->isVisible() || icon->hasImage(); }) &&
                   std::ranges::all_of(shots, [](const LaunchMediaThumbnail* shot) {
                       // A thumbnail is also settled once it has failed. An icon has no such way
                       // out: one that is visible and stays empty uses up the whole 8000 ms.
                       return !shot->isVisible() || shot->hasImage() || shot->failed();
                   });
        },
        8000);
    EXPECT_TRUE(arrived) << "a picture did not arrive";
}

// Passes one name for four shots, two sizes in two looks, and leaves the window light at 1180 by
// 800.
void shootAll(Journey& journey, const QString& name) {
    for (const QSize size : {QSize(1180, 800), QSize(960, 620)})
        for (const auto* look : {"light", "dark"}) {
            journey.appServices().appearance.setRaw(QString::fromLatin1(look));
            journey.window().resize(size);
            // The new size and look must reach the layout first, because the wait below asks which
            // pictures are visible.
            test::drainEvents();
            waitForPictures(journey);
            journey.screenshot(name);
        }
    // The loop ends dark at 960 by 620, so the starting state is put back for the steps that
    // follow.
    journey.appServices().appearance.setRaw(QStringLiteral("light"));
    journey.window().resize(1180, 800);
    test::drainEvents();
}

} // namespace

TEST(NewLaunchesJourney, BrowsesLaunchesByPeriodIntoALaunchsGallery) {
    Journey journey;
    journey.find<QAbstractButton>(QStringLiteral("sidebar.newLaunches"))->click();
    // Rows are numbered from 1, so the eighth row stands for the whole list of eight posts checked
    // below.
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("launchRow-8")) != nullptr; }, 15000));
    auto* page = journey.window().findChild<NewLaunchesView*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->viewModel().posts().size(), 8U);
    EXPECT_TRUE(page->viewModel().lastSyncedAt());
    shootAll(journey, QStringLiteral("launches-today"));

    // This week, chosen with the keyboard.
    auto* periods = journey.find<kit::SegmentedControl>(QStringLiteral("launchPeriod"));
    periods->setFocus();
    QTest::keyClick(periods, Qt::Key_Right);
    EXPECT_EQ(page->period(), LaunchPeriod::week);
    // The period changes at once, but its posts load later. Today's list ends at row 8, so a row
    // 12 can only come from the week's.
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("launchRow-12")) != nullptr; }, 15000));
    shootAll(journey, QStringLiteral("launches-week"));

    // The refresh command reloads the period shown.
    const auto syncedBefore = page->viewModel().lastSyncedAt();
    QTest::keyClick(&journey.window(), Qt::Key_R, Qt::ControlModifier);
    // The reloaded posts may equal the old ones, so the sync time is what shows that a reload took
    // place.
    EXPECT_TRUE(spinUntil([&] { return page->viewModel().lastSyncedAt() != syncedBefore; }, 15000));

    // Into the first launch and its screenshots.
    const LaunchPost first = page->viewModel().posts().front();
    qobject_cast<QAbstractButton*>(named(journey, QStringLiteral("launchRow-1")))->click();
    auto* detail = journey.window().findChild<LaunchDetailView*>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->post(), first);
    auto* gallery = journey.find<LaunchMediaGalleryView>(QStringLiteral("launchGallery"));
    ASSERT_NE(gallery, nullptr);
    shootAll(journey, QStringLiteral("launch-detail"));

    gallery->setFocus();
    const int start = gallery->horizontalScrollBar()->value();
    QTest::keyClick(gallery, Qt::Key_Right);
    // When all the screenshots fit, the scroll range is empty and Right cannot move anything.
    if (gallery->horizontalScrollBar()->maximum() > 0)
        EXPECT_GT(gallery->horizontalScrollBar()->value(), start);
    QTest::keyClick(gallery, Qt::Key_Home);
    EXPECT_EQ(gallery->horizontalScrollBar()->value(), gallery->horizontalScrollBar()->minimum());

    detail->copyLink();
    EXPECT_EQ(detail->toast(), QStringLiteral("Copied"));

    // Back to the list, which kept its period.
    journey.find<QAbstractButton>(QStringLiteral("launchBack"))->click();
    // Depth counts the pages above the list: 0 is the list itself, 1 an open launch.
    ASSERT_TRUE(spinUntil([&] { return page->navigation().depth() == 0; }));
    EXPECT_EQ(page->period(), LaunchPeriod::week);

    // From the keyboard: a launch opened with Return is left with Escape or Alt+Left, as with its Back
    // button, and the focus is back on its row.
    for (const QKeyCombination back : {QKeyCombination(Qt::Key_Escape), Qt::ALT | Qt::Key_Left}) {
        // The focus check below compares pointers, so this very row widget has to outlive the trip
        // into the launch and back.
        QWidget* row = named(journey, QStringLiteral("launchRow-2"));
        row->setFocus(Qt::TabFocusReason);
        QTest::keyClick(row, Qt::Key_Return);
        ASSERT_TRUE(spinUntil([&] { return page->navigation().depth() == 1; }));
        // The key goes to whatever holds the focus after opening, so leaving must work from there
        // without a click first. Alt+Left is split into Key_Left and its Alt modifier; Escape has
        // no modifier.
        QTest::keyClick(QApplication::focusWidget(), back.key(), back.keyboardModifiers());
        ASSERT_TRUE(spinUntil([&] { return page->navigation().depth() == 0; }))
            << QKeySequence(back).toString().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), row) << QKeySequence(back).toString().toStdString();
    }
}
