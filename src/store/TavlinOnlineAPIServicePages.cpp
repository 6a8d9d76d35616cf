// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The store client's reads of store web pages: in-app purchases and store semantics.

#include "core/Offload.h"
#include "platform/Hosts.h"
#include "store/StorePageCache.h"
#include "store/StorePageData.h"
#include "store/StorePageGate.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"

#include <QStringDecoder>

namespace tavlin {

namespace {

// Covers the GET alone; the wait for the gate comes before it and is not counted.
constexpr std::chrono::seconds storePageTimeout{15};

// Gives nothing when the body is not valid UTF-8 throughout or when no page data is found in it;
// storePageData turns both into a decoding error.
std::optional<QByteArray> pageDataOf(const QByteArray& body) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString html = decoder(body);
    if (decoder.hasError())
        return std::nullopt;
    return StorePageData::serializedServerData(html);
}

// For "us" and 42 this gives "/us/app/id42".
QString appPagePath(const QString& regionCode, qint64 appId) {
    return QStringLiteral("/%1/app/id%2").arg(regionCode).arg(appId);
}

} // namespace

Task<QByteArray> TavlinOnlineAPIService::storePageData(QString path, std::stop_token token) {
    // The turn is taken before the request, so both kinds of page read share one pace.
    co_await pageGate_.acquire(token);
    const auto url = hosts_.url(Host::storeWeb, path);
    if (!url || !url->isValid())
        throw StoreError(TavlinOnlineAPIError::invalidURL);
    QByteArray body;
    try {
        body = co_await load(*url, storePageTimeout, storePageHeaders(), token);
    } catch (const StoreError& error) {
        // Only a rate limit is recorded at the gate; other errors pass through unchanged, and so
        // does Cancelled, which this handler does not catch.
        if (error.kind() == TavlinOnlineAPIError::rateLimited)
            pageGate_.recordRateLimit();
        throw;
    }
    // The body is moved into the closure so that the offloaded work owns the bytes it reads.
    auto data = co_await offload(token, [body = std::move(body)] { return pageDataOf(body); });
    if (!data)
        throw StoreError(TavlinOnlineAPIError::decoding);
    co_return std::move(*data);
}

Task<std::vector<InAppPurchase>> TavlinOnlineAPIService::inAppPurchases(qint64 appId, StoreRegion region,
                                                                        std::stop_token token) {
    // Only the China storefront's pages are read for purchases.
    if (region.code() != u"cn")
        co_return {};
    // Checked before storePageData, so a hit neither waits at the gate nor sends a request. The
    // app id suffices as key because only one storefront gets this far.
    if (auto cached = pageMemory_->purchases.cached(appId))
        co_return std::move(*cached);
    QByteArray data = co_await storePageData(appPagePath(QStringLiteral("cn"), appId), token);
    auto purchases = co_await offload(token, [data = std::move(data)] { return parseInAppPurchases(data); });
    // Reached only when the page was loaded and its data cut out, since failures there throw
    // earlier; a failed read is therefore not remembered.
    pageMemory_->purchases.store(appId, purchases);
    co_return purchases;
}

std::optional<QDateTime> TavlinOnlineAPIService::storePagesBlockedUntil() const {
    return pageGate_.blockedUntil();
}

Task<StoreSemantics> TavlinOnlineAPIService::storeSemantics(qint64 appId, StoreRegion region,
                                                            std::stop_token token) {
    // Pages differ by storefront, so the region is part of the key: "us|42" and "cn|42" are
    // separate entries.
    const QString key = region.code() + QLatin1Char('|') + QString::number(appId);
    if (auto cached = pageMemory_->semantics.cached(key))
        co_return std::move(*cached);
    QByteArray data = co_await storePageData(appPagePath(region.code(), appId), token);
    // parseStoreSemantics answers unreadable JSON with empty texts instead of an error, so such a
    // result is stored like any other.
    auto semantics = co_await offload(token, [data = std::move(data)] { return parseStoreSemantics(data); });
    pageMemory_->semantics.store(key, semantics);
    co_return semantics;
}

} // namespace tavlin
