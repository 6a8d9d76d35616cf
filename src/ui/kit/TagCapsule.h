// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One line of text on a capsule, filled or outlined; cut with an ellipsis when the room is short. Wrapped
// in Unsqueezed it keeps its natural width.
//
//   TagCapsule{genre, Font::micro, Color::onDarkSecondary}.outlined(Color::darkCardStroke)
//   Unsqueezed{TagCapsule{price, Font::micro, Color::accent}.filled(Color::chip)}
//   TagCapsule{localized("Dormant"), Font::micro, Color::amber}.filled(Color::amber, 0.12)

#include "graphics/Palette.h"
#include "graphics/Typography.h"

#include <QWidget>
#include <optional>

namespace tavlin::kit {

class TagCapsuleView : public QWidget {
    Q_OBJECT
public:
    struct Look {
        FontSpec font;
        Color ink;
        std::optional<Color> fill;
        qreal fillOpacity = 1.0;
        std::optional<Color> outline;
        qreal horizontal = 8;
        qreal vertical = 2;
    };
    TagCapsuleView(QString text, Look look, QWidget* parent = nullptr);
    const QString& text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Whether the text is cut with an ellipsis at the width the capsule has now.
    bool isCut() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Look look_;
};

class TagCapsule {
public:
    TagCapsule(QString text, FontSpec font, Color ink)
        : text_(std::move(text)) {
        look_.font = font;
        look_.ink = ink;
    }
    TagCapsule& filled(Color fill, qreal opacity = 1.0) {
        look_.fill = fill;
        look_.fillOpacity = opacity;
        return *this;
    }
    TagCapsule& outlined(Color outline) {
        look_.outline = outline;
        return *this;
    }
    TagCapsule& padding(qreal horizontal, qreal vertical) {
        look_.horizontal = horizontal;
        look_.vertical = vertical;
        return *this;
    }
    QWidget* build() const { return new TagCapsuleView(text_, look_); }

private:
    QString text_;
    TagCapsuleView::Look look_{};
};

} // namespace tavlin::kit
