// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Layouts beyond rows and columns, each with height-for-width, and a piece held at its ideal width:
//
//   ProportionalRow{{.spans = {2, 1}, .spacing = 16}, reportCard, sideColumn}   widths in fixed ratios
//   ProportionalRow{{.spans = {7, 5}, .stackBelow = 780}, brief, list}         stacked when narrower
//   ContentWidth{760, page}                                                    centred, at most 760 wide
//   AdaptiveGrid{{.minimumColumn = 220, .spacing = 12}, cards}                 as many columns as fit
//   FirstThatFits{wideToolbar, narrowToolbar}                                  the first that fits the width
//   BesideOrBelow{{.spacing = 12}, titleBlock, toolbar}                        the second beside, else below
//   Flow{{.spacing = 8}, chips}                                                as many to a line as fit
//   Unsqueezed{Pill{price}}                                                    at its ideal width

#include "ui/kit/View.h"

#include <QLayout>
#include <QWidget>
#include <vector>

namespace tavlin::kit {

// Widths for `spans` in `available` room: the free room (less the spacing, not below 0) split by the spans,
// which are fractions of it when they add up to 1 or less and are normalised when more.
std::vector<qreal> proportionalWidths(qreal available, const std::vector<qreal>& spans, qreal spacing);

// Columns of an adaptive grid of `minimumColumn` wide cells in `available` room (at least one).
int adaptiveColumns(int available, int minimumColumn, int spacing);

// The base of the kit's own layouts: owns its items in order.
class ItemLayout : public QLayout {
public:
    using QLayout::QLayout;
    ~ItemLayout() override;
    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    bool hasHeightForWidth() const override { return true; }
    QSize minimumSize() const override;

protected:
    // The height `item` wants at `width`.
    static int heightAt(QLayoutItem* item, int width);
    // Mirrors `rect` inside the layout's rectangle for a right-to-left layout.
    QRect visual(const QRect& within, const QRect& rect) const;
    // Gives `chosen` all of `rect` and shows it, hiding every other item.
    void showOnly(const QLayoutItem* chosen, const QRect& rect);
    std::vector<QLayoutItem*> items_;
};

// Items side by side in fixed ratios of the width; below `stackBelow` wide, one under the other, each as
// wide as the whole. Either way the same widgets are moved, so each is made once.
class ProportionalLayout final : public ItemLayout {
public:
    ProportionalLayout(std::vector<qreal> spans, int spacing, int stackBelow = 0, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    bool stackedAt(int width) const { return width < stackBelow_; }

private:
    std::vector<int> widthsFor(int available) const;
    int stackedHeight(int width) const;
    std::vector<qreal> spans_;
    int gap_;
    int stackBelow_;
};

class ContentWidthLayout final : public ItemLayout {
public:
    ContentWidthLayout(int maxWidth, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    int maxWidth_;
};

// Cells in rows of equal columns, as many columns as the kind of grid gives the width. Each cell is as
// tall as the tallest of its row, or as its own content.
class GridLayout : public ItemLayout {
public:
    enum class CellHeight { row, own };
    explicit GridLayout(int spacing, int narrowestCell = 1, CellHeight heights = CellHeight::row,
                        QWidget* parent = nullptr);
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

protected:
    virtual int columnsFor(int width) const = 0;
    int gap_;

private:
    int arrange(const QRect& rect, bool place) const;
    int narrowestCell_;
    CellHeight heights_;
};

class AdaptiveGridLayout final : public GridLayout {
public:
    AdaptiveGridLayout(int minimumColumn, int spacing, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int columnsFor(int width) const override;
    int minimumColumn_;
};

class FirstThatFitsLayout final : public ItemLayout {
public:
    using ItemLayout::ItemLayout;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    // The item shown at `width`: the first whose preferred width fits, else the last.
    int chosenFor(int width) const;
};

// Two items: the second beside the first when both fit at their preferred widths, else below it at its
// own width, at the leading or trailing edge. Unlike FirstThatFits it moves the same two widgets, so a
// control made once keeps its state in either arrangement.
class BesideOrBelowLayout final : public ItemLayout {
public:
    BesideOrBelowLayout(int spacing, bool belowAtTrailingEdge, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    bool besideAt(int width) const;

private:
    int arrange(const QRect& rect, bool place) const;
    int gap_;
    bool trailing_;
};

struct BesideOrBelowOptions {
    int spacing = 8;
    bool belowAtTrailingEdge = false;
};

class BesideOrBelow {
public:
    BesideOrBelow(BesideOrBelowOptions options, View first, View second)
        : options_(options)
        , first_(std::move(first))
        , second_(std::move(second)) {}
    QWidget* build() const;

private:
    BesideOrBelowOptions options_;
    View first_;
    View second_;
};

// Items at their preferred widths side by side from the leading edge, starting a new line where the next
// would not fit; none is cut (an item wider than the whole width gets a line of its own, as wide as it).
// Each line is as tall as its tallest item, the others centred in it.
class FlowLayout final : public ItemLayout {
public:
    FlowLayout(int spacing, int lineSpacing, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool place) const;
    int gap_;
    int lineGap_;
};

struct FlowOptions {
    int spacing = 8;
    int lineSpacing = 8;
};

class Flow {
public:
    Flow(FlowOptions options, std::vector<View> items)
        : options_(options)
        , items_(std::move(items)) {}
    QWidget* build() const;

private:
    FlowOptions options_;
    std::vector<View> items_;
};

struct ProportionalOptions {
    std::vector<qreal> spans;
    int spacing = 8;
    int stackBelow = 0; // narrower than this, the children stand in a column
};

// A widget laid out by `layout` with `children` in it, its height following its width.
QWidget* holding(QLayout* layout, const std::vector<View>& children);

class ProportionalRow {
public:
    template <class... Children>
    ProportionalRow(ProportionalOptions options, Children... children)
        : options_(std::move(options))
        , children_{View(children)...} {}
    QWidget* build() const;

private:
    ProportionalOptions options_;
    std::vector<View> children_;
};

class ContentWidth {
public:
    ContentWidth(int maxWidth, View content)
        : maxWidth_(maxWidth)
        , content_(std::move(content)) {}
    QWidget* build() const;

private:
    int maxWidth_;
    View content_;
};

struct GridOptions {
    int minimumColumn = 220;
    int spacing = 12;
};

class AdaptiveGrid {
public:
    AdaptiveGrid(GridOptions options, std::vector<View> cells)
        : options_(options)
        , cells_(std::move(cells)) {}
    QWidget* build() const;

private:
    GridOptions options_;
    std::vector<View> cells_;
};

class FirstThatFits {
public:
    template <class... Children>
    explicit FirstThatFits(Children... children)
        : children_{View(children)...} {}
    QWidget* build() const;

private:
    std::vector<View> children_;
};

// A piece given its ideal width, never squeezed by a crowded row: a count, a price, the source of a
// section. A text from outside is given at most `widest`, past which it is cut like any one-line text.
struct Unsqueezed {
    View content;
    int widest = QWIDGETSIZE_MAX;
    QWidget* build() const;
};

} // namespace tavlin::kit
