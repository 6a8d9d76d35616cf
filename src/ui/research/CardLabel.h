#pragma once
// The small pieces the evidence cards share: a label of a symbol and a text (card titles, the facts of a
// row), and a piece held at its natural size so that a crowded row never squeezes it.
//
//   CardLabel{"scope", localized("Locked Competitors")}
//   CardLabel{"star.fill", rating, Typography::micro, Color::textTertiary}
//   NaturalSize{Pill{price}}

#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "ui/kit/View.h"

#include <QString>

namespace tavlin {

struct CardLabel {
    Symbol symbol;
    QString text;
    FontSpec font = Typography::sectionTitle;
    Color color = Color::textPrimary;
    QWidget* build() const;
};

struct NaturalSize {
    kit::View content;
    QWidget* build() const;
};

// A capsule of `fill` behind one line of `text`, at its natural size: the price chips and badges.
struct Capsule {
    QString text;
    Color ink;
    Color fill;
    qreal fillOpacity = 1.0;
    int horizontal = 8;
    int vertical = 2;
    QWidget* build() const;
};

} // namespace tavlin
