// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Remote pictures (app icons, screenshots, launch media, report artwork) downloaded once, decoded straight
// to the size they are shown at, and kept in memory: at most 240 of them, the least recently used going
// first. Several callers asking for one picture at one size while it downloads share that download. App
// icons are kept on disk as well, in the icon cache the pictures are given. Lives on the GUI thread;
// decoding runs on the worker pool.

#include "core/Task.h"
#include "core/TaskScope.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <stop_token>

namespace tavlin {

class AppIconCache;
class HttpClient;

class ImageMemoryCache : public QObject {
    Q_OBJECT
public:
    static constexpr int countLimit = 240;
    static constexpr int minimumPixelSize = 64;

    // `http` and `icons` outlive the cache.
    ImageMemoryCache(HttpClient& http, AppIconCache& icons, QObject* parent = nullptr);
    ~ImageMemoryCache() override;

    // The longer side asked for, rounded half away from zero and at least 64; a size that is not a number
    // counts as 64, and a huge one is held to what a picture can reasonably be.
    static int pixelSize(double maxPixelSize);
    // "<absolute URL>|<pixels>": one URL at two sizes makes two entries.
    static QString key(const QUrl& url, int pixels);

    // The picture, or nothing when the address is not a web address, the download failed or the body is not
    // a picture. A failure is never remembered, so the next request tries again. Throws Cancelled when the
    // caller's token stops; the download itself goes on for any other caller waiting on it.
    Task<std::optional<QImage>> image(QUrl url, double maxPixelSize, std::stop_token token);
    // An app icon kept in the icon cache under `iconName`: from there when it has it, else as image()
    // gives it, and then kept there.
    Task<std::optional<QImage>> appIcon(QUrl url, QString iconName, double maxPixelSize,
                                        std::stop_token token);

    std::optional<QImage> cachedImage(const QString& key);
    bool isDownloading(const QString& key) const;
    int count() const;

    // Forgets every picture and stops every download; whoever waits on one gets nothing.
    void clear();

    // Decodes a picture with its orientation applied so that its longer side is at most `maxPixelSize`
    // (never enlarged). Nothing for data that is not a picture. Safe on any thread.
    static std::optional<QImage> downsample(const QByteArray& data, int maxPixelSize);

private:
    struct Flight;
    struct Entries;

    Task<void> download(QUrl url, int pixels, QString key, std::shared_ptr<Flight> flight,
                        std::stop_token token);
    void finish(const QString& key, const std::shared_ptr<Flight>& flight,
                const std::optional<QImage>& result);
    void insert(const QString& key, const QImage& image);

    HttpClient& http_;
    AppIconCache& icons_;
    std::unique_ptr<Entries> entries_;
    QHash<QString, std::shared_ptr<Flight>> inFlight_;
    TaskScope downloads_; // last, so that downloads stop before anything they touch goes
};

} // namespace tavlin
