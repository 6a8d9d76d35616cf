// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficePixelCanvas.h"

#include "graphics/BidiText.h"
#include "language/Localized.h"
#include "ui/kit/FramePaced.h"
#include "ui/shared/office/OfficeScenePainter.h"
#include "ui/shared/office/OfficeScenePalette.h"
#include "ui/shared/office/OfficeText.h"
#include "ui/shared/office/OfficeTransition.h"
#include "ui/shared/office/WrappedText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTimerEvent>
#include <cmath>

namespace tavlin {

namespace {

constexpr int frameInterval = 33; // 30 frames a second
constexpr int bubbleInterval = 1000;
constexpr int shiftFadeTime = 250;
constexpr int ringFadeTime = 180;

} // namespace

OfficePixelCanvas::OfficePixelCanvas(QWidget* parent)
    : QWidget(parent)
    , shiftFade_(new OfficeTransition(shiftFadeTime, QEasingCurve::OutCubic, this))
    , ringFade_(new OfficeTransition(ringFadeTime, QEasingCurve::OutCubic, this)) {
    setObjectName(QStringLiteral("officeScene"));
    setAccessibleName(localized("Virtual Office"));
    setMouseTracking(true);
    setMinimumSize(200, 122);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // A fade changes the whole scene; once the shift has faded in, the leaving holograms stop moving.
    for (OfficeTransition* fade : {shiftFade_, ringFade_})
        connect(fade, &OfficeTransition::advanced, this, [this](double progress) {
            update();
            if (progress >= 1)
                updateTimers();
        });
}

void OfficePixelCanvas::setAgents(std::vector<TavlinCloneAgent> agents) {
    if (agents == agents_)
        return;
    agents_ = std::move(agents);
    updateTimers();
    update();
}

void OfficePixelCanvas::setSelectedAgentID(const QString& id) {
    if (id == selectedAgentID_)
        return;
    leavingAgentID_ = selectedAgentID_;
    selectedAgentID_ = id;
    ringFade_->start(animates());
    update();
}

void OfficePixelCanvas::setShiftMode(OfficeShiftMode shift) {
    if (shift == shift_)
        return;
    // A change in the middle of a fade starts from what was fully shown.
    leavingShift_ = shiftFade_->isRunning() && shiftFade_->progress() < 0.5 ? leavingShift_ : shift_;
    shift_ = shift;
    shiftFade_->start(animates());
    updateTimers();
    update();
}

void OfficePixelCanvas::setReduceMotion(bool reduce) {
    if (reduce == reduceMotion_)
        return;
    reduceMotion_ = reduce;
    if (reduce)
        finishTransitions();
    updateTimers();
    update();
}

bool OfficePixelCanvas::isTransitioning() const {
    return shiftFade_->isRunning() || ringFade_->isRunning();
}

void OfficePixelCanvas::finishTransitions() {
    shiftFade_->finish();
    ringFade_->finish();
}

bool OfficePixelCanvas::animates() const {
    return onScreen_ && isVisible() && !reduceMotion_ && !(window()->windowState() & Qt::WindowMinimized);
}

int OfficePixelCanvas::heightForWidth(int width) const {
    return static_cast<int>(std::lround(width * officeSceneHeight / officeSceneWidth));
}

std::optional<OfficePixelCanvas::Bubble>
OfficePixelCanvas::bubbleAt(const std::vector<TavlinCloneAgent>& agents, double secondsSinceReference) {
    std::vector<const TavlinCloneAgent*> speakers;
    for (const TavlinCloneAgent& agent : agents)
        if (agent.workState != OfficeWorkState::working)
            speakers.push_back(&agent);
    if (speakers.empty())
        return std::nullopt;
    const std::int64_t episode = chatterEpisode(secondsSinceReference);
    const auto n = static_cast<std::int64_t>(speakers.size());
    const TavlinCloneAgent& speaker = *speakers[static_cast<std::size_t>(((episode % n) + n) % n)];
    return Bubble{speaker.id, OfficeChatterRotation::lineKey(speaker, episode, n)};
}

QRectF OfficePixelCanvas::targetOf(const TavlinCloneAgent& agent) const {
    const double sx = width() / officeSceneWidth;
    const double sy = height() / officeSceneHeight;
    const QSizeF size(104 * sx, 66 * sy);
    const QPointF centre(sx * (agent.deskX + 48), sy * (agent.deskY + 5));
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

QString OfficePixelCanvas::agentAt(QPointF point) const {
    // Later targets lie above earlier ones.
    for (auto agent = agents_.rbegin(); agent != agents_.rend(); ++agent)
        if (targetOf(*agent).contains(point))
            return agent->id;
    return {};
}

void OfficePixelCanvas::paintEvent(QPaintEvent*) {
    const double shown = shiftFade_->progress();
    const QPixmap* room = readyRoom(shift_);
    const QPixmap* leavingRoom = shown < 1 ? readyRoom(leavingShift_) : nullptr;
    // Until a room is drawn its layer stays empty: people floating in no room would be worse than a frame
    // without them.
    if (!room && !leavingRoom)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The rounded window and its rim come with the room; what moves stays well inside them, so a
    // rectangular clip (far cheaper than a rounded one) is enough for it.
    const double seconds = officeSecondsNow();
    const double time = reduceMotion_ ? 0 : seconds;
    const OfficeScenePainter::Rings rings{selectedAgentID_, leavingAgentID_, ringFade_->progress()};
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    const auto drawLayer = [&](const QPixmap& layerRoom, OfficeShiftMode shift) {
        painter.drawPixmap(rect(), layerRoom);
        painter.setClipRect(inside);
        OfficeScenePainter(painter, size()).drawOccupants(agents_, rings, shift, time);
        painter.setClipping(false);
    };
    if (leavingRoom) {
        drawLayer(*leavingRoom, leavingShift_);
        painter.setOpacity(shown);
    }
    if (room)
        drawLayer(*room, shift_);
    painter.setOpacity(1);
    painter.setClipRect(inside);
    paintBubble(painter, seconds);
}

QString OfficePixelCanvas::roomKey(OfficeShiftMode shift) const {
    return QStringLiteral("tavlin-office-room/%1/%2x%3/%4/%5")
        .arg(int(shift))
        .arg(width())
        .arg(height())
        .arg(devicePixelRatioF())
        .arg(shiftClockText(shift));
}

OfficePixelCanvas::Room& OfficePixelCanvas::roomOf(OfficeShiftMode shift) {
    return rooms_[std::min(std::size_t(shift), rooms_.size() - 1)];
}

// The room as drawn for this size, pixel density and clock line, else the one drawn before (stretched to
// this size for the moment), or none. A room not drawn yet comes in a turn of its own, after this frame:
// drawing one takes several milliseconds, which the first frame of a page has better use for.
const QPixmap* OfficePixelCanvas::readyRoom(OfficeShiftMode shift) {
    const QString key = roomKey(shift);
    Room& room = roomOf(shift);
    if (!room.pixmap.isNull() && key == room.key)
        return &room.pixmap;
    if (QPixmap cached; QPixmapCache::find(key, &cached)) {
        room.pixmap = cached;
        room.key = key;
        return &room.pixmap;
    }
    if (!std::exchange(room.queued, true))
        kit::afterFrame(this, [this, shift] {
            roomOf(shift).queued = false;
            drawRoom(shift);
            update();
        });
    return room.pixmap.isNull() ? nullptr : &room.pixmap;
}

// Drawn once for a size, pixel density and clock line, and kept in the application's pixmap cache: an
// office built anew (every visit to its page builds one) shows its room without drawing it again.
void OfficePixelCanvas::drawRoom(OfficeShiftMode shift) {
    const QString key = roomKey(shift);
    Room& room = roomOf(shift);
    if (!room.pixmap.isNull() && key == room.key)
        return;
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap((QSizeF(size()) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The scene sits in a rounded window with an ink rim.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), 8, 8);
    painter.setClipPath(frame);
    OfficeScenePainter(painter, size()).drawRoom(shift);
    painter.setClipping(false);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
    painter.setPen(QPen(resolve(OfficeColor::ink), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rim);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    room.pixmap = pixmap;
    room.key = key;
}

void OfficePixelCanvas::paintBubble(QPainter& painter, double seconds) {
    const auto bubble = bubbleAt(agents_, seconds);
    if (!bubble)
        return;
    const auto speaker = std::ranges::find(agents_, bubble->agentID, &TavlinCloneAgent::id);
    const double sx = width() / officeSceneWidth;
    const double sy = height() / officeSceneHeight;
    const QFont font = officeMonoFont(8, QFont::Bold);
    const QFontMetricsF metrics(font);
    const qreal maxWidth = 168 * sx;
    const QString line = officeLookup(bubble->lineKey);
    const QStringList lines = wrappedLines(line, font, maxWidth - 10, 2);
    qreal textWidth = 0;
    for (const QString& text : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(text));
    const QSizeF box(std::min(maxWidth, textWidth + 10), metrics.height() * lines.size() + 6);
    const QSizeF tail(8, 5);
    const QPointF centre(sx * (speaker->deskX + 48), sy * (speaker->deskY - 36));
    const qreal top = centre.y() - (box.height() + tail.height()) / 2;
    const QRectF boxRect(centre.x() - box.width() / 2, top, box.width(), box.height());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath shape;
    shape.addRoundedRect(boxRect, 4, 4);
    painter.fillPath(shape, resolve(OfficeColor::ink));
    painter.setPen(QPen(resolve(OfficeColor::holoTint), 1));
    painter.drawRoundedRect(boxRect.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
    QPainterPath pointer;
    pointer.moveTo(centre.x() - tail.width() / 2, boxRect.bottom());
    pointer.lineTo(centre.x() + tail.width() / 2, boxRect.bottom());
    pointer.lineTo(centre.x(), boxRect.bottom() + tail.height());
    pointer.closeSubpath();
    painter.fillPath(pointer, resolve(OfficeColor::ink));
    painter.setFont(font);
    painter.setPen(resolve(OfficeColor::inkText));
    qreal y = boxRect.top() + 3 + metrics.ascent();
    for (const QString& text : lines) {
        painter.drawText(QPointF(boxRect.left() + 5, y), rightToLeftIsolated(text));
        y += metrics.height();
    }
    painter.restore();
}

void OfficePixelCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (const QString id = agentAt(event->position()); !id.isEmpty())
        Q_EMIT agentSelected(id);
    else
        Q_EMIT deselected();
}

void OfficePixelCanvas::mouseMoveEvent(QMouseEvent* event) {
    setCursor(agentAt(event->position()).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(event);
}

// A minimised window hides its widgets with spontaneous events while they stay "visible", so the
// events, not isVisible(), say whether anything is on screen.
void OfficePixelCanvas::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    onScreen_ = true;
    updateTimers();
}

void OfficePixelCanvas::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    onScreen_ = false;
    updateTimers();
}

QRegion OfficePixelCanvas::movingRegion() const {
    if (reduceMotion_)
        return {};
    const double sx = width() / officeSceneWidth;
    const double sy = height() / officeSceneHeight;
    const bool fading = shiftFade_->isRunning();
    QRegion region;
    for (const TavlinCloneAgent& agent : agents_)
        if (agent.isHologram(shift_) || (fading && agent.isHologram(leavingShift_)))
            region += QRectF(sx * (agent.deskX + 36), sy * (agent.deskY - 29), sx * 24, sy * 34)
                          .toAlignedRect()
                          .adjusted(-2, -2, 2, 2);
    return region;
}

void OfficePixelCanvas::updateTimers() {
    const bool shown = onScreen_ && isVisible() && !(window()->windowState() & Qt::WindowMinimized);
    if (!shown)
        finishTransitions();
    const bool moves = shown && !movingRegion().isEmpty();
    if (moves)
        frameTimer_.start(frameInterval, Qt::PreciseTimer, this);
    else
        frameTimer_.stop();
    // The bubble's turns show through the frames while they run.
    if (shown && !moves)
        bubbleTimer_.start(bubbleInterval, this);
    else
        bubbleTimer_.stop();
}

void OfficePixelCanvas::tick() {
    // Scrolled out of its page, nothing of the scene is on screen to repaint.
    if (visibleRegion().isEmpty())
        return;
    const auto bubble = bubbleAt(agents_, officeSecondsNow());
    const std::optional<QString> speaking =
        bubble ? std::optional(bubble->agentID + u'|' + bubble->lineKey) : std::nullopt;
    if (speaking != shownBubble_) {
        shownBubble_ = speaking;
        update();
        return;
    }
    if (const QRegion moving = movingRegion(); !moving.isEmpty())
        update(moving);
}

void OfficePixelCanvas::timerEvent(QTimerEvent* event) {
    if (event->timerId() == frameTimer_.timerId() || event->timerId() == bubbleTimer_.timerId()) {
        if (window()->windowState() & Qt::WindowMinimized)
            return updateTimers();
        tick();
        return;
    }
    QWidget::timerEvent(event);
}

} // namespace tavlin
