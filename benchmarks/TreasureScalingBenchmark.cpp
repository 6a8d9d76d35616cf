// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// TreasureScaling: a Treasure analysis of 10,000 distinct reviews with a cold feature store. Floor: the
// same analysis of 1,000 of them, so that the ratio shows how the analysis grows with its input.
#include "core/Clock.h"
#include "nlp/LocalNLPEngine.h"
#include "tests/support/TextEngine.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureFeatureStore.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace tavlin;

// Times the Treasure analysis over generated reviews at two input sizes. reviews() joins two stock
// sentences with a closing one that carries the review's number, and analyseWithColdFeatures()
// runs the analyzer over the result. Each pass gets a new feature store, so no features carry over
// from the pass before, while the text engine is shared by all passes. The two registrations
// differ only in their name and count.
struct Sentence {
    const char* text;
    int rating;
};

// What customers write, with the stars they give when they write it.
const Sentence sentences[] = {
    {"The app keeps crashing after the latest update.", 1},
    {"Subscription price is way too expensive for what you get!", 2},
    {"Sync between my iPad and iPhone stopped working last week", 2},
    {"Please add a dark mode, the white screen hurts my eyes at night.", 4},
    {"I can't log in anymore, it says my password is wrong", 1},
    {"Too many ads, every tap opens another video ad.", 2},
    {"Battery drains really fast when the widget is on the home screen", 2},
    {"Love the clean design and the smooth animations.", 5},
    {"Export to PDF is broken and the photos come out blurry", 1},
    {"Customer support answered my question within a day.", 5},
    {"Search does not find notes that I wrote yesterday, so frustrating", 2},
    {"Great for keeping my shopping lists organised with my family.", 5},
    {"Notifications arrive hours late or not at all", 2},
    {"The new layout is clear and the buttons are easy to reach.", 4},
    {"Works offline which is perfect on the train", 5},
    {"It freezes whenever I attach a large image to a note!!", 1},
};

// Picked by i % 14 while the sentences go by i % 16, so the two cycles drift apart and the same
// sentence meets different words.
const char* const ownWords[] = {"calendar", "recipes", "workout",  "budget",  "travel",  "journal",  "garden",
                                "podcast",  "reading", "homework", "invoice", "meeting", "painting", "music"};
const char* const regions[] = {"us", "gb", "ca", "au", "de"};

// Review i depends only on i, so the 1,000 reviews of the floor are exactly the first 1,000 of the
// larger input. The number at the end of the text keeps the texts distinct even where the
// sentences repeat.
std::vector<TreasureReview> reviews(int count) {
    std::vector<TreasureReview> made;
    made.reserve(std::size_t(count));
    constexpr int sentenceCount = int(std::size(sentences));
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (int i = 0; i < count; ++i) {
        const Sentence& first = sentences[i % sentenceCount];
        // Moves on by one after each full round of the 16 first sentences. Review 0 pairs
        // sentences 0 and 3, review 16 pairs 0 and 4, and review 208 pairs sentence 0 with itself.
        // The pairs start over after 256 reviews.
        const Sentence& second = sentences[(i / sentenceCount + 3) % sentenceCount];
        QString text = QString::fromUtf8(first.text) + QLatin1Char(' ') + QString::fromUtf8(second.text);
        text += QStringLiteral(" I use it for my %1 every day, review %2.")
                    .arg(QString::fromUtf8(ownWords[i % std::size(ownWords)]), QString::number(i));
        // The rating is that of the first sentence, whatever the second one says. Ids start above
        // the 32-bit range, hence the LL. Reviews lie 600 seconds apart, so review 144 is dated
        // one day after the start and 10,000 reviews span about 69 days.
        made.push_back(TreasureReview{
            .id = QString::number(5'000'000'000LL + i),
            .regionCode = QString::fromLatin1(regions[i % std::size(regions)]),
            .rating = first.rating,
            .title = {},
            .content = text,
            .version = QStringLiteral("3.%1").arg(i % 4),
            .updated = start.addSecs(i * 600),
        });
    }
    return made;
}

void analyseWithColdFeatures(benchmark::State& state, int count) {
    const std::vector<TreasureReview> input = reviews(count);
    const TreasureApp app{1, QStringLiteral("Pocket Planner"), {}, {}, {}, {}};
    // The result is dropped; the call only moves the loading out of the first timed pass. front()
    // needs at least one review, so count must be 1 or more.
    test::textEngine().extractTopicPhrases(input.front().content, {}); // dictionaries load once
    for (auto _ : state) {
        // Creating the store and the analyzer is left out of the time. Both are destroyed at the
        // end of the loop body, when the timer is running again, so their teardown is counted.
        state.PauseTiming();
        auto features = std::make_unique<TreasureFeatureStore>();
        const TreasureAnalyzer analyzer(test::textEngine(), *features, Clock::shared());
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            analyzer.analyze(app, input, TreasureVersionMode::all, TreasureScanMode::standard, {}));
    }
}

const bool registered = [] {
    // The last argument is passed on to the function as count. UseRealTime() measures by the wall
    // clock, which also covers time spent waiting for other threads.
    benchmark::RegisterBenchmark("TreasureScaling", analyseWithColdFeatures, 10'000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("TreasureScaling/floor", analyseWithColdFeatures, 1'000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

} // namespace
