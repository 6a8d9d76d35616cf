// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A symbol drawn in a colour role at a size in logical pixels, alone or before a text as a label.
//
//   SymbolIcon{"checkmark.circle.fill", 13, Color::highlight}
//   SymbolLabel{"scope", localized("Locked Competitors")}                    a card's title
//   SymbolLabel{"star.fill", rating, Font::micro, Color::textTertiary}

#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "graphics/Typography.h"

#include <QWidget>

namespace tavlin::kit {

class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(Symbol symbol, qreal size, Color color, QWidget* parent = nullptr);
    void setSymbol(Symbol symbol);
    void setColor(Color color);
    // A colour that is not a role (on a tinted surface); an invalid colour returns to the role.
    void setTint(const QColor& tint);
    Symbol symbol() const { return symbol_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    qreal size_;
    Color color_;
    QColor tint_;
};

struct SymbolIcon {
    Symbol symbol;
    qreal size = 13;
    Color color = Color::textSecondary;
    QWidget* build() const { return new SymbolView(symbol, size, color); }
};

// A symbol at the text's size, then one line of the text, both in one colour: a card's title, the facts of
// a row.
struct SymbolLabel {
    Symbol symbol;
    QString text;
    FontSpec font = Font::headline;
    Color color = Color::textPrimary;
    QWidget* build() const;
};

} // namespace tavlin::kit
