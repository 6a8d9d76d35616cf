// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Phrases: the topic phrases of 5,000 distinct English reviews on one thread, phrased together as the
// Treasure analysis phrases a crawl. PhrasesFrench: the same for French reviews, whose tagger runs as a
// separate pipeline. Floor of each: a bare ICU word-break pass over the same texts.
#include "nlp/LocalNLPEngine.h"
#include "tests/support/TextEngine.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>
#include <unicode/brkiter.h>

namespace {

// Both sides of each pair go through this many texts per iteration, so changing it scales figure
// and floor alike. It must stay above zero, as phrasesOf takes the first text.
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

// There are 14 words against 16 sentences, so the two cycles drift apart: review 0 and review 16
// open with the same sentence but take "calendar" and "recipes".
const char* const ownWords[] = {"calendar", "recipes", "workout",  "budget",  "travel",  "journal",  "garden",
                                "podcast",  "reading", "homework", "invoice", "meeting", "painting", "music"};

// Kept in the order of the English list and equally long, so review i makes the same points in
// both languages. The accented letters are why the texts are read as UTF-8.
const char* const frenchSentences[] = {
    "L'application plante sans arrêt depuis la dernière mise à jour.",
    "L'abonnement est beaucoup trop cher pour ce qu'on obtient !",
    "La synchronisation entre mon iPad et mon iPhone ne marche plus depuis la semaine dernière",
    "Ajoutez un mode sombre, l'écran blanc me fait mal aux yeux le soir.",
    "Je n'arrive plus à me connecter, il dit que mon mot de passe est faux",
    "Trop de publicités, chaque appui ouvre une nouvelle vidéo.",
    "La batterie se vide très vite quand le widget est sur l'écran d'accueil",
    "J'adore le design épuré et les animations fluides.",
    "L'export en PDF ne fonctionne pas et les photos sortent floues",
    "Le service client n'a jamais répondu à mes messages pour le remboursement.",
    "La recherche ne trouve pas les notes que j'ai écrites hier, c'est pénible",
    "Parfait pour organiser mes listes de courses avec ma famille.",
    "Les notifications arrivent avec des heures de retard ou pas du tout",
    "La nouvelle interface est confuse et les boutons sont trop petits.",
    "Fonctionne hors ligne, ce qui est parfait dans le train",
    "Elle se fige dès que j'ajoute une grande image à une note !!",
};

const char* const frenchOwnWords[] = {"calendrier", "recettes", "entraînement", "budget",   "voyages",
                                      "journal",    "jardin",   "podcasts",     "lectures", "devoirs",
                                      "factures",   "réunions", "peinture",     "musique"};

// Taking the arrays by reference lets the compiler deduce their lengths, so a list can grow
// without a count to update. The ending must hold %1 for the word and %2 for the number.
template <size_t sentenceCount, size_t wordCount>
QStringList reviews(const char* const (&lines)[sentenceCount], const char* const (&words)[wordCount],
                    const char* ending) {
    QStringList texts;
    constexpr int count = int(sentenceCount);
    for (int i = 0; i < reviewCount; ++i) {
        // The three indices move at different paces. With 16 sentences, review 0 takes 0, 3 and 5,
        // and review 20 takes 4, 4 and 1, so a sentence can occur twice in one review. The second
        // index advances once every 16 reviews, so the triples repeat after 256.
        QString text = QString::fromUtf8(lines[i % count]) + QLatin1Char(' ') +
                       QString::fromUtf8(lines[(i / count + 3) % count]) + QLatin1Char(' ') +
                       QString::fromUtf8(lines[(i * 7 + 5) % count]);
        // Sentences and word together recur after 1,792 reviews; the number at the end is what
        // keeps all 5,000 texts distinct.
        text += QString::fromUtf8(ending).arg(QString::fromUtf8(words[size_t(i) % wordCount]),
                                              QString::number(i));
        texts.append(text);
    }
    return texts;
}

QStringList englishReviews() {
    return reviews(sentences, ownWords, " I use it for my %1 every day, review %2.");
}

QStringList frenchReviews() {
    return reviews(frenchSentences, frenchOwnWords, " Je m'en sers tous les jours pour mon %1, avis %2.");
}

// The texts arrive already built, so making them is not timed.
void phrasesOf(benchmark::State& state, const QStringList& texts) {
    const tavlin::LocalNLPEngine& engine = tavlin::test::textEngine();
    engine.extractTopicPhrases(texts.front(), {}); // the dictionaries and taggers load once, unmeasured
    // One iteration phrases the whole list, so the reported time is for all reviews, not for one.
    // DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.phrasesOfEach(texts, {}, true));
}

void wordBreakFloor(benchmark::State& state, const QStringList& texts) {
    UErrorCode status = U_ZERO_ERROR;
    // The caller owns the iterator ICU creates. It is made once, outside the timed loop, and
    // serves the French texts too.
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getEnglish(), status));
    for (auto _ : state) {
        for (const QString& text : texts) {
            // Both types hold 16-bit UTF-16 units, so the cast changes only the pointer type. The
            // iterator refers to this string instead of keeping its own, so it must live until the
            // walk below ends.
            const icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()),
                                             int32_t(text.size()));
            words->setText(unicode);
            int32_t count = 0;
            // Each step returns the end of a segment, and the rule status describes the segment
            // just passed. Spaces and punctuation have the status UBRK_WORD_NONE, so "dark mode,"
            // has four segments but adds two.
            for (int32_t end = words->next(); end != icu::BreakIterator::DONE; end = words->next())
                count += words->getRuleStatus() != UBRK_WORD_NONE;
            benchmark::DoNotOptimize(count);
        }
    }
}

// Initialising this constant registers the benchmarks before main runs; its value only gives the
// lambda something to return.
const bool registered = [] {
    benchmark::RegisterBenchmark("Phrases", [](benchmark::State& state) {
        phrasesOf(state, englishReviews());
    })->Unit(benchmark::kMillisecond);
    // The floor gets the same texts as the figure it is named after, so the two times can be
    // compared directly.
    benchmark::RegisterBenchmark("Phrases/floor", [](benchmark::State& state) {
        wordBreakFloor(state, englishReviews());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PhrasesFrench", [](benchmark::State& state) {
        phrasesOf(state, frenchReviews());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PhrasesFrench/floor", [](benchmark::State& state) {
        wordBreakFloor(state, frenchReviews());
    })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
