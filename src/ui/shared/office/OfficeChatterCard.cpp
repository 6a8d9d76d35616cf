// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeChatterCard.h"

#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "language/Localized.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/shared/office/OfficeAgentColors.h"
#include "ui/shared/office/OfficeScenePalette.h"
#include "ui/shared/office/OfficeText.h"
#include "ui/shared/office/WrappedText.h"

#include <QPainter>
#include <QTimerEvent>
#include <cmath>

namespace tavlin {

// Lists the agents between a header and a hint line, in one pass that serves both measuring and
// painting. chatterList() works out from the clock who is speaking, and layout() gives each row
// the height of the tallest text it can show, so the card keeps its size as turns pass. No turn is
// stored: a one-second timer, started on show and stopped on hide, only asks for a repaint, and
// the pass reads the clock again.
OfficeChatterCard::OfficeChatterCard(QWidget* parent)
    : OfficeCard(parent) {
    setObjectName(QStringLiteral("officeChatterCard"));
    setAccessibleName(localized("Office Chatter"));
}

void OfficeChatterCard::setAgents(std::vector<TavlinCloneAgent> agents) {
    // An equal list keeps the measured heights and costs no new layout.
    if (agents == agents_)
        return;
    agents_ = std::move(agents);
    contentChanged();
}

// Agents who are not working take turns in list order. The result has one row for each agent in
// the same order, which layout() needs because it pairs rows and agents by index.
std::vector<OfficeChatterCard::Row>
OfficeChatterCard::chatterList(const std::vector<TavlinCloneAgent>& agents, double secondsSinceReference) {
    std::vector<const TavlinCloneAgent*> desk;
    for (const TavlinCloneAgent& agent : agents)
        if (agent.workState != OfficeWorkState::working)
            desk.push_back(&agent);
    const auto k = static_cast<std::int64_t>(desk.size());
    const std::int64_t episode = chatterEpisode(secondsSinceReference);
    // In C++ the remainder takes the sign of the dividend, so k is added and the remainder taken
    // again: with k = 3, episode -1 gives -1, then 2, a valid index. With everyone working k is 0,
    // and the test avoids a division by zero and leaves no speaker.
    const QString speaker = k > 0 ? desk[static_cast<std::size_t>(((episode % k) + k) % k)]->id : QString();
    std::vector<Row> rows;
    rows.reserve(agents.size());
    for (const TavlinCloneAgent& agent : agents) {
        if (agent.workState == OfficeWorkState::working)
            rows.push_back({agent.id, true, false, agent.taskKey});
        else
            rows.push_back({agent.id, false, !speaker.isEmpty() && agent.id == speaker,
                            OfficeChatterRotation::lineKey(agent, episode, k)});
    }
    return rows;
}

namespace {

// How many of at most two lines `text` takes at `width`. Every card measures the same few lines at the
// same few widths, and the office is made anew with each page that shows it: the counts are kept for the
// program's run (GUI thread only).
qsizetype lineCount(const QString& text, const QFont& font, qreal width) {
    static QHash<QString, qsizetype> counts;
    // The width counts in quarter pixels, so 200 and 200.1 both become 800 and share an entry. The
    // text is the looked-up one, not its key, so each translation is counted separately.
    const QString key = font.key() + u'|' + QString::number(std::lround(width * 4)) + u'|' + text;
    if (const auto found = counts.constFind(key); found != counts.constEnd())
        return *found;
    // The limit of two must match the one layout() wraps with, or the reserved height would not
    // fit what is painted.
    const qsizetype count = wrappedLines(text, font, width, 2).size();
    if (counts.size() >= 4096)
        counts.clear();
    counts.insert(key, count);
    return count;
}

// The height of the tallest text a row can show at `width`: the speaker is set bold and the line
// rotates, and a card that grew or shrank with them would cut its footer or move what lies below.
qreal tallestLineOf(const TavlinCloneAgent& agent, const OfficeChatterCard::Row& row, const QFont& strong,
                    const QFont& plain, qreal width) {
    std::vector<QString> keys{row.lineKey};
    // A working row shows only its task, while the others rotate through their chatter lines, so
    // all of those count.
    if (!row.working)
        keys.insert(keys.end(), agent.chatterKeys.begin(), agent.chatterKeys.end());
    qreal tallest = 0;
    // Both weights are tried because a turn switches a row between them: if the bold text needs
    // two lines of 13 pixels and the plain one a single line, 26 is reserved in either state.
    for (const QString& key : keys)
        for (const QFont* font : {&strong, &plain})
            tallest = std::max(tallest, QFontMetricsF(*font).height() *
                                            qreal(lineCount(officeLookup(key), *font, width)));
    return tallest;
}

} // namespace

qreal OfficeChatterCard::tallestLine(std::size_t index, const Row& row, const QFont& strong,
                                     const QFont& plain, qreal width) const {
    // The key holds neither the agent nor the fonts, so an entry is right only while both stay the
    // same; forgetMeasures() empties the map when the agents or the font change.
    const QPair<std::size_t, int> key{index, int(std::lround(width))};
    if (const auto found = tallest_.constFind(key); found != tallest_.constEnd())
        return *found;
    const qreal tallest = tallestLineOf(agents_[index], row, strong, plain, width);
    if (tallest_.size() >= 64)
        tallest_.clear();
    tallest_.insert(key, tallest);
    return tallest;
}

// Reached from the base class on a content, language, font or style change. Both caches must go
// together, since the card heights kept by the base are built from these row heights.
void OfficeChatterCard::forgetMeasures() {
    OfficeCard::forgetMeasures();
    tallest_.clear();
}

// Every step moves y on with or without a painter, and only drawing depends on one; a height added
// inside a painter check would make the measured card differ from the painted one. Horizontal
// positions count from the leading edge, and `edge` places them for the window's direction.
qreal OfficeChatterCard::layout(QPainter* painter, qreal width) const {
    const Appearance look = appearance();
    const QColor accent = resolve(Color::accent, look);
    qreal y = 0;
    const kit::LeadingEdge edge = edgeFor(width);
    // Header.
    const QFont lab = officeMonoFont(11, QFont::Black);
    const QFont title = officeMonoFont(9, QFont::Bold);
    const qreal headerHeight = QFontMetricsF(lab).height();
    if (painter) {
        paintLines(painter, {QStringLiteral("TAVLIN LAB")}, lab, primary(), edge, 0, 0, width);
        const QString text = localized("Office Chatter");
        const QFontMetricsF metrics(title);
        // The title takes at most 55% of the width, 121.55 of 221, and is elided beyond that,
        // which leaves the rest for the lab name and the dot.
        const qreal textWidth = std::min(metrics.horizontalAdvance(text), width * 0.55);
        const qreal x = width - textWidth;
        painter->setBrush(accent);
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(edge.place(QRectF(x - 9, headerHeight / 2 - 2.5, 5, 5)));
        paintLines(painter, {metrics.elidedText(text, Qt::ElideRight, textWidth)}, title, accent, edge, x,
                   (headerHeight - metrics.height()) / 2, textWidth);
    }
    y += headerHeight + 12;
    if (painter)
        painter->fillRect(QRectF(0, y, width, 1), resolve(OfficeColor::badgeInset, look));
    y += 1 + 12;

    const QFont name = officeMonoFont(9, QFont::Black);
    const QFont strong = toQFont(Font::system(10.5, QFont::DemiBold));
    const QFont plain = toQFont(Font::system(10.5));
    const qreal nameHeight = QFontMetricsF(name).height();
    const auto rows = chatterList(agents_, officeSecondsNow());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const TavlinCloneAgent& agent = agents_[i];
        const qreal top = y;
        if (painter)
            painter->setOpacity(row.working || row.speaking ? 1 : 0.55);
        qreal x = 0;
        if (row.working) {
            const QColor letter = letterColor(agent.letterKind, look);
            if (painter)
                Symbol("envelope.fill")
                    .paint(*painter, edge.place(QRectF(0, y + (nameHeight - 9) / 2, 9, 9)), letter);
            // Nine pixels of envelope and a gap of four.
            x = 13;
            const qreal nameWidth = QFontMetricsF(name).horizontalAdvance(agent.name);
            paintLines(painter, {agent.name}, name, primary(), edge, x, y, width - x);
            if (painter)
                Symbol("gearshape.2.fill")
                    .paint(*painter, edge.place(QRectF(x + nameWidth + 4, y + (nameHeight - 8) / 2, 8, 8)),
                           letter);
        } else {
            const QColor role = chatterRoleColor(agent.role);
            if (painter) {
                // The ring's radius of 4.75 and half its 1.5 pen make 5.5, so it spans 0 to 11
                // from the leading edge; the name at 15 follows after a gap of four.
                const QPointF centre = edge.place(QPointF(5.5, y + nameHeight / 2));
                painter->setPen(Qt::NoPen);
                QColor dot = role;
                if (row.speaking) {
                    QColor ring = role;
                    ring.setAlphaF(0.6f);
                    painter->setPen(QPen(ring, 1.5));
                    painter->setBrush(Qt::NoBrush);
                    painter->drawEllipse(centre, 4.75, 4.75);
                    // The pen is removed again, or the inner dot would get the ring's outline as
                    // well.
                    painter->setPen(Qt::NoPen);
                } else {
                    dot.setAlphaF(0.4f);
                }
                painter->setBrush(dot);
                painter->drawEllipse(centre, 3, 3);
            }
            x = 15;
            const qreal nameWidth = QFontMetricsF(name).horizontalAdvance(agent.name);
            paintLines(painter, {agent.name}, name, row.speaking ? primary() : tertiary(), edge, x, y,
                       width - x);
            if (painter && row.speaking)
                Symbol("waveform")
                    .paint(*painter, edge.place(QRectF(x + nameWidth + 4, y + (nameHeight - 9) / 2, 9, 9)),
                           role);
        }
        y += nameHeight + 3;
        const bool bright = row.working || row.speaking;
        const QFont& font = bright ? strong : plain;
        const QStringList lines = wrappedLines(officeLookup(row.lineKey), font, width, 2);
        // The row takes the larger of the painted height and the reserved one: a single line of 13
        // in a row that may need 26 still moves y by 26, so the rows below stay in place.
        y += std::max(paintLines(painter, lines, font, bright ? primary() : tertiary(), edge, 0, y, width),
                      tallestLine(i, row, strong, plain, width));
        // Without this reset a dimmed last row would leave the footer at 0.55 too.
        if (painter)
            painter->setOpacity(1);
        // Added before the gap below, so the 12 pixels between rows select nobody.
        addTarget(QRectF(0, top, width, y - top), agent.id, officeLookup(agent.roleKey));
        y += 12;
    }

    // Footer.
    const QFont footer = toQFont(Font::system(9, QFont::Medium));
    // The 13 pixels are the 9 of the symbol and a gap of 4; painting below uses the same width.
    const QStringList lines =
        wrappedLines(localized("Click a clone to view the badge"), footer, width - 13, 2);
    if (painter)
        Symbol("hand.tap").paint(*painter, edge.place(QRectF(0, y + 1, 9, 9)), tertiary());
    y += paintLines(painter, lines, footer, tertiary(), edge, 13, y, width - 13);
    return y;
}

void OfficeChatterCard::showEvent(QShowEvent* event) {
    OfficeCard::showEvent(event);
    refresh_.start(1000, this);
    // The turn may have passed while the card was hidden, and the timer first fires a second from
    // now.
    update();
}

void OfficeChatterCard::hideEvent(QHideEvent* event) {
    OfficeCard::hideEvent(event);
    refresh_.stop();
}

void OfficeChatterCard::timerEvent(QTimerEvent* event) {
    if (event->timerId() != refresh_.timerId())
        return OfficeCard::timerEvent(event);
    // With a repaint each second, a new turn shows about a second late at most.
    update();
}

} // namespace tavlin
