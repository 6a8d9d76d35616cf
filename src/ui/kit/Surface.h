// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The two surfaces content sits on: the card (SurfaceCardModifier) and the porcelain panel
// (PorcelainPanelModifier). Each paints its shape and border around one child with padding.
//
//   Card{Row{...}}                                  radius 12, padding 16
//   Card{{.glow = true, .padding = Insets::all(12)}, Column{...}}
//   Panel{{.cornerRadius = 16}, Column{...}}

#include "graphics/Palette.h"
#include "ui/kit/View.h"

#include <QWidget>

namespace tavlin::kit {

struct CardStyle {
    qreal cornerRadius = 12;
    bool glow = false;
    bool hero = false;
    bool flat = false;
    Insets padding = Insets::all(16);
    QString name = {};
};

struct PanelStyle {
    qreal cornerRadius = 14;
    Insets padding = Insets::all(16);
    QString name = {};
};

// What a card draws, in its order, for an appearance: fill, then border, then a shadow under it.
struct CardPaint {
    QColor fill;
    QColor stroke;
    QColor shadow; // transparent when there is none
};
CardPaint cardPaint(const CardStyle& style, Appearance appearance);

class SurfaceCard : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceCard(CardStyle style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardStyle style_;
};

class PorcelainPanel : public QWidget {
    Q_OBJECT
public:
    explicit PorcelainPanel(PanelStyle style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelStyle style_;
};

class Card {
public:
    Card(View content)
        : content_(std::move(content)) {} // NOLINT
    Card(CardStyle style, View content)
        : style_(std::move(style))
        , content_(std::move(content)) {}
    QWidget* build() const;

private:
    CardStyle style_;
    View content_;
};

class Panel {
public:
    Panel(View content)
        : content_(std::move(content)) {} // NOLINT
    Panel(PanelStyle style, View content)
        : style_(std::move(style))
        , content_(std::move(content)) {}
    QWidget* build() const;

private:
    PanelStyle style_;
    View content_;
};

} // namespace tavlin::kit
