// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "launches/ProductHuntLaunchService.h"

#include "core/Clock.h"
#include "core/Completion.h"
#include "core/Dates.h"
#include "core/JsonCodec.h"
#include "core/Log.h"
#include "launches/ProductHuntCache.h"
#include "launches/ProductHuntFeedError.h"
#include "launches/ProductHuntFeedService.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"

namespace tavlin {

namespace wire {

// The backend's form of a launch: the lists are optional here, and the date is text.
struct LaunchPostRecord {
    QString id;
    QString name;
    QString tagline;
    QString summary;
    QString discussionURLString;
    std::optional<QString> websiteURLString;
    std::optional<QString> thumbnailURLString;
    std::optional<std::int64_t> votesCount;
    std::optional<std::int64_t> commentsCount;
    std::optional<std::int64_t> reviewsCount;
    std::optional<double> reviewsRating;
    // Kept as text so that an unreadable date costs the launch only its date: asLaunchPost puts
    // the current time in its place.
    QString createdAt;
    std::vector<QString> topics;
    // An absent list and an empty one end up the same in LaunchPost.
    std::optional<std::vector<QString>> screenshotURLStrings;
    std::optional<std::vector<LaunchProductLink>> productLinks;
};
// Boost.Describe knows only the members named here, so a new field must be added to this list as
// well.
BOOST_DESCRIBE_STRUCT(LaunchPostRecord, (),
                      (id, name, tagline, summary, discussionURLString, websiteURLString, thumbnailURLString,
                       votesCount, commentsCount, reviewsCount, reviewsRating, createdAt, topics,
                       screenshotURLStrings, productLinks))

struct SnapshotEnvelope {
    std::optional<QString> syncedAt; // read and not used
    std::vector<LaunchPostRecord> posts;
};
BOOST_DESCRIBE_STRUCT(SnapshotEnvelope, (), (syncedAt, posts))

} // namespace wire

namespace {

using namespace std::chrono_literals;

// Bounds the backend request only. For today the feed may follow with its pause and its own limit,
// so if both run out the wait is about 20 + 4 + 60 = 84 seconds.
constexpr auto listTimeout = 20s;

std::optional<LaunchPost> asLaunchPost(wire::LaunchPostRecord record) {
    const QString name = record.name.trimmed();
    // Checked before anything else is moved out of the record. A name of blanks counts as missing.
    if (name.isEmpty() || record.discussionURLString.isEmpty())
        return std::nullopt;
    LaunchPost post;
    post.id = std::move(record.id);
    post.name = name;
    post.tagline = std::move(record.tagline);
    post.summary = std::move(record.summary);
    post.discussionURLString = std::move(record.discussionURLString);
    post.websiteURLString = std::move(record.websiteURLString);
    post.thumbnailURLString = std::move(record.thumbnailURLString);
    post.votesCount = record.votesCount;
    post.commentsCount = record.commentsCount;
    post.createdAt = ProductHuntLaunchService::parseDate(record.createdAt).value_or(Clock::shared().now());
    post.topics = std::move(record.topics);
    post.screenshotURLStrings = std::move(record.screenshotURLStrings).value_or(std::vector<QString>{});
    post.reviewsCount = record.reviewsCount;
    post.reviewsRating = record.reviewsRating;
    post.productLinks = std::move(record.productLinks).value_or(std::vector<LaunchProductLink>{});
    return post;
}

} // namespace

ProductHuntLaunchService::ProductHuntLaunchService(HttpClient& http, const Hosts& hosts,
                                                   ProductHuntFeedService& feed)
    : http_(http)
    , hosts_(hosts)
    , feed_(feed) {}

std::optional<QDateTime> ProductHuntLaunchService::parseDate(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Fractions are accepted here, while the feed's dates are read with them forbidden.
    return parseInternetDateTime(trimmed, FractionalSeconds::allowed);
}

// A body that does not decode is refused as a whole, whereas a decoded record without a name or
// page is dropped alone: three records, one of them nameless, give two launches.
std::vector<LaunchPost> ProductHuntLaunchService::launchesFrom(QByteArrayView body) {
    auto envelope = json::decode<wire::SnapshotEnvelope>(body);
    if (!envelope) {
        qCCritical(logNetwork, "✕ 新品榜快照解码失败 %s",
                   envelope.error().description().toUtf8().constData());
        throw ProductHuntFeedError(ProductHuntFeedError::Kind::decoding);
    }
    std::vector<LaunchPost> posts;
    for (auto& record : envelope->posts)
        if (auto post = asLaunchPost(std::move(record)))
            posts.push_back(std::move(*post));
    // An empty list counts as a failure, so that fetchPosts turns to the feed for today instead of
    // returning nothing.
    if (posts.empty())
        throw ProductHuntFeedError(ProductHuntFeedError::Kind::decoding);
    return posts;
}

Task<std::vector<LaunchPost>> ProductHuntLaunchService::fetchSnapshot(LaunchPeriod period,
                                                                      std::stop_token token) {
    const auto url = hosts_.url(Host::backend, QStringLiteral("/api/launches"),
                                {{QStringLiteral("period"), rawValue(period)}});
    if (!url)
        throw ProductHuntFeedError(ProductHuntFeedError::Kind::server);
    HttpResponse response;
    try {
        response = co_await http_.get(*url, token, listTimeout, {{"Accept", "application/json"}});
    } catch (const HttpError&) {
        throwIfStopped(token);
        throw ProductHuntFeedError(ProductHuntFeedError::Kind::network);
    }
    if (!response.isSuccess())
        throw ProductHuntFeedError(ProductHuntFeedError::Kind::server);
    // Its decoding error passes straight through to fetchPosts, like the errors thrown above.
    auto posts = launchesFrom(response.body);
    qCInfo(logNetwork, "✓ 新品榜快照 %s 返回 %ld 条", rawValue(period).toUtf8().constData(),
           long(posts.size()));
    co_return posts;
}

// Any of the three error kinds opens the way to the feed, but only for today; other periods
// rethrow the backend's error.
Task<std::vector<LaunchPost>> ProductHuntLaunchService::fetchPosts(LaunchPeriod period,
                                                                   std::stop_token token) {
    try {
        co_return co_await fetchSnapshot(period, token);
    } catch (const ProductHuntFeedError& error) {
        // Without this check a caller who has stopped would still set off the feed request.
        throwIfStopped(token);
        qCCritical(logNetwork, "✕ 新品榜快照不可用 code=%ld %s", -1L, error.what());
        if (period != LaunchPeriod::today)
            throw;
    }
    // Stands after the handler because C++ does not allow co_await inside a catch block.
    co_return co_await feed_.fetchPosts(token);
}

Task<std::vector<LaunchPost>>
ProductHuntLaunchService::fetchAndStore(LaunchPeriod period, ProductHuntCache& cache, std::stop_token token) {
    // The caller's token goes to the outcome only, so stopping it ends the wait and not the work,
    // which runs on the token the scope hands to the task.
    Completion<std::vector<LaunchPost>> outcome(token);
    refreshes_.spawn(
        [this, resolver = outcome.resolver(), period, &cache](std::stop_token own) -> Task<void> {
            try {
                std::vector<LaunchPost> fetched = co_await fetchPosts(period, own);
                // Once the task itself is stopped, a list that still arrived is not stored.
                throwIfStopped(own);
                // The list is passed as a copy, since it is still needed below. Storing comes
                // before resolving, so the caller resumes only after the cache has had its turn.
                co_await cache.store(fetched, period, Clock::shared().now(), own);
                resolver.resolve(std::move(fetched));
            } catch (const Cancelled&) {
                // Success, cancellation and failure each settle the outcome; a path that did not
                // could leave the caller waiting.
                resolver.cancel();
            } catch (...) {
                resolver.fail(std::current_exception());
            }
        });
    co_return co_await outcome;
}

} // namespace tavlin
