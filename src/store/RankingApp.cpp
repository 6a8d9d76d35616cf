#include "store/RankingApp.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <QLocale>
#include <algorithm>
#include <numeric>

namespace tavlin {

std::optional<std::int64_t> RankingApp::numericAppId() const {
    return parseInteger(appId);
}

std::vector<RankingApp> sortedByReleaseDate(std::vector<RankingApp> apps) {
    const QString language = QLocale::system().bcp47Name();
    const auto before = [&](const RankingApp& a, const RankingApp& b) {
        if (a.releaseDate && b.releaseDate && *a.releaseDate != *b.releaseDate)
            return *a.releaseDate > *b.releaseDate;
        if (a.releaseDate.has_value() != b.releaseDate.has_value())
            return a.releaseDate.has_value();
        return compareLocalized(a.name, b.name, language) < 0;
    };
    // Input order settles what the rule leaves open.
    std::vector<std::size_t> order(apps.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (before(apps[a], apps[b]))
            return true;
        if (before(apps[b], apps[a]))
            return false;
        return a < b;
    });
    std::vector<RankingApp> sorted;
    sorted.reserve(apps.size());
    for (const std::size_t i : order) {
        sorted.push_back(std::move(apps[i]));
        sorted.back().rank = std::ssize(sorted);
    }
    return sorted;
}

} // namespace tavlin
