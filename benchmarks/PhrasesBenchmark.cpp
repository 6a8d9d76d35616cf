// Phrases: the topic phrases of 5,000 distinct English reviews on one thread. Floor: a bare ICU word-break
// pass over the same texts.
#include "nlp/LocalNLPEngine.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>
#include <unicode/brkiter.h>

namespace {

constexpr int reviewCount = 5000;

// Sentences of the kind customers write; each review takes three of them and a word of its own.
const char* const sentences[] = {
    "The app keeps crashing after the latest update.",
    "Subscription price is way too expensive for what you get!",
    "Sync between my iPad and iPhone stopped working last week",
    "Please add a dark mode, the white screen hurts my eyes at night.",
    "I can't log in anymore, it says my password is wrong",
    "Too many ads, every tap opens another video ad.",
    "Battery drains really fast when the widget is on the home screen",
    "Love the clean design and the smooth animations.",
    "Export to PDF is broken and the photos come out blurry",
    "Customer support never answered my emails about the refund.",
    "Search does not find notes that I wrote yesterday, so frustrating",
    "Great for keeping my shopping lists organised with my family.",
    "Notifications arrive hours late or not at all",
    "The new layout is confusing and the buttons are too small.",
    "Works offline which is perfect on the train",
    "It freezes whenever I attach a large image to a note!!",
};

const char* const ownWords[] = {"calendar", "recipes", "workout",  "budget",  "travel",  "journal",  "garden",
                                "podcast",  "reading", "homework", "invoice", "meeting", "painting", "music"};

QStringList reviews() {
    QStringList texts;
    constexpr int sentenceCount = int(std::size(sentences));
    for (int i = 0; i < reviewCount; ++i) {
        QString text = QString::fromUtf8(sentences[i % sentenceCount]) + QLatin1Char(' ') +
                       QString::fromUtf8(sentences[(i / sentenceCount + 3) % sentenceCount]) +
                       QLatin1Char(' ') + QString::fromUtf8(sentences[(i * 7 + 5) % sentenceCount]);
        text += QStringLiteral(" I use it for my %1 every day, review %2.")
                    .arg(QString::fromUtf8(ownWords[i % std::size(ownWords)]), QString::number(i));
        texts.append(text);
    }
    return texts;
}

void phrases(benchmark::State& state) {
    const QStringList texts = reviews();
    const tavlin::LocalNLPEngine& engine = tavlin::LocalNLPEngine::shared();
    engine.extractTopicPhrases(texts.front(), {}); // the dictionaries load once, outside the measurement
    for (auto _ : state)
        for (const QString& text : texts)
            benchmark::DoNotOptimize(engine.extractTopicPhrases(text, {}));
}

void wordBreakFloor(benchmark::State& state) {
    const QStringList texts = reviews();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getEnglish(), status));
    for (auto _ : state) {
        for (const QString& text : texts) {
            const icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()),
                                             int32_t(text.size()));
            words->setText(unicode);
            int32_t count = 0;
            for (int32_t end = words->next(); end != icu::BreakIterator::DONE; end = words->next())
                count += words->getRuleStatus() != UBRK_WORD_NONE;
            benchmark::DoNotOptimize(count);
        }
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("Phrases", phrases)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Phrases/floor", wordBreakFloor)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
