// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/images/ImageMemoryCache.h"

#include "core/Completion.h"
#include "core/Log.h"
#include "core/Offload.h"
#include "core/WebAddress.h"
#include "graphics/images/AppIconCache.h"
#include "platform/HttpClient.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>
#include <list>

namespace tavlin {

namespace {
// Larger than any picture is shown at; keeps the rounding of an absurd size inside an int.
constexpr double largestPixelSize = 16384;
// The download's own limit, as long as the URL layer's default request time-out.
constexpr std::chrono::seconds downloadTimeout{60};
} // namespace

// One download shared by all requests for the same key that arrive while it runs; each request
// adds its own waiter.
struct ImageMemoryCache::Flight {
    std::vector<Completion<std::optional<QImage>>::Resolver> waiters;

    void settle(const std::optional<QImage>& result) {
        for (const auto& waiter : waiters)
            waiter.resolve(result);
        // Emptied so that a second call has nobody left to answer.
        waiters.clear();
    }
};

// Least recently used first.
struct ImageMemoryCache::Entries {
    // Each entry holds its key's place in `order`, so a hit or a removal needs no search through
    // the list. Both containers must hold the same keys; list iterators stay valid while other
    // keys come and go.
    struct Entry {
        QImage image;
        std::list<QString>::iterator position;
    };
    std::list<QString> order;
    QHash<QString, Entry> images;
};

ImageMemoryCache::ImageMemoryCache(HttpClient& http, AppIconCache& icons, QObject* parent)
    : QObject(parent)
    , http_(http)
    , icons_(icons)
    , entries_(std::make_unique<Entries>()) {}

ImageMemoryCache::~ImageMemoryCache() {
    // The downloads use this object, so they are stopped, and their waiters answered, before its
    // members are destroyed.
    clear();
}

int ImageMemoryCache::pixelSize(double maxPixelSize) {
    // NaN would pass through the clamp below, and converting it to int is undefined.
    if (std::isnan(maxPixelSize))
        return minimumPixelSize;
    const double rounded = std::round(std::clamp(maxPixelSize, 0.0, largestPixelSize));
    return std::max(minimumPixelSize, static_cast<int>(rounded));
}

QString ImageMemoryCache::key(const QUrl& url, int pixels) {
    // The size is part of the key, so one address asked for at two sizes is downloaded and kept
    // twice.
    return url.toString(QUrl::FullyEncoded) + QLatin1Char('|') + QString::number(pixels);
}

Task<std::optional<QImage>> ImageMemoryCache::image(QUrl url, double maxPixelSize, std::stop_token token) {
    throwIfStopped(token);
    if (!isWebAddress(url))
        co_return std::nullopt;
    const int pixels = pixelSize(maxPixelSize);
    const QString imageKey = key(url, pixels);
    if (auto hit = cachedImage(imageKey))
        co_return hit;

    // Creates an empty slot for a new key. Nothing is awaited between the lookup above and the
    // registration below, so a second request on the same thread finds this flight and joins it.
    // The reference is not used once the download is spawned, since finish() may remove the slot.
    std::shared_ptr<Flight>& flight = inFlight_[imageKey];
    const bool starts = !flight;
    if (starts)
        flight = std::make_shared<Flight>();
    Completion<std::optional<QImage>> completion(token);
    // Registered before the download starts, so that even one that ends at once finds its waiter.
    flight->waiters.push_back(completion.resolver());
    if (starts) {
        // The download runs on the stop token it is given here, not on the caller's, so one caller
        // giving up does not end it for the others.
        downloads_.spawn([this, url, pixels, imageKey, shared = flight](std::stop_token stop) {
            return download(url, pixels, imageKey, shared, stop);
        });
    }
    co_return co_await completion;
}

Task<std::optional<QImage>> ImageMemoryCache::appIcon(QUrl url, QString iconName, double maxPixelSize,
                                                      std::stop_token token) {
    // A stored icon is returned in the size it was stored in; `maxPixelSize` matters only for a
    // download.
    if (auto stored = co_await icons_.image(iconName, token))
        co_return stored;
    std::optional<QImage> downloaded = co_await image(std::move(url), maxPixelSize, token);
    if (downloaded)
        icons_.store(*downloaded, iconName);
    co_return downloaded;
}

Task<void> ImageMemoryCache::download(QUrl url, int pixels, QString imageKey, std::shared_ptr<Flight> flight,
                                      std::stop_token token) {
    std::optional<QImage> result;
    try {
        // The status is not looked at: an error page simply does not decode.
        HttpResponse response = co_await http_.get(url, token, downloadTimeout);
        // Decoding and shrinking are offloaded, with the downloaded bytes moved into the work
        // instead of copied.
        result = co_await offload(
            token, [body = std::move(response.body), pixels] { return downsample(body, pixels); });
        if (!result)
            qCInfo(logNetwork) << "· 图片无法解码" << url.host();
    } catch (const HttpError& error) {
        // The error ends here: the result stays empty, and finish() still has to run so that the
        // waiters get an answer.
        qCInfo(logNetwork) << "✕ 图片下载失败" << url.host() << error.message();
    }
    // A stop (clear() or the cache going away) has settled the waiters already; nothing here runs then,
    // since the awaits above throw Cancelled.
    finish(imageKey, flight, result);
}

void ImageMemoryCache::finish(const QString& imageKey, const std::shared_ptr<Flight>& flight,
                              const std::optional<QImage>& result) {
    // After a clear() the same key may already belong to a newer flight, which an older one must
    // not remove.
    if (inFlight_.value(imageKey) == flight)
        inFlight_.remove(imageKey);
    // A failure is not kept, so the next request downloads again.
    if (result)
        insert(imageKey, *result);
    // Last, so that a waiter which asks again at once finds the image in the cache or, after a
    // failure, a free slot for a new download.
    flight->settle(result);
}

void ImageMemoryCache::insert(const QString& imageKey, const QImage& image) {
    auto& [order, images] = *entries_;
    if (auto found = images.find(imageKey); found != images.end()) {
        // The old place goes first; a key listed twice would later be evicted through its stale
        // place while still in use.
        order.erase(found->position);
        images.erase(found);
    }
    // Makes room before adding, so the count does not pass the limit. The front of the list is the
    // key unused for longest.
    while (images.size() >= countLimit) {
        images.remove(order.front());
        order.pop_front();
    }
    order.push_back(imageKey);
    // The key was just appended, so the last node is its own; the append therefore has to come
    // first.
    images.insert(imageKey, Entries::Entry{image, std::prev(order.end())});
}

std::optional<QImage> ImageMemoryCache::cachedImage(const QString& imageKey) {
    auto& [order, images] = *entries_;
    auto found = images.find(imageKey);
    if (found == images.end())
        return std::nullopt;
    // Moves the node to the recently used end without recreating it, so the stored iterator stays
    // valid.
    order.splice(order.end(), order, found->position);
    return found->image;
}

bool ImageMemoryCache::isDownloading(const QString& imageKey) const {
    return inFlight_.contains(imageKey);
}

int ImageMemoryCache::count() const {
    return static_cast<int>(entries_->images.size());
}

void ImageMemoryCache::clear() {
    // Stopped first, so that no download fills the cache again while it is being emptied.
    downloads_.stop();
    entries_->order.clear();
    entries_->images.clear();
    // Taken out of the member before anyone is answered: a resumed waiter may start a new request,
    // which would change the map during the loop.
    const auto flights = std::exchange(inFlight_, {});
    for (const auto& flight : flights)
        flight->settle(std::nullopt);
}

std::optional<QImage> ImageMemoryCache::downsample(const QByteArray& data, int maxPixelSize) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the picture. A quarter turn only swaps the sides, so the
    // limit on the longer side holds either way.
    reader.setAutoTransform(true);
    const int limit = std::max(1, maxPixelSize);
    const QSize stored = reader.size();
    // Shrinking while decoding avoids holding the full picture where the format supports it. 4000
    // × 3000 with a limit of 400 becomes 400 × 300; 5000 × 2 with a limit of 100 would become 100
    // × 0, so each side is kept at 1 or more. Smaller pictures are not enlarged.
    if (stored.isValid() && std::max(stored.width(), stored.height()) > limit)
        reader.setScaledSize(stored.scaled(limit, limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Some formats can't tell their size before decoding; those are shrunk afterwards.
    if (std::max(image.width(), image.height()) > limit)
        image = image.scaled(limit, limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The premultiplied format is one QPainter draws quickly, and converting here keeps that work
    // with the offloaded decoding.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace tavlin
