// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A small round mark in a colour role, filled, ringed or both: a bullet before a line, a legend's key.
//
//   Dot{{.diameter = 7}}                                                  filled with the accent
//   Dot{{.diameter = 8, .color = Color::accent, .fill = 0.16, .ring = 0.7}}

#include "graphics/Palette.h"

#include <QWidget>

namespace tavlin::kit {

struct DotLook {
    qreal diameter = 8;
    Color color = Color::accent;
    qreal fill = 1; // opacity of the fill, 0 for none
    qreal ring = 0; // opacity of the ring inside the edge, 0 for none
    qreal ringWidth = 1;
};

class DotView : public QWidget {
    Q_OBJECT
public:
    explicit DotView(DotLook look, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DotLook look_;
};

// The piece of the layout vocabulary that builds one.
struct Dot {
    DotLook look;
    QWidget* build() const { return new DotView(look); }
};

} // namespace tavlin::kit
