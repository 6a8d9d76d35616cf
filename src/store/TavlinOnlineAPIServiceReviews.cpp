// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The customer-review pages of the store client.

#include "core/Completion.h"
#include "core/Log.h"
#include "core/Offload.h"
#include "core/Random.h"
#include "platform/Hosts.h"
#include "store/ReviewFeed.h"
#include "store/ReviewsCache.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"

namespace tavlin {

namespace {

// Fetches one page of an app's customer reviews by sending near-identical feed requests side by
// side and taking the first answer that holds any. `reviews` runs up to two rounds of four
// requests; `firstNonEmptyReviews` starts the requests of a round, which share one `ReviewBatch`
// and report to it through `arrive`, `fail` or `left`. A round ends with its first non-empty
// answer, or once each request has reported. Found reviews are filed under region, app and page,
// and `reviews` falls back on that cache only after both rounds found nothing.
constexpr int variantsPerBatch = 4;
constexpr int batches = 2;
constexpr std::chrono::seconds reviewPageTimeout{12};

std::optional<QUrl> reviewPageURL(const Hosts& hosts, const QString& regionCode, qint64 appId, qint64 page,
                                  int variant) {
    // Even variants ask for the newest and odd ones for the most helpful, so a round of four sends
    // two of each.
    const QString sort = variant % 2 == 0 ? QStringLiteral("mostrecent") : QStringLiteral("mosthelpful");
    const QString path = QStringLiteral("/%1/rss/customerreviews/page=%2/id=%3/sortby=%4/json")
                             .arg(regionCode)
                             .arg(page)
                             .arg(appId)
                             .arg(sort);
    const QString cacheBuster = QString::number(Random::shared().uniformInt(100000, 999999));
    auto url = hosts.url(Host::storeAPI, path, {{QStringLiteral("cb"), cacheBuster}});
    if (!url || !url->isValid())
        return std::nullopt;
    return url;
}

} // namespace

struct TavlinOnlineAPIService::ReviewBatchResult {
    std::vector<AppReview> reviews;
    // Whether some variant was answered with a feed that could be read, even an empty one.
    bool answered = false;
    // May be set together with `answered`, when one variant failed and another read an empty feed.
    std::optional<StoreError> lastError;
};

// The variants of one round: the first that finds reviews settles it, and the others are stopped.
struct TavlinOnlineAPIService::ReviewBatch {
    Completion<ReviewBatchResult>::Resolver first;
    // Separate from the caller's token, so a winner can stop its siblings without cancelling the
    // caller.
    std::stop_source stop;
    std::size_t pending = 0;
    ReviewBatchResult outcome;

    void arrive(std::vector<AppReview> reviews) {
        outcome.answered = true;
        if (!reviews.empty()) {
            outcome.reviews = std::move(reviews);
            // The winner does not count itself down, so `pending` stays above zero while the
            // stopped variants leave, and `left` does not resolve the round again.
            first.resolve(std::move(outcome));
            stop.request_stop();
        } else {
            left();
        }
    }
    void fail(const StoreError& error) {
        outcome.lastError = error;
        left();
    }
    // Four variants that come back as three empty and one failed take `pending` from 4 to 0, and
    // the last one resolves with no reviews, `answered` true and the error kept.
    void left() {
        if (--pending == 0)
            first.resolve(std::move(outcome));
    }
};

Task<std::vector<AppReview>> TavlinOnlineAPIService::reviews(qint64 appId, StoreRegion region, qint64 page,
                                                             std::stop_token token) {
    const QString key = ReviewsCache::key(region.code(), appId, page);
    const QByteArray code = region.code().toUtf8();
    bool answered = false;
    std::optional<StoreError> lastError;
    for (int batch = 1; batch <= batches; ++batch) {
        std::vector<QUrl> urls;
        // Round 1 covers variants 0 to 3, round 2 variants 4 to 7.
        for (int variant = (batch - 1) * variantsPerBatch; variant < batch * variantsPerBatch; ++variant)
            if (auto url = reviewPageURL(hosts_, region.code(), appId, page, variant))
                urls.push_back(std::move(*url));
        if (urls.size() < variantsPerBatch)
            throw StoreError(TavlinOnlineAPIError::invalidURL);
        auto [found, batchAnswered, batchError] = co_await firstNonEmptyReviews(std::move(urls), token);
        throwIfStopped(token);
        answered = answered || batchAnswered;
        if (batchError)
            lastError = batchError;
        if (!found.empty()) {
            // Only a non-empty page is stored, so an empty answer cannot replace reviews kept from
            // an earlier call.
            reviewsCache_.store(found, key);
            qCInfo(logNetwork, "评价 %s id=%lld page=%lld 命中 %lld 条（第 %d 轮，累计 %d 次请求）",
                   code.constData(), static_cast<long long>(appId), static_cast<long long>(page),
                   static_cast<long long>(found.size()), batch, batch * variantsPerBatch);
            co_return found;
        }
        qCInfo(logNetwork, "↻ 评价 %s id=%lld page=%lld 第 %d 轮全空，继续", code.constData(),
               static_cast<long long>(appId), static_cast<long long>(page), batch);
    }
    constexpr int attempts = batches * variantsPerBatch;
    // The cache comes before the error check below: older reviews are returned even when each
    // request failed.
    if (auto cached = co_await reviewsCache_.cached(key, token)) {
        qCInfo(logNetwork, "评价 %s id=%lld page=%lld %d 次尝试均空，回退缓存 %lld 条", code.constData(),
               static_cast<long long>(appId), static_cast<long long>(page), attempts,
               static_cast<long long>(cached->size()));
        co_return std::move(*cached);
    }
    qCInfo(logNetwork, "评价 %s id=%lld page=%lld %d 次尝试均返回空", code.constData(),
           static_cast<long long>(appId), static_cast<long long>(page), attempts);
    // No feed was read at all: the page is unknown, not empty.
    if (!answered && lastError)
        throw *lastError;
    co_return {};
}

Task<TavlinOnlineAPIService::ReviewBatchResult>
TavlinOnlineAPIService::firstNonEmptyReviews(std::vector<QUrl> urls, std::stop_token token) const {
    Completion<ReviewBatchResult> first(token);
    // `pending` holds the full count before any variant starts, so an early finisher cannot bring
    // it to zero. The list must not be empty, or nobody would resolve the round. Ownership is
    // shared because variants can outlive this call.
    auto batch = std::make_shared<ReviewBatch>(ReviewBatch{first.resolver(), {}, urls.size(), {}});
    for (auto& url : urls)
        reviewVariant(std::move(url), batch); // runs on its own; the batch's stop source ends it
    try {
        co_return co_await first;
    } catch (const Cancelled&) {
        // The variants listen only to the batch's stop source, so the caller's stop has to be
        // passed on here.
        batch->stop.request_stop();
        throw;
    }
}

// Each path reports to the batch exactly once; a path that reported nothing could leave the round
// waiting for good.
Task<void> TavlinOnlineAPIService::reviewVariant(QUrl url, std::shared_ptr<ReviewBatch> batch) const {
    std::vector<AppReview> reviews;
    try {
        const std::stop_token token = batch->stop.get_token();
        QByteArray body = co_await load(url, reviewPageTimeout, {}, token);
        // Decoding runs through `offload`; the lambda owns the body and a copy of the URL, and
        // returns the raw entry count beside the usable reviews.
        auto [entries, parsed] = co_await offload(token, [body = std::move(body), url] {
            const auto document = decode<ReviewResponse>(body, url);
            return std::pair(document.feed.entry.size(), parseReviews(document.feed.entry));
        });
        if (!parsed.empty())
            qCInfo(logNetwork, "评价变体 %s 原始 %lld 条 → 有效 %lld 条",
                   url.toString(QUrl::RemoveUserInfo).toUtf8().constData(), static_cast<long long>(entries),
                   static_cast<long long>(parsed.size()));
        reviews = std::move(parsed);
    } catch (const Cancelled&) {
        batch->left();
        co_return;
    } catch (const StoreError& error) {
        batch->fail(error);
        co_return;
    } catch (const std::exception&) {
        batch->fail(StoreError(TavlinOnlineAPIError::decoding));
        co_return;
    }
    // Kept outside the `try`, so an exception from here cannot lead to a second report through
    // `fail`.
    batch->arrive(std::move(reviews));
}

} // namespace tavlin
