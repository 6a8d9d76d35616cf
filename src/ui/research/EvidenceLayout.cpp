// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/EvidenceLayout.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tavlin {

// The one place that decides positions: heightForWidth measures with it and setGeometry applies
// it, so the two agree. Side by side, an empty item still holds its column; stacked, it is skipped
// along with its gap.
std::vector<QRect> EvidenceLayout::arrange(const QRect& rect) const {
    std::vector<QRect> placed;
    if (isSideBySide(rect.width())) {
        const std::vector<qreal> widths = kit::proportionalWidths(rect.width(), {5, 7}, gap);
        int x = rect.x();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            // Shares are cut to whole pixels; an item without a share gets width 0.
            const int width = i < widths.size() ? int(std::floor(widths[i])) : 0;
            placed.emplace_back(x, rect.y(), width, heightAt(items_[i], width));
            x += width + gap;
        }
        return placed;
    }
    int y = rect.y();
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        placed.emplace_back(rect.x(), y, rect.width(), heightAt(item, rect.width()));
        y += placed.back().height() + gap;
    }
    return placed;
}

QSize EvidenceLayout::sizeHint() const {
    int width = 0;
    for (QLayoutItem* item : items_)
        width = std::max(width, item->sizeHint().width());
    const int wide = std::max(width, sideBySideWidth);
    return {wide, heightForWidth(wide)};
}

// No minimum height is claimed, because the height depends on the width and comes from
// heightForWidth.
QSize EvidenceLayout::minimumSize() const {
    return {ItemLayout::minimumSize().width(), 0};
}

int EvidenceLayout::heightForWidth(int width) const {
    int bottom = 0;
    // QRect::bottom() is the last row inside, hence the 1. Stacked heights of 200 and 300 give 200
    // + 16 + 300 = 516.
    for (const QRect& rect : arrange(QRect(0, 0, width, 0)))
        bottom = std::max(bottom, rect.bottom() + 1);
    return bottom;
}

void EvidenceLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const std::vector<QRect> placed = arrange(rect);
    std::size_t next = 0;
    for (QLayoutItem* item : items_) {
        // Must skip the same items as arrange, or later items would take the wrong rectangles.
        if (!isSideBySide(rect.width()) && item->isEmpty())
            continue;
        if (next < placed.size())
            item->setGeometry(visual(rect, placed[next++]));
    }
}

} // namespace tavlin
