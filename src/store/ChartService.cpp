// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/ChartService.h"

#include "core/Clock.h"
#include "core/Completion.h"
#include "core/Dates.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "platform/Hosts.h"
#include "store/RSSResponse.h"
#include "store/RankingCache.h"
#include "store/TavlinOnlineAPIService.h"

#include <QRegularExpression>
#include <QUrl>

namespace tavlin {

namespace {

// The app id in a store page address: the digits after the first "id", in any case.
std::optional<QString> extractAppId(const std::optional<QString>& address) {
    if (!address)
        return std::nullopt;
    // Static, so the pattern is compiled once and then reused for each entry of a feed.
    static const QRegularExpression pattern(QStringLiteral("id(\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(*address);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

// Absent text and text that parseInteger() rejects both give none, so callers need not tell a
// missing number from a malformed one.
std::optional<std::int64_t> wholeNumber(const std::optional<QString>& text) {
    return text ? parseInteger(*text) : std::nullopt;
}

// The first source that yields a name wins: the genre table by id, then the term, then the label.
// With the id text "6014" the table is asked; "0", unreadable text or an id the table does not
// know moves on to the term.
QString englishCategory(const std::optional<RSSEntry::Category>& category) {
    if (!category)
        return {};
    const RSSEntry::Category::Attributes& attributes = category->attributes;
    // The range is checked before the cast, since an id beyond int would otherwise be narrowed to
    // some other number and could name the wrong genre.
    if (const auto id = wholeNumber(attributes.genreId); id && std::in_range<int>(*id) && *id != 0)
        if (const auto genre = AppGenre::genre(static_cast<int>(*id)))
            return genre->englishName;
    if (attributes.term && !attributes.term->isEmpty())
        return *attributes.term;
    return attributes.label;
}

std::optional<QString> appIdOf(const RSSEntry& entry) {
    if (!entry.identifier)
        return std::nullopt;
    // Attributes, when present, decide alone; the label is searched for digits only when the
    // identifier has none.
    if (entry.identifier->attributes)
        return entry.identifier->attributes->appId;
    return extractAppId(entry.identifier->label);
}

QString labelOr(const std::optional<RSSEntry::Label>& label) {
    return label ? label->label : QString();
}

// Takes the last image of the entry and asks for it at 200x200 by rewriting the size in its
// address. An address without "100x100bb" is returned unchanged, and an entry without images gives
// an empty string.
QString artworkOf(const RSSEntry& entry) {
    if (!entry.images || entry.images->empty())
        return {};
    QString address = entry.images->back().label;
    address.replace(QStringLiteral("100x100bb"), QStringLiteral("200x200bb"));
    return address;
}

// Prefers the entry's own link: the first one whose address contains "/app/". Otherwise the page
// is built from region and id, so "us" and "123" give the path "/us/app/id123". The result is
// empty when no address can be built either.
QString storePageOf(const RSSEntry& entry, const QString& regionCode, const QString& appId,
                    const Hosts& hosts) {
    for (const RSSEntry::Link& link : entry.links)
        if (link.attributes && link.attributes->href.contains(QStringLiteral("/app/")))
            return link.attributes->href;
    const auto page =
        hosts.url(Host::storeWeb, QLatin1Char('/') + regionCode + QStringLiteral("/app/id") + appId);
    return page ? page->toString() : QString();
}

// The store writes the developer's id only into the address of the developer's page ("…/id310634000?mt=8").
std::optional<std::int64_t> artistIdOf(const RSSEntry& entry) {
    if (!entry.artist || !entry.artist->attributes)
        return std::nullopt;
    const RSSEntry::Label::Attributes& attributes = *entry.artist->attributes;
    // A readable id attribute wins; the developer's page address is searched only after that.
    if (const auto id = wholeNumber(attributes.id))
        return id;
    if (!attributes.href)
        return std::nullopt;
    static const QRegularExpression lastSegment(QStringLiteral("/id(\\d+)/?$"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Only the path is matched, because the pattern is anchored at the end and a query would
    // defeat it: "…/id310634000?mt=8" has a path ending in "/id310634000", which gives 310634000.
    // A closing slash is accepted.
    const QRegularExpressionMatch match = lastSegment.match(QUrl(*attributes.href).path());
    return match.hasMatch() ? parseInteger(match.capturedView(1)) : std::nullopt;
}

std::optional<QDateTime> releaseDateOf(const RSSEntry& entry) {
    if (!entry.releaseDate)
        return std::nullopt;
    return parseInternetDateTime(entry.releaseDate->label, FractionalSeconds::allowed);
}

// Maps one entry to a row. A name and an app id are required, and without either there is no row;
// the remaining fields may stay empty or none without costing the app its place in the chart.
std::optional<RankingApp> rowOf(const RSSEntry& entry, std::int64_t rank, const QString& regionCode,
                                const Hosts& hosts) {
    const QString name = labelOr(entry.name);
    if (name.isEmpty())
        return std::nullopt;
    const std::optional<QString> appId = appIdOf(entry);
    if (!appId)
        return std::nullopt;
    RankingApp app;
    app.appId = *appId;
    app.rank = rank;
    app.name = name;
    app.developer = labelOr(entry.artist);
    app.category = englishCategory(entry.category);
    app.artworkURLString = artworkOf(entry);
    app.summary = labelOr(entry.summary);
    app.storeURLString = storePageOf(entry, regionCode, *appId, hosts);
    app.genreId = entry.category ? wholeNumber(entry.category->attributes.genreId) : std::nullopt;
    app.artistId = artistIdOf(entry);
    app.releaseDate = releaseDateOf(entry);
    return app;
}

// Returns the bytes by value: the temporary lives to the end of the calling expression, long
// enough for constData() to be read by the log call.
QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

} // namespace

ChartService::ChartService(TavlinOnlineAPIService& api, RankingCache& cache)
    : api_(api)
    , cache_(cache) {}

// The new-release kind enters the key only for the new-release feed; for the other feeds it is
// ignored, so requests that differ only in it share one entry. The genre is written even when it
// is 0.
QString ChartService::cacheKey(const StoreRegion& region, ChartFeed feed, const AppGenre& genre,
                               NewReleaseFeed newRelease) {
    const QString genreId = QString::number(genre.id);
    if (feed == ChartFeed::newReleases)
        return QStringList{QStringLiteral("v3"), region.code(), rawValue(feed), rawValue(newRelease), genreId}
            .join(QLatin1Char('_'));
    return QStringList{QStringLiteral("v2"), region.code(), rawValue(feed), genreId}.join(QLatin1Char('_'));
}

std::vector<RankingApp> ChartService::rows(const RSSFeed& feed, const QString& regionCode,
                                           const Hosts& hosts) {
    std::vector<RankingApp> rows;
    rows.reserve(feed.entry.size());
    for (std::size_t i = 0; i < feed.entry.size(); ++i) {
        if (!feed.entry[i])
            continue;
        // The rank comes from the index and not from the number of rows so far: if the second of
        // three entries is null or does not map, the rows rank 1 and 3.
        if (auto row = rowOf(*feed.entry[i], static_cast<std::int64_t>(i) + 1, regionCode, hosts))
            rows.push_back(std::move(*row));
    }
    return rows;
}

// Answers from the cache when it can; otherwise the fetch runs in scope_ while this coroutine
// merely waits for its outcome. The caller's token ends the wait, whereas the fetch and the cache
// write follow the scope's own token.
Task<ChartResult> ChartService::chart(StoreRegion region, ChartFeed feed, AppGenre genre,
                                      NewReleaseFeed newRelease, bool ignoringCache,
                                      std::chrono::milliseconds timeout, std::stop_token token) {
    const QString key = cacheKey(region, feed, genre, newRelease);
    // A forced refresh skips only the cache read; the fetched rows are still stored under the same
    // key, replacing what later callers find.
    if (ignoringCache) {
        qCInfo(logNetwork, "↻ 榜单强制回源 %s", utf8(key).constData());
    } else if (auto hit = co_await cache_.cachedChart(key, token)) {
        std::vector<RankingApp> apps = std::move(hit->apps);
        // New releases are sorted on a hit too, so cached and freshly fetched charts come back in
        // the same kind of order.
        if (feed == ChartFeed::newReleases)
            apps = sortedByReleaseDate(std::move(apps));
        co_return ChartResult{std::move(apps), hit->storedAt};
    }
    Completion<ChartResult> outcome(token);
    // The arguments are captured by value, because the task can outlive this coroutine and its
    // parameters.
    scope_.spawn([this, resolver = outcome.resolver(), region, feed, genre, newRelease, timeout,
                  key](std::stop_token own) -> Task<void> {
        try {
            std::vector<RankingApp> rows =
                co_await requestChart(region, feed, genre, newRelease, timeout, own);
            // One time serves both the cache entry and the answer, so a later hit reports the same
            // fetch time as this first answer.
            const QDateTime now = Clock::shared().now();
            co_await cache_.store(rows, key, now, true, own);
            // The rows are moved out only here, after the cache write that still needs them. The
            // caller is therefore answered once that write has ended.
            resolver.resolve(ChartResult{std::move(rows), now});
        } catch (...) {
            // Each failure, cancellation included, is handed to the waiting caller; without this
            // the outcome would not be settled by the task.
            resolver.fail(std::current_exception());
        }
    });
    co_return co_await outcome;
}

// Builds the feed address, loads it and maps the body to rows off the calling thread. For region
// "us" and genre 6014 the path is "/us/rss/", the feed path, then "/limit=200/genre=6014/json".
Task<std::vector<RankingApp>> ChartService::requestChart(StoreRegion region, ChartFeed feed, AppGenre genre,
                                                         NewReleaseFeed newRelease,
                                                         std::chrono::milliseconds timeout,
                                                         std::stop_token token) {
    const std::optional<QString> feedPath = rssPath(feed, newRelease);
    if (!feedPath)
        throw StoreError(TavlinOnlineAPIError::notFound);
    QString path =
        QLatin1Char('/') + region.code() + QStringLiteral("/rss/") + *feedPath + QStringLiteral("/limit=200");
    // Genre 0 stands for no genre filter, so that segment is left out.
    if (genre.id != 0)
        path += QStringLiteral("/genre=") + QString::number(genre.id);
    path += QStringLiteral("/json");
    const std::optional<QUrl> url = api_.hosts().url(Host::storeAPI, path);
    if (!url || !url->isValid())
        throw StoreError(TavlinOnlineAPIError::invalidURL);
    QByteArray body = co_await api_.load(*url, timeout, {}, token);
    // The work owns its body, address, region code and hosts, and so reads nothing of this service
    // while it runs elsewhere.
    std::vector<RankingApp> rows = co_await offload(token, [body = std::move(body), url = *url,
                                                            code = region.code(), hosts = api_.hosts()] {
        return ChartService::rows(TavlinOnlineAPIService::decode<RSSResponse>(body, url).feed, code, hosts);
    });
    // Thrown before chart() reaches its cache write, so an empty chart is never stored over a
    // usable one.
    if (rows.empty())
        throw StoreError(TavlinOnlineAPIError::notFound);
    if (feed == ChartFeed::newReleases)
        co_return sortedByReleaseDate(std::move(rows));
    co_return rows;
}

} // namespace tavlin
