// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/SegmentedControl.h"

#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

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
    // Narrower than its equal segments only where the room is short (a Japanese title in the inspector).
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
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

// Every segment as wide as the widest title: how the control looks wherever it has the room.
QSize SegmentedControl::sizeHint() const {
    const QFontMetrics metrics(segmentFont());
    int widest = 0;
    for (const QString& title : titles_)
        widest = std::max(widest, metrics.horizontalAdvance(title));
    return {int(titles_.size()) * (widest + 2 * segmentPadding) + 2 * inset, metrics.height() + 12};
}

// Room for a few letters of each title: in less than its titles take, the control cuts them short rather
// than run out of its window.
QSize SegmentedControl::minimumSizeHint() const {
    constexpr int fewLetters = 24;
    return {int(titles_.size()) * (fewLetters + 2 * segmentPadding) + 2 * inset, sizeHint().height()};
}

// Segments share the room equally when it holds equal segments; short of that, each keeps its own title's
// width and the room left over is shared; shorter still, each is cut in proportion (its title elided).
QRectF SegmentedControl::segmentRect(int index) const {
    const qsizetype count = std::max<qsizetype>(1, titles_.size());
    const qreal room = width() - 2.0 * inset;
    std::vector<qreal> widths(std::size_t(count), room / count);
    if (width() < sizeHint().width()) {
        const QFontMetricsF metrics(segmentFont());
        qreal natural = 0;
        for (qsizetype i = 0; i < titles_.size(); ++i) {
            widths[std::size_t(i)] = metrics.horizontalAdvance(titles_[i]) + 2 * segmentPadding;
            natural += widths[std::size_t(i)];
        }
        const qreal spare = room - natural;
        for (qreal& each : widths)
            each = spare >= 0 ? each + spare / count : each * room / natural;
    }
    qreal start = inset;
    for (int i = 0; i < index; ++i)
        start += widths[std::size_t(i)];
    // The first segment is at the leading edge.
    return LeadingEdge(*this).place(QRectF(start, qreal(inset),
                                           widths[std::size_t(std::clamp<qsizetype>(index, 0, count - 1))],
                                           height() - 2.0 * inset));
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
        const QString shown =
            painter.fontMetrics().elidedText(titles_[i], Qt::ElideRight, int(segment.width()) - 2 * inset);
        painter.drawText(segment, Qt::AlignCenter | Qt::TextSingleLine, shown);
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
