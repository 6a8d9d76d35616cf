// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The office hosted on its own, following a mission's board through its stages, in both appearances and
// at the two window sizes people use most.

#include "app/ShellSection.h"
#include "graphics/Palette.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "research/pipeline/OfficeMissionBoard.h"
#include "tests/journeys/Journey.h"
#include "tests/support/RunTask.h"
#include "ui/kit/Theme.h"
#include "ui/shared/office/OfficePixelCanvas.h"
#include "ui/shared/office/VirtualOfficeView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string_view>

using namespace tavlin;
using tavlin::test::Journey;

namespace {

// The size in the file name is read from the window itself: "decomposing" in light at 1180 by 800
// becomes office-decomposing-light-1180x800.png. A failed write fails the test but does not stop
// it.
void save(QWidget& window, const QString& name, const char* look) {
    QDir().mkpath(QStringLiteral(TAVLIN_SCREENS_DIR));
    const QString path = QStringLiteral(TAVLIN_SCREENS_DIR "/office-%1-%2-%3x%4.png")
                             .arg(name, QString::fromLatin1(look), QString::number(window.width()),
                                  QString::number(window.height()));
    EXPECT_TRUE(window.grab().save(path, "PNG")) << path.toStdString();
}

// Whether `part` lies whole inside what `office` shows of itself, and is drawn at the size it asks for.
::testing::AssertionResult isWhole(const QWidget* office, const QWidget* part) {
    // Checked first, since the geometry of a hidden widget says nothing about what a reader sees.
    if (!part->isVisible())
        return ::testing::AssertionFailure() << part->objectName().toStdString() << " is hidden";
    // Starts from the whole office and is narrowed by each parent between it and the part, so
    // clipping by an inner container counts. The climb ends only at the office, so the part must
    // lie inside it. What lies around the office is not considered: one scrolled partly out of its
    // window can still pass.
    QRect shown = office->rect();
    for (const QWidget* inner = part->parentWidget(); inner != office; inner = inner->parentWidget())
        shown &= QRect(inner->mapTo(office, QPoint()), inner->size());
    // In office coordinates, like the visible area. A part at y 50 and 300 high ends at 350 and is
    // cut if only 320 are shown. A cut at the side fails too, though the message gives just the
    // vertical figures.
    const QRect placed(part->mapTo(office, QPoint()), part->size());
    if (!shown.contains(placed))
        return ::testing::AssertionFailure()
               << part->objectName().toStdString() << " is cut: " << placed.y() << "+" << placed.height()
               << " shown in " << shown.y() << "+" << shown.height();
    // A layout short of room can squeeze a widget that still lies inside its parents, which the
    // test above would let through.
    if (part->hasHeightForWidth() && part->height() != part->heightForWidth(part->width()))
        return ::testing::AssertionFailure() << part->objectName().toStdString() << " is " << part->height()
                                             << " high, wants " << part->heightForWidth(part->width());
    return ::testing::AssertionSuccess();
}

} // namespace

// The office is the first screen: at full width, with or without the inspector, the whole room and the
// shift bar show right under the header.
TEST(OfficeJourney, TheSceneAndTheShiftBarAreWholeAtEveryWidth) {
    // One program serves all 60 combinations of five languages, two tabs, three sizes and two
    // inspector states, so each round starts from what the last one left.
    Journey journey;
    auto& window = journey.window();
    for (const char* code : {"en", "de", "ja", "ru", "ar"}) {
        journey.language().select(QString::fromLatin1(code));
        // Widgets given up with deleteLater() can still be found by name until this event is
        // delivered. Delivering it now keeps the look-ups below off widgets of the previous
        // language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const AppTab tab : {AppTab::radar, AppTab::aiProductManager}) {
            journey.commands().setSelectedTab(tab);
            for (const QSize size : {QSize(960, 700), QSize(1400, 900), QSize(1920, 1080)}) {
                for (const bool inspector : {true, false}) {
                    window.resize(size);
                    auto* column = journey.find(QStringLiteral("inspector"));
                    // The button toggles, so it is clicked only when the column is not yet in the
                    // wanted state.
                    if (column->isVisible() != inspector)
                        journey.find<QAbstractButton>(QStringLiteral("toolbar.inspector"))->click();
                    journey.settle();
                    const QString name = tab == AppTab::radar ? QStringLiteral("radarOffice")
                                                              : QStringLiteral("virtualOffice");
                    VirtualOfficeView* office = nullptr;
                    // The condition also stores the office it finds. Each tab names its office
                    // differently, so the one from the other tab is not picked up.
                    ASSERT_TRUE(test::spinUntil(
                        [&] { return (office = test::shown<VirtualOfficeView>(&window, name)) != nullptr; }));
                    test::drainEvents();
                    const std::string where =
                        QStringLiteral("%1 in %2 at %3 px, inspector %4")
                            .arg(rawValue(tab), QString::fromLatin1(code), QString::number(size.width()),
                                 inspector ? QStringLiteral("shown") : QStringLiteral("hidden"))
                            .toStdString();
                    auto* title = office->findChild<QWidget*>(QStringLiteral("officeTitle"));
                    // The gap from the bottom of the title to the top of the scene, both in office
                    // coordinates. A title at y 20 and 24 high ends at 44; a scene starting at 60
                    // leaves 16, within the limit of 40.
                    const int underHeader = office->scene()->mapTo(office, QPoint()).y() -
                                            (title->mapTo(office, QPoint()).y() + title->height());
                    EXPECT_LE(underHeader, 40) << where << ": a band opens under the header";
                    // The header and the side panel take the window's direction; the room stays a picture.
                    auto* collapse = office->findChild<QWidget*>(QStringLiteral("officeCollapse"));
                    // Arabic is the one right-to-left language of the five. There the title must
                    // lie to the right of the collapse button, in the other four not.
                    const bool mirrored = std::string_view(code) == "ar";
                    EXPECT_EQ(title->mapTo(office, QPoint()).x() > collapse->mapTo(office, QPoint()).x(),
                              mirrored)
                        << where;
                    EXPECT_EQ(office->scene()->layoutDirection(), Qt::LeftToRight) << where;
                    EXPECT_TRUE(isWhole(office, office->scene())) << where;
                    EXPECT_TRUE(
                        isWhole(office, office->findChild<QWidget*>(QStringLiteral("officeShiftBar"))))
                        << where;
                    // The checks above have run for each combination; only the pictures are
                    // limited. On the radar tab English is taken with and without the inspector,
                    // the other languages without it, which makes 36 pictures over three sizes and
                    // two looks.
                    if (tab != AppTab::radar || (std::string_view(code) != "en" && inspector))
                        continue;
                    for (const char* look : {"light", "dark"}) {
                        journey.appServices().appearance.setRaw(QString::fromLatin1(look));
                        test::drainEvents();
                        journey.screenshot(
                            QStringLiteral("office-window-%1-%2")
                                .arg(QString::fromLatin1(code),
                                     inspector ? QStringLiteral("inspector") : QStringLiteral("wide")));
                    }
                    // Rounds that skip the pictures leave the appearance alone, so resetting it
                    // here is enough.
                    journey.appServices().appearance.setRaw(QStringLiteral("system"));
                }
            }
        }
    }
    journey.language().select(QStringLiteral("en"));
}

TEST(OfficeJourney, FollowsTheMissionThroughItsStages) {
    for (const auto& [appearance, look] :
         {std::pair{Appearance::light, "light"}, std::pair{Appearance::dark, "dark"}}) {
        // Installed before the widgets are built, so they are made under the theme being pictured.
        kit::installTheme(appearance);
        // Declared before the window, which comes to own the office through the page. Locals are
        // destroyed in reverse order, so the board outlives the office that was given it.
        OfficeMissionBoard board(OfficePreview::agents());
        // Hosted as a workspace page would: scrolled, with room around it.
        QScrollArea window;
        window.setFrameShape(QFrame::NoFrame);
        // The page follows the width of the viewport, so resizing the window reaches the office.
        // The stretch below it takes the spare height.
        window.setWidgetResizable(true);
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(20, 20, 20, 20);
        auto* office = new VirtualOfficeView(board);
        layout->addWidget(office);
        layout->addStretch(1);
        window.setWidget(page);
        for (const QSize size : {QSize(1180, 800), QSize(960, 620)}) {
            window.resize(size);
            window.show();
            // The scene is expected to tick only once the window is really on screen.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            EXPECT_TRUE(office->scene()->isTicking());
            const auto* title = office->findChild<QWidget*>(QStringLiteral("officeTitle"));
            ASSERT_NE(title, nullptr);
            // At 960 the title may be shortened, so its full width is asked for only at the larger
            // size.
            if (size.width() >= 1180)
                EXPECT_GE(title->width(), title->sizeHint().width())
                    << "the office title is cut with room to spare";
            // Starts the mission afresh, since the round for the first size ended with the board
            // finished.
            board.begin(QStringLiteral("A habit tracker for night-shift nurses"));
            board.setProgress(0.4);
            test::drainEvents();
            save(window, QStringLiteral("decomposing"), look);
            board.enter(OfficeMissionStage::forensics);
            board.setProgress(0.55);
            office->setShiftMode(OfficeShiftMode::afternoon);
            // Read before finishTransitions(), which ends the fade so that the picture shows the
            // final state.
            EXPECT_TRUE(office->isTransitioning()) << "a new shift fades in";
            office->finishTransitions();
            test::drainEvents();
            save(window, QStringLiteral("forensics"), look);
            office->select(QStringLiteral("analyst"));
            // This fade is left running; the finishTransitions() call after the night shift ends
            // both.
            EXPECT_TRUE(office->isTransitioning()) << "the badge fades in as the ring moves";
            board.enter(OfficeMissionStage::auditing);
            board.setProgress(0.7);
            office->setShiftMode(OfficeShiftMode::night);
            office->finishTransitions();
            test::drainEvents();
            EXPECT_TRUE(office->showsBadge());
            save(window, QStringLiteral("auditing-badge"), look);
            board.finish(OfficeMissionStage::done);
            office->deselect();
            // Back to morning, so that the afternoon set in the round for the second size is again
            // a change and fades.
            office->setShiftMode(OfficeShiftMode::morning);
            office->setCollapsed(true);
            EXPECT_TRUE(office->isTransitioning()) << "the panel folds";
            // The scene may be hidden only when the fold has ended, so this is read before the
            // transitions are finished.
            EXPECT_TRUE(office->scene()->isVisible()) << "the board shows while it folds away";
            office->finishTransitions();
            test::drainEvents();
            EXPECT_FALSE(office->scene()->isTicking()) << "a collapsed office runs no timer";
            save(window, QStringLiteral("collapsed"), look);
            // Opened again for the next size, and to check that folding and unfolding neither
            // resized the window nor left the scene's timer stopped.
            office->setCollapsed(false);
            office->finishTransitions();
            test::drainEvents();
            EXPECT_EQ(window.size(), size) << "the office widened the window";
            EXPECT_TRUE(office->scene()->isTicking());
        }
        // Three changes of the kinds that started a transition above, with none finished by hand,
        // so one check afterwards covers them all.
        office->setReduceMotion(true);
        office->select(QStringLiteral("scout"));
        office->setShiftMode(OfficeShiftMode::afternoon);
        office->setCollapsed(true);
        EXPECT_FALSE(office->isTransitioning()) << "reduced motion changes at once";
        office->setReduceMotion(false);
        // The office was left collapsed, so opening it with motion allowed starts a transition. It
        // is kept running to give hide() something to end.
        office->setCollapsed(false);
        EXPECT_TRUE(office->isTransitioning());
        window.hide();
        EXPECT_FALSE(office->isTransitioning()) << "hiding ends the fades";
        EXPECT_FALSE(office->scene()->isTicking()) << "a hidden office runs no timer";
        // Both calls change the state, as the office was in the afternoon shift and open, yet
        // neither may start a transition out of sight.
        office->setShiftMode(OfficeShiftMode::night);
        office->setCollapsed(true);
        EXPECT_FALSE(office->isTransitioning()) << "a hidden office starts no fade";
    }
}
