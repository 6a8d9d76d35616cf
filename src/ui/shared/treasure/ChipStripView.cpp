// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/ChipStripView.h"

#include "ui/kit/Stack.h"

namespace tavlin {

using namespace kit;

// Puts a finished row into a scroll area that has no frame, bars or background of its own. The
// ignored horizontal policy and the zero minimum width let a layout make it narrower than its
// chips, while chipStrip() fixes its height to the row's.
ChipStripView::ChipStripView(QWidget* row, QWidget* parent)
    : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    setWidget(row);
    // After setWidget(), which turns the row's background filling on.
    row->setAutoFillBackground(false);
}

QSize ChipStripView::sizeHint() const {
    return {widget()->sizeHint().width(), widget()->sizeHint().height()};
}

QSize ChipStripView::minimumSizeHint() const {
    return {0, widget()->sizeHint().height()};
}

QWidget* chipStrip(std::vector<View> chips, const QString& name) {
    // Takes up the spare width of a wide place, so the chips stay together at the leading edge.
    chips.emplace_back(Stretch{});
    auto* strip = new ChipStripView(
        Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(16, 2)}, std::move(chips)}
            .build());
    strip->setObjectName(name);
    strip->setFixedHeight(strip->sizeHint().height());
    return strip;
}

} // namespace tavlin
