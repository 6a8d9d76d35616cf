// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "launches/LaunchPost.h"

#include "core/JsonCodec.h"

#include <QHash>

namespace tavlin {

namespace {

// Hashes launch records to agree with their equality, and maps periods to their raw strings and
// back. The seed runs through the fields in turn, each result feeding the next, so a field added
// to the struct belongs in this chain too. For an optional, its presence is hashed along with its
// value, which sets an absent value apart from an empty one.
std::size_t hashOptional(const std::optional<QString>& value, std::size_t seed) {
    return value ? qHashMulti(seed, true, *value) : ::qHash(false, seed);
}

template <class T>
std::size_t hashOptionalNumber(const std::optional<T>& value, std::size_t seed) {
    return value ? qHashMulti(seed, true, *value) : ::qHash(false, seed);
}

} // namespace

std::size_t qHash(const LaunchProductLink& link, std::size_t seed) {
    return qHashMulti(seed, link.type, link.url);
}

std::size_t qHash(const LaunchPost& post, std::size_t seed) {
    seed = qHashMulti(seed, post.id, post.name, post.tagline, post.summary, post.discussionURLString);
    seed = hashOptional(post.websiteURLString, seed);
    seed = hashOptional(post.thumbnailURLString, seed);
    seed = hashOptionalNumber(post.votesCount, seed);
    seed = hashOptionalNumber(post.commentsCount, seed);
    // Two QDateTime values are equal when they name the same instant, even in different time
    // zones; hashing the milliseconds since the epoch gives them the same hash.
    seed = qHashMulti(seed, post.createdAt.toMSecsSinceEpoch());
    seed = qHashRange(post.topics.begin(), post.topics.end(), seed);
    seed = qHashRange(post.screenshotURLStrings.begin(), post.screenshotURLStrings.end(), seed);
    seed = hashOptionalNumber(post.reviewsCount, seed);
    seed = hashOptionalNumber(post.reviewsRating, seed);
    return qHashRange(post.productLinks.begin(), post.productLinks.end(), seed);
}

QString rawValue(LaunchPeriod period) {
    switch (period) {
    case LaunchPeriod::today:
        return QStringLiteral("today");
    case LaunchPeriod::week:
        return QStringLiteral("week");
    case LaunchPeriod::month:
        return QStringLiteral("month");
    case LaunchPeriod::year:
        return QStringLiteral("year");
    }
    // Reached only by a value that is none of the enumerators; it gives a null string.
    return {};
}

// Compares against rawValue() itself, so the two directions cannot drift apart. A new period has
// to be in allLaunchPeriods as well, or its raw value is not recognised.
std::optional<LaunchPeriod> launchPeriodFromRaw(const QString& raw) {
    for (const LaunchPeriod period : allLaunchPeriods)
        if (rawValue(period) == raw)
            return period;
    return std::nullopt;
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::LaunchProductLink);
TAVLIN_JSON_INSTANTIATE(tavlin::LaunchPost);
