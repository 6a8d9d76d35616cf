// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeAgentBadgeCard.h"

#include "graphics/Palette.h"
#include "graphics/Typography.h"
#include "language/Localized.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/shared/office/OfficeAgentColors.h"
#include "ui/shared/office/OfficeScenePalette.h"
#include "ui/shared/office/OfficeText.h"
#include "ui/shared/office/PixelArt.h"
#include "ui/shared/office/WrappedText.h"

#include <QPainter>
#include <QPainterPath>

namespace tavlin {

namespace {

// An id that is not found gives 0, so the card falls back to the first agent. An empty list gives
// 0 as well, so check for agents before indexing with the result.
std::size_t selectedIndex(const std::vector<TavlinCloneAgent>& agents, const QString& id) {
    const auto found = std::ranges::find(agents, id, &TavlinCloneAgent::id);
    return found == agents.end() ? 0 : static_cast<std::size_t>(found - agents.begin());
}

// Draws a fixed decorative pattern that encodes nothing. At width 220 and height 12 the pitch is
// 5: bar 0 is 3.5 wide and 12 high, bar 1 is 1.7 wide and 7.44 high. Bars stand on the bottom
// edge; every third is wide and every fifth is full height.
void paintBarcode(QPainter& painter, const QRectF& area, const QColor& color) {
    const qreal pitch = area.width() / 44;
    for (int i = 0; i < 44; ++i) {
        const qreal barWidth = pitch * (i % 3 == 0 ? 0.7 : 0.34);
        const qreal barHeight = area.height() * (i % 5 == 0 ? 1 : 0.62);
        painter.fillRect(QRectF(area.left() + pitch * i, area.bottom() - barHeight, barWidth, barHeight),
                         color);
    }
}

} // namespace

OfficeAgentBadgeCard::OfficeAgentBadgeCard(QWidget* parent)
    : OfficeCard(parent) {
    setObjectName(QStringLiteral("officeBadgeCard"));
    setAccessibleName(localized("Tavlin Clone"));
}

void OfficeAgentBadgeCard::setAgents(std::vector<TavlinCloneAgent> agents) {
    // An equal list returns early, so repeated updates with the same agents do not trigger
    // contentChanged().
    if (agents == agents_)
        return;
    agents_ = std::move(agents);
    contentChanged();
}

// The id is stored without checking it against the agents, so it may be set before they arrive.
void OfficeAgentBadgeCard::setSelectedAgentID(const QString& id) {
    if (id == selectedAgentID_)
        return;
    selectedAgentID_ = id;
    contentChanged();
}

// Counts from one and pads to three digits: the first agent reads "UNIT #001", the twelfth "UNIT
// #012". An unknown id or an empty list also reads "UNIT #001".
QString OfficeAgentBadgeCard::unitText(const std::vector<TavlinCloneAgent>& agents,
                                       const QString& selectedAgentID) {
    return QStringLiteral("UNIT #%1")
        .arg(selectedIndex(agents, selectedAgentID) + 1, 3, 10, QLatin1Char('0'));
}

// Lays the card out from top to bottom and returns its height; `painter` may be null, in which
// case it only measures. Each step must therefore advance `y` by the same amount with and without
// a painter, and direct drawing must stay behind a null check. Otherwise the measured height and
// the painted card drift apart.
qreal OfficeAgentBadgeCard::layout(QPainter* painter, qreal width) const {
    const Appearance look = appearance();
    const QColor accent = resolve(Color::accent, look);
    qreal y = 0;
    const kit::LeadingEdge edge = edgeFor(width);

    const QFont lab = officeMonoFont(11, QFont::Black);
    const QFont unit = officeMonoFont(10, QFont::Bold);
    const qreal headerHeight = QFontMetricsF(lab).height();
    if (painter) {
        paintLines(painter, {QStringLiteral("TAVLIN LAB")}, lab, primary(), edge, 0, 0, width);
        const QFontMetricsF metrics(unit);
        // The unit text is smaller than the title and is centred on it: with heights of 16 and 14
        // it starts 1 below the top.
        paintLines(painter, {unitText(agents_, selectedAgentID_)}, unit, accent, edge, 0,
                   (headerHeight - metrics.height()) / 2, width, Qt::AlignTrailing);
    }
    y += headerHeight + 12;

    // Without agents the card consists of the header and the gap below it, and the indexing that
    // follows is never reached.
    if (!agents_.empty()) {
        const TavlinCloneAgent& agent = agents_[selectedIndex(agents_, selectedAgentID_)];
        // Identity.
        const QRectF portrait((width - 72) / 2, y, 72, 72);
        if (painter) {
            // Saving and restoring confines the rounded clip to the portrait; without it
            // everything drawn later would be cut to that square.
            painter->save();
            QPainterPath clip;
            clip.addRoundedRect(portrait, 12, 12);
            painter->setClipPath(clip);
            paintPixelPortrait(*painter, portrait, badgeTieColor(agent.role));
            painter->restore();
        }
        y += 72 + 8;
        const QFont nameFont = officeMonoFont(20, QFont::Black);
        // paintLines is called with or without a painter because its result moves `y`. The name is
        // shortened to one line first, so a long one does not change the height of the card.
        y += paintLines(painter, {QFontMetricsF(nameFont).elidedText(agent.name, Qt::ElideRight, width)},
                        nameFont, primary(), edge, 0, y, width, Qt::AlignHCenter);
        y += 8;
        const QFont caption = toQFont(Font::caption);
        const QString roleLine =
            officeLookup(agent.roleKey) + QStringLiteral(" \u00B7 ") + localized("Tavlin Clone");
        y += paintLines(painter, {QFontMetricsF(caption).elidedText(roleLine, Qt::ElideRight, width)},
                        caption, secondary(), edge, 0, y, width, Qt::AlignHCenter);
        y += 12;
        if (painter)
            painter->fillRect(QRectF(0, y, width, 1), resolve(OfficeColor::badgeInset, look));
        y += 1 + 12;

        // Archive.
        const bool working = agent.workState == OfficeWorkState::working;
        struct ArchiveRow {
            QString label;
            QString value;
            QColor tint;
            bool dot;
        };
        const ArchiveRow rows[] = {
            {localized("WRAPS"), officeLookup(agent.wrapsKey), primary(), false},
            {localized("CLONE"), localized("Online 24/7"), accent, true},
            {localized("HUMAN"), localized("Asleep — clone ships"), primary(), false},
            {localized("NOW"), officeLookup(working ? agent.taskKey : agent.nowKey),
             working ? letterColor(agent.letterKind, look) : primary(), false},
        };
        const QFont labelFont = officeMonoFont(9, QFont::Bold);
        const QFont valueFont = officeMonoFont(10, QFont::DemiBold);
        const qreal labelAscent = QFontMetricsF(labelFont).ascent();
        const qreal valueAscent = QFontMetricsF(valueFont).ascent();
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const ArchiveRow& row = rows[i];
            // Labels have a column of 46 and a gap of 8, so values begin at 54. At width 300 that
            // leaves 246 for text, or 237 in the row with the dot, and never less than 10 on a
            // very narrow card.
            const qreal valueLeft = 46 + 8;
            const qreal valueWidth = std::max<qreal>(width - valueLeft - (row.dot ? 9 : 0), 10);
            // Two lines at most, so a long value can add only one extra line to the height of its
            // row.
            const QStringList lines = wrappedLines(row.value, valueFont, valueWidth, 2);
            // Label and value share their first baseline.
            paintLines(painter, {QFontMetricsF(labelFont).elidedText(row.label, Qt::ElideRight, 46)},
                       labelFont, tertiary(), edge, 0, y + valueAscent - labelAscent, 46);
            if (painter && row.dot && !lines.isEmpty()) {
                const qreal lineWidth = QFontMetricsF(valueFont).horizontalAdvance(lines.front());
                painter->setPen(Qt::NoPen);
                painter->setBrush(accent);
                painter->drawEllipse(edge.place(QRectF(width - lineWidth - 9, y + valueAscent - 5.5, 5, 5)));
            }
            // Moves on by the height of the wrapped lines, so a two-line value pushes the rows
            // below it down.
            y += paintLines(painter, lines, valueFont, row.tint, edge, valueLeft, y, width - valueLeft,
                            Qt::AlignTrailing);
            y += 8;
        }
        y += 4;
        if (painter) {
            QColor bars = accent;
            bars.setAlphaF(0.75f);
            paintBarcode(*painter, QRectF(0, y, width, 12), bars);
        }
        // The height of the barcode and the gap before the selector row; it is added outside the
        // painter check so that measuring counts it too.
        y += 12 + 12;
    }

    // Selector row.
    if (!agents_.empty()) {
        const QFont font = officeMonoFont(9, QFont::Bold);
        // Leaves 5 above and 5 below the text, matching the offset of 5 at which the label is
        // painted.
        const qreal height = QFontMetricsF(font).height() + 10;
        const auto count = static_cast<qreal>(agents_.size());
        // Shares the width equally after the gaps of 4: five agents at width 300 get (300 - 16) /
        // 5 = 56.8 each. The lower bound of 1 keeps the width positive when many agents meet a
        // narrow card.
        const qreal buttonWidth = std::max<qreal>((width - 4 * (count - 1)) / count, 1);
        for (std::size_t i = 0; i < agents_.size(); ++i) {
            const TavlinCloneAgent& agent = agents_[i];
            const QRectF slot(static_cast<qreal>(i) * (buttonWidth + 4), y, buttonWidth, height);
            // The fill and the click target use this placed rectangle, while paintLines receives
            // `edge` together with the unplaced slot position. Keep the two apart when changing
            // the row.
            const QRectF button = edge.place(slot);
            const bool chosen = agent.id == selectedAgentID_;
            if (painter) {
                QPainterPath shape;
                shape.addRoundedRect(button, 5, 5);
                painter->fillPath(shape,
                                  resolve(chosen ? OfficeColor::frame : OfficeColor::badgeInset, look));
                // Cuts the name to six characters and then shortens it further if the button, less
                // 2 on each side, is still too narrow.
                const QString label =
                    QFontMetricsF(font).elidedText(agent.name.left(6), Qt::ElideRight, buttonWidth - 4);
                paintLines(painter, {label}, font, chosen ? resolve(OfficeColor::ink) : secondary(), edge,
                           slot.left(), y + 5, buttonWidth, Qt::AlignHCenter);
            }
            // Registered outside the painter check, so the targets are reported in a measuring
            // pass as well. Each carries the agent's id and its role text.
            addTarget(button, agent.id, officeLookup(agent.roleKey));
        }
        y += height;
    }
    return y;
}

} // namespace tavlin
