// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The one client of the store's public endpoints: chart feeds, search, lookup, customer reviews and store
// web pages. This is its core: the plain GET every store request goes through, the JSON decode step and
// the errors callers see. It keeps no state of its own; freshness is decided by the caches above it.

#include "core/Json.h"
#include "core/Task.h"
#include "platform/HttpClient.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace tavlin {

class Hosts;
class LookupMetadataStore;
class ReviewsCache;
class StorePageGate;
class StoreRegion;
struct AppLookup;
struct AppReview;
struct InAppPurchase;
struct RankingApp;
struct StorePageMemory;
struct StoreSemantics;

enum class TavlinOnlineAPIError { invalidURL, network, server, rateLimited, decoding, notFound };

// The user-facing text, in the interface language.
QString errorDescription(TavlinOnlineAPIError error);

class StoreError : public std::exception {
public:
    explicit StoreError(TavlinOnlineAPIError kind)
        : kind_(kind) {}
    TavlinOnlineAPIError kind() const { return kind_; }
    QString description() const { return errorDescription(kind_); }
    const char* what() const noexcept override;

private:
    TavlinOnlineAPIError kind_;
};

class TavlinOnlineAPIService {
public:
    TavlinOnlineAPIService(HttpClient& http, const Hosts& hosts, LookupMetadataStore& lookupMetadata,
                           ReviewsCache& reviewsCache, StorePageGate& pageGate);
    ~TavlinOnlineAPIService();

    const Hosts& hosts() const { return hosts_; }
    // Where every successful lookup is remembered.
    LookupMetadataStore& lookupMetadata() const { return lookupMetadata_; }

    // One GET. Returns the body of a 2xx answer; throws StoreError (network, server, rateLimited for 403
    // and 429) or Cancelled, nothing else.
    Task<QByteArray> load(QUrl url, std::chrono::milliseconds timeout, HttpHeaders headers,
                          std::stop_token token) const;

    // Decodes a store document; throws StoreError(decoding) after logging the start of the body. `url`
    // serves only the log.
    template <class Document>
    static Document decode(QByteArrayView body, const QUrl& url = QUrl()) {
        auto decoded = json::decode<Document>(body);
        if (!decoded)
            failDecoding(body, url, decoded.error());
        return std::move(decoded).value();
    }

    // Apps matching typed text. A store link or an app id is looked up first; when that fails for any
    // reason the text is searched as it is. Blank text gives no rows and sends nothing.
    Task<std::vector<RankingApp>> searchApps(QString term, StoreRegion region,
                                             std::optional<std::int64_t> genreId,
                                             std::stop_token token) const;
    // The full record of one app; throws notFound when the answer holds no app. Every lookup that
    // succeeds is remembered in the lookup metadata before it is returned.
    Task<AppLookup> lookup(std::int64_t appId, StoreRegion region, std::chrono::milliseconds timeout,
                           std::stop_token token) const;
    // The developer's apps in that storefront, leaving out the app whose id is `excluding`.
    Task<std::vector<RankingApp>> developerApps(std::int64_t artistId, StoreRegion region, QString excluding,
                                                std::stop_token token) const;

    // One page of an app's customer reviews: four variants at once, a second round of four when all came
    // back empty, then what the review pages cache still holds. A feed that was read but holds no reviews
    // is an empty list; when no request was answered with a readable feed and nothing is cached, the last
    // request's StoreError is thrown. Also throws StoreError(invalidURL) and Cancelled.
    Task<std::vector<AppReview>> reviews(qint64 appId, StoreRegion region, qint64 page,
                                         std::stop_token token);

    // The purchases listed on the app's store page in the China storefront; other storefronts have none
    // and make no request. Kept 30 minutes per app.
    Task<std::vector<InAppPurchase>> inAppPurchases(qint64 appId, StoreRegion region, std::stop_token token);
    // The subtitle and description of the app's store page in the storefront. Kept 30 minutes.
    Task<StoreSemantics> storeSemantics(qint64 appId, StoreRegion region, std::stop_token token);
    // When store pages may be asked for again after the store limited us; nothing while they may.
    std::optional<QDateTime> storePagesBlockedUntil() const;

private:
    struct ReviewBatch;
    struct ReviewBatchResult;

    Task<ReviewBatchResult> firstNonEmptyReviews(std::vector<QUrl> urls, std::stop_token token) const;
    Task<void> reviewVariant(QUrl url, std::shared_ptr<ReviewBatch> batch) const;
    // Paced GET of a store page; the page data cut out of it. A rate limit starts the pacer's block.
    Task<QByteArray> storePageData(QString path, std::stop_token token);

    [[noreturn]] static void failDecoding(QByteArrayView body, const QUrl& url, const json::Error& error);

    HttpClient& http_;
    const Hosts& hosts_;
    LookupMetadataStore& lookupMetadata_;
    ReviewsCache& reviewsCache_;
    StorePageGate& pageGate_;
    std::unique_ptr<StorePageMemory> pageMemory_;
};

} // namespace tavlin
