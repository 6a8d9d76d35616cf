// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/SegmentedControl.h"

#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tavlin::kit {

namespace {

constexpr int segmentPadding = 12;
constexpr int inset = 2;

QFont segmentFont() {
    return toQFont(Font::callout.weighted(QFont::Medium));
}

} // namespace

SegmentedControl::SegmentedControl(QStringList titles, int selected, QString accessibleName, QWidget* parent)
    : QWidget(parent)
    , titles_(std::move(titles))
    , selected_(std::clamp(selected, 0, std::max(0, int(titles_.size()) - 1))) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(accessibleName);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SegmentedControl::setTitles(QStringList titles) {
    if (titles.size() != titles_.size() || titles == titles_)
        return;
    titles_ = std::move(titles);
    setAccessibleDescription(titles_.value(selected_));
    updateGeometry();
    update();
}

void SegmentedControl::setSelected(int index) {
    if (index < 0 || index >= titles_.size() || index == selected_)
        return;
    selected_ = index;
    setAccessibleDescription(titles_[index]);
    update();
    Q_EMIT selectedChanged(index);
}

QSize SegmentedControl::sizeHint() const {
    const QFontMetrics metrics(segmentFont());
    int widest = 0;
    for (const QString& title : titles_)
        widest = std::max(widest, metrics.horizontalAdvance(title));
    return {int(titles_.size()) * (widest + 2 * segmentPadding) + 2 * inset, metrics.height() + 12};
}

QSize SegmentedControl::minimumSizeHint() const {
    return sizeHint();
}

QRectF SegmentedControl::segmentRect(int index) const {
    const qreal width = (this->width() - 2.0 * inset) / std::max<qsizetype>(1, titles_.size());
    // The first segment is at the leading edge.
    return LeadingEdge(*this).place(
        QRectF(inset + index * width, qreal(inset), width, height() - 2.0 * inset));
}

int SegmentedControl::segmentAt(QPointF point) const {
    for (int i = 0; i < titles_.size(); ++i)
        if (segmentRect(i).contains(point))
            return i;
    return -1;
}

void SegmentedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(color(this, Color::cardStroke), 1));
    painter.setBrush(color(this, Color::inset));
    painter.drawRoundedRect(whole, 9, 9);
    painter.setFont(segmentFont());
    for (int i = 0; i < titles_.size(); ++i) {
        const QRectF segment = segmentRect(i);
        if (i == selected_) {
            painter.setPen(QPen(color(this, Color::cardStroke), 1));
            painter.setBrush(color(this, appearanceOf(this) == Appearance::dark ? Color::surfaceElevated
                                                                                : Color::surface));
            painter.drawRoundedRect(segment, 7, 7);
        }
        painter.setPen(color(this, i == selected_ ? Color::textPrimary : Color::textSecondary));
        painter.drawText(segment, Qt::AlignCenter | Qt::TextSingleLine, titles_[i]);
    }
    if (hasFocus()) {
        painter.setPen(QPen(color(this, Color::accent, 0.9), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    }
}

void SegmentedControl::mousePressEvent(QMouseEvent* event) {
    const int index = segmentAt(event->position());
    if (index >= 0)
        setSelected(index);
}

void SegmentedControl::keyPressEvent(QKeyEvent* event) {
    if (const int step = LeadingEdge(*this).step(event->key()))
        setSelected(selected_ + step);
    else
        QWidget::keyPressEvent(event);
}

QWidget* Segmented::build() const {
    auto* control = new SegmentedControl(titles_, selected_, name_);
    control->setObjectName(objectName_);
    if (onChange_)
        QObject::connect(control, &SegmentedControl::selectedChanged, control, onChange_);
    return control;
}

} // namespace tavlin::kit
