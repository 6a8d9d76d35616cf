// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeCard.h"

#include "graphics/Palette.h"
#include "ui/kit/Theme.h"
#include "ui/shared/office/OfficeScenePalette.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <cmath>

namespace tavlin {

// Frames a card, measures it and finds the row under the pointer, while a subclass supplies the
// content through layout(). That one pass runs without a painter to get a height and with one to
// draw. Painting also rebuilds the list of targets that the click, cursor and tooltip handlers
// search. Heights are kept by width until the content, language, font or style changes.
OfficeCard::OfficeCard(QWidget* parent)
    : QWidget(parent) {
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change on hover.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int OfficeCard::heightForWidth(int width) const {
    if (const auto found = heights_.constFind(width); found != heights_.constEnd())
        return *found;
    // The padding comes off both sides of the width and goes back onto the height: a card 245 wide
    // lays out 221 of content, and 100.2 of content height gives 124.2, rounded up to 125 so that
    // nothing is cut.
    const int height = static_cast<int>(std::ceil(layout(nullptr, width - 2 * padding) + 2 * padding));
    // Resizing a window passes through many widths; only the latest few are worth keeping.
    if (heights_.size() >= 16)
        heights_.clear();
    heights_.insert(width, height);
    return height;
}

void OfficeCard::forgetMeasures() {
    heights_.clear();
}

void OfficeCard::contentChanged() {
    // The old heights go first, so that a parent layout asking again after updateGeometry() gets a
    // new measurement.
    forgetMeasures();
    updateGeometry();
    update();
}

QSize OfficeCard::sizeHint() const {
    return {245, heightForWidth(245)};
}

QSize OfficeCard::minimumSizeHint() const {
    return {160, heightForWidth(245)};
}

Appearance OfficeCard::appearance() const {
    return kit::appearanceOf(this);
}

QColor OfficeCard::primary() const {
    return resolve(Color::textPrimary, appearance());
}

QColor OfficeCard::secondary() const {
    return resolve(Color::textSecondary, appearance());
}

QColor OfficeCard::tertiary() const {
    return resolve(Color::textTertiary, appearance());
}

void OfficeCard::addTarget(const QRectF& rect, const QString& agentID, const QString& toolTip) const {
    targets_.push_back({rect, agentID, toolTip});
}

// The first match in the order of adding wins. The pointer leads into targets_ and holds only
// until that list next changes.
const OfficeCard::Target* OfficeCard::targetAt(QPointF point) const {
    for (const Target& target : targets_)
        if (target.rect.contains(point))
            return &target;
    return nullptr;
}

void OfficeCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Inset by half the 1.5 pen, so the whole stroke falls inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    QPainterPath shape;
    shape.addRoundedRect(bounds, 12, 12);
    painter.fillPath(shape, resolve(OfficeColor::badgeSurface, appearance()));
    QColor border = resolve(OfficeColor::ink);
    border.setAlphaF(0.9f);
    painter.setPen(QPen(border, 1.5));
    painter.drawPath(shape);
    // Each paint starts an empty list, since layout() appends its rows again.
    targets_.clear();
    painter.translate(padding, padding);
    layout(&painter, width() - 2 * padding);
    // Rows are added in content coordinates; this shift matches the painter's, so they can be
    // compared with mouse positions in the widget.
    for (Target& target : targets_)
        target.rect.translate(padding, padding);
}

void OfficeCard::mousePressEvent(QMouseEvent* event) {
    if (const Target* target = targetAt(event->position()); target && event->button() == Qt::LeftButton) {
        // Copied before the signal: a slot may change or repaint the card, which rebuilds targets_
        // and would leave a reference into it dangling.
        const QString id = target->agentID;
        Q_EMIT agentSelected(id);
        return;
    }
    QWidget::mousePressEvent(event);
}

void OfficeCard::mouseMoveEvent(QMouseEvent* event) {
    setCursor(targetAt(event->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

bool OfficeCard::event(QEvent* event) {
    switch (event->type()) {
    // Texts and fonts measure anew in another language, font or style.
    case QEvent::LanguageChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ApplicationFontChange:
        forgetMeasures();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const Target* target = targetAt(help->pos()))
            QToolTip::showText(help->globalPos(), target->toolTip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace tavlin
