// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A one-line label on a filled rounded shape, pressable or not: the office's pills, shift buttons and
// collapse button. A text that does not fit is cut at its end.

#include "graphics/Symbol.h"

#include <QAbstractButton>
#include <optional>

namespace tavlin {

struct OfficeChipLook {
    QFont font;
    QColor fill;
    QColor textColor;
    QMargins padding{12, 5, 12, 5};
    qreal radius = -1; // below 0: a capsule
};

class OfficeChip : public QAbstractButton {
    Q_OBJECT

public:
    OfficeChip(const QString& text, OfficeChipLook look, QWidget* parent = nullptr);

    void setLook(OfficeChipLook look);
    // Drawn after the text, at `size` pixels.
    void setTrailingSymbol(std::optional<Symbol> symbol, qreal size = 9);
    const OfficeChipLook& look() const { return look_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OfficeChipLook look_;
    std::optional<Symbol> symbol_;
    qreal symbolSize_ = 9;
};

} // namespace tavlin
