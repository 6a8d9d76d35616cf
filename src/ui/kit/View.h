// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The unit of the layout vocabulary: anything that can build a widget, a flexible gap, a fixed gap or
// nothing.
// Screens write their widget trees as nested pieces and build them once:
//
//   QWidget* page = Column{{.spacing = 12}, PageHeader{"Favorites"}, Text{name, Font::headline},
//   Stretch{}}.build();

#include <QMargins>
#include <concepts>
#include <functional>
#include <memory>

class QWidget;
class QBoxLayout;

namespace tavlin::kit {

template <class Piece>
concept Buildable = requires(const Piece& piece) {
    { piece.build() } -> std::convertible_to<QWidget*>;
};

struct Stretch {
    int factor = 1;
};
struct Spacer {
    int length = 8;
};
// No piece: a stack gets neither a widget nor a gap for it; where a widget must stand (the part a Bound
// builds), it is an empty one.
//
//   Row{{}, label, Stretch{}, chosen ? View(SymbolIcon{"checkmark", 13}) : View(Nothing{})}
struct Nothing {};

class View {
public:
    template <Buildable Piece>
    View(Piece piece) // NOLINT: pieces are views
        : make_(std::make_shared<std::function<QWidget*()>>(
              [piece = std::move(piece)] { return piece.build(); })) {}
    // A widget made elsewhere (a list, a chart, a bound region); the tree takes it over.
    View(QWidget* widget); // NOLINT
    View(Stretch stretch)
        : stretch_(stretch.factor) {} // NOLINT
    View(Spacer spacer)
        : space_(spacer.length) {} // NOLINT
    View(Nothing /*nothing*/)
        : nothing_(true) {} // NOLINT

    QWidget* build() const;
    // Adds this view to `layout` with `alignment` (widgets only).
    void addTo(QBoxLayout& layout, Qt::Alignment alignment) const;

private:
    std::shared_ptr<std::function<QWidget*()>> make_;
    int stretch_ = 0;
    int space_ = -1;
    bool nothing_ = false;
};

// Padding around a piece, in logical pixels.
struct Insets {
    int top = 0, leading = 0, bottom = 0, trailing = 0;
    static constexpr Insets all(int n) { return {n, n, n, n}; }
    static constexpr Insets symmetric(int horizontal, int vertical) {
        return {vertical, horizontal, vertical, horizontal};
    }
    QMargins margins() const { return {leading, top, trailing, bottom}; }
};

} // namespace tavlin::kit
