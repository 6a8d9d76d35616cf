#pragma once
// An app's icon from its artwork address: rounded, with the empty icon tile while it loads or when there
// is none. It loads while shown and stops loading when hidden.
//
//   AppIcon{app.artworkURLString, 44}
//   AppIcon{post.thumbnail, 44, 12, post.name}     with the name's first letter until the picture arrives

#include "graphics/Appearance.h"

#include <QUrl>
#include <QWidget>
#include <optional>

class QPainter;

namespace tavlin {

class ImageMemoryCache;
class RemoteImageLoader;

// Draws `image` clipped to a rounded square, or the empty tile when the image is null. Shared with the
// painted table rows.
void paintAppIcon(QPainter& painter, const QRectF& rect, const QImage& image, qreal cornerRadius,
                  Appearance appearance);

// The picture address of an app's artwork, when it may be loaded at all (http or https with a host).
std::optional<QUrl> artworkUrl(const QString& artworkURLString);

class AppIconView : public QWidget {
    Q_OBJECT
public:
    AppIconView(QString artworkURLString, int edge, qreal cornerRadius, ImageMemoryCache& cache,
                QWidget* parent = nullptr);
    QSize sizeHint() const override { return {edge_, edge_}; }
    bool hasImage() const;
    // Drawn on the empty tile, in upper case: the first letter of the trimmed text.
    void setPlaceholderText(const QString& text);
    const QString& placeholderLetter() const { return letter_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString address_;
    int edge_;
    qreal radius_;
    RemoteImageLoader* loader_;
    QString letter_;
};

struct AppIcon {
    QString artworkURLString;
    int edge = 44;
    qreal cornerRadius = 12;
    QString placeholderText = {};
    QWidget* build() const;
};

} // namespace tavlin
