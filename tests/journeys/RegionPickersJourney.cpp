// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The region picker, the storefront menu and the store region list over the real window: searching by
// English and Chinese names, picking, and both list modes, in both appearances, two sizes and Arabic.

#include "app/ShellSection.h"
#include "store/RegionHistoryStore.h"
#include "tests/journeys/Journey.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/SearchField.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Theme.h"
#include "ui/shared/CountriesView.h"
#include "ui/shared/RegionPickerView.h"
#include "ui/shared/StorefrontMenu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QtTest/QTest>
#include <algorithm>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using tavlin::test::Journey;
using tavlin::test::spinUntil;

namespace {

// Each test gets a fresh fixture, so the window, its services and the home region start anew,
// while theme and layout direction belong to the process and are put back by the tests themselves.
// The sheets reach the home region through a binding, and the tests find rows by object name in
// the window's widget tree.
class RegionPickersJourney : public testing::Test {
protected:
    // Reads and writes go straight to homeCode through the captured fixture, so a pick in a sheet
    // can be checked there and a later sheet starts from it.
    RegionBinding home() {
        return {[this] { return homeCode; }, [this](const QString& code) { homeCode = code; }};
    }
    RegionPickerView::Services pickerServices() { return regionPickerServices(journey.appServices()); }
    CountriesView::Services storefronts() { return storefrontServices(journey.appServices()); }
    // A row of the open picker (`sheet` names the sheet), "<section>.<code>".
    kit::PressableArea* rowNamed(const QString& name, const QString& sheet = u"regionPicker"_s) {
        // For section "history", code "de" and the sheet in portalName this looks for
        // "storeRegionList.history.de". It gives null when there is no such row, which the tests
        // use to prove a row absent. A hidden row still in the widget tree is found too.
        return journey.window().findChild<kit::PressableArea*>(sheet + u'.' + name);
    }
    void search(const QString& text) {
        auto* field = journey.find<kit::SearchFieldView>(u"regionPicker.search"_s);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        // Typing adds to what the field holds: without this the second search would look for
        // "ger德国".
        field->clear();
        // Key events carry Latin letters only; other scripts arrive as an input method commits them.
        if (std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; }))
            QTest::keyClicks(field, text);
        else
            field->insert(text);
    }
    // The size is checked after events have run, because a sheet whose minimum is too large makes
    // itself felt only once the layout has been worked out. The last resize gives the next step
    // the large window again.
    void shootAtBothSizes(const QString& name) {
        for (const QSize size : {QSize(1180, 800), QSize(960, 620)}) {
            journey.window().resize(size);
            test::drainEvents();
            // The parts a search replaced go before the next look for a row.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(journey.window().size(), size) << "the sheet widened the window";
            journey.screenshot(name);
        }
        journey.window().resize(1180, 800);
    }
    // A popup menu is a window of its own, so it is grabbed by itself.
    void saveMenu(QMenu& menu, const QString& name) {
        const QString path = QStringLiteral(TAVLIN_SCREENS_DIR "/%1.png").arg(name);
        // Saving an image does not create missing folders; an existing folder is fine here.
        QDir().mkpath(QStringLiteral(TAVLIN_SCREENS_DIR));
        EXPECT_TRUE(menu.grab().save(path, "PNG")) << path.toStdString();
    }

    const QString portalName = u"storeRegionList"_s;
    Journey journey;
    QString homeCode = u"us"_s;
};

TEST_F(RegionPickersJourney, PicksSearchesAndOpensStorefronts) {
    for (const auto& [appearance, label] :
         {std::pair{Appearance::light, "light"}, std::pair{Appearance::dark, "dark"}}) {
        kit::installTheme(appearance);
        // The previous round left "de" here. The region history is not reset, so the second round
        // starts with Germany already in it.
        homeCode = u"us"_s;

        // The guarded pointer turns null if the sheet is deleted on closing, so the wait after the
        // pick accepts either a deleted or a hidden sheet.
        QPointer<kit::Sheet> picker = RegionPickerView::present(&journey.window(), home(), pickerServices());
        ASSERT_TRUE(spinUntil([&] { return rowNamed(u"all.de"_s) != nullptr; }));
        EXPECT_NE(rowNamed(u"popular.us"_s), nullptr);
        shootAtBothSizes(u"regions-picker"_s);

        search(u"ger"_s);
        ASSERT_TRUE(spinUntil([&] { return rowNamed(u"results.de"_s) != nullptr; }));
        EXPECT_EQ(rowNamed(u"popular.us"_s), nullptr);
        shootAtBothSizes(u"regions-picker-search"_s);

        search(u"德国"_s);
        ASSERT_TRUE(spinUntil([&] { return rowNamed(u"results.de"_s) && !rowNamed(u"results.gb"_s); }));

        QTest::mouseClick(rowNamed(u"results.de"_s), Qt::LeftButton);
        // The click is delivered before mouseClick returns, so the region and the history are
        // checked at once; only the closing of the sheet is waited for.
        EXPECT_EQ(homeCode, u"de"_s);
        EXPECT_TRUE(journey.appServices().regionHistory.codes().contains(u"de"_s));
        EXPECT_TRUE(spinUntil([&] { return picker.isNull() || !picker->isVisible(); }));

        // The menu lists the new pick first, then the popular storefronts without it.
        QList<QString> opened;
        int allRegions = 0;
        auto* menu =
            new StorefrontMenu([&](const StoreRegion& region) { opened << region.code(); },
                               [&] { ++allRegions; }, journey.appServices().regionHistory, &journey.window());
        // No layout places the button, so it is set by hand at the top right: with a hint 120
        // wide, x is 1180 - 120 - 16 = 1044.
        menu->setGeometry(
            QRect(QPoint(journey.window().width() - menu->sizeHint().width() - 16, 12), menu->sizeHint()));
        // A child made after its parent was shown stays hidden until it is shown itself.
        menu->show();
        QTest::mouseClick(menu, Qt::LeftButton);
        ASSERT_TRUE(spinUntil([&] { return menu->menu()->isVisible(); }));
        const QList<QAction*> actions = menu->menu()->actions();
        ASSERT_FALSE(actions.isEmpty());
        EXPECT_EQ(actions.front()->text(), StorefrontMenu::itemText(*StoreRegion::of(u"de"_s)));
        EXPECT_EQ(actions.back()->objectName(), u"allRegions"_s);
        saveMenu(*menu->menu(), u"regions-menu-%1"_s.arg(QString::fromLatin1(label)));
        journey.screenshot(u"regions-menu-button"_s);
        // Triggering an action from code does not close the menu, hence the hide that follows.
        actions.back()->trigger();
        menu->menu()->hide();
        EXPECT_EQ(allRegions, 1);
        EXPECT_TRUE(opened.isEmpty());
        // The callbacks hold references to this round's locals, so the menu must go before the
        // round ends.
        delete menu;

        QPointer<kit::Sheet> portal =
            CountriesView::present(&journey.window(), home(), CountriesView::Mode::storefront, storefronts());
        // Storefront mode shows no history row, although Germany was just recorded. The row for
        // Japan proves that the list has been built, since an empty sheet would lack the history
        // row as well.
        ASSERT_TRUE(spinUntil([&] {
            return rowNamed(u"history.de"_s, portalName) == nullptr && rowNamed(u"all.jp"_s, portalName);
        }));
        shootAtBothSizes(u"regions-portal"_s);
        QTest::mouseClick(journey.find<QWidget>(u"storeRegionDone"_s), Qt::LeftButton);
        EXPECT_TRUE(spinUntil([&] { return portal.isNull() || !portal->isVisible(); }));

        int tipJar = 0;
        QPointer<kit::Sheet> data =
            CountriesView::present(&journey.window(), home(), CountriesView::Mode::dataRegion,
                                   {.history = journey.appServices().regionHistory,
                                    .opener = storefronts().opener,
                                    .hosts = journey.appServices().hosts,
                                    .openTipJar = [&] { ++tipJar; }});
        // The current row follows the binding, which the pick above set to "de".
        ASSERT_TRUE(spinUntil([&] { return rowNamed(u"current.de"_s, portalName) != nullptr; }));
        shootAtBothSizes(u"regions-data"_s);
        data->close();
        // Rows are looked up by name in the whole window, so a sheet left over could answer for
        // the next round's.
        test::drainEvents();
    }
    kit::applyAppearance(Appearance::light);
}

TEST_F(RegionPickersJourney, MirrorsForArabic) {
    // The window's own language, so that the header and sidebar behind the sheets are made again in Arabic.
    journey.language().select(u"ar"_s);
    // Qt keeps this direction for the whole application, so it is turned back at the end along
    // with the language and the theme.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    for (const auto appearance : {Appearance::light, Appearance::dark}) {
        kit::installTheme(appearance);
        journey.settle();
        QPointer<kit::Sheet> picker = RegionPickerView::present(&journey.window(), home(), pickerServices());
        ASSERT_TRUE(spinUntil([&] { return rowNamed(u"all.de"_s) != nullptr; }));
        shootAtBothSizes(u"regions-picker-arabic"_s);
        picker->close();
        QPointer<kit::Sheet> data =
            CountriesView::present(&journey.window(), home(), CountriesView::Mode::dataRegion, storefronts());
        // Nothing is picked in this test, so the current region is still the initial "us".
        ASSERT_TRUE(spinUntil([&] { return rowNamed(u"current.us"_s, portalName) != nullptr; }));
        shootAtBothSizes(u"regions-data-arabic"_s);
        data->close();
        test::drainEvents();
    }
    journey.language().select(u"en"_s);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    kit::applyAppearance(Appearance::light);
}

} // namespace
