// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/InventedLaunch.h"

#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/Seed.h"

#include <array>

namespace tavlin::standins {

namespace {

// Each list here is read by an index drawn below its size, so its length and order are part of the
// result: adding, removing or moving an entry changes the names, taglines or topics that existing
// places get.
constexpr std::array firstWords{"Nova", "Quill", "Orbit", "Lumen", "Fern",  "Pixel",
                                "Tide", "Atlas", "Echo",  "Maple", "Drift", "Spark"};
constexpr std::array secondWords{"Notes", "Board", "Pilot", "Studio", "Flow",  "Desk",
                                 "Lens",  "Mail",  "Track", "Cast",   "Forms", "Sync"};
// Several entries hold accents, emoji or Japanese, so they are read with fromUtf8. The last two
// literals have no comma between them and form one long entry.
constexpr std::array pitches{"Plan your week in one quiet screen",
                             "Turn voice memos into tidy notes",
                             "A calmer inbox for small teams",
                             "Track habits without the guilt",
                             "Design mock-ups from a sentence",
                             "Share screenshots with one key",
                             "Budget together, argue less",
                             "Your reading list, read aloud",
                             "Résumés that get read ✨ — tailored in one click",
                             "Ship “zero-config” backends in minutes 🚀",
                             "日本語でも使える翻訳キーボード",
                             "Notion × Calendar × Mail, finally in one sidebar for people who live in "
                             "twelve tabs at once and still forget what they opened them for"};
constexpr std::array topicNames{"Productivity",    "Design Tools", "Artificial Intelligence",
                                "Developer Tools", "Fintech",      "Health & Fitness",
                                "Writing"};

// An unknown period gives 0, which leaves the loop in inventedLaunches without a pass, so its
// division by the count never meets zero.
int countFor(const QString& period) {
    if (period == QLatin1String("today"))
        return 8;
    if (period == QLatin1String("week"))
        return 12;
    if (period == QLatin1String("month"))
        return 16;
    if (period == QLatin1String("year"))
        return 20;
    return 0;
}

// "today" has no branch of its own and takes the final 1, as does an unknown period.
qint64 daysBackFor(const QString& period) {
    if (period == QLatin1String("week"))
        return 7;
    if (period == QLatin1String("month"))
        return 30;
    if (period == QLatin1String("year"))
        return 365;
    return 1;
}

} // namespace

std::vector<InventedLaunch> inventedLaunches(const QString& period) {
    const int count = countFor(period);
    const auto us = Storefront::named(QStringLiteral("us"));
    // Without a "us" storefront the list stays empty, and each launch then keeps pictureAppId 0.
    const auto pictureApps =
        us ? inventedChart(*us, ChartKind::topFree, 0, 40, 0) : std::vector<InventedApp>{};
    std::vector<InventedLaunch> launches;
    for (int place = 0; place < count; ++place) {
        // Only the period and the place feed the seed, so asking again gives the same names, ids
        // and votes. Each field below draws with its own number; using one number for two fields
        // would tie their values together.
        const Seed seed = Seed().with(period).with(quint64(place));
        // Ids run from 1,190,000 to 1,279,999, and both paths below are built from them.
        const qint64 number = 1'190'000 + qint64(seed.below(90'000));
        InventedLaunch launch;
        launch.id = QString::number(number);
        launch.name = QString::fromUtf8(firstWords[seed.with(1).below(firstWords.size())]) +
                      QLatin1Char(' ') +
                      QString::fromUtf8(secondWords[seed.with(2).below(secondWords.size())]);
        launch.tagline = QString::fromUtf8(pitches[seed.with(3).below(pitches.size())]);
        launch.summary = launch.name + QStringLiteral(" is a small product by a small team. ") +
                         launch.tagline + QStringLiteral(", and nothing else gets in the way.");
        launch.discussionPath = QStringLiteral("/posts/") + launch.id;
        launch.outboundPath = QStringLiteral("/r/p/") + launch.id;
        // Votes lean downwards along the list without being strictly sorted. With 8 launches, a
        // draw of 800 gives 40 + 800 * 8 / 8 = 840 at place 0, but 40 + 800 * 1 / 8 = 140 at place
        // 7. The product is taken before the division, so the integer share is not rounded to 0.
        launch.votes = 40 + qint64(seed.with(4).below(900)) * (count - place) / count;
        launch.comments = qint64(seed.with(5).below(120));
        // For "today" the draw is below 1 * 24 * 60 = 1440 minutes, for "week" below 10,080.
        // Counting back from the start of the day keeps the time fixed until the day changes.
        const qint64 minutesBack = qint64(seed.with(6).below(quint64(daysBackFor(period) * 24 * 60)));
        launch.createdAt = startOfTodayUtc().addSecs(-60 * minutesBack);
        launch.topics = {QString::fromUtf8(topicNames[seed.with(7).below(topicNames.size())]),
                         QString::fromUtf8(topicNames[seed.with(8).below(topicNames.size())])};
        // Both draws may hit the same topic, so a launch has one topic or two.
        launch.topics.removeDuplicates();
        if (!pictureApps.empty())
            launch.pictureAppId = pictureApps[seed.with(9).below(pictureApps.size())].id;
        launch.reviews = qint64(seed.with(10).below(60));
        // Sixteen steps of a tenth give 3.5 to 5.0; a launch without reviews has rating 0.
        launch.rating = launch.reviews > 0 ? 3.5 + double(seed.with(11).below(16)) / 10.0 : 0;
        launches.push_back(std::move(launch));
    }
    return launches;
}

} // namespace tavlin::standins
