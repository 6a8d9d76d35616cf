// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The evidence area of the research workspace: the competitor column beside the report card, five twelfths
// and seven twelfths of the width, where at least `sideBySideWidth` is free; above it otherwise. The same
// two widgets in either arrangement, so switching keeps their state.

#include "ui/kit/Layouts.h"

namespace tavlin {

class EvidenceLayout final : public kit::ItemLayout {
public:
    static constexpr int sideBySideWidth = 780;
    static constexpr int gap = 16;

    using ItemLayout::ItemLayout;
    bool isSideBySide(int width) const { return width >= sideBySideWidth; }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // Each item's rectangle for a layout rectangle of `rect`, heights at their widths.
    std::vector<QRect> arrange(const QRect& rect) const;
};

} // namespace tavlin
