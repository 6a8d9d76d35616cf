// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Switch.h"

#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace tavlin::kit {

// Paints an on/off switch over a checkable button. The checked state lives in the button base and
// is read at each paint, so there is no second copy to keep in step. Switch::build gives the
// starting state to the constructor before it connects the callback, so only later toggles are
// reported.
SwitchView::SwitchView(bool on, QString accessibleName, QWidget* parent)
    : PressableBase(std::move(accessibleName), parent) {
    setCheckable(true);
    setChecked(on);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SwitchView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    painter.setPen(isChecked() ? QPen(Qt::NoPen) : QPen(color(this, Color::cardStroke, 2.0), 1));
    painter.setBrush(isChecked() ? color(this, Color::accentFill) : color(this, Color::label, 0.12));
    painter.drawRoundedRect(track, radius, radius);
    // At 36 by 20 the track is 18 high and the knob 14. Before the layout direction is applied,
    // its left edge is 3 when off and 35 - 2 - 14 = 19 when on.
    const qreal knob = track.height() - 4;
    // The knob sits at the trailing end when on.
    const qreal x =
        LeadingEdge(track, layoutDirection())
            .place(QRectF(isChecked() ? track.right() - 2 - knob : track.left() + 2, 0, knob, knob))
            .left();
    painter.setPen(Qt::NoPen);
    // A faint disc one pixel lower, painted first so that only its lower rim shows as the knob's
    // shadow.
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
    painter.setBrush(isChecked() ? color(this, Color::onAccent) : QColor(Qt::white));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    // Ends the dimming of a disabled switch before the focus ring is drawn.
    painter.setOpacity(1);
    paintFocusRing(painter, track.adjusted(-1, -1, 1, 1), radius + 1);
}

QWidget* Switch::build() const {
    auto* view = new SwitchView(on_, name_);
    view->setObjectName(objectName_);
    if (onChange_)
        QObject::connect(view, &QAbstractButton::toggled, view, onChange_);
    return view;
}

} // namespace tavlin::kit
