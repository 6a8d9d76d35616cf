#pragma once
// A small round mark in a colour role: filled, ringed, or both, as the charts' legends and panels use it.
//
//   Dot{{.diameter = 8, .color = Color::accent, .fill = 0.16, .ring = 0.7}}

#include "graphics/Palette.h"

#include <QWidget>

namespace tavlin {

struct ChartDotLook {
    qreal diameter = 8;
    Color color = Color::accent;
    qreal fill = 1; // opacity of the fill, 0 for none
    qreal ring = 0; // opacity of the ring inside the edge, 0 for none
    qreal ringWidth = 1;
};

class ChartDot : public QWidget {
    Q_OBJECT
public:
    explicit ChartDot(ChartDotLook look, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartDotLook look_;
};

// The piece of the layout vocabulary that builds one.
struct Dot {
    ChartDotLook look;
    QWidget* build() const { return new ChartDot(look); }
};

} // namespace tavlin
