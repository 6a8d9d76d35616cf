// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Layouts.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavlin::kit {

// Arranges views with custom layouts whose height depends on their width. The builders at the end
// hand a layout and its children to this method, which returns a plain widget that owns both. Qt
// then reads the size hints, asks heightForWidth() and calls setGeometry(), so those two must
// reach the same arrangement for the same width. The grid, flow and beside-or-below layouts ensure
// it with one arrange() that measures and, when asked, places too. Positions are computed left to
// right and mirrored at the moment of placing.
QWidget* holding(QLayout* layout, const std::vector<View>& children) {
    auto* widget = new QWidget;
    widget->setLayout(layout);
    layout->setContentsMargins({});
    for (const View& child : children)
        layout->addWidget(child.build());
    QSizePolicy policy = widget->sizePolicy();
    policy.setHeightForWidth(true);
    widget->setSizePolicy(policy);
    return widget;
}

namespace {

// Adds in 64 bits and holds the result between 0 and the largest size a widget can have, so
// children with huge size hints cannot overflow an int. A negative sum becomes 0.
int saturatedSum(int a, int b) {
    const qint64 sum = qint64(a) + b;
    return int(std::clamp<qint64>(sum, 0, QWIDGETSIZE_MAX));
}

} // namespace

// Shares the width left after the gaps. With 620 available and a spacing of 20, spans 2 and 1 add
// up to more than 1 and are taken as ratios: 400 and 200. Spans 0.5 and 0.25 are taken as
// fractions of the 600 and give 300 and 150, leaving the rest empty.
std::vector<qreal> proportionalWidths(qreal available, const std::vector<qreal>& spans, qreal spacing) {
    if (spans.empty())
        return {};
    // Infinite, NaN and negative values count as 0, so one bad span gets no width and does not
    // spoil the others.
    const auto finite = [](qreal value) { return std::isfinite(value) ? std::max(0.0, value) : 0.0; };
    const qreal free = std::max(0.0, finite(available) - finite(spacing) * qreal(spans.size() - 1));
    qreal total = 0;
    for (const qreal span : spans)
        total += finite(span);
    const qreal divisor = total > 1 ? total : 1;
    std::vector<qreal> widths;
    widths.reserve(spans.size());
    for (const qreal span : spans)
        widths.push_back(free * finite(span) / divisor);
    return widths;
}

// Finds how many columns fit. n columns need n minimums and n - 1 gaps, so adding one gap to the
// width allows a plain division: 620 with columns of 200 and gaps of 10 gives 630 / 210 = 3, while
// 619 gives 2. The result stays within 1 to 64, so a width too small for one column still gets
// one.
int adaptiveColumns(int available, int minimumColumn, int spacing) {
    const qint64 cell = qint64(std::max(1, minimumColumn)) + std::max(0, spacing);
    return int(std::clamp<qint64>((qint64(std::max(0, available)) + std::max(0, spacing)) / cell, 1, 64));
}

// The layout owns its items. Deleting a widget's item leaves the widget itself alone; that belongs
// to its parent.
ItemLayout::~ItemLayout() {
    for (QLayoutItem* item : items_)
        delete item;
}

// QLayout's callers walk the items until they get null, so an index past the end has to return it.
QLayoutItem* ItemLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[std::size_t(index)] : nullptr;
}

// Ownership passes to the caller, and the later items move down by one index.
QLayoutItem* ItemLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[std::size_t(index)];
    items_.erase(items_.begin() + index);
    return item;
}

// Large enough for the widest and the highest item taken separately; layouts that can do with
// less, or need more, override it.
QSize ItemLayout::minimumSize() const {
    QSize size;
    for (QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    return size;
}

int ItemLayout::heightAt(QLayoutItem* item, int width) {
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

// Mirrors a rectangle inside the given area when the parent widget reads right to left. Callers
// keep their running x in left-to-right terms and must not feed the mirrored result back into it.
QRect ItemLayout::visual(const QRect& within, const QRect& rect) const {
    const QWidget* widget = parentWidget();
    return QStyle::visualRect(widget ? widget->layoutDirection() : Qt::LeftToRight, within, rect);
}

void ItemLayout::showOnly(const QLayoutItem* chosen, const QRect& rect) {
    for (QLayoutItem* item : items_) {
        QWidget* widget = item->widget();
        if (item == chosen)
            item->setGeometry(rect);
        // Visibility is touched just where it differs, because showing or hiding a child makes Qt
        // lay out the parent again. isVisibleTo() tells whether the child would show once its
        // parent does, so the comparison also holds while the parent is hidden.
        if (widget && widget->isVisibleTo(parentWidget()) != (item == chosen))
            widget->setVisible(item == chosen);
    }
}

ProportionalLayout::ProportionalLayout(std::vector<qreal> spans, int spacing, int stackBelow, QWidget* parent)
    : ItemLayout(parent)
    , spans_(std::move(spans))
    , gap_(std::max(0, spacing))
    , stackBelow_(stackBelow) {}

// Rounds down so that the items do not outgrow the row: 100 shared by three equal ratios without a
// gap gives 33 each and leaves one pixel free. An item without a span of its own gets the whole
// width.
std::vector<int> ProportionalLayout::widthsFor(int available) const {
    const std::vector<qreal> widths = proportionalWidths(available, spans_, gap_);
    std::vector<int> result;
    for (std::size_t i = 0; i < items_.size(); ++i)
        result.push_back(i < widths.size() ? int(std::floor(widths[i])) : available);
    return result;
}

// The children's own wishes side by side plus the gaps, without regard to the spans; the height is
// that of the highest.
QSize ProportionalLayout::sizeHint() const {
    int width = 0, height = 0;
    for (QLayoutItem* item : items_) {
        width = saturatedSum(width, item->sizeHint().width());
        height = std::max(height, item->sizeHint().height());
    }
    return {saturatedSum(width, gap_ * std::max(0, count() - 1)), height};
}

// The gap is added before each item but the first: three items 40 high with a gap of 8 make 136.
int ProportionalLayout::stackedHeight(int width) const {
    int height = 0;
    for (std::size_t i = 0; i < items_.size(); ++i)
        height = saturatedSum(height, saturatedSum(i > 0 ? gap_ : 0, heightAt(items_[i], width)));
    return height;
}

// Each item is measured at the width it will get, since wrapped text grows higher as its column
// narrows.
int ProportionalLayout::heightForWidth(int width) const {
    if (stackedAt(width))
        return stackedHeight(width);
    const std::vector<int> widths = widthsFor(width);
    int height = 0;
    for (std::size_t i = 0; i < items_.size(); ++i)
        height = std::max(height, heightAt(items_[i], widths[i]));
    return height;
}

void ProportionalLayout::setGeometry(const QRect& rect) {
    // The base class records the rectangle, which geometry() returns afterwards.
    QLayout::setGeometry(rect);
    if (stackedAt(rect.width())) {
        int y = rect.y();
        for (QLayoutItem* item : items_) {
            const int height = heightAt(item, rect.width());
            item->setGeometry({rect.x(), y, rect.width(), height});
            y = saturatedSum(y, saturatedSum(height, gap_));
        }
        return;
    }
    const std::vector<int> widths = widthsFor(rect.width());
    int x = rect.x();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // An item keeps its own height at the top of the row instead of being stretched, and is
        // cut to the row where the row is lower.
        const QRect placed(x, rect.y(), widths[i], std::min(rect.height(), heightAt(items_[i], widths[i])));
        items_[i]->setGeometry(visual(rect, placed));
        x = saturatedSum(x, saturatedSum(widths[i], gap_));
    }
}

ContentWidthLayout::ContentWidthLayout(int maxWidth, QWidget* parent)
    : ItemLayout(parent)
    , maxWidth_(std::max(1, maxWidth)) {}

QSize ContentWidthLayout::sizeHint() const {
    return items_.empty() ? QSize() : items_.front()->sizeHint().boundedTo(QSize(maxWidth_, QWIDGETSIZE_MAX));
}

// The cap applies to the minimum as well, so content with a larger minimum does not force the
// parent wider than this layout will use.
QSize ContentWidthLayout::minimumSize() const {
    return items_.empty() ? QSize()
                          : items_.front()->minimumSize().boundedTo(QSize(maxWidth_, QWIDGETSIZE_MAX));
}

// Measured at the capped width, the one setGeometry() hands out; the full width would give too
// small a height for text that wraps.
int ContentWidthLayout::heightForWidth(int width) const {
    return items_.empty() ? 0 : heightAt(items_.front(), std::min(width, maxWidth_));
}

void ContentWidthLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    if (items_.empty())
        return;
    const int width = std::min(rect.width(), maxWidth_);
    // Centres the column: in a width of 1000 with a cap of 720 it starts 140 in.
    items_.front()->setGeometry(QRect(rect.x() + (rect.width() - width) / 2, rect.y(), width, rect.height()));
}

GridLayout::GridLayout(int spacing, int narrowestCell, CellHeight heights, QWidget* parent)
    : ItemLayout(parent)
    , gap_(std::max(0, spacing))
    , narrowestCell_(std::max(1, narrowestCell))
    , heights_(heights) {}

int GridLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

void GridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Goes row by row, first measuring the row's cells and then placing them if asked; returns the
// total height. The number of columns comes from the subclass through columnsFor() and is held to
// at least 1, which the division below needs.
int GridLayout::arrange(const QRect& rect, bool place) const {
    const int columns = std::max(1, columnsFor(rect.width()));
    // With a width of 620, three columns and a gap of 10 a cell is (620 - 20) / 3 = 200. The lower
    // bound holds even if the row then runs past the rectangle.
    const int cell = std::max(narrowestCell_, (rect.width() - gap_ * (columns - 1)) / columns);
    const auto clamped = [](qint64 value) { return int(std::min<qint64>(value, QWIDGETSIZE_MAX)); };
    // Kept in 64 bits over all rows and brought down to a widget's limit just where an int is
    // needed.
    qint64 y = rect.y();
    std::vector<int> heights;
    for (std::size_t start = 0; start < items_.size(); start += std::size_t(columns)) {
        const std::size_t end = std::min(items_.size(), start + std::size_t(columns));
        heights.clear();
        for (std::size_t i = start; i < end; ++i)
            heights.push_back(heightAt(items_[i], cell));
        // A row holds at least one item here, so there is a maximum to read.
        const int rowHeight = *std::max_element(heights.begin(), heights.end());
        if (place)
            for (std::size_t i = start; i < end; ++i) {
                const int column = int(i - start);
                // Either all cells of a row share its greatest height or each keeps its own; the
                // next row starts below the highest in both cases.
                const int height = heights_ == CellHeight::row ? rowHeight : heights[i - start];
                const QRect placed(rect.x() + column * (cell + gap_), clamped(y), cell, height);
                items_[i]->setGeometry(visual(rect, placed));
            }
        // No gap follows the last row: five cells 50 high in three columns with a gap of 10 take
        // 110.
        y += qint64(rowHeight) + (end < items_.size() ? gap_ : 0);
    }
    return clamped(y - rect.y());
}

AdaptiveGridLayout::AdaptiveGridLayout(int minimumColumn, int spacing, QWidget* parent)
    : GridLayout(spacing, 1, CellHeight::row, parent)
    , minimumColumn_(std::max(1, minimumColumn)) {}

// Asks for up to three columns at their minimum width: five cells of 200 with gaps of 10 give 620,
// which adaptiveColumns() turns back into three columns when the height is measured.
QSize AdaptiveGridLayout::sizeHint() const {
    const int columns = std::max(1, std::min(count(), 3));
    const int width = columns * minimumColumn_ + (columns - 1) * gap_;
    return {width, heightForWidth(width)};
}

// One column is enough, so a parent can shrink until the cells stand in a single stack. The height
// is left to heightForWidth().
QSize AdaptiveGridLayout::minimumSize() const {
    return {minimumColumn_, 0};
}

int AdaptiveGridLayout::columnsFor(int width) const {
    return adaptiveColumns(width, minimumColumn_, gap_);
}

namespace {

// Measured on the widget itself: the layout item of a hidden child reports no size.
QSize preferredSize(QLayoutItem* item) {
    const QWidget* widget = item->widget();
    // The maximum is applied last, so it wins over both the hint and the minimum.
    return widget ? widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize())
                  : item->sizeHint();
}

QSize smallestSize(QLayoutItem* item) {
    const QWidget* widget = item->widget();
    if (!widget)
        return item->minimumSize();
    // A minimum set on the widget takes the place of its minimumSizeHint(), separately for width
    // and height. A widget without such a hint reports -1, which the last step turns into 0.
    const QSize minimum = widget->minimumSize();
    return QSize(minimum.width() > 0 ? minimum.width() : widget->minimumSizeHint().width(),
                 minimum.height() > 0 ? minimum.height() : widget->minimumSizeHint().height())
        .expandedTo(QSize(0, 0));
}

// The chosen child may still be hidden from the previous width, and a hidden child's layout item reports
// no height; asking the widget itself gives the height it will have once shown.
int heightOfWidget(QLayoutItem* item, int width) {
    const QWidget* widget = item->widget();
    if (!widget)
        return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    const int wanted =
        widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    return std::clamp(wanted, widget->minimumHeight(), widget->maximumHeight());
}

} // namespace

// Children stand in order of preference. With preferred widths of 400, 250 and 120, a width of 300
// picks the second; a width of 100 fits none and falls back to the last. Without children the
// result is -1.
int FirstThatFitsLayout::chosenFor(int width) const {
    for (int i = 0; i < count(); ++i)
        if (preferredSize(items_[std::size_t(i)]).width() <= width)
            return i;
    return count() - 1;
}

QSize FirstThatFitsLayout::sizeHint() const {
    return items_.empty() ? QSize() : preferredSize(items_.front());
}

// The width is that of the last child, the fallback when nothing fits. The height covers the
// highest of them all, because a change of width may bring up another child.
QSize FirstThatFitsLayout::minimumSize() const {
    QSize smallest = items_.empty() ? QSize() : smallestSize(items_.back());
    for (QLayoutItem* item : items_)
        smallest.setHeight(std::max(smallest.height(), smallestSize(item).height()));
    return smallest;
}

int FirstThatFitsLayout::heightForWidth(int width) const {
    const int chosen = chosenFor(width);
    return chosen < 0 ? 0 : heightOfWidget(items_[std::size_t(chosen)], width);
}

void FirstThatFitsLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    // Without children the index is -1, itemAt() returns null, and showOnly() has nothing to go
    // through.
    showOnly(itemAt(chosenFor(rect.width())), rect);
}

BesideOrBelowLayout::BesideOrBelowLayout(int spacing, bool belowAtTrailingEdge, QWidget* parent)
    : ItemLayout(parent)
    , gap_(spacing)
    , trailing_(belowAtTrailingEdge) {}

// An exact fit counts as beside: widths of 200 and 88 with a gap of 12 share a line at 300 and are
// split at 299. A single item has nothing to go below.
bool BesideOrBelowLayout::besideAt(int width) const {
    if (items_.size() < 2)
        return true;
    return preferredSize(items_[0]).width() + gap_ + preferredSize(items_[1]).width() <= width;
}

QSize BesideOrBelowLayout::sizeHint() const {
    if (items_.size() < 2)
        return items_.empty() ? QSize() : preferredSize(items_[0]);
    const QSize first = preferredSize(items_[0]);
    const QSize second = preferredSize(items_[1]);
    return {first.width() + gap_ + second.width(), std::max(first.height(), second.height())};
}

// Describes the stacked form, the narrowest one: the wider child's width and both heights with the
// gap between them.
QSize BesideOrBelowLayout::minimumSize() const {
    QSize smallest;
    int height = 0;
    for (QLayoutItem* item : items_) {
        const QSize size = smallestSize(item);
        smallest.setWidth(std::max(smallest.width(), size.width()));
        height += size.height();
    }
    smallest.setHeight(height + (items_.size() > 1 ? gap_ : 0));
    return smallest;
}

int BesideOrBelowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

void BesideOrBelowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Places the items in `rect` (when asked) and returns the height they take.
int BesideOrBelowLayout::arrange(const QRect& rect, bool place) const {
    if (items_.empty())
        return 0;
    QLayoutItem* first = items_[0];
    if (items_.size() < 2) {
        const int height = heightOfWidget(first, rect.width());
        if (place)
            first->setGeometry(visual(rect, QRect(rect.x(), rect.y(), rect.width(), height)));
        return height;
    }
    QLayoutItem* second = items_[1];
    const QSize secondSize = preferredSize(second);
    // The second item keeps its preferred width unless the whole rectangle is narrower.
    const int secondWidth = std::min(secondSize.width(), rect.width());
    if (besideAt(rect.width())) {
        // The first item takes all that is left: in 400 with a gap of 12 and a second item of 88
        // it gets 300, and its height is measured at that width.
        const int firstWidth = std::max(0, rect.width() - gap_ - secondWidth);
        const int firstHeight = heightOfWidget(first, firstWidth);
        // The higher of the two sets the line, and each is centred on it vertically.
        const int line = std::max(firstHeight, secondSize.height());
        if (place) {
            first->setGeometry(
                visual(rect, QRect(rect.x(), rect.y() + (line - firstHeight) / 2, firstWidth, firstHeight)));
            second->setGeometry(visual(rect, QRect(rect.right() + 1 - secondWidth,
                                                   rect.y() + (line - secondSize.height()) / 2, secondWidth,
                                                   secondSize.height())));
        }
        return line;
    }
    const int firstHeight = heightOfWidget(first, rect.width());
    if (place) {
        first->setGeometry(visual(rect, QRect(rect.x(), rect.y(), rect.width(), firstHeight)));
        // QRect::right() is the last column inside, so the + 1 brings the item flush with the
        // trailing edge.
        const int x = trailing_ ? rect.right() + 1 - secondWidth : rect.x();
        second->setGeometry(
            visual(rect, QRect(x, rect.y() + firstHeight + gap_, secondWidth, secondSize.height())));
    }
    return firstHeight + gap_ + secondSize.height();
}

FlowLayout::FlowLayout(int spacing, int lineSpacing, QWidget* parent)
    : ItemLayout(parent)
    , gap_(std::max(0, spacing))
    , lineGap_(std::max(0, lineSpacing)) {}

// The size with everything on one line. Hidden children are skipped and not counted, so they leave
// no gap behind.
QSize FlowLayout::sizeHint() const {
    int width = 0, height = 0, shown = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize size = preferredSize(item);
        width = saturatedSum(width, size.width());
        height = std::max(height, size.height());
        ++shown;
    }
    return {saturatedSum(width, gap_ * std::max(0, shown - 1)), height};
}

// Lines break between items and not inside them, so the widest single item sets the least width.
QSize FlowLayout::minimumSize() const {
    QSize widest;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            widest = widest.expandedTo(preferredSize(item));
    return widest;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Collects items into a line until the next would not fit, then closes it. Placing waits for that
// moment, since centring an item needs the height of the highest one on its line.
int FlowLayout::arrange(const QRect& rect, bool place) const {
    std::vector<std::pair<QLayoutItem*, QSize>> line;
    int top = rect.y();
    int lineWidth = 0;
    const auto endLine = [&] {
        int height = 0;
        for (const auto& [item, size] : line)
            height = std::max(height, size.height());
        int x = rect.x();
        for (const auto& [item, size] : line) {
            if (place)
                item->setGeometry(
                    visual(rect, QRect(x, top + (height - size.height()) / 2, size.width(), size.height())));
            x = saturatedSum(x, saturatedSum(size.width(), gap_));
        }
        // Each closed line moves the top by its height and a line gap, also after the last line;
        // the return value takes that one back.
        top = saturatedSum(top, saturatedSum(height, lineGap_));
        line.clear();
        lineWidth = 0;
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize size = preferredSize(item);
        const int widthWith = line.empty() ? size.width() : saturatedSum(lineWidth, gap_ + size.width());
        // An item wider than the rectangle still gets a line, as an empty line is not closed. With
        // a width of 300, a gap of 10 and items of 120, 120 and 80, the running width is 120, then
        // 250, and 340 sends the third to a new line.
        if (!line.empty() && widthWith > rect.width())
            endLine();
        // Worked out again because closing the line has emptied it, and the item then starts at
        // its own width.
        lineWidth = line.empty() ? size.width() : saturatedSum(lineWidth, gap_ + size.width());
        line.emplace_back(item, size);
    }
    const bool anyItem = !line.empty() || top != rect.y();
    if (!line.empty())
        endLine();
    return anyItem ? top - rect.y() - lineGap_ : 0;
}

QWidget* Flow::build() const {
    return holding(new FlowLayout(options_.spacing, options_.lineSpacing), items_);
}

// The order matters: arrange() treats the first item as the one that stretches and the second as
// the one that moves below.
QWidget* BesideOrBelow::build() const {
    return holding(new BesideOrBelowLayout(options_.spacing, options_.belowAtTrailingEdge),
                   {first_, second_});
}

QWidget* ProportionalRow::build() const {
    return holding(new ProportionalLayout(options_.spans, options_.spacing, options_.stackBelow), children_);
}

QWidget* ContentWidth::build() const {
    return holding(new ContentWidthLayout(maxWidth_), {content_});
}

QWidget* AdaptiveGrid::build() const {
    return holding(new AdaptiveGridLayout(options_.minimumColumn, options_.spacing), cells_);
}

QWidget* FirstThatFits::build() const {
    return holding(new FirstThatFitsLayout, children_);
}

// Fixes the built widget at the width it asks for, so a crowded row cannot squeeze it. The hint is
// read once, here; content that grows later keeps this width. The upper limit is `widest`, with a
// negative one counted as 0.
QWidget* Unsqueezed::build() const {
    QWidget* widget = content.build();
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Fixed);
    widget->setSizePolicy(policy);
    widget->setFixedWidth(std::min(widget->sizeHint().width(), std::max(0, widest)));
    return widget;
}

} // namespace tavlin::kit
