// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarInsetBox.h"

#include "ui/kit/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tavlin {

DailyRadarInsetBoxView::DailyRadarInsetBoxView(QWidget* content, kit::Insets padding, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding.margins());
    // Adding the content to the layout makes it a child of this box, which then deletes it along
    // with itself.
    layout->addWidget(content);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void DailyRadarInsetBoxView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a pen only the fill is drawn, with no outline. Qt paints a parent before its
    // children, so the content appears on top.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kit::color(this, Color::inset));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

QWidget* DailyRadarInsetBox::build() const {
    // Each call makes a new view without a parent, so the caller has to place it in a widget tree.
    return new DailyRadarInsetBoxView(content.build(), padding);
}

} // namespace tavlin
