// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The saved report on screen: its parts for a report with and without tags, the quadrant tabs, the sheet a
// word, a bubble or a card opens, two screens of one saved entry that keep their filters apart, and the
// export button, whose file is offered under it.
#include "language/LanguageBundle.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "tests/translation/FakeEngine.h"
#include "tests/ui/DesktopFixture.h"
#include "translation/TranslationStore.h"
#include "ui/kit/FilterChip.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Text.h"
#include "ui/shared/treasure/ReviewTreasureViewModel.h"
#include "ui/shared/treasure/TreasureExportButton.h"
#include "ui/shared/treasure/TreasureQuadrantChart.h"
#include "ui/shared/treasure/TreasureReportContent.h"
#include "ui/shared/treasure/TreasureReportView.h"
#include "ui/shared/treasure/TreasureReviewsSheet.h"
#include "ui/shared/treasure/TreasureWordCloud.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;

namespace {

TreasureTag tag(const QString& term, TreasureQuadrant quadrant, double rate, double delta,
                std::vector<QString> ids) {
    TreasureTag made;
    made.term = made.displayTerm = term;
    made.quadrant = quadrant;
    made.mentionRate = rate;
    made.ratingDelta = delta;
    made.reviewCount = std::int64_t(ids.size()) * 10;
    made.matchedReviewIDs = std::move(ids);
    return made;
}

TreasureHistoryEntry entry(bool withTags) {
    TreasureReport report;
    report.app = {77, u"Notes"_s, u"Dev"_s, {}, u"Productivity"_s, {}};
    report.generatedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    report.reviews = {{u"r1"_s, u"us"_s, 5, u"Sync"_s, u"sync is great"_s, u"2.0"_s,
                       QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC)},
                      {u"r2"_s, u"us"_s, 1, {}, u"it crashes"_s, {}, std::nullopt}};
    report.reviewCount = 2;
    report.regionCount = 1;
    report.medianMentionRate = 0.3;
    if (withTags)
        report.tags = {tag(u"sync"_s, TreasureQuadrant::moat, 0.5, 0.8, {u"r1"_s}),
                       tag(u"crash"_s, TreasureQuadrant::bleeding, 0.3, -1.2, {u"r2"_s, u"gone"_s})};
    return {QUuid::createUuid(), report.generatedAt, report};
}

std::unique_ptr<ReviewTreasureViewModel> model() {
    return std::make_unique<ReviewTreasureViewModel>(
        u"us"_s, [](const TreasureApp& app, const std::vector<TreasureReview>& reviews,
                    TreasureVersionMode mode, TreasureScanMode, std::stop_token) {
            TreasureReport report;
            report.app = app;
            report.reviews = reviews;
            report.versionMode = mode;
            return report;
        });
}

// A saved entry's report screen in a window of its own, with the services it takes.
struct ReportWindow {
    TranslationStore translations;
    test::FakeEngine translator;
    test::TestDesktop desktop;
    QWidget window;

    TreasureReportView* show(const TreasureHistoryEntry& saved) {
        window.resize(900, 700);
        auto* view = new TreasureReportView(saved, model(), {translator.engine(), translations},
                                            desktop.services(), &window);
        view->resize(window.size());
        window.show();
        test::drainEvents();
        return view;
    }
};

QWidget* shownNamed(QWidget& root, const QString& name) {
    for (QWidget* widget : root.findChildren<QWidget*>(name))
        if (widget->isVisible())
            return widget;
    return nullptr;
}

} // namespace

TEST(TreasureReportScreen, AReportWithoutTagsShowsItsEmptyStates) {
    ReportWindow shown;
    QWidget& window = shown.window;
    auto* view = shown.show(entry(false));
    ASSERT_TRUE(view->model().report());
    EXPECT_FALSE(shownNamed(window, u"treasureWordCloud"_s));
    EXPECT_FALSE(shownNamed(window, u"treasureChartCard"_s));
    EXPECT_FALSE(shownNamed(window, u"treasureQuadrantTabs"_s));
    EXPECT_TRUE(shownNamed(window, u"treasureSummary"_s));
    EXPECT_TRUE(shownNamed(window, u"treasureFilterBar"_s));
    int notEnough = 0;
    for (auto* text : window.findChildren<kit::TextView*>())
        notEnough += text->isVisible() && text->text() == u"Not Enough Reviews";
    EXPECT_EQ(notEnough, 2) << "in the cloud card and in place of the chart";
}

// A report that read enough reviews but found no topic in two of them says so, and how many it read.
TEST(TreasureReportScreen, TheSummarysNounsAgreeWithTheirCounts) {
    // One storefront and two reviews.
    const struct {
        QString language, regions, reviews;
    } cases[] = {{u"en"_s, u"Region"_s, u"Reviews"_s},
                 {u"de"_s, u"Region"_s, u"Rezensionen"_s},
                 {u"ru"_s, u"Регион"_s, u"Отзыва"_s},
                 {u"ar"_s, u"منطقة"_s, u"مراجعتان"_s}};
    for (const auto& test : cases) {
        LanguageBundle::shared().setActiveCode(test.language);
        ReportWindow shown;
        QWidget& window = shown.window;
        shown.show(entry(false));
        QWidget* summary = shownNamed(window, u"treasureSummary"_s);
        ASSERT_NE(summary, nullptr);
        QStringList texts;
        for (auto* text : summary->findChildren<kit::TextView*>())
            texts << text->text();
        EXPECT_TRUE(texts.contains(test.regions)) << texts.join(u" / ").toStdString();
        EXPECT_TRUE(texts.contains(test.reviews)) << texts.join(u" / ").toStdString();
    }
    LanguageBundle::shared().setActiveCode(u"en"_s);
}

// A report without tags says why: enough reviews read but no topic shared, or reviews left unread because
// their language's tools could not be had.
TEST(TreasureReportScreen, AReportWithoutTagsSaysWhy) {
    const auto shownTexts = [](const TreasureHistoryEntry& saved) {
        ReportWindow screen;
        screen.show(saved);
        QStringList shown;
        for (auto* text : screen.window.findChildren<kit::TextView*>())
            if (text->isVisible())
                shown.append(text->text());
        return shown;
    };
    TreasureHistoryEntry saved = entry(false);
    saved.report.reviewCount = 50;
    saved.report.enoughReviews = true;
    QStringList shown = shownTexts(saved);
    EXPECT_EQ(shown.count(u"No Shared Topics"_s), 2) << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(shown.contains(u"No topic was shared by enough of the 50 reviews read."_s));
    EXPECT_FALSE(shown.contains(u"Not Enough Reviews"_s));

    saved.report.enoughReviews.reset();
    saved.report.unreadLanguages = std::vector<QString>{u"es"_s, u"fr"_s};
    shown = shownTexts(saved);
    EXPECT_EQ(shown.count(u"Reviews Not Read"_s), 2) << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(
        shown.contains(u"Reviews in Spanish and French could not be read on this computer, so no topics "
                       u"were drawn from them. Try scanning again later."_s))
        << shown.join(u" | "_s).toStdString();
}

TEST(TreasureReportScreen, TabsSheetsAndSelectionFollowTheModel) {
    ReportWindow screen;
    QWidget& window = screen.window;
    auto* view = screen.show(entry(true));
    auto& content = view->content();

    // An empty quadrant: its tab reads 0 and is selected, no cards, the chart keeps every tag.
    auto* gem = qobject_cast<kit::FilterChipView*>(shownNamed(window, u"quadrantTab-2"_s));
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->title(), u"Hidden Gem 0");
    gem->click();
    test::drainEvents();
    EXPECT_EQ(view->model().quadrantFilter(), TreasureQuadrant::gem);
    gem = qobject_cast<kit::FilterChipView*>(shownNamed(window, u"quadrantTab-2"_s));
    ASSERT_TRUE(gem);
    EXPECT_TRUE(gem->isSelected());
    EXPECT_FALSE(shownNamed(window, u"tagCard-sync"_s));
    EXPECT_EQ(content.chart().tags().size(), 2u);

    // A bubble opens the sheet of its tag with the reviews the report holds, and is highlighted.
    auto& chart = content.chart();
    const TreasureTag crash = chart.tags()[1];
    chart.tapAt(chart.scale().position(chart.plotRect(), {crash.mentionRate, crash.ratingDelta}) +
                QPointF(3, 3));
    ASSERT_TRUE(content.selectedTag());
    EXPECT_EQ(content.selectedTag()->term, u"crash");
    auto* sheet = qobject_cast<TreasureReviewsSheet*>(shownNamed(window, u"treasureReviewsSheet"_s));
    ASSERT_TRUE(sheet);
    auto* count = sheet->findChild<kit::TextView*>(u"treasureReviewsCount"_s);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text(), u"1") << "the id the report does not hold is skipped";
    qobject_cast<QAbstractButton*>(shownNamed(window, u"treasureReviewsDone"_s))->click();
    test::drainEvents();
    EXPECT_FALSE(content.selectedTag()) << "closing the sheet removes the highlight";

    // A word of the cloud, then another while the sheet is open: one sheet, of the latest word.
    auto* cloud = qobject_cast<TreasureWordCloud*>(shownNamed(window, u"treasureWordCloud"_s));
    ASSERT_TRUE(cloud);
    ASSERT_EQ(cloud->items().size(), 2u);
    qobject_cast<QAbstractButton*>(shownNamed(window, u"cloudWord-sync"_s))->click();
    test::drainEvents();
    // A review's title stands on its own line above its body, with its own version and day.
    QWidget* titled = shownNamed(window, u"treasureReview-r1"_s);
    ASSERT_TRUE(titled);
    QStringList texts;
    for (const auto* text : titled->findChildren<kit::TextView*>())
        if (text->isVisible())
            texts << text->text();
    EXPECT_TRUE(texts.contains(u"Sync\nsync is great"_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"v2.0"_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"Mar 14, 2026"_s)) << "its own day: " << texts.join(u'|').toStdString();
    content.open(crash);
    test::drainEvents();
    int sheets = 0;
    for (auto* shown : window.findChildren<TreasureReviewsSheet*>())
        sheets += shown->isVisible();
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(content.selectedTag()->term, u"crash");

    // A storefront without reviews clears the report; the open sheet is rebuilt without reviews.
    view->model().setCustomRegionCode(u"gb"_s);
    ASSERT_TRUE(test::spinUntil([&] { return !view->model().report(); }));
    test::drainEvents();
    sheet = qobject_cast<TreasureReviewsSheet*>(shownNamed(window, u"treasureReviewsSheet"_s));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->findChild<kit::TextView*>(u"treasureReviewsCount"_s)->text(), u"0");
}

TEST(TreasureReportScreen, TwoScreensOfOneEntryKeepTheirFiltersAndShowingAgainStartsOver) {
    const TreasureHistoryEntry saved = entry(true);
    TranslationStore translations;
    test::FakeEngine translator;
    test::TestDesktop desktop;
    const Translating translating{translator.engine(), translations};
    TreasureReportView first(saved, model(), translating, desktop.services());
    TreasureReportView second(saved, model(), translating, desktop.services());
    first.show();
    second.show();
    test::drainEvents();
    first.model().setQuadrantFilter(TreasureQuadrant::moat);
    EXPECT_FALSE(second.model().quadrantFilter());
    first.hide();
    first.show();
    test::drainEvents();
    EXPECT_FALSE(first.model().quadrantFilter()) << "the entry is loaded again";
    EXPECT_EQ(first.model().report(), saved.report);
}

TEST(TreasureExportButton, ExportsOnceAtATimeAndKeepsOnlyItsLastFile) {
    test::ScopedManualClock manual;
    const TreasureReport report = entry(true).report;
    test::TestDesktop desktop;
    TreasureExportButton button(report, desktop.services());
    QStringList shared;
    QObject::connect(&button, &TreasureExportButton::exported, [&](const QString& path) { shared << path; });
    button.exportReport();
    button.exportReport(); // a second press while exporting does nothing
    ASSERT_TRUE(test::spinUntil([&] { return !button.isExporting(); }, 20000));
    ASSERT_EQ(shared.size(), 1);
    const QString first = shared.front();
    EXPECT_TRUE(QFile::exists(first));

    // Within the same minute the same file is written again and kept.
    button.exportReport();
    ASSERT_TRUE(test::spinUntil([&] { return shared.size() == 2 && !button.isExporting(); }, 20000));
    EXPECT_EQ(shared.back(), first);
    EXPECT_TRUE(QFile::exists(first));

    // A later export replaces the earlier file.
    manual.clock.advance(std::chrono::minutes(2));
    button.exportReport();
    ASSERT_TRUE(test::spinUntil([&] { return shared.size() == 3 && !button.isExporting(); }, 20000));
    EXPECT_NE(shared.back(), first);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(shared.back()));
    EXPECT_EQ(button.exportPath(), shared.back());
}

// The file's menu opens under the button that exported it, lined up at its leading edge in either direction,
// and the focus the press gave the button stays with it, never passing on to what follows.
TEST(TreasureExportButton, OffersTheFileUnderItselfInEitherDirection) {
    const TreasureReport report = entry(true).report;
    test::TestDesktop desktop;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget window;
        window.setLayoutDirection(direction);
        window.setGeometry(20, 20, 720, 200);
        auto* layout = new QHBoxLayout(&window);
        auto* exporting = new TreasureExportButton(report, desktop.services());
        layout->addWidget(exporting);
        layout->addStretch();
        layout->addWidget(new QPushButton(u"Done"_s));
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* button = exporting->findChild<QAbstractButton*>(u"treasureExportButton"_s);
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(exporting->isExporting());
        EXPECT_TRUE(exporting->isAncestorOf(window.focusWidget())) << int(direction);
        QMenu* menu = nullptr;
        ASSERT_TRUE(test::spinUntil(
            [&] {
                menu = window.findChild<QMenu*>(u"shareMenu"_s);
                return menu && menu->isVisible();
            },
            20000));
        const QRect under(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_EQ(menu->geometry().top(), under.bottom() + 1 + 4) << int(direction);
        EXPECT_EQ(direction == Qt::LeftToRight ? menu->geometry().left() : menu->geometry().right(),
                  direction == Qt::LeftToRight ? under.left() : under.right());
        EXPECT_EQ(window.focusWidget(), button);
        menu->close();
    }
}
