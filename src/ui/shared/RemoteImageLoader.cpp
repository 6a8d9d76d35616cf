// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RemoteImageLoader.h"

#include "graphics/images/ImageMemoryCache.h"

namespace tavlin {

RemoteImageLoader::RemoteImageLoader(ImageMemoryCache& cache, QObject* parent)
    : QObject(parent)
    , cache_(cache) {}

// The requested size is not part of the comparison. A finished load counts even if it failed, so
// the same source is not tried again; after suspend() both flags are false and the source is
// loaded afresh.
void RemoteImageLoader::load(std::optional<QUrl> url, QString iconName, double maxPixelSize) {
    Source source{std::move(url), std::move(iconName)};
    if (source_ == source && (loading_ || finished_))
        return;
    scope_.stop();
    source_ = source;
    finished_ = false;
    loading_ = true;
    failed_ = false;
    // Listeners are told before the load starts: they see isLoading() true, failed() false and
    // still the previous picture.
    Q_EMIT changed();
    scope_.spawn(
        [this, source, maxPixelSize](std::stop_token token) { return run(source, maxPixelSize, token); });
}

void RemoteImageLoader::suspend() {
    if (!loading_)
        return;
    scope_.stop();
    loading_ = false;
}

// Takes its source by value: whatever arrives belongs to the address and icon name it was started with.
Task<void> RemoteImageLoader::run(Source source, double maxPixelSize, std::stop_token token) {
    // Without an address the result is settled at once as a failure, and the cache is not asked.
    if (!source.url) {
        image_ = QImage();
        show(std::nullopt);
        co_return;
    }
    std::optional<QImage> loaded =
        source.iconName.isEmpty()
            ? co_await cache_.image(*source.url, maxPixelSize, token)
            : co_await cache_.appIcon(*source.url, source.iconName, maxPixelSize, token);
    show(std::move(loaded));
}

// Ends each load that delivers a result; the state is complete before changed() goes out, so
// listeners can read it directly.
void RemoteImageLoader::show(std::optional<QImage> image) {
    failed_ = !image;
    image_ = image.value_or(QImage());
    loading_ = false;
    finished_ = true;
    Q_EMIT changed();
}

} // namespace tavlin
