// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Small parts the radar's dashboard cards share: a divider line, a rounded inset fill around one child,
// and a symbol before a title.

#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "ui/kit/View.h"

#include <QWidget>

namespace tavlin {

class RadarDivider : public QWidget {
    Q_OBJECT
public:
    explicit RadarDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Paints the inset colour on a rectangle of radius 12 behind its child, which it pads by 12.
class RadarInsetBlock : public QWidget {
    Q_OBJECT
public:
    explicit RadarInsetBlock(QWidget* content, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct RadarDividerLine {
    QWidget* build() const { return new RadarDivider; }
};

struct RadarInset {
    kit::View content;
    QWidget* build() const { return new RadarInsetBlock(content.build()); }
};

// The symbol and title of a card or block, on one line.
struct RadarTitleLabel {
    Symbol symbol;
    QString title;
    FontSpec font;
    Color color = Color::textPrimary;
    QWidget* build() const;
};

} // namespace tavlin
