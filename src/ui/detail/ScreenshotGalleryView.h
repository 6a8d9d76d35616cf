// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// An app's store screenshots: a portrait thumbnail, pressed to open the gallery, and the full-size gallery
// that pages through all of them (arrow keys, the wheel or a drag) with a "3 / 8" counter. Pictures come
// from the image memory cache at the pixel size they are drawn at; only the page in view and its
// neighbours are loaded.

#include "core/TaskScope.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <map>
#include <optional>

namespace tavlin {

class ImageMemoryCache;

// The gallery's first page: `startIndex` held inside the list (0 for an empty one).
int clampedStartIndex(std::int64_t startIndex, int count);

class ScreenshotThumbnail : public QWidget {
    Q_OBJECT
public:
    ScreenshotThumbnail(QString urlString, int height, ImageMemoryCache& cache, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    bool hasImage() const { return !image_.isNull(); }
    bool failed() const { return failed_; }
    // 2 × height × the screen's scale.
    double pixelSize() const;

Q_SIGNALS:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString urlString_;
    int height_;
    ImageMemoryCache& cache_;
    QImage image_;
    bool failed_ = false;
    bool started_ = false;
    TaskScope load_;
};

class ScreenshotGalleryView : public QWidget {
    Q_OBJECT
public:
    ScreenshotGalleryView(QStringList urls, std::int64_t startIndex, ImageMemoryCache& cache,
                          QWidget* parent = nullptr);
    int index() const { return index_; }
    void setIndex(int index);
    // "3 / 8".
    QString counterText() const;
    bool hasImage(int index) const;

Q_SIGNALS:
    void indexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Page {
        QImage image;
        bool failed = false;
        bool started = false;
    };
    void loadAround(int index);
    QRectF pageRect() const;

    QStringList urls_;
    int index_ = 0;
    ImageMemoryCache& cache_;
    std::map<int, Page> pages_;
    qreal wheelTravel_ = 0;
    std::optional<qreal> dragStart_;
    qreal dragOffset_ = 0;
    TaskScope loads_;
};

} // namespace tavlin
