// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The new-launches list: one launched product, its outbound links, and the span of time a list covers.

#include <QDateTime>
#include <QString>
#include <array>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

struct LaunchProductLink {
    QString type; // the kind of link, as the source names it
    QString url;

    const QString& id() const { return url; }
    friend bool operator==(const LaunchProductLink&, const LaunchProductLink&) = default;
};

BOOST_DESCRIBE_STRUCT(LaunchProductLink, (), (type, url))

struct LaunchPost {
    QString id;
    QString name;
    QString tagline;
    QString summary;
    QString discussionURLString;
    std::optional<QString> websiteURLString;
    std::optional<QString> thumbnailURLString;
    std::optional<std::int64_t> votesCount;
    std::optional<std::int64_t> commentsCount;
    QDateTime createdAt;
    std::vector<QString> topics;
    std::vector<QString> screenshotURLStrings;
    std::optional<std::int64_t> reviewsCount;
    std::optional<double> reviewsRating;
    std::vector<LaunchProductLink> productLinks;

    friend bool operator==(const LaunchPost&, const LaunchPost&) = default;
};

BOOST_DESCRIBE_STRUCT(LaunchPost, (),
                      (id, name, tagline, summary, discussionURLString, websiteURLString, thumbnailURLString,
                       votesCount, commentsCount, createdAt, topics, screenshotURLStrings, reviewsCount,
                       reviewsRating, productLinks))

std::size_t qHash(const LaunchProductLink& link, std::size_t seed = 0);
std::size_t qHash(const LaunchPost& post, std::size_t seed = 0);

enum class LaunchPeriod { today, week, month, year };

inline constexpr std::array<LaunchPeriod, 4> allLaunchPeriods{LaunchPeriod::today, LaunchPeriod::week,
                                                              LaunchPeriod::month, LaunchPeriod::year};

// "today", "week", "month", "year": the backend's query value and the launch cache's key.
QString rawValue(LaunchPeriod period);
// Exactly one of the four raw values, case and all.
std::optional<LaunchPeriod> launchPeriodFromRaw(const QString& raw);

} // namespace tavlin
