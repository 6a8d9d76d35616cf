// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// CompetitorScoring: 3,800 pooled apps with 3,000-character descriptions scored against 13 search terms.
// Floor: lower-casing each text once and searching it once for each term.
#include "research/discovery/CompetitorScoring.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// Scores a generated pool of apps and compares that with a plain lower-case-and-search pass over
// the same summaries. Both benchmarks build the pool before their timed loops and share one list
// of search terms, so they differ only in the work done per app. Registration happens during
// static initialisation, with both results in milliseconds.
constexpr int appCount = 3800;
constexpr int descriptionLength = 3000;

const char* const words[] = {"Track",   "your",    "daily",   "habits",  "with",     "gentle", "reminders",
                             "and",     "Streaks", "Journal", "offline", "widgets",  "sync",   "across",
                             "devices", "Budget",  "planner", "for",     "students", "Focus",  "timer",
                             "notes",   "calm",    "simple",  "privacy", "charts",   "export", "goals"};

std::vector<tavlin::CompetitorPoolEntry> pool() {
    std::vector<tavlin::CompetitorPoolEntry> apps;
    constexpr int wordCount = int(std::size(words));
    for (int i = 0; i < appCount; ++i) {
        QString description;
        for (int w = i; description.size() < descriptionLength; w = w * 7 + 3)
            description += QString::fromLatin1(words[unsigned(w) % wordCount]) + QLatin1Char(' ');
        // The last word can run past the limit, so the cut gives every description exactly the
        // same length.
        description.truncate(descriptionLength);
        tavlin::RankingApp app;
        app.appId = QString::number(1000 + i);
        // Names walk through the 28 words in order: app 30 becomes "App 30 daily", since 30 % 28
        // is 2.
        app.name = QStringLiteral("App %1 %2").arg(i).arg(QString::fromLatin1(words[i % wordCount]));
        app.summary = description;
        app.averageRating = 4.0 + (i % 10) / 10.0;
        app.ratingCount = i * 13;
        // Every third app gets a number from 1 to 118 and the others get 0: app 117 has 118, and
        // app 120 starts again at 1.
        apps.push_back({std::move(app), i % 3 == 0 ? (i % 120) + 1 : 0});
    }
    return apps;
}

// Built on the first call and kept, so later iterations pay only for a reference. The Chinese term
// cannot occur in descriptions made of the English words above, so a search for it finds nothing.
const std::vector<QString>& searchTerms() {
    static const std::vector<QString> terms{
        QStringLiteral("habit tracker"), QStringLiteral("streak journal"), QStringLiteral("daily reminders"),
        QStringLiteral("focus timer"),   QStringLiteral("budget planner"), QStringLiteral("habits"),
        QStringLiteral("goal setting"),  QStringLiteral("mood diary"),     QStringLiteral("routine"),
        QStringLiteral("习惯打卡"),      QStringLiteral("to-do list"),     QStringLiteral("pomodoro"),
        QStringLiteral("self care")};
    return terms;
}

void competitorScoring(benchmark::State& state) {
    const auto apps = pool();
    tavlin::MissionTerms terms;
    terms.intent = tavlin::MissionIntent::nicheHunting;
    const std::set<std::int64_t> genres{6013};
    for (auto _ : state)
        benchmark::DoNotOptimize(tavlin::CompetitorScoring::score(apps, terms, searchTerms(), genres));
}

void lowerAndSearchFloor(benchmark::State& state) {
    const auto apps = pool();
    for (auto _ : state) {
        for (const auto& entry : apps) {
            // The terms are already lower case, so lowering the text once lets a case-sensitive
            // contains() do for all of them.
            const QString text = entry.app.summary.toLower();
            int found = 0;
            for (const QString& term : searchTerms())
                found += text.contains(term);
            // Consumes the count for each app; otherwise the searches could be optimised away.
            benchmark::DoNotOptimize(found);
        }
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("CompetitorScoring", competitorScoring)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CompetitorScoring/floor", lowerAndSearchFloor)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
