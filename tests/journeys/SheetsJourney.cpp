// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Every sheet and alert of the program over the real window at its smallest size, in English, Arabic and
// Japanese: each row is whole at its own height, and every control can be scrolled into view.

#include "app/ShellSection.h"
#include "radar/DailyRadarModels.h"
#include "radar/DailyRadarSignals.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/TreasureReportFixture.h"
#include "ui/detail/AppSearchView.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarFindingDetailView.h"
#include "ui/radar/DailyRadarSignalDetailView.h"
#include "ui/settings/CacheSettingsSection.h"
#include "ui/settings/LLMAccountEditorSheet.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/TipJarView.h"
#include "ui/shared/CountriesView.h"
#include "ui/shared/ExportFailedAlert.h"
#include "ui/shared/RegionPickerView.h"
#include "ui/shared/treasure/TreasureReviewsSheet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>
#include <functional>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using tavlin::test::Journey;

namespace {

// The texts of `sheet` lower than their lines or cut short; a text scrolled out of view is not cut.
QStringList cutTexts(const kit::Sheet& sheet) {
    QStringList cut;
    // The search covers the whole tree under the panel. isVisibleTo(panel) is true for a text that
    // would show once the panel shows, so texts on a hidden page inside the sheet are left out.
    for (const auto* text : sheet.panel()->findChildren<kit::TextView*>())
        if (text->isVisibleTo(sheet.panel()) && text->isCut())
            cut << text->text();
    return cut;
}

// The controls of `sheet` that cannot be brought into view: each is scrolled to by the scroll areas that
// hold it, as Tab would, and must then lie whole inside every one of them and inside the window.
QStringList unreachableControls(kit::Sheet& sheet) {
    QStringList faults;
    for (QWidget* control : sheet.panel()->findChildren<QWidget*>()) {
        // Only what Tab can land on is checked: a control that is hidden, disabled or focusable by
        // mouse click alone is passed over. Scroll areas are passed over too, because here they
        // count as holders of controls.
        if (!control->isVisibleTo(sheet.panel()) || !control->isEnabled() ||
            !(control->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractScrollArea*>(control))
            continue;
        // The walk goes from the control's parent up to the sheet, so the innermost holder comes
        // first.
        std::vector<QAbstractScrollArea*> holders;
        for (QWidget* above = control->parentWidget(); above && above != &sheet;
             above = above->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(above)) {
                // The order from inside out matters: an outer area scrolls to where the control
                // lies now, so the inner area has to have moved it already.
                area->ensureWidgetVisible(control, 0, 0);
                holders.push_back(area);
            } else if (auto* other = qobject_cast<QAbstractScrollArea*>(above)) {
                // Other scroll areas, such as item views, have no call to scroll to a child
                // widget. They are only remembered, and the control must already lie inside their
                // viewport.
                holders.push_back(other);
            }
        // Measured after the walk, since each scroll moves the control.
        const QRect placed(control->mapTo(&sheet, QPoint()), control->size());
        bool seen = sheet.rect().contains(placed) && sheet.panel()->geometry().contains(placed);
        // One holder that clips the control is enough to fail it. With a viewport from y 100 and
        // 400 high, the last row is 499; a button at y 480 and 40 high ends at 519, so it is
        // reported.
        for (const QAbstractScrollArea* area : holders)
            seen =
                seen &&
                QRect(area->viewport()->mapTo(&sheet, QPoint()), area->viewport()->size()).contains(placed);
        // A control with neither name adds an empty string, which still makes the list unequal to
        // the empty one the caller expects.
        if (!seen)
            faults << (control->objectName().isEmpty() ? control->accessibleName() : control->objectName());
    }
    return faults;
}

// How many scroll bars the sheet shows: a list that scrolls by itself inside a sheet that scrolls as well
// would be two.
int shownScrollBars(const kit::Sheet& sheet) {
    int shown = 0;
    // Only vertical bars are counted, and both the area and its bar must be showing.
    for (const QAbstractScrollArea* area : sheet.panel()->findChildren<QAbstractScrollArea*>())
        if (area->isVisibleTo(sheet.panel()) && area->verticalScrollBar()->isVisibleTo(sheet.panel()))
            ++shown;
    return shown;
}

// Holds one program window for the whole test. The sheets are presented over it one at a time, so
// state that one leaves in the window, such as the selected tab, is there for the next.
class SheetsJourney : public testing::Test {
protected:
    QWidget* anchor() { return &journey.window(); }

    // Opens each sheet and alert in turn and checks it, then closes it.
    void checkEvery(const QString& code) {
        // Each entry pairs the name used in pictures and failure messages with a function that
        // opens the sheet. Nothing opens while the table is built; the loop below calls each
        // function after the sheet before it has closed.
        const std::vector<std::pair<QString, std::function<kit::Sheet*()>>> sheets{
            {u"language"_s,
             [this] {
                 // This sheet is opened by the settings page itself, so the page must be selected
                 // and built before it is looked up.
                 journey.commands().setSelectedTab(AppTab::settings);
                 test::drainEvents();
                 return journey.window().findChild<SettingsView*>()->presentLanguages();
             }},
            {u"llm-account"_s,
             [this] {
                 return LLMAccountEditorSheet::present(
                     anchor(), std::nullopt, {}, journey.appServices().llmKeys, journey.appServices().http);
             }},
            {u"tip-jar"_s, [this] { return TipJarView::present(anchor(), journey.appServices().tipStore); }},
            {u"region-picker"_s,
             [this] {
                 return RegionPickerView::present(anchor(), journey.appServices().homeRegion.binding(),
                                                  regionPickerServices(journey.appServices()));
             }},
            {u"storefronts"_s,
             [this] {
                 return CountriesView::present(anchor(), journey.appServices().homeRegion.binding(),
                                               CountriesView::Mode::storefront,
                                               storefrontServices(journey.appServices()));
             }},
            {u"search"_s,
             [this] {
                 kit::Sheet* sheet =
                     AppSearchView::present(anchor(), journey.appServices().homeRegion.resolved(),
                                            journey.appServices().appDetail());
                 // Results longer than the sheet, in a list that scrolls by itself.
                 auto* field = sheet->findChild<QLineEdit*>(u"searchField"_s);
                 QTest::keyClicks(field, u"notes"_s);
                 auto* results = sheet->findChild<QAbstractItemView*>(u"searchResults"_s);
                 // EXPECT is used because an ASSERT returns no value and so cannot stand in a
                 // function that returns the sheet. After a timeout the sheet is still returned
                 // and checked with the rows it has.
                 EXPECT_TRUE(test::spinUntil([&] { return results->model()->rowCount() > 8; }, 10000));
                 return sheet;
             }},
            {u"finding"_s, [this] { return DailyRadarFindingDetailView::present(anchor(), finding()); }},
            {u"signal"_s,
             [this] {
                 return DailyRadarSignalDetailView::present(
                     anchor(), DailyRadarSignal::fromFinding(finding(), std::nullopt),
                     {journey.commands(), journey.appServices().radarStore,
                      journey.appServices().radarFeedback, journey.appServices().missionSeeds,
                      journey.appServices().links, journey.appServices().images,
                      regionPickerServices(journey.appServices())});
             }},
            {u"treasure-reviews"_s,
             [this] {
                 const TreasureReport report = test::treasureReport();
                 const TreasureTag& tag = report.tags.front();
                 // Unlike the other entries, the content is wrapped in a kit::Sheet here, with its
                 // width and panel name given by hand.
                 return kit::Sheet::present(
                     anchor(), {.width = 640, .name = u"treasureReviewsSheetPanel"_s},
                     kit::View(new TreasureReviewsSheet(tag, report.reviewsFor(tag),
                                                        QString::number(report.app.appId),
                                                        journey.appServices().translating())));
             }},
            {u"clear-all"_s,
             [this] {
                 // The alert is handed back as a kit::Sheet, so the same checks run on it as on
                 // the sheets.
                 return kit::Alert::present(anchor(), localized("Clear Cache?"),
                                            CacheSettingsSection::confirmationText(12),
                                            {{localized("Cancel"), kit::AlertRole::cancel},
                                             {localized("Clear"), kit::AlertRole::destructive}});
             }},
            {u"export-failed"_s, [this] { return presentExportFailed(anchor()); }},
        };
        for (const auto& [name, present] : sheets) {
            // The QPointer becomes null if the sheet is destroyed, so it never holds a stale
            // address. A failed ASSERT leaves checkEvery only: the remaining sheets of this
            // language are skipped, and the test goes on with the next language.
            QPointer<kit::Sheet> sheet = present();
            ASSERT_NE(sheet, nullptr) << name.toStdString();
            journey.settle();
            EXPECT_EQ(cutTexts(*sheet), QStringList()) << name.toStdString() << " in " << code.toStdString();
            // Taken before unreachableControls runs, as that check scrolls the sheet and would
            // change what the picture shows.
            journey.screenshot(u"sheet-"_s + name + u'-' + code);
            EXPECT_LE(shownScrollBars(*sheet), 1) << name.toStdString() << " in " << code.toStdString();
            EXPECT_EQ(unreachableControls(*sheet), QStringList())
                << name.toStdString() << " in " << code.toStdString();
            sheet->close();
            test::drainEvents();
            // Deletions put off with deleteLater are carried out here by hand, so that a closed
            // sheet's widgets are gone before the next sheet opens and searches begin again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The figures agree with each other: from rank 31 to rank 4 is a climb of 27, as the insight
    // and the first evidence line say. The name and insight are long, so they put the wrapping of
    // texts to the test.
    static DailyRadarFinding finding() {
        DailyRadarFinding found;
        found.appId = u"1"_s;
        found.name = u"Habit Garden — daily streaks, gentle reminders and a calm home screen"_s;
        found.developer = u"Calm Tools Ltd"_s;
        found.regionCode = u"us"_s;
        found.category = u"Health & Fitness"_s;
        found.rank = 4;
        found.previousRank = 31;
        found.delta = 27;
        found.score = 82;
        found.insight = u"Climbed 27 places in two days while its reviews ask for widgets and a dark mode."_s;
        found.evidence = {
            {.id = u"rank"_s, .text = u"From #31 to #4 in the Health & Fitness chart"_s, .weight = 0.7},
            {.id = u"reviews"_s, .text = u"1,204 new reviews this week"_s, .weight = 0.3}};
        found.scoreBreakdown = {{u"momentum"_s, 0.9}, {u"gap"_s, 0.6}};
        return found;
    }

    Journey journey;
};

TEST_F(SheetsJourney, EverySheetIsWholeAndScrollsOnTheSmallestWindow) {
    journey.window().resize(960, 620);
    test::drainEvents();
    // Arabic in the dark look, so that the pictures show both.
    for (const QString& code : {u"en"_s, u"ar"_s, u"ja"_s}) {
        journey.appServices().appearance.setRaw(code == u"ar" ? u"dark"_s : u"light"_s);
        journey.language().select(code);
        test::drainEvents();
        // Frees widgets that the change of language has put up for deletion, so that lookups such
        // as the one for SettingsView do not meet an old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        checkEvery(code);
    }
    // The last round leaves Japanese selected, so look and language are both set back.
    journey.appServices().appearance.setRaw(u"light"_s);
    journey.language().select(u"en"_s);
}

} // namespace
