// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeScenePainter.h"

#include "graphics/BidiText.h"
#include "graphics/Palette.h"
#include "language/Localized.h"
#include "ui/shared/office/OfficeScenePalette.h"
#include "ui/shared/office/OfficeText.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavlin {

namespace {

using C = OfficeColor;

// The opacity replaces whatever alpha the resolved colour carries; it does not multiply it.
// Clamping keeps computed values, such as the beam's 0.22 times the hologram alpha, within 0 to 1.
QColor office(OfficeColor color, qreal opacity = 1) {
    QColor result = resolve(color);
    result.setAlphaF(static_cast<float>(std::clamp<qreal>(opacity, 0, 1)));
    return result;
}

// The lead leaves the switch and takes the gold below, as would a value outside the enum. With no
// default label, compilers can warn when a new role has no case here; suitColor() is built the
// same way.
QColor tagColor(TavlinCloneAgent::Role role) {
    switch (role) {
    case TavlinCloneAgent::Role::lead:
        break;
    case TavlinCloneAgent::Role::engineer:
        return office(C::agentSky);
    case TavlinCloneAgent::Role::designer:
        return office(C::agentPink);
    case TavlinCloneAgent::Role::sales:
        return office(C::agentLime);
    }
    return office(C::agentGold);
}

QColor suitColor(TavlinCloneAgent::Role role) {
    switch (role) {
    case TavlinCloneAgent::Role::lead:
        break;
    case TavlinCloneAgent::Role::engineer:
        return office(C::suitTeal);
    case TavlinCloneAgent::Role::designer:
        return office(C::suitViolet);
    case TavlinCloneAgent::Role::sales:
        return office(C::suitNavy);
    }
    return office(C::suitSlate);
}

struct LetterLook {
    QColor color;
    QString glyph;
};

// Colour and glyph belong together: drawEnvelope() uses the colour for both the outline and the
// glyph. Amber and warning are taken in their dark variant whatever the application's appearance.
LetterLook letterLook(OfficeLetterKind kind) {
    switch (kind) {
    case OfficeLetterKind::region:
        break;
    case OfficeLetterKind::term:
        return {office(C::agentGold), QStringLiteral("#")};
    case OfficeLetterKind::review:
        return {office(C::agentPink), QStringLiteral("\u2605")};
    case OfficeLetterKind::brief:
        return {office(C::agentLime), QStringLiteral("\u270E")};
    case OfficeLetterKind::pricing:
        return {resolve(Color::amber, Appearance::dark), QStringLiteral("$")};
    case OfficeLetterKind::audit:
        return {resolve(Color::warning, Appearance::dark), QStringLiteral("!")};
    }
    return {office(C::agentSky), QStringLiteral("\u25CE")};
}

// Whom a letter of each kind is addressed to; empty for the clock board.
QString addressee(OfficeLetterKind kind) {
    // These strings are matched against TavlinCloneAgent::id in letterPosition(). If an id changes
    // on one side only, the letter goes to the clock board instead.
    switch (kind) {
    case OfficeLetterKind::term:
        return QStringLiteral("scout");
    case OfficeLetterKind::review:
    case OfficeLetterKind::pricing:
        return QStringLiteral("strategist");
    case OfficeLetterKind::brief:
        return QStringLiteral("analyst");
    case OfficeLetterKind::region:
    case OfficeLetterKind::audit:
        break;
    }
    return {};
}

// In scene units, 2 above the lower edge of the clock board that drawRoom() paints from y 16 to
// 48.
constexpr QPointF clockBoardEdge{200, 46};

// The middle of the 96-unit desk, 8 units above its top edge. Letters start and end here.
QPointF letterAnchor(const TavlinCloneAgent& agent) {
    return {agent.deskX + 48, agent.deskY - 8};
}

// The flat cap matters for the dashed selection ring: Qt's default square cap would lengthen each
// dash by half the pen width at both ends and close the 2-pixel gaps. The miter join keeps
// rectangle corners sharp.
QPen pen(const QColor& color, qreal width) {
    QPen result(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    result.setMiterLimit(10);
    return result;
}

} // namespace

// The painter is held by reference and must outlive this object. At 800 by 245 pixels sx_ is 2 and
// sy_ is 1, so shapes widen without growing taller.
OfficeScenePainter::OfficeScenePainter(QPainter& painter, QSizeF size)
    : painter_(painter)
    , sx_(size.width() / officeSceneWidth)
    , sy_(size.height() / officeSceneHeight) {}

void OfficeScenePainter::fill(double x, double y, double w, double h, const QColor& color) {
    painter_.fillRect(QRectF(x * sx_, y * sy_, w * sx_, h * sy_), color);
}

// The stroke is centred on the rectangle's edge, so half its width lies outside. The pen and brush
// stay changed afterwards; draw() and drawOccupants() restore the painter around their calls.
void OfficeScenePainter::fillAndStroke(double x, double y, double w, double h, const QColor& color,
                                       const QColor& stroke, qreal width) {
    const QRectF rect(x * sx_, y * sy_, w * sx_, h * sy_);
    painter_.fillRect(rect, color);
    painter_.setPen(pen(stroke, width));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rect);
}

void OfficeScenePainter::text(const QString& text, double size, QFont::Weight weight, QPointF centre,
                              const QColor& color) {
    // Drawn large and scaled down, so the size follows the scene exactly rather than whole pixels.
    constexpr qreal oversize = 8;
    // A size of 7 at sy_ 1 gives a 56-pixel font, which the 1/8 scale below brings back to 7
    // pixels.
    const qreal pixels = size * sy_ * oversize;
    // Written as a negation so that NaN is turned away too, along with sizes too small for a font.
    if (!(pixels >= 1))
        return;
    // The cap takes effect above 500 pixels on screen; beyond that the text stops growing.
    const qreal drawnPixels = std::min<qreal>(pixels, 4000);
    QFont font = officeMonoFont(drawnPixels, weight);
    const QString shown = rightToLeftIsolated(text);
    qreal width = QFontMetricsF(font).horizontalAdvance(shown);
    // A translation longer than the English stays inside the room: it moves in from the wall, and where
    // even the room is too narrow, it is set smaller.
    constexpr double wall = 6;
    const qreal roomWidth = (officeSceneWidth - 2 * wall) * sx_ * oversize;
    if (width > roomWidth && width > 0) {
        // Width grows about in proportion to font size, so text twice as wide as the room gets
        // half the size. It is measured again because glyph advances need not scale exactly.
        font = officeMonoFont(drawnPixels * roomWidth / width, weight);
        width = QFontMetricsF(font).horizontalAdvance(shown);
    }
    // Back from oversized pixels to scene units: 448 wide at sx_ 2 gives a half width of 14.
    const double half = width / 2 / oversize / sx_;
    // A text centred at 76 with a half width of 90 moves to 96, so it starts at the 6-unit margin.
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
    // not allow, when the text still fills the room.
    const double x =
        std::clamp(centre.x(), wall + half, std::max(wall + half, officeSceneWidth - wall - half));
    // The translation comes before the scale, so the offset is in widget pixels and is not shrunk
    // with the glyphs.
    painter_.save();
    painter_.translate(x * sx_, centre.y() * sy_);
    painter_.scale(1 / oversize, 1 / oversize);
    painter_.setFont(font);
    painter_.setPen(color);
    const QFontMetricsF metrics(font);
    // drawText() takes the baseline, not the middle. With an ascent of 40 and a descent of 10 the
    // baseline goes 15 below the centre, and the text spans 25 either way.
    painter_.drawText(QPointF(-width / 2, (metrics.ascent() - metrics.descent()) / 2), shown);
    painter_.restore();
}

// Painted back to front: the floor starts at y 72 and would cover the coffee table and plants,
// which cross that line, if it came after them. The render hints come from the caller, and the pen
// is left changed.
void OfficeScenePainter::drawRoom(OfficeShiftMode shift) {
    const OfficeScenePalette& scene = OfficeScene::forShift(shift);
    const QColor trim = office(C::wallTrim);
    const QColor tint = office(C::holoTint);
    fill(0, 0, 400, 72, scene.wall);
    fill(0, 68, 400, 4, trim);
    for (const double x0 : {16.0, 96.0}) {
        fillAndStroke(x0, 16, 54, 34, scene.sky, trim, 2);
        fill(x0 + 26, 16, 2, 34, trim);
        // The dots keep clear of the window bar, which takes up offsets 26 to 28.
        if (shift != OfficeShiftMode::morning) {
            fill(x0 + 8, 23, 2, 2, Qt::white);
            fill(x0 + 18, 34, 2, 2, tint);
            fill(x0 + 36, 25, 2, 2, Qt::white);
        }
    }
    fillAndStroke(76, 22, 14, 18, office(C::pictureFrame), trim, 1.5);
    fill(79, 25, 8, 12, office(C::holoTint, 0.8));
    fillAndStroke(164, 16, 96, 32, office(C::clockBoard), tint, 1.5);
    text(QStringLiteral("TAVLIN LAIR"), 8, QFont::Bold, {212, 25}, tint);
    text(shiftClockText(shift), 7, QFont::Normal, {212, 38}, office(C::clockSub));
    fillAndStroke(278, 8, 28, 10, office(C::exitSign), office(C::exitStroke), 1.5);
    text(QStringLiteral("EXIT"), 7, QFont::Bold, {292, 13}, tint);
    fillAndStroke(274, 20, 36, 48, office(C::door), trim, 2);
    fill(278, 24, 28, 18, office(C::doorPanel));
    fill(303, 44, 3, 3, tint);
    fill(0, 72, 400, 173, scene.floor);
    fillAndStroke(32, 88, 336, 136, scene.rug, office(C::rugStroke), 2);
    fillAndStroke(38, 94, 324, 124, scene.rugInner, office(C::rugInnerStroke), 1.5);
    fillAndStroke(330, 54, 54, 24, office(C::door), trim, 2);
    fill(342, 42, 16, 12, office(C::coffeeMachine));
    fill(352, 45, 3, 3, tint);
    fill(364, 48, 6, 6, Qt::white);
    text(QStringLiteral("COFFEE"), 7.5, QFont::Bold, {357, 84}, office(C::coffeeLabel));
    for (const double y : {72.0, 214.0}) {
        fillAndStroke(10, y, 14, 12, office(C::plantPot), trim, 1.5);
        fill(12, y - 10, 10, 10, tint);
    }
}

// The restore drops the hints set for the room; drawOccupants() sets its own, so it can also be
// painted alone over a stored room. A progress of 1 with no leaving id shows the ring at full
// strength.
void OfficeScenePainter::draw(const std::vector<TavlinCloneAgent>& agents, const QString& selectedAgentID,
                              OfficeShiftMode shift, double time) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    drawRoom(shift);
    painter_.restore();
    drawOccupants(agents, Rings{selectedAgentID, {}, 1}, shift, time);
}

double OfficeScenePainter::Rings::opacityOf(const QString& agentID) const {
    // Without this, an agent with an empty id would match an empty selected or leaving id and get
    // a ring.
    if (agentID.isEmpty())
        return 0;
    // At progress 0.25 the new ring has opacity 0.25 and the leaving one 0.75. A progress that is
    // not finite counts as a finished fade.
    const double shown = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 1;
    // Tested first, so an agent named in both fields is treated as the selected one.
    if (agentID == selected)
        return shown;
    return agentID == leaving ? 1 - shown : 0;
}

void OfficeScenePainter::drawOccupants(const std::vector<TavlinCloneAgent>& agents, const Rings& rings,
                                       OfficeShiftMode shift, double time) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    // Wrapping keeps the sine arguments small for large clock values. The period holds 4000 whole
    // turns of the bob and 5000 of the alpha, so neither jumps at the wrap.
    const double t = std::isfinite(time) ? std::fmod(time, 2 * std::numbers::pi * 1000) : 0;
    // The bob stays within 1.5 scene units either way and the alpha within 0.6 to 1. At time 0
    // they are 0 and 0.8, the resting look.
    const double bob = 1.5 * std::sin(4 * t);
    const double alpha = 0.8 + 0.2 * std::sin(5 * t);
    for (const TavlinCloneAgent& agent : agents)
        drawWorkstation(agent, rings.opacityOf(agent.id), shift, bob, alpha);
    // A second pass, so that letters lie over every workstation, including those of agents later
    // in the list.
    for (const TavlinCloneAgent& agent : agents)
        if (agent.workState == OfficeWorkState::working) {
            const QPointF at = letterPosition(agent, agents);
            drawEnvelope(at.x(), at.y(), agent.letterKind);
        }
    text(localized("Click a Tavlin clone to inspect"), 7, QFont::Bold, {76, 236}, office(C::sceneHint));
    painter_.restore();
}

// Called between the chair and the desk, so the desk and monitor hide the lower part of the
// figure. The solid figure ignores b and a; the hologram has the same shapes with b added to their
// y, positive being downwards.
void OfficeScenePainter::drawFigure(const TavlinCloneAgent& agent, OfficeShiftMode shift, double b,
                                    double a) {
    const double dx = agent.deskX;
    const double dy = agent.deskY;
    if (!agent.isHologram(shift)) {
        fill(dx + 42, dy - 25, 2, 4, office(C::outline));
        fill(dx + 52, dy - 25, 2, 4, office(C::outline));
        fill(dx + 43, dy - 21, 10, 8, office(C::chair));
        fill(dx + 45, dy - 18, 2, 2, Qt::white);
        fill(dx + 49, dy - 18, 2, 2, Qt::white);
        fill(dx + 40, dy - 12, 16, 9, suitColor(agent.role));
        return;
    }
    // The beam leaves out b, so it stays fixed to the desk while the figure floats in it; only its
    // opacity varies, from about 0.13 to 0.22.
    QPainterPath beam;
    beam.moveTo((dx + 38) * sx_, (dy + 2) * sy_);
    beam.lineTo((dx + 58) * sx_, (dy + 2) * sy_);
    beam.lineTo((dx + 55) * sx_, (dy - 22) * sy_);
    beam.lineTo((dx + 41) * sx_, (dy - 22) * sy_);
    beam.closeSubpath();
    painter_.fillPath(beam, office(C::holoTint, 0.22 * a));
    fill(dx + 42, dy - 25 + b, 2, 4, office(C::holoTint, a));
    fill(dx + 52, dy - 25 + b, 2, 4, office(C::holoTint, a));
    fill(dx + 43, dy - 21 + b, 10, 8, office(C::hologram, a));
    // These two stay opaque, so they remain clear when the figure is at its faintest.
    fill(dx + 45, dy - 18 + b, 2, 2, office(C::outline));
    fill(dx + 49, dy - 18 + b, 2, 2, office(C::outline));
    fill(dx + 40, dy - 12 + b, 16, 9, office(C::holoTint, a));
}

void OfficeScenePainter::drawWorkstation(const TavlinCloneAgent& agent, double ringOpacity,
                                         OfficeShiftMode shift, double holoBob, double holoAlpha) {
    const double dx = agent.deskX;
    const double dy = agent.deskY;
    if (ringOpacity > 0) {
        QPen ring = pen(office(C::holoTint, ringOpacity), 2);
        ring.setDashPattern({2, 1}); // 4 on, 2 off at width 2
        painter_.setPen(ring);
        painter_.setBrush(Qt::NoBrush);
        // Starts 3 units above the figure's resting top, so a hologram raised by 1.5 stays inside,
        // and ends 7 below the role tag.
        painter_.drawRect(QRectF((dx - 4) * sx_, (dy - 28) * sy_, 104 * sx_, 66 * sy_));
    }
    fill(dx + 36, dy - 16, 24, 12, office(C::chair));
    drawFigure(agent, shift, holoBob, holoAlpha);
    fillAndStroke(dx, dy, 96, 24, office(C::desk), office(C::deskEdge), 2);
    fill(dx + 2, dy + 2, 92, 5, office(C::deskHighlight));
    fill(dx + 36, dy - 9, 24, 14, office(C::monitor));
    fill(dx + 46, dy - 4, 4, 2, office(C::holoTint));
    fillAndStroke(dx + 18, dy + 8, 60, 11, office(C::nameplate), office(C::nameplateStroke), 1.2);
    text(agent.name, 7.5, QFont::Bold, {dx + 48, dy + 13.5}, office(C::outline));
    fillAndStroke(dx + 23, dy + 21, 50, 10, tagColor(agent.role), office(C::nameplateStroke), 1.2);
    text(officeLookup(agent.tagKey), 6.8, QFont::Bold, {dx + 48, dy + 26}, office(C::outline));
}

void OfficeScenePainter::drawEnvelope(double x, double y, OfficeLetterKind kind) {
    const LetterLook look = letterLook(kind);
    fillAndStroke(x, y, 16, 11, office(C::nameplate), look.color, 1.2);
    QPainterPath flap;
    flap.moveTo(x * sx_, y * sy_);
    flap.lineTo((x + 8) * sx_, (y + 6.82) * sy_);
    flap.lineTo((x + 16) * sx_, y * sy_);
    // The line thickens with the horizontal scale but never gets thinner than one pixel.
    painter_.setPen(pen(look.color, std::max(sx_, 1.0)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(flap);
    text(look.glyph, 6, QFont::Bold, {x + 8, y + 8.36}, look.color);
}

QPointF OfficeScenePainter::letterPosition(const TavlinCloneAgent& carrier,
                                           const std::vector<TavlinCloneAgent>& agents) {
    // std::clamp would pass NaN through, so it is caught first and leaves the letter at its start.
    const double p = std::isnan(carrier.progress) ? 0 : std::clamp(carrier.progress, 0.0, 1.0);
    const QPointF start = letterAnchor(carrier);
    QPointF destination = clockBoardEdge;
    // An id that no agent has leaves the clock board as the destination; among duplicates the
    // first agent wins.
    if (const QString id = addressee(carrier.letterKind); !id.isEmpty()) {
        const auto found = std::ranges::find(agents, id, &TavlinCloneAgent::id);
        if (found != agents.end())
            destination = letterAnchor(*found);
    }
    // A straight path plus an arc that lifts the letter 16 units halfway and nothing at the ends;
    // the 8 centres the 16-unit envelope. From an anchor at 88, 112 to the clock board, progress
    // 0.5 gives x 88 + 56 - 8 = 136 and y 112 - 33 - 16 = 63. A carrier who is also the addressee
    // sees the letter rise and sink in place.
    return {start.x() + p * (destination.x() - start.x()) - 8,
            start.y() + p * (destination.y() - start.y()) - 16 * std::sin(std::numbers::pi * p)};
}

} // namespace tavlin
