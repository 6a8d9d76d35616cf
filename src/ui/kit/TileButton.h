// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A small square button in the window's header: a symbol on a rounded inset tile, with a tooltip that is
// also its accessible name.
//
//   TileButton{"arrow.clockwise", localized("Refresh") + " (Ctrl+R)", refresh}
//   TileButton{"line.3.horizontal", help, toggle}.stroke(false)

#include "graphics/Symbol.h"
#include "ui/kit/Pressable.h"

namespace tavlin::kit {

class TileButtonView : public PressableBase {
    Q_OBJECT
public:
    TileButtonView(Symbol symbol, QString help, bool stroked, QWidget* parent = nullptr);
    void setSymbol(Symbol symbol);
    Symbol symbol() const { return symbol_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    bool stroked_;
};

class TileButton {
public:
    TileButton(Symbol symbol, QString help, std::function<void()> action)
        : symbol_(symbol)
        , help_(std::move(help))
        , action_(std::move(action)) {}
    TileButton& stroke(bool on) {
        stroked_ = on;
        return *this;
    }
    TileButton& name(QString objectName) {
        name_ = std::move(objectName);
        return *this;
    }
    QWidget* build() const;

private:
    Symbol symbol_;
    QString help_;
    std::function<void()> action_;
    bool stroked_ = true;
    QString name_;
};

} // namespace tavlin::kit
