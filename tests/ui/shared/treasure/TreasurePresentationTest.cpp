// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// What the Treasure cards and sheets show: marked words, storefront chips, the banner's figures, the tag
// card's signals and delta colour, the insight tab's terms and lines.
#include "ui/shared/treasure/TreasurePresentation.h"

#include "language/LanguageBundle.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "tests/support/RunTask.h"
#include "tests/ui/DetailServicesFixture.h"
#include "treasure/TreasureHistoryStore.h"
#include "treasure/TreasureReport.h"
#include "treasure/TreasureScanCoordinator.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Text.h"
#include "ui/shared/treasure/AppAIInsightsContent.h"
#include "ui/shared/treasure/TreasureFilterBar.h"
#include "ui/shared/treasure/TreasureProgressBanner.h"
#include "ui/shared/treasure/TreasureReportView.h"
#include "ui/shared/treasure/TreasureReviewsSheet.h"
#include "ui/shared/treasure/TreasureTagCard.h"

#include <QAbstractButton>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;

namespace {

// Checks the wording, figures and colours of the Treasure views in two ways: plain functions are
// called with literal values, and widgets are built and searched for their children. The active
// language and the default locale are shared by the whole process, so what one test sets there
// reaches the tests after it. The last test links the parts: a report saved in the history gives
// the insight tab something to open, and a press pushes it onto the navigation stack.
TreasureTag tag(const QString& term, const QString& display,
                TreasureQuadrant quadrant = TreasureQuadrant::moat, double rate = 0.1) {
    TreasureTag made;
    made.term = term;
    made.displayTerm = display;
    made.quadrant = quadrant;
    made.mentionRate = rate;
    return made;
}

// Turns the ranges into the words they cover, cut from the original text with its own case and
// accents. mid() counts UTF-16 units, so the ranges have to as well: in "😀 crash" the emoji takes
// two units and crash starts at 3.
std::vector<QString> marked(const QString& text, const TreasureTag& tag) {
    std::vector<QString> parts;
    for (const auto& [start, length] : highlightedRanges(text, tag))
        parts.push_back(text.mid(start, length));
    return parts;
}

} // namespace

TEST(TreasureReviewsSheet, TheTagsWordsAreMarkedIgnoringCaseAndDiacritics) {
    // The term and the display term differ in case, so both are searched and the same nine
    // characters from position 7 come back twice. Where the two are equal, as in the lines below,
    // a place is reported once.
    EXPECT_EQ(marked(u"I love DARK MODE and dark-mode"_s, tag(u"dark mode"_s, u"Dark Mode"_s)),
              (std::vector<QString>{u"DARK MODE"_s, u"DARK MODE"_s}))
        << "both terms find it; the hyphen does not";
    EXPECT_EQ(marked(u"Le Café, le cafe"_s, tag(u"cafe"_s, u"cafe"_s)),
              (std::vector<QString>{u"Café"_s, u"cafe"_s}));
    EXPECT_EQ(marked(u"a cafe"_s, tag(u"café"_s, u"café"_s)), (std::vector<QString>{u"cafe"_s}));
    // Here the accent is a separate character after the e. The range takes it in, five units for a
    // four-letter term, so the marking does not split a letter from its accent.
    EXPECT_EQ(marked(u"Cafe\u0301 ok"_s, tag(u"cafe"_s, u"cafe"_s)), (std::vector<QString>{u"Cafe\u0301"_s}));
    EXPECT_EQ(marked(u"sync, sync and SYNC"_s, tag(u"sync"_s, u"sync"_s)).size(), 3u);
    // The search goes on after the end of a match: "aa" is found at 0 and 2, where a step of one
    // would also give 1.
    EXPECT_EQ(marked(u"aaaa"_s, tag(u"aa"_s, u"aa"_s)).size(), 2u) << "matches of one term never overlap";
    EXPECT_TRUE(marked(u"anything"_s, tag({}, {})).empty());
    EXPECT_EQ(marked(u"😀 crash 😀 Crash"_s, tag(u"crash"_s, u"crash"_s)),
              (std::vector<QString>{u"crash"_s, u"Crash"_s}));
}

TEST(TreasureFilterBar, TheStorefrontChipsComeFromTheSavedReviews) {
    const auto codes = [](const std::vector<StoreRegion>& regions) {
        std::vector<QString> list;
        for (const auto& region : regions)
            list.push_back(region.code());
        return list;
    };
    std::vector<TreasureReview> reviews(3);
    reviews[0].regionCode = u"us"_s;
    reviews[1].regionCode = u"GB"_s;
    reviews[2].regionCode = u"zz"_s;
    // The codes come out in lower case and in order, gb before us, and zz is dropped as no
    // storefront. Without reviews the code passed second supplies the chip by itself, unless it is
    // unknown too, as xx is.
    EXPECT_EQ(codes(availableRegions(reviews, u"us"_s)), (std::vector<QString>{u"gb"_s, u"us"_s}));
    EXPECT_EQ(codes(availableRegions({}, u"JP"_s)), (std::vector<QString>{u"jp"_s}));
    EXPECT_TRUE(availableRegions({}, u"xx"_s).empty());
}

TEST(TreasureProgressBanner, FiguresTitleAndShareStayInRange) {
    struct Case {
        std::int64_t done, total;
        double fraction;
        const char* percent;
    };
    // The rows hold the edges: a total of 0 gives 0 and not a division by zero, 5 of 3 is capped
    // at 1, and -4 of 2 is raised to 0. The text is rounded, so 2 of 3 reads 67%, not 66%.
    for (const Case& c : {Case{0, 0, 0, "0%"}, Case{5, 3, 1, "100%"}, Case{1, 3, 1.0 / 3, "33%"},
                          Case{2, 3, 2.0 / 3, "67%"}, Case{1, 2, 0.5, "50%"}, Case{-4, 2, 0, "0%"}}) {
        TreasureProgress progress;
        progress.completedRegions = c.done;
        progress.totalRegions = c.total;
        EXPECT_DOUBLE_EQ(completedFraction(progress), c.fraction) << c.done << "/" << c.total;
        EXPECT_EQ(completedPercentText(progress), QString::fromLatin1(c.percent)) << c.done << "/" << c.total;
    }
    // With pages planned the share follows them: one deep storefront moves before it ends.
    TreasureProgress deep;
    // No storefront is done, which alone would give 0%; the 2 of 8 pages give the 25%.
    deep.totalRegions = 1;
    deep.plannedPages = 8;
    deep.completedPages = 2;
    EXPECT_EQ(completedPercentText(deep), u"25%");
    EXPECT_EQ(bannerTitle(TreasureScanMode::deep, true), u"Analyzing…");
    EXPECT_EQ(bannerTitle(TreasureScanMode::deep, false), u"Deep Analysis");
    EXPECT_EQ(bannerTitle(TreasureScanMode::standard, false), u"Scanning Reviews");
}

TEST(TreasureTagCard, SignalsDeltasAndCounts) {
    TreasureTag plain = tag(u"a"_s, u"a"_s);
    EXPECT_TRUE(tagSignals(plain).empty());
    plain.isWeakSignal = false;
    EXPECT_TRUE(tagSignals(plain).empty());
    TreasureTag all = plain;
    all.isSurging = all.isWish = true;
    all.isWeakSignal = true;
    const auto signals = tagSignals(all);
    ASSERT_EQ(signals.size(), 3u);
    EXPECT_EQ(signals[0].text, u"Rising");
    EXPECT_EQ(signals[1].text, u"Wish");
    EXPECT_EQ(signals[2].text, u"Weak signal");

    struct Delta {
        double delta;
        const char* text;
        Color color;
    };
    // Colour goes by the unrounded value and text by one decimal, so 0.05 and 0.06 both read +0.1
    // while 0.05 stays neutral and 0.06 takes the accent. -0.04 rounds to zero and must show as
    // 0.0, without a minus sign.
    for (const Delta& d : {Delta{0.05, "+0.1", Color::textSecondary}, Delta{0.06, "+0.1", Color::accent},
                           Delta{-0.06, "-0.1", Color::danger}, Delta{-0.04, "0.0", Color::textSecondary},
                           Delta{0, "0.0", Color::textSecondary}, Delta{-0.34, "-0.3", Color::danger}}) {
        EXPECT_EQ(signedDelta(d.delta), QString::fromLatin1(d.text)) << d.delta;
        EXPECT_EQ(ratingDeltaColor(d.delta), d.color) << d.delta;
    }
    EXPECT_EQ(regionMark(u"US"_s), StoreRegion::of(u"us"_s)->flag());
    EXPECT_EQ(regionMark(u"zz"_s), u"ZZ");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(groupedCount(1234), u"1,234");
}

TEST(TreasureTagCard, TheMentionCountTakesTheFormOfItsLanguage) {
    struct Case {
        const char* language;
        std::int64_t count;
        QString shown; // the card's texts in order, joined by "|"
    };
    // In Russian 21, 22 and 30 take three forms, since the last digits decide. In Arabic 1 is
    // written in words without a figure, while 5 and 26 take different nouns. Korean has text on
    // both sides of the number, so the card cannot be a fixed number followed by a noun.
    const Case cases[] = {
        {"en", 1, u"1|Mention"_s},      {"en", 1234, u"1,234|Mentions"_s}, {"de", 30, u"30|Erwähnungen"_s},
        {"ru", 30, u"30|упоминаний"_s}, {"ru", 22, u"22|упоминания"_s},    {"ru", 21, u"21|упоминание"_s},
        {"ar", 1, u"إشارة واحدة"_s},    {"ar", 26, u"26|إشارة"_s},         {"ar", 5, u"5|إشارات"_s},
        {"ko", 30, u"언급|30|회"_s},    {"ja", 1234, u"1,234|件の言及"_s},
    };
    for (const Case& c : cases) {
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(c.language));
        TreasureTag counted = tag(u"sync"_s, u"Sync"_s);
        counted.reviewCount = c.count;
        std::unique_ptr<QWidget> card(TreasureTagCard{counted}.build());
        const auto* mentions = card->findChild<QWidget*>(u"tagMentions"_s);
        ASSERT_NE(mentions, nullptr);
        QStringList shown;
        for (const auto* text : mentions->findChildren<kit::TextView*>())
            shown << text->text();
        EXPECT_EQ(shown.join(u'|'), c.shown) << c.language << " " << c.count;
    }
    LanguageBundle::shared().setActiveCode(u"en"_s);
}

TEST(AppAIInsights, QuadrantTermsSummaryAndRankLine) {
    TreasureReport report;
    report.tags = {tag(u"a"_s, u"First"_s, TreasureQuadrant::bleeding, 0.3),
                   tag(u"b"_s, u"Second"_s, TreasureQuadrant::bleeding, 0.3),
                   tag(u"c"_s, u"Small"_s, TreasureQuadrant::bleeding, 0.1),
                   tag(u"d"_s, u"Moat"_s, TreasureQuadrant::moat, 0.05)};
    // The term for a quadrant is the display term of its most mentioned tag. First and Second tie
    // at 0.3 and the earlier one stays; Small at 0.1 loses; a quadrant without tags gets no entry.
    const QuadrantTerms terms = AppAIInsightsContent::quadrantTerms(report);
    EXPECT_EQ(terms.at(TreasureQuadrant::bleeding), u"First") << "the first of equally mentioned tags";
    EXPECT_EQ(terms.at(TreasureQuadrant::moat), u"Moat");
    EXPECT_FALSE(terms.contains(TreasureQuadrant::gem));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    report.reviewCount = 1234;
    report.regionCount = 3;
    EXPECT_EQ(AppAIInsightsContent::reviewSummary(report), u"1,234 Reviews · 3 Regions");

    RankingApp app;
    app.appId = u"42"_s;
    app.rank = 0;
    app.category = u"Games"_s;
    EXPECT_FALSE(AppAIInsightsContent::rankInsight(app)) << "rank 0 is no rank";
    app.rank = 3;
    EXPECT_EQ(AppAIInsightsContent::rankInsight(app), u"Ranked #3 in Games.");
    app.category = u"Knitting Patterns"_s;
    EXPECT_EQ(AppAIInsightsContent::rankInsight(app), u"Ranked #3 in Knitting Patterns.");
}

TEST(AppAIInsights, AFinishedReportOpensFromItsTilesAndItsButton) {
    // Declared before the database, so the folder is destroyed after it and is still there for as
    // long as the database lives.
    QTemporaryDir folder;
    StorageStatus storage;
    Database database(folder.path() + u"/tavlin.sqlite"_s, storage);
    Defaults defaults(database);
    TreasureHistoryStore history(defaults);
    test::StoreServicesFixture store;
    test::DetailServicesFixture services{store.defaults, store.files, store.http, store.store,
                                         store.charts}; // the scan coordinator stays idle here
    RankingApp app;
    app.appId = u"42"_s;
    app.name = u"Notes"_s;
    const auto tabFor = [&](QWidget*& tab) {
        tab = new AppAIInsightsContent(app, *StoreRegion::of(u"us"_s), {}, services.treasureScans, history,
                                       services.treasureReports());
        return std::make_unique<kit::NavigationStack>(tab);
    };
    QWidget* tab = nullptr;
    auto before = tabFor(tab);
    EXPECT_EQ(tab->findChild<QWidget*>(u"openTreasureReport"_s), nullptr) << "nothing to open yet";

    TreasureReport report;
    report.app.appId = 42;
    report.generatedAt = QDateTime(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC); // as a scan stamps it
    // Bleeding is the one quadrant with a tag, so the Moat tile pressed at the end has no tag of
    // its own and still has to open the report.
    report.tags = {tag(u"sync"_s, u"Sync"_s, TreasureQuadrant::bleeding, 0.3)};
    history.save(report);
    test::drainEvents();
    auto stack = tabFor(tab);
    auto* open = tab->findChild<QAbstractButton*>(u"openTreasureReport"_s);
    ASSERT_NE(open, nullptr);
    open->click();
    ASSERT_TRUE(test::spinUntil([&] { return stack->depth() == 1; })) << "the saved report, decoded";
    auto* opened = stack->top()->findChild<TreasureReportView*>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->entry().id, history.entries().front().id);
    EXPECT_EQ(opened->entry().report, report);
    auto* back = stack->top()->findChild<QAbstractButton*>(u"navigationBack"_s);
    ASSERT_NE(back, nullptr) << "the report has its way back";
    back->click();
    // Depth has to be back at 0 here; otherwise the final wait for depth 1 would pass on the page
    // opened by the button.
    test::drainEvents();
    EXPECT_EQ(stack->depth(), 0);
    kit::PressableBase* moat = nullptr;
    for (auto* pressable : tab->findChildren<kit::PressableBase*>())
        if (pressable->accessibleName() == u"Moat"_s)
            moat = pressable;
    ASSERT_NE(moat, nullptr);
    moat->click();
    EXPECT_TRUE(test::spinUntil([&] { return stack->depth() == 1; }))
        << "a quadrant tile opens the report too";
}
