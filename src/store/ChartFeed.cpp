// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/ChartFeed.h"

#include "language/Localized.h"
#include "store/AppGenre.h"

namespace tavlin {

// Translates chart kinds and new-release variants into raw values, feed path segments and titles.
// Each switch covers its whole enumeration, and the return after it serves only values from
// outside. The title keys feed both the English and the localized titles, so the two cannot drift
// apart.
QString rawValue(ChartFeed feed) {
    switch (feed) {
    case ChartFeed::free:
        return QStringLiteral("free");
    case ChartFeed::paid:
        return QStringLiteral("paid");
    case ChartFeed::grossing:
        return QStringLiteral("grossing");
    case ChartFeed::rising:
        return QStringLiteral("rising");
    case ChartFeed::newReleases:
        // The raw value is "new", unlike the enumerator's name; records and cache keys already
        // stored depend on it.
        return QStringLiteral("new");
    }
    return {};
}

// "free" and "paid" are raw values of both enumerations, so the text alone does not tell which one
// it came from.
QString rawValue(NewReleaseFeed variant) {
    switch (variant) {
    case NewReleaseFeed::all:
        return QStringLiteral("all");
    case NewReleaseFeed::free:
        return QStringLiteral("free");
    case NewReleaseFeed::paid:
        return QStringLiteral("paid");
    }
    return {};
}

// Searches by the forward mapping, so a new kind is recognised once it is in allChartFeeds. The
// comparison respects case: "new" gives newReleases, "New" nothing.
std::optional<ChartFeed> chartFeedFromRaw(const QString& raw) {
    for (ChartFeed feed : allChartFeeds)
        if (rawValue(feed) == raw)
            return feed;
    return std::nullopt;
}

// The variant matters only for new releases; for the other kinds it is ignored.
std::optional<QString> rssPath(ChartFeed feed, NewReleaseFeed variant) {
    switch (feed) {
    case ChartFeed::free:
        return QStringLiteral("topfreeapplications");
    case ChartFeed::paid:
        return QStringLiteral("toppaidapplications");
    case ChartFeed::grossing:
        return QStringLiteral("topgrossingapplications");
    case ChartFeed::rising:
        // Callers must handle this empty result, as there is no feed to fetch for this kind.
        return std::nullopt;
    case ChartFeed::newReleases:
        switch (variant) {
        case NewReleaseFeed::all:
            return QStringLiteral("newapplications");
        case NewReleaseFeed::free:
            return QStringLiteral("newfreeapplications");
        case NewReleaseFeed::paid:
            return QStringLiteral("newpaidapplications");
        }
    }
    // An out-of-range variant leaves the inner switch and ends here as well.
    return std::nullopt;
}

namespace {

// Returns the key rather than finished text, so that the caller decides between English and the
// interface language.
TextKey title(ChartFeed feed) {
    switch (feed) {
    case ChartFeed::free:
        return textKey("Free");
    case ChartFeed::paid:
        return textKey("Paid");
    case ChartFeed::grossing:
        return textKey("Top Grossing");
    case ChartFeed::rising:
        return textKey("Rising");
    case ChartFeed::newReleases:
        return textKey("New Releases");
    }
    return textKey("Free");
}

TextKey title(NewReleaseFeed variant) {
    switch (variant) {
    case NewReleaseFeed::all:
        return textKey("All New");
    case NewReleaseFeed::free:
        return textKey("Free New");
    case NewReleaseFeed::paid:
        return textKey("Paid New");
    }
    return textKey("All New");
}

} // namespace

QString titleKey(ChartFeed feed) {
    return QString::fromUtf8(title(feed).english);
}

QString titleKey(NewReleaseFeed variant) {
    return QString::fromUtf8(title(variant).english);
}

// The language is resolved here and not stored, so a title kept by a caller does not follow a
// later language change.
QString localizedName(ChartFeed feed) {
    return localized(title(feed));
}

QString localizedName(NewReleaseFeed variant) {
    return localized(title(variant));
}

QString chartTitle(ChartFeed feed, const AppGenre& genre) {
    // Genre 0 reads "Overall" here instead of its table title "All Categories".
    const QString scope = genre.id == 0 ? localized("Overall") : genre.localizedName();
    // In English, genre 6014 with the paid chart gives "Games · Paid".
    return scope + QStringLiteral(" \u00B7 ") + localizedName(feed);
}

} // namespace tavlin
