// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A small framed text on the inset colour with a thin stroke: the "Desktop" mark, a key hint, a tag.
//
//   Badge{"Ctrl+K", Color::textTertiary}
//   Badge{localized("Desktop"), Color::textSecondary, {.horizontal = 6, .vertical = 2}}

#include "graphics/Palette.h"

#include <QWidget>

namespace tavlin::kit {

struct BadgePadding {
    qreal horizontal = 5;
    qreal vertical = 1.5;
};

class BadgeView : public QWidget {
    Q_OBJECT
public:
    BadgeView(QString text, Color ink, BadgePadding padding, QWidget* parent = nullptr);
    const QString& text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Color ink_;
    BadgePadding padding_;
};

struct Badge {
    QString text;
    Color ink = Color::textTertiary;
    BadgePadding padding = {};
    QWidget* build() const { return new BadgeView(text, ink, padding); }
};

// Paints a badge of `text` inside `rect`, as the view does; for painted rows and fields. On a selected
// row the text takes `onAccent` and the ground a faint fill of it instead of `ink` on the inset colour.
void paintBadge(QPainter& painter, const QWidget* widget, const QRectF& rect, const QString& text, Color ink,
                bool onSelection = false);
// The badge's font and outer size for `text`.
QFont badgeFont();
QSizeF badgeSize(const QString& text, BadgePadding padding);

} // namespace tavlin::kit
