// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/TavlinOnlineAPIService.h"

#include "core/Log.h"
#include "language/Localized.h"
#include "platform/Hosts.h"
#include "store/AppLookup.h"
#include "store/AppStoreLinks.h"
#include "store/LookupMetadataStore.h"
#include "store/LookupResponse.h"
#include "store/RankingApp.h"
#include "store/ReviewsCache.h"
#include "store/SearchResponse.h"
#include "store/StorePageCache.h"
#include "store/StorePageGate.h"
#include "store/StoreRegion.h"

#include <QStringDecoder>

namespace tavlin {

namespace {

// Drops any user name and password from the address before it reaches the log. The callers take
// constData() of the returned temporary, which lives until the end of the logging statement.
QByteArray logged(const QUrl& url) {
    return url.toString(QUrl::RemoveUserInfo).toUtf8();
}

constexpr std::chrono::seconds searchTimeout{20};

// The steady clock does not jump when the system time is changed, so the span cannot turn
// negative. The cast truncates: 1.9 ms is logged as 1.
qint64 millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

// The first 160 bytes as text, or "<binary>" when they are not valid UTF-8 (also when cut inside a
// character).
QString bodyPrefix(QByteArrayView body) {
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for a next call. A two-byte character that starts at byte 160 therefore gives "<binary>".
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // first() must not be asked for more bytes than there are, hence the minimum. Decoding happens
    // on conversion to QString, so hasError() means something only after this line.
    const QString text = decoder(body.first(std::min<qsizetype>(body.size(), 160)));
    return decoder.hasError() ? QStringLiteral("<binary>") : text;
}

} // namespace

// The server and rateLimited kinds share one text, so code that must tell them apart has to look
// at kind(). The return after the switch covers a value outside the enumerators.
QString errorDescription(TavlinOnlineAPIError error) {
    switch (error) {
    case TavlinOnlineAPIError::invalidURL:
        return localized("Invalid request URL.");
    case TavlinOnlineAPIError::network:
        return localized("Network request failed. Please try again.");
    case TavlinOnlineAPIError::server:
    case TavlinOnlineAPIError::rateLimited:
        return localized("The App Store is temporarily unavailable.");
    case TavlinOnlineAPIError::decoding:
        return localized("The data could not be read.");
    case TavlinOnlineAPIError::notFound:
        return localized("App not found in this region.");
    }
    return localized("Network request failed. Please try again.");
}

// Returns string literals, which need no allocation in a noexcept function and stay valid after
// the exception is gone. Unlike errorDescription, the text is not localized and keeps rateLimited
// apart from server.
const char* StoreError::what() const noexcept {
    switch (kind_) {
    case TavlinOnlineAPIError::invalidURL:
        return "invalid request URL";
    case TavlinOnlineAPIError::network:
        return "network request failed";
    case TavlinOnlineAPIError::server:
        return "the store answered with an error";
    case TavlinOnlineAPIError::rateLimited:
        return "the store is limiting requests";
    case TavlinOnlineAPIError::decoding:
        return "the store's answer could not be read";
    case TavlinOnlineAPIError::notFound:
        return "not found";
    }
    return "store error";
}

// The five collaborators are held by reference, so they must outlive the service and every task it
// has started. Only the page memory is owned here.
TavlinOnlineAPIService::TavlinOnlineAPIService(HttpClient& http, const Hosts& hosts,
                                               LookupMetadataStore& lookupMetadata,
                                               ReviewsCache& reviewsCache, StorePageGate& pageGate)
    : http_(http)
    , hosts_(hosts)
    , lookupMetadata_(lookupMetadata)
    , reviewsCache_(reviewsCache)
    , pageGate_(pageGate)
    , pageMemory_(std::make_unique<StorePageMemory>()) {}

// Defined here because the header only forward-declares StorePageMemory, and unique_ptr needs the
// complete type to delete it.
TavlinOnlineAPIService::~TavlinOnlineAPIService() = default;

// The parameters are taken by value so that the coroutine holds its own copies while it is
// suspended. A caller's temporary URL or headers may be gone by the time the answer arrives.
Task<QByteArray> TavlinOnlineAPIService::load(QUrl url, std::chrono::milliseconds timeout,
                                              HttpHeaders headers, std::stop_token token) const {
    const auto start = std::chrono::steady_clock::now();
    HttpResponse response;
    try {
        response = co_await http_.get(url, token, timeout, std::move(headers));
    } catch (const Cancelled&) {
        qCInfo(logNetwork, "− 已取消 %s", logged(url).constData());
        throw;
    } catch (const HttpError& error) {
        // A stop request can also surface as a transport error. Checking the token first reports
        // it as Cancelled, so callers do not take it for a network failure.
        if (token.stop_requested())
            throw Cancelled{};
        // The code serves only the log line; a timeout and any other transport error both leave as
        // StoreError(network).
        const int code = error.kind() == HttpError::Kind::timeout ? -1001 : -1;
        qCCritical(logNetwork, "✕ 请求失败 %s code=%d %lld ms %s", logged(url).constData(), code,
                   millisecondsSince(start), qUtf8Printable(error.message()));
        throw StoreError(TavlinOnlineAPIError::network);
    }
    if (response.isSuccess()) {
        // The size has to be logged before the body is moved out below.
        qCInfo(logNetwork, "✓ HTTP %d %s %lld B %lld ms", response.status, logged(url).constData(),
               static_cast<long long>(response.body.size()), millisecondsSince(start));
        // A member of a local object is not moved implicitly on return, so without std::move the
        // whole body would be copied.
        co_return std::move(response.body);
    }
    qCCritical(logNetwork, "✕ HTTP %d %s %lld ms", response.status, logged(url).constData(),
               millisecondsSince(start));
    // storePageData starts the store page block on rateLimited, so a status added here also
    // affects that pacing. As it stands, 429 gives rateLimited and 500 gives server.
    const bool limited = response.status == 403 || response.status == 429;
    throw StoreError(limited ? TavlinOnlineAPIError::rateLimited : TavlinOnlineAPIError::server);
}

// Must always leave by throwing: decode takes the value right after calling it on a failed result,
// and relies on never getting there.
void TavlinOnlineAPIService::failDecoding(QByteArrayView body, const QUrl& url, const json::Error& error) {
    const QByteArray where = url.isEmpty() ? QByteArrayLiteral("-") : logged(url);
    qCCritical(logNetwork, "✕ 解码失败 %s %lld B %s 响应前缀=%s", where.constData(),
               static_cast<long long>(body.size()), qUtf8Printable(error.description()),
               qUtf8Printable(bodyPrefix(body)));
    throw StoreError(TavlinOnlineAPIError::decoding);
}

Task<std::vector<RankingApp>> TavlinOnlineAPIService::searchApps(QString term, StoreRegion region,
                                                                 std::optional<std::int64_t> genreId,
                                                                 std::stop_token token) const {
    const QString trimmed = term.trimmed();
    if (trimmed.isEmpty())
        co_return std::vector<RankingApp>{};
    // A resolved id answers with exactly one row and sends no search. Since it goes through
    // lookup, the record is also stored in the lookup metadata.
    if (const auto appId = AppStoreLinks::extractAppId(trimmed)) {
        // Whatever keeps the id from resolving, the text is still worth searching for.
        try {
            co_return std::vector<RankingApp>{
                searchRow(co_await lookup(*appId, region, searchTimeout, token))};
        } catch (const StoreError&) {
        } catch (const Cancelled&) {
        }
    }
    // Reached for plain text and after a failed lookup alike. The search stands after the try
    // block because co_await is not permitted inside a catch handler.
    UrlQuery::Items query{{QStringLiteral("term"), trimmed},
                          {QStringLiteral("country"), region.code()},
                          {QStringLiteral("entity"), QStringLiteral("software")},
                          {QStringLiteral("limit"), QStringLiteral("200")}};
    // A missing genre and genre 0 both search without a genre filter.
    if (genreId && *genreId != 0)
        query.emplace_back(QStringLiteral("genreId"), QString::number(*genreId));
    // A missing address and an invalid one are treated alike, and both end the call before
    // anything is sent.
    const auto url = hosts_.url(Host::storeAPI, QStringLiteral("/search"), query);
    if (!url || !url->isValid())
        throw StoreError(TavlinOnlineAPIError::invalidURL);
    const QByteArray body = co_await load(*url, searchTimeout, {}, token);
    const auto answer = decode<SearchResponse>(body, *url);
    // Results for which searchRow gives no row are dropped and the others keep the store's order,
    // so 200 results with 3 dropped return 197 rows. No rows at all is a normal answer, not
    // notFound.
    std::vector<RankingApp> rows;
    for (const SearchResult& result : answer.results)
        if (auto row = searchRow(result, region, hosts_))
            rows.push_back(std::move(*row));
    co_return rows;
}

Task<AppLookup> TavlinOnlineAPIService::lookup(std::int64_t appId, StoreRegion region,
                                               std::chrono::milliseconds timeout,
                                               std::stop_token token) const {
    const auto url = hosts_.url(
        Host::storeAPI, QStringLiteral("/lookup"),
        {{QStringLiteral("id"), QString::number(appId)}, {QStringLiteral("country"), region.code()}});
    if (!url || !url->isValid())
        throw StoreError(TavlinOnlineAPIError::invalidURL);
    const QByteArray body = co_await load(*url, timeout, {}, token);
    const auto answer = decode<LookupResponse>(body, *url);
    // Takes the first result that carries a trackId and ignores the rest: with ids none, 42 and 43
    // it picks 42. An empty result list ends in notFound as well. The test also makes it valid to
    // dereference trackId below.
    const auto found = std::ranges::find_if(
        answer.results, [](const LookupResult& result) { return result.trackId.has_value(); });
    if (found == answer.results.end())
        throw StoreError(TavlinOnlineAPIError::notFound);
    AppLookup record = appLookup(*found, *found->trackId, region, hosts_);
    // The record is passed without std::move because it is returned next. An exception from the
    // store would reach the caller in place of the record.
    co_await lookupMetadata_.store(record, region.code(), token);
    co_return record;
}

// Asks the same endpoint as lookup, but with the developer's id and the software entity, which
// brings a list. Unlike lookup, it stores nothing in the lookup metadata and returns an empty list
// instead of throwing notFound.
Task<std::vector<RankingApp>> TavlinOnlineAPIService::developerApps(std::int64_t artistId, StoreRegion region,
                                                                    QString excluding,
                                                                    std::stop_token token) const {
    const auto url = hosts_.url(Host::storeAPI, QStringLiteral("/lookup"),
                                {{QStringLiteral("id"), QString::number(artistId)},
                                 {QStringLiteral("entity"), QStringLiteral("software")},
                                 {QStringLiteral("country"), region.code()},
                                 {QStringLiteral("limit"), QStringLiteral("50")}});
    if (!url || !url->isValid())
        throw StoreError(TavlinOnlineAPIError::invalidURL);
    const QByteArray body = co_await load(*url, searchTimeout, {}, token);
    const auto answer = decode<LookupResponse>(body, *url);
    // Filtering happens after the answer is in, so dropped results count towards the limit of 50:
    // 50 results with 2 dropped give 48 rows.
    std::vector<RankingApp> rows;
    for (const LookupResult& result : answer.results)
        if (auto row = developerApp(result, excluding, region, hosts_))
            rows.push_back(std::move(*row));
    co_return rows;
}

} // namespace tavlin
