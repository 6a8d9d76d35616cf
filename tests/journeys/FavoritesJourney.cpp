// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The Favorites page in the whole program against the stand-in store: add an app found by name, add one
// by its store link, see their live ranks, remove one from its menu, and open one in the inspector.

#include "app/RootView.h"
#include "favorites/FavoritesStore.h"
#include "platform/FileWriter.h"
#include "tests/journeys/Journey.h"
#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/Storefront.h"
#include "ui/favorites/FavoritesAddBar.h"
#include "ui/favorites/FavoritesListView.h"
#include "ui/favorites/FavoritesView.h"
#include "ui/favorites/FavoritesViewModel.h"
#include "ui/kit/Toast.h"
#include "ui/shared/InspectorStore.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QtTest/QTest>

using namespace tavlin;
using tavlin::test::Journey;
using tavlin::test::spinUntil;

namespace {

QWidget* named(Journey& journey, const QString& name) {
    return journey.window().findChild<QWidget*>(name);
}

FavoritesListView* list(Journey& journey) {
    return journey.window().findChild<FavoritesListView*>(QStringLiteral("favoritesList"));
}

// The row of a favourite by its identity key; invalid while there is none.
QModelIndex rowOf(Journey& journey, const QString& key) {
    return list(journey) ? list(journey)->indexOf(key) : QModelIndex();
}

void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

TEST(FavoritesJourney, AddsByNameAndByLinkShowsRanksAndRemoves) {
    Journey journey;
    journey.find<QAbstractButton>(QStringLiteral("sidebar.favorites"))->click();
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("favoritesPage")) != nullptr; }));
    auto* field = journey.find<QLineEdit>(QStringLiteral("favoritesInput"));
    auto* add = journey.find<QAbstractButton>(QStringLiteral("favoritesAdd"));
    journey.screenshotsInEveryLook(QStringLiteral("favorites-empty"));

    // By name: a name alone never enables Add; the user picks a result.
    const auto us = *standins::Storefront::named(QStringLiteral("us"));
    const auto chart = standins::inventedChart(us, standins::ChartKind::topFree, 0, 100, 0);
    ASSERT_GE(chart.size(), 3U);
    const standins::InventedApp& byName = chart[1];
    type(field, byName.name);
    EXPECT_FALSE(add->isEnabled());
    const QString resultName = QStringLiteral("result-") + QString::number(byName.id);
    ASSERT_TRUE(spinUntil([&] { return named(journey, resultName) != nullptr; }, 10000));
    journey.screenshotsInEveryLook(QStringLiteral("favorites-results"));
    qobject_cast<QAbstractButton*>(named(journey, resultName))->click();
    const QString byNameRow = QStringLiteral("%1-us").arg(byName.id);
    ASSERT_TRUE(spinUntil([&] { return rowOf(journey, byNameRow).isValid(); }, 10000));
    EXPECT_TRUE(field->text().isEmpty()) << "a saved add empties the bar";
    EXPECT_EQ(journey.window().findChild<FavoritesView*>()->toast(), QStringLiteral("Added to Favorites"));

    // By link, with Return.
    const standins::InventedApp& byLink = chart[2];
    type(field, QStringLiteral("https://apps.apple.com/us/app/x/id%1").arg(byLink.id));
    EXPECT_TRUE(add->isEnabled());
    QTest::keyClick(field, Qt::Key_Return);
    const QString byLinkRow = QStringLiteral("%1-us").arg(byLink.id);
    ASSERT_TRUE(spinUntil([&] { return rowOf(journey, byLinkRow).isValid(); }, 10000));

    // The same app again in the same storefront is refused.
    type(field, QString::number(byLink.id));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("alert")) != nullptr; }, 10000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    type(field, {});

    // The row's icon is kept on disk under the app id, so it shows after a restart without the network.
    // The list loads it as it paints the row.
    const QString iconFile = journey.appServices().appIcons.folder() + QLatin1Char('/') +
                             QString::number(byName.id) + QStringLiteral(".png");
    ASSERT_TRUE(spinUntil(
        [&] {
            journey.appServices().files.flush();
            return QFile::exists(iconFile);
        },
        10000));

    // Live ranks: the refresh command reads the charts of the favourites' storefronts.
    QTest::keyClick(&journey.window(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil(
        [&] {
            return rowOf(journey, byNameRow)
                .data(Qt::AccessibleTextRole)
                .toString()
                .contains(QStringLiteral("Overall #"));
        },
        10000));
    journey.screenshotsInEveryLook(QStringLiteral("favorites-ranks"));

    // Opening shows the favourite in the inspector, in its own storefront.
    QTest::mouseClick(list(journey)->viewport(), Qt::LeftButton, {},
                      list(journey)->visualRect(rowOf(journey, byNameRow)).center());
    auto& inspector = journey.window().root().inspector();
    ASSERT_TRUE(inspector.selection());
    EXPECT_EQ(inspector.selection()->appId, QString::number(byName.id));
    EXPECT_EQ(inspector.selectionRegion()->code(), QStringLiteral("us"));

    // Removing from the row's menu.
    Q_EMIT list(journey)->customContextMenuRequested(
        list(journey)->visualRect(rowOf(journey, byLinkRow)).center());
    auto* menu = list(journey)->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    menu->actions().front()->trigger();
    ASSERT_TRUE(spinUntil([&] { return !rowOf(journey, byLinkRow).isValid(); }, 10000));
    EXPECT_EQ(journey.window().findChild<FavoritesView*>()->toast(),
              QStringLiteral("Removed from Favorites"));
    EXPECT_EQ(journey.appServices().favorites.favorites().size(), 1U);
}
