// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The screenshots of a launch as a horizontal strip of 16:9 pictures, each downsampled and kept by the
// shared image cache. The strip scrolls with the arrow keys (Home and End to its ends), the wheel (a
// vertical wheel too, until the strip reaches its end) and by dragging it.
//
//   LaunchMediaGallery{images, post.screenshotURLStrings}

#include "core/TaskScope.h"

#include <QImage>
#include <QScrollArea>
#include <QString>
#include <vector>

namespace tavlin {

class ImageMemoryCache;

namespace kit {
class Spinner;
class SymbolView;
} // namespace kit

// One screenshot: the picture once loaded, the "photo" symbol when the address is no web address or no
// picture came, a spinner meanwhile. It loads while shown.
class LaunchMediaThumbnail : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 176;
    static constexpr int width = 313; // 16:9

    LaunchMediaThumbnail(QString urlString, ImageMemoryCache& images, QWidget* parent = nullptr);
    bool hasImage() const { return !image_.isNull(); }
    bool failed() const { return failed_; }
    QSize sizeHint() const override { return {width, height}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Task<void> load(std::stop_token token);
    void showState();

    QString urlString_;
    ImageMemoryCache& images_;
    QImage image_;
    bool failed_ = false;
    bool loaded_ = false;
    kit::Spinner* spinner_;
    kit::SymbolView* missing_;
    TaskScope loading_;
};

class LaunchMediaGalleryView : public QScrollArea {
    Q_OBJECT
public:
    LaunchMediaGalleryView(const std::vector<QString>& urlStrings, ImageMemoryCache& images,
                           QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int step() const;
    void scrollBy(int dx);

    QWidget* ring_;
    std::optional<QPoint> dragFrom_;
    int dragStartValue_ = 0;
};

struct LaunchMediaGallery {
    ImageMemoryCache& images;
    std::vector<QString> urlStrings;
    QWidget* build() const;
};

} // namespace tavlin
