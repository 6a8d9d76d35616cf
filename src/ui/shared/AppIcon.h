// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// An app's icon from its artwork address: rounded, the bare tile while it loads, and when there is no
// picture (no address, a failed download) the placeholder's first letter or, without one, the empty-app
// symbol. It loads while shown and stops loading when hidden. An icon given its cache name is kept on disk
// by the icon cache and shown from there, also after an offline restart.
//
//   AppIcon{images, app.artworkURLString, 44}
//   AppIcon{images, post.thumbnail, 44, 12, post.name}     the name's first letter when there is no picture
//   AppIcon{images, favorite.artworkURLString, 54, 12}.cachedAs(AppIconCache::iconName(favorite.appId))

#include "graphics/Appearance.h"

#include <QUrl>
#include <QWidget>
#include <optional>

class QPainter;

namespace tavlin {

class ImageMemoryCache;
class RemoteImageLoader;

// Draws `image` clipped to a rounded square, or the bare tile when the image is null; on a tile whose load
// `failed`, the first letter of `placeholder` or, when that is empty, the empty-app symbol. Shared with the
// painted list rows, which take `failed` from their RemoteImageLoader.
void paintAppIcon(QPainter& painter, const QRectF& rect, const QImage& image, qreal cornerRadius,
                  Appearance appearance, bool failed = false, const QString& placeholder = {});
// The upper-case first letter of the trimmed text; empty when nothing is left.
QString initialOf(const QString& text);

// The picture address of an app's artwork, when it may be loaded at all (http or https with a host).
std::optional<QUrl> artworkUrl(const QString& artworkURLString);

class AppIconView : public QWidget {
    Q_OBJECT
public:
    // `iconName` is the icon cache's name for the picture, empty for one not kept on disk.
    AppIconView(QString artworkURLString, int edge, qreal cornerRadius, ImageMemoryCache& cache,
                QString iconName = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {edge_, edge_}; }
    bool hasImage() const;
    bool hasFailed() const;
    // Drawn on the tile of a failed load, in upper case: the first letter of the trimmed text.
    void setPlaceholderText(const QString& text);
    const QString& placeholderLetter() const { return letter_; }
    const QString& iconName() const { return iconName_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString address_;
    QString iconName_;
    int edge_;
    qreal radius_;
    RemoteImageLoader* loader_;
    QString letter_;
};

struct AppIcon {
    ImageMemoryCache& images;
    QString artworkURLString;
    int edge = 44;
    qreal cornerRadius = 12;
    QString placeholderText = {};
    QString iconName = {};

    // Kept in the icon cache under `name` (from AppIconCache::iconName); none loads from the address alone.
    AppIcon cachedAs(std::optional<QString> name) const {
        AppIcon icon = *this;
        icon.iconName = name.value_or(QString());
        return icon;
    }
    QWidget* build() const;
};

} // namespace tavlin
