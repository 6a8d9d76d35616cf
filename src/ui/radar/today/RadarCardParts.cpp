// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/today/RadarCardParts.h"

#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// Two widgets that paint themselves and one builder that sets an icon before a text. Both painters
// look their colour up on each paint and keep no copy, so a repaint is enough to show a changed
// colour.
RadarDivider::RadarDivider(QWidget* parent)
    : QWidget(parent) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RadarDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color(this, Color::stroke));
}

RadarInsetBlock::RadarInsetBlock(QWidget* content, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(content);
    QSizePolicy policy = sizePolicy();
    // Text that wraps gets taller as the block narrows, so the policy marks the height as
    // depending on the width. sizePolicy() returns a copy, which has to be set back.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void RadarInsetBlock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this the default pen would draw an outline round the fill.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(this, Color::inset));
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}

QWidget* RadarTitleLabel::build() const {
    // The icon takes the font's size and colour, so it matches the title.
    return Row{{.spacing = 5, .align = Align::center},
               SymbolIcon{symbol, font.size, color},
               Text{title, font, color}.lines(1)}
        .build();
}

} // namespace tavlin
