// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What a remote picture tile shows: the picture once it has arrived, or the fact that there is none. App
// icons come from the icon cache on disk when it has them, else from the image memory cache, and are then
// kept in the icon cache. Only the latest source counts: asking for another one stops the load under way,
// so a slow answer for an earlier address never replaces the current picture.

#include "core/TaskScope.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

namespace tavlin {

class ImageMemoryCache;

class RemoteImageLoader : public QObject {
    Q_OBJECT
public:
    explicit RemoteImageLoader(ImageMemoryCache& cache, QObject* parent = nullptr);

    // Starts loading unless this very source is shown or loading already. `iconName` is the name under
    // which the icon cache keeps the picture, empty for pictures that are not kept on disk. The previous
    // picture stays until the new one arrives.
    void load(std::optional<QUrl> url, QString iconName, double maxPixelSize);
    // Stops a load under way (the tile was hidden); the next load() of the same source takes it up again.
    void suspend();

    const QImage& image() const { return image_; }
    bool failed() const { return failed_; }
    bool isLoading() const { return loading_; }

Q_SIGNALS:
    void changed();

private:
    struct Source {
        std::optional<QUrl> url;
        QString iconName;
        friend bool operator==(const Source&, const Source&) = default;
    };

    Task<void> run(Source source, double maxPixelSize, std::stop_token token);
    void show(std::optional<QImage> image);

    ImageMemoryCache& cache_;
    std::optional<Source> source_;
    QImage image_;
    bool failed_ = false;
    bool loading_ = false;
    bool finished_ = false;
    TaskScope scope_;
};

} // namespace tavlin
