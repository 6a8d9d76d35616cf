// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A rounded square for an app's icon: the tile an image view draws into, and what shows while the image
// is loading or when there is none.
//
//   IconTile{44}                       the empty tile
//   IconTile{28, Symbol("globe")}      a tile with a symbol

#include "graphics/Symbol.h"

#include <QWidget>
#include <optional>

namespace tavlin::kit {

class IconTileView : public QWidget {
    Q_OBJECT
public:
    IconTileView(int edge, std::optional<Symbol> symbol, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {edge_, edge_}; }
    // Corner radius of an icon of `edge` pixels, shared with the image views drawn over a tile.
    static qreal cornerRadius(int edge) { return edge * 0.225; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int edge_;
    std::optional<Symbol> symbol_;
};

struct IconTile {
    int edge = 44;
    std::optional<Symbol> symbol = std::nullopt;
    QWidget* build() const { return new IconTileView(edge, symbol); }
};

} // namespace tavlin::kit
