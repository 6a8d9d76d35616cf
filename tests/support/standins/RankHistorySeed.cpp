// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/RankHistorySeed.h"

#include "tests/support/standins/InventedApp.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

namespace tavlin::standins {

namespace {

// Builds past charts by working back from today's. For each known storefront and each of three
// earlier days, pastPlace gives today's apps a sort key, and the position after sorting becomes
// that day's rank. The entries of all storefronts gather in one JSON array, which is written once
// at the end.
constexpr int chartSize = 200;
constexpr qint64 referenceSecs = 978'307'200; // 2001-01-01T00:00:00Z, the stored dates' origin

// Where today's app at `place` (0-based) stood `daysBack` days ago, as a sort key; none: not charted.
std::optional<double> pastPlace(int place, int daysBack) {
    // The first matching rule wins, so place 93, which fits both moves below, counts as climbed.
    // One day back, place 3 gets 34.5 and lands between the unmoved 34.25 and 35.25, while place
    // 38 gets 8.5.
    if (place >= 60 && place % 13 == 7)
        return std::nullopt; // a new entry today
    if (place % 9 == 3)
        return place + 30.5 + daysBack; // climbed since
    if (place >= 30 && place % 11 == 5)
        return place - 28.5 - daysBack; // fell since
    return place + 0.25 * daysBack;
}

} // namespace

bool writeRankHistory(const QString& path, const QStringList& codes, const QDateTime& now) {
    QJsonArray entries;
    for (const QString& code : codes) {
        const auto storefront = Storefront::named(code);
        // An unknown code is skipped without making the call fail.
        if (!storefront)
            continue;
        const std::vector<InventedApp> today =
            inventedChart(*storefront, ChartKind::topFree, 0, chartSize, 0);
        for (int daysBack = 3; daysBack >= 1; --daysBack) {
            std::vector<std::pair<double, qint64>> past;
            for (int place = 0; place < int(today.size()); ++place)
                if (const auto key = pastPlace(place, daysBack))
                    past.emplace_back(*key, today[std::size_t(place)].id);
            // Ranks come from positions in the sorted list, so they run from 1 without gaps even
            // where apps were left out.
            std::ranges::stable_sort(past, {}, &std::pair<double, qint64>::first);
            const qint64 at = now.toSecsSinceEpoch() - qint64(daysBack) * 86'400 - referenceSecs;
            for (std::size_t rank = 0; rank < past.size(); ++rank)
                entries.append(QJsonObject{{QStringLiteral("country"), storefront->code},
                                           {QStringLiteral("feedType"), QStringLiteral("free")},
                                           {QStringLiteral("genreId"), 0},
                                           {QStringLiteral("appId"), QString::number(past[rank].second)},
                                           {QStringLiteral("rank"), qint64(rank + 1)},
                                           {QStringLiteral("timestamp"), double(at)}});
        }
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier history
    // intact.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(QJsonDocument(entries).toJson(QJsonDocument::Compact)) > 0 && file.commit();
}

QStringList demoStorefronts() {
    return {QStringLiteral("us"), QStringLiteral("gb"), QStringLiteral("ca"), QStringLiteral("au"),
            QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("jp"), QStringLiteral("cn")};
}

} // namespace tavlin::standins
