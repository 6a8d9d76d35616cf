// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Which top chart: the chart kinds and the variants of the new-release chart, with their raw values (kept in
// stored records and cache keys) and their feed paths.

#include <QString>
#include <array>
#include <optional>

namespace tavlin {

struct AppGenre;

enum class ChartFeed { free, paid, grossing, rising, newReleases };
enum class NewReleaseFeed { all, free, paid };

inline constexpr std::array<ChartFeed, 5> allChartFeeds{ChartFeed::free, ChartFeed::paid, ChartFeed::grossing,
                                                        ChartFeed::rising, ChartFeed::newReleases};
inline constexpr std::array<ChartFeed, 3> marketFeeds{ChartFeed::free, ChartFeed::paid, ChartFeed::grossing};
inline constexpr std::array<NewReleaseFeed, 3> allNewReleaseFeeds{NewReleaseFeed::all, NewReleaseFeed::free,
                                                                  NewReleaseFeed::paid};

QString rawValue(ChartFeed feed);
QString rawValue(NewReleaseFeed variant);
std::optional<ChartFeed> chartFeedFromRaw(const QString& raw);

// The feed's path segment; for the new-release chart that of the variant; none for rising, which is
// computed from the free chart's movements.
std::optional<QString> rssPath(ChartFeed feed, NewReleaseFeed variant);

// The English title, which is also the title's language key.
QString titleKey(ChartFeed feed);
QString titleKey(NewReleaseFeed variant);
// The title in the interface language, looked up afresh at every call.
QString localizedName(ChartFeed feed);
QString localizedName(NewReleaseFeed variant);
// The chart's title in the interface language, its category before its kind: "Health & Fitness · Free",
// "Overall · Top Grossing" for all categories together.
QString chartTitle(ChartFeed feed, const AppGenre& genre);

} // namespace tavlin
