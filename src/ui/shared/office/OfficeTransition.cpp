// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeTransition.h"

#include <QVariantAnimation>

namespace tavlin {

// Wraps a 0 to 1 animation and passes each eased value on through advanced, which is also emitted
// once with 1 when no animation is wanted.
OfficeTransition::OfficeTransition(int milliseconds, QEasingCurve curve, QObject* parent)
    : QObject(parent)
    , animation_(new QVariantAnimation(this)) {
    animation_->setDuration(milliseconds);
    animation_->setEasingCurve(curve);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { Q_EMIT advanced(value.toDouble()); });
}

// Stopping first matters: Qt ignores start() on a running animation, so it would not go back to 0.
void OfficeTransition::start(bool animate) {
    animation_->stop();
    if (!animate) {
        Q_EMIT advanced(1.0);
        return;
    }
    animation_->start();
}

// Jumping to the end emits the last step and stops the animation; when idle, nothing is emitted.
void OfficeTransition::finish() {
    if (isRunning())
        animation_->setCurrentTime(animation_->duration());
}

bool OfficeTransition::isRunning() const {
    return animation_->state() == QAbstractAnimation::Running;
}

double OfficeTransition::progress() const {
    return isRunning() ? animation_->currentValue().toDouble() : 1.0;
}

} // namespace tavlin
