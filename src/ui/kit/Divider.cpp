// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Divider.h"

#include "ui/kit/Theme.h"

#include <QPainter>

namespace tavlin::kit {

// Fills a strip one pixel high that stretches to the width its layout gives, looking its colour
// role up at each paint.
DividerView::DividerView(Color ink, QWidget* parent)
    : QWidget(parent)
    , ink_(ink) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DividerView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), color(this, ink_));
}

} // namespace tavlin::kit
