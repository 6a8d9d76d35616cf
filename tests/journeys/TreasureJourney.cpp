// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// A Treasure scan against the stand-in store, in the whole program: the insights tab follows the scan, the
// user stops it early and still gets a report, then explores the saved report's word cloud, chart, tags and
// highlighted reviews, and translates a Spanish review on the device.

#include "app/RootView.h"
#include "app/ShellSection.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "graphics/images/ImageMemoryCache.h"
#include "store/RankingApp.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/TreasureReportFixture.h"
#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/StandInServer.h"
#include "tests/support/standins/StoreAddresses.h"
#include "tests/support/standins/Storefront.h"
#include "translation/TranslationModel.h"
#include "treasure/TreasureHistoryStore.h"
#include "treasure/TreasureScanCoordinator.h"
#include "ui/kit/FilterChip.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/SegmentedControl.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Text.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/InspectorStore.h"
#include "ui/shared/translation/TranslationTextView.h"
#include "ui/shared/treasure/AppAIInsightsContent.h"
#include "ui/shared/treasure/ReviewTreasureViewModel.h"
#include "ui/shared/treasure/TreasureExportButton.h"
#include "ui/shared/treasure/TreasureQuadrantChart.h"
#include "ui/shared/treasure/TreasureReportContent.h"
#include "ui/shared/treasure/TreasureReportView.h"
#include "ui/shared/treasure/TreasureReviewsSheet.h"
#include "ui/shared/treasure/TreasureWordCloud.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>
#include <algorithm>
#include <array>

using namespace tavlin;
using tavlin::test::Journey;
using tavlin::test::spinUntil;

namespace {

// The shown widget of that name: a closed sheet lingers hidden until its deferred deletion.
QWidget* named(Journey& journey, const QString& name) {
    // Several widgets may carry the name, so the first visible one is taken. Null means that none
    // is on screen, which callers use both to wait for something to appear and to wait for it to
    // go.
    for (QWidget* widget : journey.window().findChildren<QWidget*>(name))
        if (widget->isVisible())
            return widget;
    return nullptr;
}

// Null comes back both when nothing of that name is visible and when the first visible one is of
// another type. Each such call records a failure, so this is not for polling: inside spinUntil a
// widget that may still be missing is looked up with named instead.
template <class Widget>
Widget* shown(Journey& journey, const QString& name) {
    auto* widget = qobject_cast<Widget*>(named(journey, name));
    EXPECT_NE(widget, nullptr) << "nothing shown named " << name.toStdString();
    return widget;
}

// Unlike named, this takes the first match whether it is visible or not. A missing text and an
// empty one both give an empty string.
QString textOf(Journey& journey, const QString& name) {
    auto* text = journey.window().findChild<kit::TextView*>(name);
    return text ? text->text() : QString();
}

// Returns once no visible sheet of that name is left, though the hidden widget may still exist.
// The ASSERTs here leave this function only; the calling test carries on after a failure.
void closeSheet(Journey& journey) {
    auto* done = qobject_cast<QAbstractButton*>(named(journey, QStringLiteral("treasureReviewsDone")));
    ASSERT_TRUE(done);
    done->click();
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("treasureReviewsSheet")) == nullptr; }));
}

} // namespace

// One long run in which each step feeds the next: the scan makes the report, the history gives it
// back, the report page rebuilds it for one storefront, and the cloud, chart, cards and export all
// work on that rebuilt report.
TEST(TreasureJourney, ScansStopsEarlyAndExploresTheReport) {
    const auto storefront = *standins::Storefront::named(QStringLiteral("ar"));
    const standins::InventedApp game =
        standins::inventedChart(storefront, standins::ChartKind::topFree, 6014, 1, 0).front();
    RankingApp app;
    app.appId = QString::number(game.id);
    app.rank = 1;
    app.name = game.name;
    app.developer = game.developer;
    app.category = game.genreName;

    // The section's builder captures `app` and `stack` by reference, so both are declared before
    // the journey and outlive it. The builder fills `stack`, which is used further down to push
    // the saved report's page.
    kit::NavigationStack* stack = nullptr;
    Journey journey({ShellSection{AppTab::rankings, [&](const PageContext& context) {
                                      stack = new kit::NavigationStack(new AppAIInsightsContent(
                                          app, *StoreRegion::of(QStringLiteral("ar")), nullptr,
                                          context.services.treasureScans, context.services.treasureHistory,
                                          context.services.treasureReports()));
                                      return stack;
                                  }}});
    journey.commands().setSelectedTab(AppTab::rankings);
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("aiInsightsContent")) != nullptr; }));
    // Before any scan the page shows its placeholder summary, and a dash stands in the first tile.
    // The checks after the scan look for both to have changed.
    EXPECT_EQ(textOf(journey, QStringLiteral("insightSummary")),
              QStringLiteral("Review sentiment signals are pending analysis."));
    EXPECT_EQ(textOf(journey, QStringLiteral("quadrantTile-0")), QStringLiteral("—"));
    EXPECT_TRUE(named(journey, QStringLiteral("insightHint")));
    journey.screenshotsInEveryLook(QStringLiteral("treasure-insights-empty"));

    // A deep scan fetches its first pages a while apart: stop once the first storefront is done.
    auto& coordinator = journey.appServices().treasureScans;
    QUrl base = Journey::services().url();
    base.setPath(QString());
    const QString artworkAddress = standins::StoreAddresses(base.toString()).icon(game, 100);
    coordinator.start({game.id, game.name, game.developer, artworkAddress, game.genreName, {}},
                      TreasureScanMode::deep, {QStringLiteral("ar"), QStringLiteral("us")});
    ASSERT_TRUE(
        spinUntil([&] { return named(journey, QStringLiteral("treasureProgressBanner")) != nullptr; }));
    EXPECT_EQ(textOf(journey, QStringLiteral("treasureBannerTitle")), QStringLiteral("Deep Analysis"));
    EXPECT_FALSE(named(journey, QStringLiteral("insightHint"))) << "no hint while this app is scanned";
    // At least one, not exactly one, because the count may move on between two looks at it.
    ASSERT_TRUE(spinUntil([&] { return coordinator.progress().completedRegions >= 1; }, 60000));
    // The stop only means something while the scan is running. Had both storefronts finished by
    // now, the rest would check a complete scan instead of one ended early.
    ASSERT_TRUE(coordinator.isScanning());
    journey.screenshotsInEveryLook(QStringLiteral("treasure-insights-scanning"));
    auto* stop = qobject_cast<QAbstractButton*>(named(journey, QStringLiteral("treasureStop")));
    ASSERT_TRUE(stop);
    stop->click();
    // Both conditions are needed. Right after the click isFinalizing may not be true yet, so on
    // its own it could end the wait before there is a report.
    ASSERT_TRUE(spinUntil([&] { return coordinator.lastReport().has_value() && !coordinator.isFinalizing(); },
                          60000));
    ASSERT_TRUE(
        spinUntil([&] { return named(journey, QStringLiteral("treasureProgressBanner")) == nullptr; }));
    // A copy, because the saved entry, the opened page and the rebuilt reports are all compared
    // with it later.
    const TreasureReport report = *coordinator.lastReport();
    EXPECT_GE(report.reviewCount, 50);
    ASSERT_FALSE(report.tags.empty());
    // The summary is expected to count both storefronts the scan was started with, although the
    // wait before the stop asked for only one of them to be complete.
    EXPECT_TRUE(
        textOf(journey, QStringLiteral("insightSummary")).endsWith(QStringLiteral("Reviews · 2 Regions")))
        << textOf(journey, QStringLiteral("insightSummary")).toStdString();
    // The two tiles are joined so that one check covers both: two empty tiles give two dashes in a
    // row, and a figure in either tile makes the text differ.
    EXPECT_NE(textOf(journey, QStringLiteral("quadrantTile-0")) +
                  textOf(journey, QStringLiteral("quadrantTile-1")),
              QStringLiteral("——"));
    journey.screenshotsInEveryLook(QStringLiteral("treasure-insights-report"));

    // The saved report on its own screen.
    ASSERT_FALSE(journey.appServices().treasureHistory.entries().empty());
    const auto& history = journey.appServices().treasureHistory;
    // The list of entries supplies the id, and the full entry is then loaded by a task that
    // runTask waits for. Comparing its report with the coordinator's shows that nothing was lost
    // or changed by saving and loading.
    const TreasureHistoryEntry entry = test::runTask(history.entry(history.entries().front().id, {})).value();
    EXPECT_EQ(entry.report, report);
    auto* view = new TreasureReportView(entry, journey.appServices().treasureReports());
    stack->push(view);
    // The model's report is optional, and an empty one never equals a report, so this waits for
    // the loading and checks the content at once.
    ASSERT_TRUE(spinUntil([&] { return view->model().report() == report; }));
    // The cloud comes in a turn of its own after the page is on screen.
    ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("treasureWordCloud")); }));
    auto* cloud = shown<TreasureWordCloud>(journey, QStringLiteral("treasureWordCloud"));
    ASSERT_TRUE(spinUntil([&] { return !cloud->items().empty(); }));
    journey.screenshotsInEveryLook(QStringLiteral("treasure-report"));

    // The saved report opens on its first review's storefront, exactly as saved; another storefront
    // rebuilds it from the saved reviews of that storefront alone, keeping the saved date.
    ASSERT_FALSE(report.reviews.empty());
    const QString opened = report.reviews.front().regionCode;
    EXPECT_EQ(view->model().customRegionCode(), opened);
    // Presses a storefront's chip and waits for the rebuilt report; false means it did not come
    // within 30 seconds. The comparison with `report` matters when the saved reviews all come from
    // one storefront: the region check alone would then accept the saved report before any
    // rebuild. The region check in turn turns down a report that still mixes storefronts or
    // belongs to the one shown before.
    const auto rebuiltFor = [&](const char* code) {
        shown<kit::FilterChipView>(journey, QStringLiteral("regionChip-") + QLatin1StringView(code))->click();
        return spinUntil(
            [&] {
                const auto& shownReport = view->model().report();
                return !view->model().isAnalyzing() && shownReport && shownReport != report &&
                       std::ranges::all_of(shownReport->reviews, [code](const TreasureReview& review) {
                           return review.regionCode == QLatin1StringView(code);
                       });
            },
            30000);
    };
    // Each storefront in turn, the one it opened on after the other, ending on the Spanish reviews.
    if (opened == u"us")
        ASSERT_TRUE(rebuiltFor("ar"));
    // Every press changes the storefront. A report opened on "us" goes ar, us, ar; one opened on
    // "ar" goes us, ar.
    ASSERT_TRUE(rebuiltFor("us"));
    EXPECT_EQ(view->model().report()->generatedAt, report.generatedAt) << "a saved report keeps its date";
    journey.screenshotsInEveryLook(QStringLiteral("treasure-report-us"));
    ASSERT_TRUE(rebuiltFor("ar"));
    // The cloud of the rebuilt report comes in a turn of its own.
    ASSERT_TRUE(spinUntil([&] {
        // The widget is looked up again on each turn, since the rebuild may have replaced the one
        // found earlier. Comparing the tags keeps a cloud of the previous report from passing, and
        // items() must be filled because the next step picks a word from it.
        cloud = qobject_cast<TreasureWordCloud*>(named(journey, QStringLiteral("treasureWordCloud")));
        return cloud && cloud->tags() == view->model().report()->tags && !cloud->items().empty();
    }));
    // From here on this copy is the measure for the sheet's count and the tag cards, since the
    // full scan's report also holds reviews of the other storefront.
    const TreasureReport spanish = *view->model().report();
    journey.screenshotsInEveryLook(QStringLiteral("treasure-report-ar"));

    // A word of the cloud opens its reviews with the word marked.
    const TreasureTag hero = cloud->tags()[cloud->items().front().word];
    // An item of the cloud holds the index of its tag, and the button of a word carries the tag's
    // term in its object name, so the button can be found from the item.
    auto* word = shown<QAbstractButton>(journey, QStringLiteral("cloudWord-") + hero.term);
    word->click();
    auto* sheet = shown<TreasureReviewsSheet>(journey, QStringLiteral("treasureReviewsSheet"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->tag().term, hero.term);
    // The count must match the reviews for this tag in the rebuilt report, not in the whole scan.
    EXPECT_EQ(textOf(journey, QStringLiteral("treasureReviewsCount")),
              QString::number(spanish.reviewsFor(hero).size()));
    journey.screenshotsInEveryLook(QStringLiteral("treasure-reviews-sheet"));

    // A Spanish review translates on the device; the marks belong to the original only.
    auto* translatable = sheet->findChild<TranslationTextView*>();
    ASSERT_TRUE(translatable);
    // Copied before the press, so that there is something to compare the shown text with
    // afterwards.
    const QString original = translatable->model().text();
    auto* translate = translatable->findChild<QAbstractButton*>(QStringLiteral("translateButton"));
    ASSERT_TRUE(translate);
    translate->click();
    ASSERT_TRUE(spinUntil([&] { return !translatable->model().isTranslating(); }, 30000));
    auto* translated = translatable->findChild<kit::TextView*>(QStringLiteral("translatableText"));
    ASSERT_TRUE(translated);
    // Only a difference from the original is checked; the wording of the translation is not.
    EXPECT_NE(translated->text(), original) << "shown in English";
    journey.screenshotsInEveryLook(QStringLiteral("treasure-reviews-translated"));
    // The sheet must be gone before the chart is tapped, as the next closeSheet finds its button
    // by the same name.
    closeSheet(journey);

    // A bubble of the chart: highlighted while its sheet is open.
    auto& chart = view->content().chart();
    // Applies style and font to the chart now, so that they are settled before its geometry is
    // read for the tap.
    chart.ensurePolished();
    const TreasureTag& first = chart.tags().front();
    auto* page = shown<QScrollArea>(journey, QStringLiteral("treasureReportPage"));
    page->ensureWidgetVisible(&chart, 0, 0);
    journey.screenshotsInEveryLook(QStringLiteral("treasure-chart"));
    // The point is worked out with the chart's own scale, from mention rate across and rating
    // delta up or down, so the tap lands on the bubble's place at whatever size the chart has. The
    // checks after it ask only that some tag with a term is selected, not that it is this one, so
    // a bubble lying on top may answer the tap.
    chart.tapAt(chart.scale().position(chart.plotRect(), {first.mentionRate, first.ratingDelta}));
    ASSERT_TRUE(view->content().selectedTag());
    EXPECT_EQ(view->content().selectedTag()->term.isEmpty(), false);
    journey.screenshotsInEveryLook(QStringLiteral("treasure-chart-selected"));
    closeSheet(journey);
    EXPECT_FALSE(view->content().selectedTag()) << "closing the sheet removes the highlight";

    // The quadrant tabs narrow the tag cards; the cloud and the chart keep every tag.
    const std::size_t allTags = spanish.tags.size();
    // The chip is found by its number and the filter is then checked by its value, which ties
    // quadrantTab-1 to the bleeding quadrant.
    auto* bleeding = shown<kit::FilterChipView>(journey, QStringLiteral("quadrantTab-1"));
    bleeding->click();
    ASSERT_TRUE(spinUntil([&] { return view->model().quadrantFilter() == TreasureQuadrant::bleeding; }));
    EXPECT_EQ(chart.tags().size(), allTags);
    // Counted here independently of the model's filter. Each comparison adds 0 or 1, so three tags
    // of which two are bleeding give 2, and the model must show just as many cards.
    std::size_t bleedingTags = 0;
    for (const TreasureTag& tag : spanish.tags)
        bleedingTags += tag.quadrant == TreasureQuadrant::bleeding;
    EXPECT_EQ(view->model().visibleTags().size(), bleedingTags);
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
    journey.screenshotsInEveryLook(QStringLiteral("treasure-report-bleeding"));
    // The tags come out of a scan, so there may be none in this quadrant; the card and its sheet
    // are then passed over.
    if (bleedingTags > 0) {
        const TreasureTag tag = view->model().visibleTags().front();
        shown<QAbstractButton>(journey, QStringLiteral("tagCard-") + tag.term)->click();
        ASSERT_TRUE(
            spinUntil([&] { return named(journey, QStringLiteral("treasureReviewsSheet")) != nullptr; }));
        closeSheet(journey);
    }

    // The saved report exports its PDF and hands the file to the share picker.
    auto* exporter = journey.window().findChild<TreasureExportButton*>();
    ASSERT_NE(exporter, nullptr);
    QString exported;
    // Connected before the button is pressed, so that the signal cannot come unheard. The path it
    // delivers is what the wait below looks for.
    QObject::connect(exporter, &TreasureExportButton::exported,
                     [&](const QString& path) { exported = path; });
    shown<QAbstractButton>(journey, QStringLiteral("treasureExportButton"))->click();
    ASSERT_TRUE(spinUntil([&] { return !exported.isEmpty(); }, 30000));
    EXPECT_TRUE(QFile::exists(exported));
    EXPECT_TRUE(exported.endsWith(QStringLiteral(".pdf")));
    // The cover's icon was asked for at 200 pixels from the report's artwork.
    const auto artwork = artworkUrl(view->model().report()->app.artworkURLString);
    ASSERT_TRUE(artwork);
    // The cache key joins address and size, so an icon loaded at another size elsewhere in the
    // program does not satisfy this check.
    EXPECT_TRUE(journey.appServices().images.cachedImage(ImageMemoryCache::key(*artwork, 200)));
    journey.screenshot(QStringLiteral("treasure-export-share"));
    // An open popup holds the mouse and keyboard, so it is closed before the journey ends. Without
    // a popup the pointer is null and there is nothing to close.
    if (auto* menu = QApplication::activePopupWidget())
        menu->close();
}

// French and Brazilian reviews give topics made of content words, never of the little words between them.
TEST(TreasureJourney, FrenchAndBrazilianReviewsGiveTopicsOfContentWords) {
    const auto storefront = *standins::Storefront::named(QStringLiteral("fr"));
    const standins::InventedApp game =
        standins::inventedChart(storefront, standins::ChartKind::topFree, 6007, 1, 0).front();
    kit::NavigationStack* stack = nullptr;
    // The section holds only an empty widget in a stack: this test drives the scan through the
    // services and needs the page merely as a place to push the saved report onto.
    Journey journey({ShellSection{AppTab::rankings, [&](const PageContext&) {
                                      stack = new kit::NavigationStack(new QWidget);
                                      return stack;
                                  }}});
    journey.commands().setSelectedTab(AppTab::rankings);
    // The builder sets `stack` when the section is built, so a non-null pointer shows that the
    // page exists.
    ASSERT_TRUE(spinUntil([&] { return stack != nullptr; }));

    auto& coordinator = journey.appServices().treasureScans;
    coordinator.start({game.id, game.name, game.developer, QString(), game.genreName, {}},
                      TreasureScanMode::standard, {QStringLiteral("fr"), QStringLiteral("br")});
    // This scan runs to its end, hence the longer limit of two minutes. A report must be present
    // as well, because before the scan has got going the other two conditions could hold already.
    ASSERT_TRUE(spinUntil(
        [&] { return !coordinator.isScanning() && coordinator.lastReport() && !coordinator.isFinalizing(); },
        120000));
    ASSERT_FALSE(journey.appServices().treasureHistory.entries().empty());
    const auto& history = journey.appServices().treasureHistory;
    auto* view =
        new TreasureReportView(test::runTask(history.entry(history.entries().front().id, {})).value(),
                               journey.appServices().treasureReports());
    stack->push(view);

    // The first eight are French and the rest Portuguese, with "que" common to both. The whole
    // list is applied to both storefronts. All are in lower case, which is why the words of a
    // topic are lowered before the lookup.
    const QStringList functionWords{QStringLiteral("depuis"), QStringLiteral("mon"),  QStringLiteral("pour"),
                                    QStringLiteral("avec"),   QStringLiteral("mais"), QStringLiteral("les"),
                                    QStringLiteral("des"),    QStringLiteral("est"),  QStringLiteral("muito"),
                                    QStringLiteral("para"),   QStringLiteral("com"),  QStringLiteral("uma"),
                                    QStringLiteral("que"),    QStringLiteral("cada"), QStringLiteral("mas")};
    // The saved report opens on its first review's storefront with every review; a chip of another one
    // rebuilds it from that storefront's reviews alone.
    ASSERT_TRUE(spinUntil([&] { return view->model().report().has_value(); }));
    const bool opensOnFrance = view->model().customRegionCode() == QLatin1String("fr");
    // The storefront that the report did not open on comes first, so each press changes the
    // selection: opened on "fr" the order is br, fr, otherwise fr, br.
    for (const char* code : opensOnFrance ? std::array{"br", "fr"} : std::array{"fr", "br"}) {
        // Adds the storefront's code to each failure reported within this round, including those
        // from helpers.
        SCOPED_TRACE(code);
        shown<kit::FilterChipView>(journey, QStringLiteral("regionChip-") + QLatin1StringView(code))->click();
        ASSERT_TRUE(spinUntil(
            [&] {
                // The first press leaves the saved report showing until the rebuild is done; the
                // region check holds the wait while reviews of the other storefront are still in
                // it. Tags are required too, since the loop below would pass without checking
                // anything on an empty list.
                const auto& report = view->model().report();
                return !view->model().isAnalyzing() && report && !report->tags.empty() &&
                       std::ranges::all_of(report->reviews, [code](const TreasureReview& review) {
                           return review.regionCode == QLatin1StringView(code);
                       });
            },
            30000));
        // A topic can be several words, and each is checked by itself: "pour enfants" would fail
        // on "pour" although the whole term is not in the list. EXPECT lets the loop go on, so
        // every offending topic is listed in one run.
        for (const TreasureTag& tag : view->model().report()->tags)
            for (const QString& word : tag.term.split(QLatin1Char(' ')))
                EXPECT_FALSE(functionWords.contains(word.toLower())) << tag.term.toStdString();
        auto* cloud = shown<TreasureWordCloud>(journey, QStringLiteral("treasureWordCloud"));
        ASSERT_TRUE(spinUntil([&] { return cloud && !cloud->items().empty(); }));
        journey.screenshotsInEveryLook(QStringLiteral("treasure-report-") + QLatin1StringView(code));
    }
}

// A saved report, in the inspector's column and on its own screen, and the word sheet it opens, at the
// three window widths in both looks and in the languages that stretch it most: its counts and words whole.
TEST(TreasureJourney, TheReportAndItsWordSheetAreWholeAtEveryWidthInEveryLanguage) {
    // The report comes from a fixture instead of a scan, so the texts measured are the same in
    // each run and no time goes into fetching reviews.
    const TreasureReport report = test::treasureReport();
    RankingApp app;
    // The app's details are taken from the report, so the inspector is opened on the very app that
    // the saved report is about.
    app.appId = QString::number(report.app.appId);
    app.rank = 3;
    app.name = report.app.name;
    app.developer = report.app.developer;
    app.category = report.app.genreName;
    kit::NavigationStack* stack = nullptr;
    Journey journey({ShellSection{AppTab::rankings, [&](const PageContext&) {
                                      stack = new kit::NavigationStack(new QWidget);
                                      return stack;
                                  }}});
    auto& history = journey.appServices().treasureHistory;
    history.save(report);
    // Waits for the save to finish and checks that it succeeded, before the entry is read back.
    ASSERT_TRUE(test::runTask(history.saved({})));
    const TreasureHistoryEntry entry = test::runTask(history.entry(history.entries().front().id, {})).value();
    journey.commands().setSelectedTab(AppTab::rankings);
    const QSize sizes[] = {QSize(960, 700), QSize(1400, 900), QSize(1920, 1080)};
    // At each width and in each look: nothing in `part` cut or outside it, and its picture.
    const auto everyWidth = [&](const std::function<QWidget*()>& part, const QString& name,
                                const std::string& where, const std::function<void()>& alsoCheck = {}) {
        // Three widths in two looks make six rounds for each call. With five calls in each of five
        // languages, the test goes through 150 rounds, so anything added in here is paid for 150
        // times.
        for (const QSize size : sizes)
            for (const char* look : {"light", "dark"}) {
                journey.appServices().appearance.setRaw(QString::fromLatin1(look));
                journey.window().resize(size);
                journey.settle();
                // Asked for anew each round, after the window has settled, since a change of look
                // or size may replace the widget. If it is missing, the ASSERT leaves this lambda
                // only and the test goes on.
                QWidget* shownPart = part();
                ASSERT_NE(shownPart, nullptr) << where;
                EXPECT_EQ(test::cutTexts(shownPart), QStringList())
                    << where << " at " << size.width() << " px, " << look;
                // An std::function that was given nothing tests as false, so calls without an
                // extra check pass straight on to the picture.
                if (alsoCheck)
                    alsoCheck();
                journey.screenshot(name);
            }
        journey.appServices().appearance.setRaw(QStringLiteral("system"));
    };
    for (const char* code : {"ar", "de", "ja", "ru", "en"}) { // each a change, which rebuilds the page
        const QString language = QString::fromLatin1(code);
        // Cleared first so that the wait below can only be met by the stack of the rebuilt page.
        // The old pointer would otherwise still be set, and its widget is about to be deleted.
        stack = nullptr;
        journey.language().select(language);
        // Removes the old page's widgets at once. Searches by name go through the whole window and
        // could otherwise find those of the previous language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(spinUntil([&] { return stack && stack->isVisible(); })) << code;

        // In the inspector's column, where the report fits and has its way back.
        journey.window().root().inspector().inspect(app, *StoreRegion::of(QStringLiteral("us")));
        auto* inspector = journey.find(QStringLiteral("inspector"));
        ASSERT_TRUE(spinUntil([&] {
            return !inspector->findChildren<kit::SegmentedControl*>(QStringLiteral("detailTabs")).isEmpty();
        }));
        // Every control of that name is switched to its second tab, because a hidden one may be
        // among them; the open button is then looked for among what is shown.
        for (auto* tabs : inspector->findChildren<kit::SegmentedControl*>(QStringLiteral("detailTabs")))
            tabs->setSelected(1);
        QAbstractButton* open = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            // The widget is assigned inside the condition, so the one that ended the wait is the
            // one that gets pressed, without a second search.
            return (open = test::shown<QAbstractButton>(inspector, QStringLiteral("openTreasureReport"))) !=
                   nullptr;
        })) << code;
        open->click();
        QScrollArea* column = nullptr;
        ASSERT_TRUE(spinUntil([&] {
            return (column = test::shown<QScrollArea>(inspector, QStringLiteral("treasureReportPage"))) !=
                   nullptr;
        }));
        // Run after the general check for cut texts in each of the six rounds. It catches what
        // that check cannot: content wider than the column, and widgets that are whole in
        // themselves but stick out at the side.
        const auto fitsTheColumn = [&] {
            EXPECT_LE(column->widget()->width(), column->viewport()->width())
                << code << ": the report is wider than the column";
            for (const char* part : {"treasureExportButton", "treasureWordCloud", "treasureQuadrantChart"})
                for (auto* widget : column->findChildren<QWidget*>(QString::fromLatin1(part)))
                    if (widget->isVisible()) {
                        // Mapped to the viewport, so 0 is the column's left edge and the numbers
                        // can be compared with the viewport's width directly.
                        const QRect placed(widget->mapTo(column->viewport(), QPoint()), widget->size());
                        EXPECT_LE(placed.right(), column->viewport()->width())
                            << code << ": " << part << " runs off the column";
                        EXPECT_GE(placed.left(), 0) << part;
                    }
            // Every filter chip whole inside the column, so each can be read and pressed.
            for (auto* chip : column->findChildren<kit::FilterChipView*>()) {
                if (!chip->isVisible())
                    continue;
                const QRect placed(chip->mapTo(column->viewport(), QPoint()), chip->size());
                // QRect::right() is left + width - 1. In a viewport 380 wide, a chip at 300 that
                // is 80 wide ends at 379 and fits; at 81 wide it ends at 380 and fails.
                EXPECT_TRUE(placed.left() >= 0 && placed.right() < column->viewport()->width())
                    << code << ": the chip " << chip->title().toStdString() << " is cut at "
                    << column->viewport()->width() << " px";
                // A chip can lie inside the column and still be squeezed, so it must also have at
                // least the width it asks for.
                EXPECT_GE(chip->width(), chip->sizeHint().width()) << chip->title().toStdString();
            }
        };
        everyWidth([&] { return column->widget(); }, QStringLiteral("treasure-report-inspector-") + language,
                   code + std::string(" in the inspector"), fitsTheColumn);
        // Set about halfway down, so that the second set of pictures shows a lower part of the
        // report than the first.
        column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum() / 2);
        everyWidth([&] { return column->widget(); },
                   QStringLiteral("treasure-report-inspector-tags-") + language,
                   code + std::string(" in the inspector"), fitsTheColumn);
        auto* back = test::shown<QAbstractButton>(inspector, QStringLiteral("navigationBack"));
        ASSERT_NE(back, nullptr) << "the report in the inspector has Back";
        back->click();
        ASSERT_TRUE(spinUntil([&] { return !column->isVisible(); }));
        // Empties the inspector before the full page opens. Both places use the same object names,
        // treasureReportPage and treasureWordCloud among them, and a search by name through the
        // window takes the first visible match, which might be the inspector's.
        journey.window().root().inspector().setSelection(std::nullopt);

        // On its own screen, and the sheet of a topic's reviews.
        auto* view = new TreasureReportView(entry, journey.appServices().treasureReports());
        stack->push(view);
        ASSERT_TRUE(spinUntil([&] { return view->model().report().has_value(); }));
        ASSERT_TRUE(spinUntil([&] { return named(journey, QStringLiteral("treasureWordCloud")); }));
        auto* cloud = shown<TreasureWordCloud>(journey, QStringLiteral("treasureWordCloud"));
        ASSERT_TRUE(spinUntil([&] { return !cloud->items().empty(); }));
        // Looks the page up on each call and hands over the content inside the scroll area, so
        // parts scrolled out of view are checked as well.
        const auto page = [&] {
            return shown<QScrollArea>(journey, QStringLiteral("treasureReportPage"))->widget();
        };
        everyWidth(page, QStringLiteral("treasure-report-") + language, code + std::string(" on its screen"));
        auto* scroll = shown<QScrollArea>(journey, QStringLiteral("treasureReportPage"))->verticalScrollBar();
        // At the bottom for the second set of pictures, while the first was taken from the top.
        scroll->setValue(scroll->maximum());
        everyWidth(page, QStringLiteral("treasure-report-tags-") + language,
                   code + std::string(" on its screen"));
        scroll->setValue(0);
        // The page opens on the report exactly as saved, so the first tag of `report` is expected
        // to have its word in the cloud.
        shown<QAbstractButton>(journey, QStringLiteral("cloudWord-") + report.tags.front().term)->click();
        ASSERT_TRUE(
            spinUntil([&] { return named(journey, QStringLiteral("treasureReviewsSheet")) != nullptr; }));
        // The sheet stays open through all six rounds, so it is also tested for following the
        // window as that changes size and look.
        everyWidth([&] { return named(journey, QStringLiteral("treasureReviewsSheet")); },
                   QStringLiteral("treasure-reviews-sheet-") + language,
                   code + std::string(" in the word sheet"));
        closeSheet(journey);
        // Takes the report's page off again, so that its widgets are not left showing under the
        // same names when the next language begins.
        stack->pop();
    }
    journey.language().select(QStringLiteral("en"));
}
