// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Stepper.h"

#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/Text.h"

#include <QHBoxLayout>
#include <QKeyEvent>

namespace tavlin::kit {

// Shows a whole number between a minus and a plus button. Clicks and the up and down keys all go
// through setValue, which clamps, refreshes the display and then emits valueChanged. The
// constructor sets the value directly, so the starting value is not reported. Bounds given in the
// wrong order are swapped.
StepperView::StepperView(int value, int minimum, int maximum, QString accessibleName, QWidget* parent)
    : QWidget(parent)
    , minimum_(std::min(minimum, maximum))
    , maximum_(std::max(minimum, maximum))
    , down_(new KitButton({}, ButtonKind::secondary, Symbol("minus")))
    , up_(new KitButton({}, ButtonKind::secondary, Symbol("plus")))
    , shown_(new TextView(QString(), {.font = Font::tableDigit, .alignment = Qt::AlignCenter})) {
    // Set in the body because value_ is declared before the bounds: in the initialiser list it
    // would be clamped against bounds not yet set.
    value_ = std::clamp(value, minimum_, maximum_);
    setAccessibleName(accessibleName);
    down_->setAccessibleName(localized("Decrease"));
    up_->setAccessibleName(localized("Increase"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(6);
    layout->addWidget(down_);
    layout->addWidget(shown_);
    layout->addWidget(up_);
    const QFontMetrics digits(toQFont(Font::tableDigit));
    // Fixed so that the buttons stay put as the number changes. Both bounds are measured since the
    // minimum can be the wider one, as in -10 to 5.
    shown_->setFixedWidth(std::max(digits.horizontalAdvance(QString::number(minimum_)),
                                   digits.horizontalAdvance(QString::number(maximum_))) +
                          12);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(down_, &QAbstractButton::clicked, this, [this] { setValue(value_ - 1); });
    connect(up_, &QAbstractButton::clicked, this, [this] { setValue(value_ + 1); });
    refresh();
}

void StepperView::setValue(int value) {
    const int bounded = std::clamp(value, minimum_, maximum_);
    // With bounds 1 and 8, a step up from 8 is clamped back to 8 and sends no signal.
    if (bounded == value_)
        return;
    value_ = bounded;
    refresh();
    Q_EMIT valueChanged(value_);
}

void StepperView::setName(const QString& name) {
    setObjectName(name);
    // An empty name stays empty instead of becoming a bare suffix.
    down_->setObjectName(name.isEmpty() ? name : name + QStringLiteral("-decrease"));
    up_->setObjectName(name.isEmpty() ? name : name + QStringLiteral("-increase"));
}

void StepperView::refresh() {
    shown_->setText(QString::number(value_));
    down_->setEnabled(value_ > minimum_);
    up_->setEnabled(value_ < maximum_);
    setAccessibleDescription(QString::number(value_));
}

void StepperView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        setValue(value_ + 1);
    else if (event->key() == Qt::Key_Down)
        setValue(value_ - 1);
    else
        QWidget::keyPressEvent(event);
}

QWidget* Stepper::build() const {
    auto* stepper = new StepperView(value_, range_.minimum, range_.maximum, name_);
    stepper->setName(objectName_);
    // An empty std::function would throw when called, so it is not connected.
    if (onChange_)
        QObject::connect(stepper, &StepperView::valueChanged, stepper, onChange_);
    return stepper;
}

} // namespace tavlin::kit
