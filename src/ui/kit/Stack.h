// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Rows and columns. Children keep their height-for-width through any nesting, so wrapped text inside a
// row inside a column still grows taller as the window narrows.
//
//   Row{{.spacing = 12}, SymbolIcon{"star.fill", 14}, Text{title}, Stretch{}}
//   Column{{.spacing = 2, .align = Align::leading}, Text{a}, Text{b}}

#include "ui/kit/View.h"

#include <QString>
#include <vector>

namespace tavlin::kit {

// How children sit across the stack's direction; `fill` stretches them to its full breadth.
enum class Align { fill, leading, center, trailing };

struct StackOptions {
    int spacing = 8;
    Align align = Align::fill;
    Insets padding = {};
    QString name = {};
};

// What a row and a column hold; they differ only in their direction and a row's default alignment.
class Stack {
public:
    template <class... Children>
    Stack(StackOptions options, Children... children)
        : options_(std::move(options))
        , children_{View(children)...} {}
    // For children known only at run time (rows of a list, cards of a grid).
    Stack(StackOptions options, std::vector<View> children)
        : options_(std::move(options))
        , children_(std::move(children)) {}

protected:
    StackOptions options_;
    std::vector<View> children_;
};

class Row : public Stack {
public:
    using Stack::Stack;
    template <class... Children>
    explicit Row(Children... children)
        : Stack(StackOptions{.align = Align::center}, children...) {}
    QWidget* build() const;
};

class Column : public Stack {
public:
    using Stack::Stack;
    template <class... Children>
    explicit Column(Children... children)
        : Stack(StackOptions{}, children...) {}
    QWidget* build() const;
};

} // namespace tavlin::kit
