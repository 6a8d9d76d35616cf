// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the report card and the cards inside it are drawn on and marked with:
//
//   ReportPlate{{.fill = PlateFill::dark}, Column{...}}            the dark panel of the charter and launches
//   ReportPlate{{.color = Color::inset, .stroke = Color::accentSoft}, Column{...}}
//   FittedText{amount, Font::heroNumber, Color::textPrimary, 0.6}   one line, shrinks before it is cut
//   PriorityRow{Color::trendDown, Column{...}}                     an accent bar beside content, on the inset
//
// Texts from outside are unbounded, so every piece here gives up width before it widens the window: a
// capsule and a fitted text are cut with an ellipsis, and a pair of inline texts stacks when it cannot sit
// on one line. Capsules, symbol labels and unsqueezed pieces come from the kit.

#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/View.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace tavlin {

enum class PlateFill {
    color,      // the plate's `color`
    dark,       // darkCardElevated at the top leading corner to darkCard at the bottom trailing one
    accentSoft, // the soft accent gradient
};

struct PlateStyle {
    PlateFill fill = PlateFill::color;
    Color color = Color::inset;
    qreal colorOpacity = 1.0;
    std::optional<Color> stroke = std::nullopt; // drawn inside the edge, one pixel wide
    qreal strokeOpacity = 1.0;
    qreal cornerRadius = 12;
    kit::Insets padding = kit::Insets::all(16);
    QString name = {};
};

class ReportPlateView : public QWidget {
    Q_OBJECT
public:
    explicit ReportPlateView(PlateStyle style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlateStyle style_;
};

class ReportPlate {
public:
    ReportPlate(PlateStyle style, kit::View content)
        : style_(std::move(style))
        , content_(std::move(content)) {}
    QWidget* build() const;

private:
    PlateStyle style_;
    kit::View content_;
};

// The dark panel: the gradient plate with its stroke, inset 16, corner radius 12.
PlateStyle darkPanelStyle(QString name = {});

// One line that shrinks its font down to `minimumScale` of its size to fit, then is cut with an ellipsis.
class FittedTextView : public QWidget {
    Q_OBJECT
public:
    FittedTextView(QString text, FontSpec font, Color color, qreal minimumScale, QWidget* parent = nullptr);
    const QString& text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The font scale the text is drawn at in `width`: 1 when it fits, never below the minimum.
    qreal scaleFor(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    FontSpec font_;
    Color color_;
    qreal minimumScale_;
};

struct FittedText {
    QString text;
    FontSpec font;
    Color color = Color::textPrimary;
    qreal minimumScale = 1.0;
    QWidget* build() const { return new FittedTextView(text, font, color, minimumScale); }
};

// Wrapped text from the model or a store that the reader can select and copy, read in its own direction.
// A word longer than the room is cut at the edge rather than widening the window, since a selectable text
// breaks lines between words only.
struct Selectable {
    QString text;
    FontSpec font;
    Color color = Color::textPrimary;
    QWidget* build() const;
};

// A label exactly `width` wide, its text at the leading edge, wrapping inside it when it must.
struct FixedColumn {
    kit::View content;
    int width;
    QWidget* build() const;
};

// Two pieces side by side when both fit on one line at their ideal widths, else one above the other.
kit::View inlineOrStacked(kit::View first, kit::View second, int spacing,
                          kit::Align align = kit::Align::leading);

// Cells sharing the width equally, side by side, each as tall as its own content. A list from outside
// may be long, and the room short: when a cell would be narrower than `narrowest`, or past `perRow`
// cells, the row continues below, keeping the columns.
class EqualColumnsLayout final : public kit::GridLayout {
public:
    EqualColumnsLayout(int spacing, int narrowest, int perRow, QWidget* parent = nullptr);
    // How many columns `count` cells take in `width`.
    static int columnsFor(int width, int count, int spacing, int narrowest, int perRow);
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int columnsFor(int width) const override;
    int narrowest_;
    int perRow_;
};

struct EqualColumns {
    std::vector<kit::View> cells;
    int spacing = 8;
    int narrowest = 150;
    int perRow = 4;
    QWidget* build() const;
};

// A row of the report's prioritised lists: a rounded bar of the tint, 3 wide and as tall as the row,
// beside the content, padded 12 on the inset panel.
struct PriorityRow {
    Color tint;
    kit::View content;
    QWidget* build() const;
};

} // namespace tavlin
