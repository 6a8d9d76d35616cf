// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/RankingApp.h"

#include "core/JsonCodec.h"
#include "core/Numbers.h"
#include "core/Text.h"

#include <QLocale>
#include <algorithm>
#include <numeric>

namespace tavlin {

std::optional<std::int64_t> RankingApp::numericAppId() const {
    return parseInteger(appId);
}

namespace {

// Negative, zero or positive as `a` comes before, level with or after `b`.
int releaseOrder(const RankingApp& a, const RankingApp& b, const QString& language) {
    if (a.releaseDate && b.releaseDate && *a.releaseDate != *b.releaseDate)
        return *a.releaseDate > *b.releaseDate ? -1 : 1;
    if (a.releaseDate.has_value() != b.releaseDate.has_value())
        return a.releaseDate ? -1 : 1;
    return compareLocalized(a.name, b.name, language);
}

} // namespace

std::vector<RankingApp> sortedByReleaseDate(std::vector<RankingApp> apps) {
    // The order of file names in a file browser: the system's collation, digit runs by value. Rows the
    // rule leaves level keep their input order.
    const QString language = QLocale::system().bcp47Name();
    std::vector<std::size_t> order(apps.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int compared = releaseOrder(apps[a], apps[b], language);
        return compared != 0 ? compared < 0 : a < b;
    });
    std::vector<RankingApp> sorted;
    sorted.reserve(apps.size());
    for (const std::size_t index : order) {
        sorted.push_back(std::move(apps[index]));
        sorted.back().rank = static_cast<std::int64_t>(sorted.size());
    }
    return sorted;
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::RankingApp);
TAVLIN_JSON_INSTANTIATE(std::vector<tavlin::RankingApp>);
