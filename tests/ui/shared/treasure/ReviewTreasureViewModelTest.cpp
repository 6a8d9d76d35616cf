// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The saved-report screen model: a pinned snapshot shown as saved, rebuilt from its own reviews when the
// storefront or version mode changes, late rebuilds dropped, and the quadrant filter without a rebuild.
#include "ui/shared/treasure/ReviewTreasureViewModel.h"

#include "core/Offload.h"
#include "tests/support/RunTask.h"

#include <QSemaphore>
#include <atomic>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;

namespace {

// Runs the view model against a scripted analysis that notes its arguments and answers with a
// report built from them, so the call count and the report's fields tell whether a rebuild took
// place and whose result was kept. The tests load a saved report, change the storefront or version
// mode, and then run refreshIfNeeded, which decides whether the analysis is called. A test that
// holds the analysis sets the hold before the refresh starts and releases one permit per held
// call, or a worker thread would stay blocked.
TreasureReview review(const QString& id, const QString& region) {
    return {id, region, 4, {}, u"text "_s + id, u"1.0"_s, std::nullopt};
}

TreasureTag tag(const QString& term, TreasureQuadrant quadrant) {
    TreasureTag made;
    made.term = made.displayTerm = term;
    made.quadrant = quadrant;
    return made;
}

// The values are picked to be told apart later: jp comes first and so becomes the chosen
// storefront, us and US differ in case alone, and the mode is deep while the tests pass standard
// to load.
TreasureReport savedReport() {
    TreasureReport report;
    report.app = {123, u"Planner"_s, u"Dev"_s, {}, u"Productivity"_s, {}};
    report.generatedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    report.reviews = {review(u"1"_s, u"jp"_s), review(u"2"_s, u"us"_s), review(u"3"_s, u"US"_s),
                      review(u"4"_s, u"us"_s)};
    report.tags = {tag(u"sync"_s, TreasureQuadrant::moat), tag(u"crash"_s, TreasureQuadrant::bleeding),
                   tag(u"widget"_s, TreasureQuadrant::moat)};
    report.versionMode = TreasureVersionMode::latest;
    report.mode = TreasureScanMode::deep;
    return report;
}

// An analysis that records what it was asked and can be held until a gate opens.
struct Analysis {
    struct Call {
        std::vector<TreasureReview> reviews;
        TreasureVersionMode versionMode;
        TreasureScanMode mode;
    };
    // The state sits behind shared pointers because function() hands out a copy of this object:
    // the copy in the model and the one in the test then see the same calls, hold and gate, and
    // the state lives on while a worker still uses it.
    std::shared_ptr<std::vector<Call>> calls = std::make_shared<std::vector<Call>>();
    std::shared_ptr<std::atomic<bool>> holding = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<QSemaphore> gates = std::make_shared<QSemaphore>(0);
    std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
    // Whether the last analysis let through its gate had been told to stop.
    std::shared_ptr<std::atomic<bool>> stoppedAtGate = std::make_shared<std::atomic<bool>>(false);

    ReviewTreasureViewModel::Analyze function() const {
        return [*this](const TreasureApp& app, const std::vector<TreasureReview>& reviews,
                       TreasureVersionMode versionMode, TreasureScanMode mode, std::stop_token stop) {
            {
                // The lock covers the note alone and is gone before the gate. Held across
                // acquire(), it would block count() on the test thread, which then could never
                // release the gate.
                std::lock_guard guard(*lock);
                calls->push_back({reviews, versionMode, mode});
            }
            if (*holding) {
                // The call is already counted here, so a test that sees count() rise knows the
                // analysis has begun. The stop token is read after the wait, to catch a request
                // made meanwhile.
                gates->acquire();
                *stoppedAtGate = stop.stop_requested();
            }
            TreasureReport report;
            report.app = app;
            report.reviews = reviews;
            report.reviewCount = qint64(reviews.size());
            // Copied from the argument, which lets a test tell which of two overlapping analyses
            // made the report the model kept.
            report.versionMode = versionMode;
            report.generatedAt = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
            return report;
        };
    }
    std::size_t count() const {
        std::lock_guard guard(*lock);
        return calls->size();
    }
};

} // namespace

TEST(ReviewTreasureViewModel, ANewModelShowsNothingAndRefreshesNothing) {
    Analysis analysis;
    ReviewTreasureViewModel model(u"gb"_s, analysis.function());
    EXPECT_EQ(model.analysisTrigger(), u"none");
    EXPECT_TRUE(model.visibleTags().empty());
    EXPECT_TRUE(model.scopedReviews().empty());
    EXPECT_EQ(model.scanMode(), TreasureScanMode::standard);
    EXPECT_EQ(model.customRegionCode(), u"gb");
    test::runTask(model.refreshIfNeeded());
    EXPECT_FALSE(model.report());
    EXPECT_EQ(analysis.count(), 0u);
}

TEST(ReviewTreasureViewModel, ASavedReportIsShownAsSavedThenRebuiltForAnotherStorefront) {
    Analysis analysis;
    ReviewTreasureViewModel model(u"gb"_s, analysis.function());
    const TreasureReport saved = savedReport();
    model.setQuadrantFilter(TreasureQuadrant::gem);
    // An observer that refreshes on every change, as the report body does, never meets a half-loaded model.
    std::vector<QString> triggersSeen;
    TaskScope refreshes;
    QObject::connect(&model, &ReviewTreasureViewModel::changed, [&] {
        triggersSeen.push_back(model.analysisTrigger());
        refreshes.spawn([&](std::stop_token) { return model.refreshIfNeeded(); });
    });
    model.load(saved.app, TreasureScanMode::standard, saved);
    // A single entry means load signals once, after its fields are in place: app 123, 4 saved
    // reviews, storefront jp, version mode latest. A signal sent midway would have added a trigger
    // with older values.
    EXPECT_EQ(triggersSeen, std::vector<QString>{u"123|cached|4|jp|latest"_s});
    test::drainEvents();
    EXPECT_EQ(analysis.count(), 0u);
    // From here the test refreshes by hand; with the observer still connected, a storefront change
    // would start a second refresh and blur the call counts.
    QObject::disconnect(&model, &ReviewTreasureViewModel::changed, nullptr, nullptr);

    EXPECT_EQ(model.customRegionCode(), u"jp") << "the first review's storefront";
    EXPECT_EQ(model.report(), saved);
    EXPECT_TRUE(model.isPinnedSnapshot());
    EXPECT_EQ(model.versionMode(), TreasureVersionMode::latest);
    EXPECT_FALSE(model.quadrantFilter()) << "every load starts over";
    EXPECT_EQ(model.analysisTrigger(), u"123|cached|4|jp|latest");
    test::runTask(model.refreshIfNeeded());
    EXPECT_EQ(analysis.count(), 0u) << "the first refresh keeps the report exactly as saved";
    EXPECT_EQ(model.report(), saved);

    model.setCustomRegionCode(u"us"_s);
    test::runTask(model.refreshIfNeeded());
    ASSERT_EQ(analysis.count(), 1u);
    const auto& call = analysis.calls->front();
    ASSERT_EQ(call.reviews.size(), 2u) << "only the reviews of us, not those of US";
    EXPECT_EQ(call.reviews[0].id, u"2");
    EXPECT_EQ(call.reviews[1].id, u"4");
    EXPECT_EQ(call.mode, TreasureScanMode::deep);
    EXPECT_EQ(call.versionMode, TreasureVersionMode::latest);
    ASSERT_TRUE(model.report());
    EXPECT_EQ(model.report()->reviewCount, 2);
    EXPECT_EQ(model.report()->generatedAt, saved.generatedAt) << "a pinned report keeps its date";
    EXPECT_FALSE(model.isAnalyzing());

    // No reviews from gb: the report goes at once, without an analysis; the next one keeps its own date.
    model.setCustomRegionCode(u"gb"_s);
    test::runTask(model.refreshIfNeeded());
    EXPECT_FALSE(model.report());
    EXPECT_EQ(analysis.count(), 1u);
    model.setCustomRegionCode(u"jp"_s);
    // Review 1 is from jp, so the analysis runs again. The gb step left no report whose date could
    // be kept, so the 1'800'000'000 of the analysis stays.
    test::runTask(model.refreshIfNeeded());
    ASSERT_TRUE(model.report());
    EXPECT_EQ(model.report()->generatedAt.toSecsSinceEpoch(), 1'800'000'000);
}

// On load, a first review from a known storefront decides the region; with zz, or with no reviews,
// the model goes back to the code it was constructed with.
TEST(ReviewTreasureViewModel, TheRegionRuleTakesOnlyStorefrontCodes) {
    Analysis analysis;
    TreasureReport outside = savedReport();
    outside.reviews = {review(u"1"_s, u"zz"_s)};
    ReviewTreasureViewModel model(u"de"_s, analysis.function());
    model.load(outside.app, TreasureScanMode::standard, outside);
    EXPECT_EQ(model.customRegionCode(), u"de");

    TreasureReport empty = savedReport();
    empty.reviews.clear();
    ReviewTreasureViewModel home(u"FR"_s, analysis.function());
    home.setCustomRegionCode(u"it"_s);
    home.load(empty.app, TreasureScanMode::standard, empty);
    EXPECT_EQ(home.customRegionCode(), u"FR") << "the home code, unchanged in case";

    ReviewTreasureViewModel nowhere(u"xx"_s, analysis.function());
    nowhere.load(empty.app, TreasureScanMode::standard, empty);
    EXPECT_EQ(nowhere.customRegionCode(), u"xx");
    EXPECT_EQ(nowhere.scanRegionCode(), u"xx");
}

TEST(ReviewTreasureViewModel, OnlyTheNewestRebuildIsApplied) {
    Analysis analysis;
    *analysis.holding = true;
    ReviewTreasureViewModel model(u"gb"_s, analysis.function());
    const TreasureReport saved = savedReport();
    model.load(saved.app, TreasureScanMode::standard, saved);

    bool firstDone = false, secondDone = false;
    model.setVersionMode(TreasureVersionMode::all);
    // The coroutine reaches firstDone and model through the lambda's captures, so the lambda has
    // to be a named variable that outlives the suspended task.
    auto first = [&]() -> Task<void> {
        co_await model.refreshIfNeeded();
        firstDone = true;
    };
    auto second = [&]() -> Task<void> {
        co_await model.refreshIfNeeded();
        secondDone = true;
    };
    auto firstTask = first();
    ASSERT_TRUE(test::spinUntil([&] { return analysis.count() == 1; }));
    model.setVersionMode(TreasureVersionMode::compare);
    auto secondTask = second();
    ASSERT_TRUE(test::spinUntil([&] { return analysis.count() == 2; }));
    EXPECT_TRUE(model.isAnalyzing());

    analysis.gates->release(); // one of the two ends; whichever it is, the model keeps analysing or applies
    ASSERT_TRUE(test::spinUntil([&] { return firstDone || secondDone; }));
    // The semaphore does not say which call it wakes. If the first one ends, its result must leave
    // the saved report in place; if the second ends, compare is applied and the first is left to
    // be dropped later.
    if (firstDone) {
        EXPECT_TRUE(model.isAnalyzing()) << "the older result is dropped";
        EXPECT_EQ(model.report(), saved);
    }
    analysis.gates->release();
    ASSERT_TRUE(test::spinUntil([&] { return firstDone && secondDone; }));
    EXPECT_FALSE(model.isAnalyzing());
    ASSERT_TRUE(model.report());
    EXPECT_EQ(model.report()->versionMode, TreasureVersionMode::compare);
}

TEST(ReviewTreasureViewModel, TheQuadrantFilterNarrowsTheTagsWithoutARebuild) {
    Analysis analysis;
    ReviewTreasureViewModel model(u"gb"_s, analysis.function());
    const TreasureReport saved = savedReport();
    model.load(saved.app, TreasureScanMode::standard, saved);
    int changes = 0;
    QObject::connect(&model, &ReviewTreasureViewModel::quadrantFilterChanged, [&] { ++changes; });

    model.setQuadrantFilter(TreasureQuadrant::moat);
    const auto moat = model.visibleTags();
    ASSERT_EQ(moat.size(), 2u);
    EXPECT_EQ(moat[0].term, u"sync");
    EXPECT_EQ(moat[1].term, u"widget");
    model.setQuadrantFilter(TreasureQuadrant::moat);
    EXPECT_EQ(changes, 1) << "an equal value is stored silently";
    model.setQuadrantFilter(TreasureQuadrant::gem);
    EXPECT_TRUE(model.visibleTags().empty());
    // The trigger has parts for app, reviews, storefront and version mode but none for the filter,
    // so the filter changes leave the refresh nothing to do.
    test::runTask(model.refreshIfNeeded());
    EXPECT_EQ(analysis.count(), 0u);
}

// A model that goes while it analyses (its page closed, the program quitting) tells the analysis to stop,
// which then ends at its next step instead of running to the end of thousands of reviews.
TEST(ReviewTreasureViewModel, AnAnalysisUnderWayIsToldToStopWhenTheModelGoes) {
    Analysis analysis;
    *analysis.holding = true;
    auto model = std::make_unique<ReviewTreasureViewModel>(u"gb"_s, analysis.function());
    const TreasureReport saved = savedReport();
    model->load(saved.app, TreasureScanMode::standard, saved);
    model->setVersionMode(TreasureVersionMode::all);
    auto refresh = model->refreshIfNeeded();
    ASSERT_TRUE(test::spinUntil([&] { return analysis.count() == 1; }));

    // The order matters: the model goes first, so the stop request is made before the gate opens.
    // Released earlier, the worker could read the token before the request.
    model.reset();
    analysis.gates->release();
    // Waits for the worker to leave the analysis, as stoppedAtGate is written there and would
    // otherwise be read too soon.
    workerPool().waitForDone();
    EXPECT_TRUE(*analysis.stoppedAtGate);
}
