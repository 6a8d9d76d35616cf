// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/treasure/TreasurePdf.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "core/Text.h"
#include "export/ExportFile.h"
#include "export/pdf/PdfInk.h"
#include "export/pdf/PdfPageFlow.h"
#include "graphics/BidiText.h"
#include "graphics/chart/QuadrantChartGeometry.h"
#include "graphics/wordcloud/WordCloudLayout.h"
#include "language/LanguageBundle.h"
#include "language/Localized.h"
#include "platform/TavlinOnlineLinks.h"
#include "store/AppGenre.h"
#include "store/StoreRegion.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace tavlin::TreasurePdf {

namespace {

using Flow = PdfPageFlow;
constexpr qreal left = Flow::left;
constexpr qreal width = Flow::contentWidth;
constexpr int reviewsPerTag = 8;
constexpr qreal cloudReferenceSize = 42; // the cloud's largest word

// Clamped first, because a negative repeat count must not reach the second QString: 7 gives five
// filled stars, -1 gives five hollow ones, and the result is five characters long either way.
QString stars(qint64 filled) {
    const qint64 count = std::clamp<qint64>(filled, 0, 5);
    return QString(count, QChar(0x2605)) + QString(5 - count, QChar(0x2606));
}

// A share as a fraction from 0 to 1. finiteOr has to come before the clamp, since std::clamp hands
// a NaN back unchanged: both of its comparisons are false. Callers multiply by 100 where they need
// a percentage.
qreal rate(double value) {
    return std::clamp(finiteOr(value), 0.0, 1.0);
}

// Draws the whole report in one pass over a canvas it does not own. The cover is set at fixed page
// positions; everything after it hangs from flow_'s cursor, which each drawing step moves down by
// what it used. Page furniture is drawn through the two callbacks given to flow_, so a page break
// inside any section can draw and move the cursor. The canvas, report and icon are held by
// reference and must outlive the composer.
class Composer {
public:
    // Both callbacks capture this, so a composer must stay where it was built: a copy's flow would
    // still draw through the first object. They also read footerQR_ and continuationTitle_, which
    // are declared after flow_ and constructed later, so neither may run before construction has
    // ended.
    Composer(PdfCanvas& canvas, const TreasureReport& report, const QImage& icon)
        : canvas_(canvas)
        , report_(report)
        , icon_(icon)
        , flow_(canvas, {[this] { drawHeader(), drawFooter(); }, [this] { drawContinuation(); }}) {}

    void compose() {
        flow_.beginPage(true);
        // Checked once a page has been begun, before any content is drawn. render looks at the
        // canvas again afterwards, because it can also become invalid on the way.
        if (!canvas_.isValid())
            return;
        drawCover();
        flow_.beginPage(false);
        drawOverview();
        // Sections follow the order of report_.tags, and the index becomes the number printed
        // beside the heading.
        for (std::size_t i = 0; i < report_.tags.size(); ++i)
            drawTag(report_.tags[i], i);
    }

private:
    // Header, footer, continuation.
    void drawHeader() {
        PdfStyle::drawRunningHeader(canvas_, localized("Review Treasure"), flow_.pageNumber());
    }

    // The code is made for the first footer and reused by the later ones. The optional records
    // that the attempt was made, so even a null image is kept and not computed again. The
    // reference stays good because footerQR_ is never reset.
    const QImage& footerQR() {
        if (!footerQR_)
            footerQR_ = PdfStyle::qrCode(TavlinOnlineLinks::appStore().toString(), PdfInk::primary(),
                                         PdfInk::paper());
        return *footerQR_;
    }

    // Placed by absolute page coordinates and without touching the cursor, so it can be drawn at
    // any moment of a page's life.
    void drawFooter() {
        canvas_.fill(QRectF(left, 789.89, width, 1), PdfInk::hairline());
        canvas_.drawImage(QRectF(519.28, 799.89, 32, 32), footerQR());
        PdfStyle::drawBrandMark(canvas_, left, 810.89, 10, PdfInk::accentDeep());
        canvas_.draw(
            TextBlock(localized("Generated") + QLatin1Char(' ') + PdfStyle::dateText(report_.generatedAt),
                      TextStyle::of(8, QFont::Medium, false, PdfInk::tertiary(), 0, TextAlign::right)),
            left, 811.39, 463.28);
    }

    // Repeats the tag's number and name above reviews that run over a page break. It depends on
    // state that drawTag sets around its reviews: with no title set it draws nothing and leaves
    // the cursor alone.
    void drawContinuation() {
        if (!continuationTitle_)
            return;
        const qreal y = flow_.cursorY();
        canvas_.fillRounded(QRectF(left, y + 2.5, 2, 10), 1, PdfInk::withAlpha(continuationInk_, 0.85));
        const qreal height =
            canvas_.draw(TextBlock(*continuationTitle_ + QStringLiteral("  ·  ") + localized("continued"),
                                   TextStyle::of(7.8, QFont::DemiBold, true, PdfInk::tertiary(), 0.4)),
                         54, y, 497.28);
        // The note takes room from the page it stands on, so a cursor position read before a break
        // is stale after it. That is why the drawing methods call ensureRoom first and read
        // cursorY afterwards.
        flow_.advance(height + 10);
    }

    // Cover.
    void drawCover() {
        PdfStyle::drawBrandMark(canvas_, left, 46, 16, PdfInk::withAlpha(PdfInk::coverText(), 0.92));
        canvas_.draw(
            TextBlock(localized("Review Treasure Report").toUpper(),
                      TextStyle::of(8, QFont::Bold, true, PdfInk::coverTertiary(), 1.8, TextAlign::right)),
            311.28, 50, 240);
        canvas_.fill(QRectF(left, 82, width, 0.8), PdfInk::coverHairline());
        drawIcon(QRectF(left, 112, 64, 64));
        // The name may wrap within 56 points, and the same limit is applied to the returned height
        // so that a long name cannot push the lines below it into the rule at 214. At the full 56
        // the developer stands at 114 + 56 + 5 = 175 and the genre at 192, ending at 206.
        const qreal nameHeight =
            std::min<qreal>(canvas_.draw(TextBlock(report_.app.name, TextStyle::of(22, QFont::Black, true,
                                                                                   PdfInk::coverText())),
                                         126, 114, 425.28, 56),
                            56);
        canvas_.draw(TextBlock(report_.app.developer,
                               TextStyle::of(10.5, QFont::Medium, false, PdfInk::coverSecondary())),
                     126, 114 + nameHeight + 5, 425.28, 18);
        canvas_.draw(
            TextBlock(AppGenre::titleOf(report_.app.genreName).toUpper(),
                      TextStyle::of(7.5, QFont::Bold, true, PdfInk::coverTertiary(), 1.4, TextAlign::left)),
            126, 114 + nameHeight + 22, 425.28, 14);
        canvas_.fill(QRectF(left, 214, width, 0.8), PdfInk::coverHairline());
        canvas_.draw(
            TextBlock(localized("Top Signals").toUpper(),
                      TextStyle::of(8, QFont::Bold, true, PdfInk::coverTertiary(), 1.6, TextAlign::left)),
            left, 232, 240);
        drawWordCloud(QRectF(left, 254, width, 306));
        // The fixed positions leave gaps between the blocks: the cloud ends at 254 + 306 = 560,
        // the figures start at 620 with dividers down to 658, and the card runs from 680 to 736,
        // above the rule at 752.
        drawStats(620, true);
        drawDownloadCard(680);
        canvas_.fill(QRectF(left, 752, width, 0.8), PdfInk::coverHairline());
        PdfStyle::drawBrandMark(canvas_, left, 764, 10, PdfInk::coverSecondary());
        canvas_.draw(
            TextBlock(localized("Generated") + QStringLiteral(" · ") +
                          PdfStyle::dateText(report_.generatedAt),
                      TextStyle::of(8, QFont::Medium, false, PdfInk::coverTertiary(), 0, TextAlign::right)),
            left, 764, width);
    }

    void drawIcon(const QRectF& rect) {
        QPainterPath path;
        path.addRoundedRect(rect, 14, 14);
        QPainter& painter = canvas_.painter();
        painter.save();
        // The clip is set on the painter directly, not through a canvas call, so the path must
        // first be turned into the painter's coordinates with placed. The fill and image calls
        // below take the plain rectangle and path.
        painter.setClipPath(canvas_.placed(path));
        if (icon_.isNull())
            canvas_.fillPath(path, PdfInk::coverElevated());
        else
            canvas_.drawImage(rect, icon_);
        painter.restore();
        // Stroked after restore has lifted the clip; inside it, the outer half of the outline
        // would be cut away.
        canvas_.strokePath(path, QPen(PdfInk::coverHairline(), 0.8));
    }

    void drawWordCloud(const QRectF& area) {
        std::vector<WordCloudWord> words;
        words.reserve(report_.tags.size());
        for (const TreasureTag& tag : report_.tags)
            words.push_back({tag.term, tag.displayTerm, tag.reviewCount, Color::textSecondary});
        const auto items = WordCloudLayout::make(words, area.size());
        // Held for the rest of the method. The loop below moves the painter itself with raw
        // coordinates, which agree with the canvas only while it is not mirroring.
        const PdfCanvas::Unmirrored chart(canvas_, area);
        QPainter& painter = canvas_.painter();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const WordCloudItem& item = items[i];
            // Emphasis fades with the position in the layout's result: items 0 to 4 at 0.86, 5 to
            // 11 at 0.62, the rest at 0.44. A hero word takes the accent colour whatever its
            // position.
            const qreal alpha = i <= 4 ? 0.86 : i <= 11 ? 0.62 : 0.44;
            const QColor colour =
                item.isHero ? PdfInk::accent() : PdfInk::withAlpha(PdfInk::coverText(), alpha);
            const QFont::Weight weight = item.weight >= QFont::Black ? QFont::Black : item.weight;
            // Set at one size and scaled to the word's, as on screen: one font a weight for the cloud.
            const TextBlock block(words[item.word].text,
                                  TextStyle::of(cloudReferenceSize, weight, true, colour));
            const QSizeF size = block.naturalSize();
            painter.save();
            // The origin moves to the centre of the word's frame before turning and scaling, so
            // both happen about that centre and the block can be drawn at minus half its natural
            // size. Another order of these calls would shift the word out of the frame the layout
            // gave it.
            painter.translate(area.left() + item.frame.center().x(), area.top() + item.frame.center().y());
            if (item.vertical)
                painter.rotate(-90);
            // The block is measured and drawn at 42 points, and only the painter is scaled: a word
            // laid out at 21 points gets a scale of 0.5.
            const qreal scale = item.fontSize / cloudReferenceSize;
            painter.scale(scale, scale);
            // The width is rounded up with 2 points to spare, so that rounding in the measurement
            // does not break the word onto a second line.
            canvas_.draw(block, -size.width() / 2, -size.height() / 2, std::ceil(size.width()) + 2);
            painter.restore();
        }
    }

    // Draws three equal columns from y downwards and leaves the flow's cursor alone: the cover
    // passes a fixed position, while drawOverview passes the cursor and advances it afterwards.
    void drawStats(qreal y, bool onCover) {
        const QString values[] = {QString::number(report_.regionCount), QString::number(report_.reviewCount),
                                  formatLocalized(u"%.1f", finiteOr(report_.averageRating))};
        // Each noun in the plural form of the count above it.
        const QString labels[] = {localizedPlural("Region", "Regions", report_.regionCount),
                                  localizedPlural("Review", "Reviews", report_.reviewCount),
                                  localized("Average Rating")};
        const QColor valueInk = onCover ? PdfInk::coverText() : PdfInk::primary();
        const QColor labelInk = onCover ? PdfInk::coverTertiary() : PdfInk::tertiary();
        const QColor divider = onCover ? PdfInk::coverHairline() : PdfInk::hairline();
        for (int i = 0; i < 3; ++i) {
            const qreal x = left + i * (width / 3);
            // The divider stands 16 points before its column and the text of the column before it
            // stops 24 points short, which leaves 8 points between them.
            if (i > 0)
                canvas_.fill(QRectF(x - 16, y + 2, 0.8, onCover ? 36 : 32), divider);
            canvas_.draw(
                TextBlock(values[i], TextStyle::of(onCover ? 22 : 21, QFont::DemiBold, true, valueInk)), x, y,
                width / 3 - 24);
            canvas_.draw(TextBlock(labels[i].toUpper(), TextStyle::of(7, QFont::Bold, true, labelInk,
                                                                      onCover ? 1.3 : 1.2, TextAlign::left)),
                         x, y + (onCover ? 29 : 27), width / 3 - 24);
        }
    }

    void drawDownloadCard(qreal cardY) {
        const QImage qr =
            PdfStyle::qrCode(TavlinOnlineLinks::appStore().toString(), PdfInk::primary(), PdfInk::white());
        // Without a code the caption would have nothing to point at, so the whole card is left
        // out.
        if (qr.isNull())
            return;
        canvas_.fillRounded(QRectF(495.28, cardY, 56, 56), 7, PdfInk::white());
        // The 47-point code is inset by 4.5 on each side of the 56-point tile, which leaves a
        // white border around it on the dark cover.
        canvas_.drawImage(QRectF(499.78, cardY + 4.5, 47, 47), qr);
        canvas_.draw(
            TextBlock(localized("Scan to download").toUpper(),
                      TextStyle::of(7.2, QFont::Bold, true, PdfInk::coverTertiary(), 1.4, TextAlign::right)),
            left, cardY + 14, 435.28);
        canvas_.draw(
            TextBlock(QStringLiteral("App Store"),
                      TextStyle::of(11, QFont::DemiBold, true, PdfInk::coverText(), 0, TextAlign::right)),
            left, cardY + 25, 435.28);
    }

    // Overview.
    void drawOverview() {
        const TextBlock title(localized("Overview"),
                              TextStyle::of(19, QFont::Black, true, PdfInk::primary()));
        flow_.fixedAdvanceBlock(title, left, width, 30, 30);
        drawStats(flow_.cursorY(), false);
        flow_.advance(48);
        canvas_.fill(QRectF(left, flow_.cursorY(), width, 1), PdfInk::hairline());
        flow_.advance(18);
        if (report_.tags.empty()) {
            // A report that read enough reviews says how many, and that no topic came up in two of them; one
            // whose reviews were left unread says in which languages.
            const bool explained = report_.enoughReviews.value_or(false) || report_.isUnread();
            canvas_.draw(TextBlock(explained ? report_.emptyMessage() : report_.emptyTitle(),
                                   TextStyle::of(10, QFont::Medium, true, PdfInk::secondary())),
                         left, flow_.cursorY(), width);
            return;
        }
        // The heading takes 18 points and the chart 238 (226 and a gap of 12), 256 in all, so one
        // request for 276 keeps a page break from falling between the two.
        flow_.ensureRoom(276);
        drawHeading(localized("Quadrants"));
        drawQuadrantChart(QRectF(left, flow_.cursorY(), width, 226));
        flow_.advance(238);
        const qreal base = flow_.cursorY();
        const TreasureQuadrant order[] = {TreasureQuadrant::moat, TreasureQuadrant::bleeding,
                                          TreasureQuadrant::gem, TreasureQuadrant::noise};
        // The legend fills two columns by two rows: i = 3 lands at x + 253.64 and y + 18. A
        // quadrant without tags is still listed, with a count of 0.
        for (int i = 0; i < 4; ++i) {
            const auto count =
                std::count_if(report_.tags.begin(), report_.tags.end(),
                              [&](const TreasureTag& tag) { return tag.quadrant == order[i]; });
            const qreal x = left + (i % 2) * 253.64;
            const qreal y = base + (i / 2) * 18;
            canvas_.fillEllipse(QRectF(x, y + 3, 6, 6), PdfInk::quadrant(order[i]));
            canvas_.draw(
                TextBlock(titleText(order[i]) + QStringLiteral(" · ") + QString::number(count),
                          TextStyle::of(9, QFont::Medium, false, PdfInk::secondary(), 0, TextAlign::left)),
                x + 12, y, 233.64);
        }
        flow_.advance(50);
        drawHeading(localized("Top Signals"));
        // Takes the first eight tags as the report orders them; nothing is sorted here.
        const std::size_t shown = std::min<std::size_t>(8, report_.tags.size());
        for (std::size_t i = 0; i < shown; ++i) {
            const TreasureTag& tag = report_.tags[i];
            const TextBlock term(tag.displayTerm,
                                 TextStyle::of(10, QFont::DemiBold, true, PdfInk::primary()));
            // A term wider than its 317.28-point column wraps, and the height of the added lines
            // goes into both the room asked for and the advance. Leaving it out of either would
            // let a long term run into the next row or past the page.
            const qreal extra = Flow::extraLinesHeight(term, 317.28);
            flow_.ensureRoom(24 + extra);
            const qreal y = flow_.cursorY();
            canvas_.fillEllipse(QRectF(left, y + 3.5, 6, 6), PdfInk::quadrant(tag.quadrant));
            canvas_.draw(term, 58, y, 317.28);
            // Set right-aligned over the full width on the same line as the term; the term's
            // narrower column keeps the two apart. A mention rate of 0.123 prints as 12.3%.
            canvas_.draw(
                TextBlock(formatLocalized(u"%@ · %.1f%% · ★%.1f", localized("Mentions"),
                                          rate(tag.mentionRate) * 100, finiteOr(tag.averageRating)),
                          TextStyle::of(8.5, QFont::Medium, false, PdfInk::tertiary(), 0, TextAlign::right)),
                left, y + 0.5, width);
            flow_.advance(22 + extra);
            canvas_.fill(QRectF(left, flow_.cursorY() - 5, width, 0.6),
                         PdfInk::withAlpha(PdfInk::hairline(), 0.7));
        }
        flow_.advance(12);
    }

    // Advances by a fixed 18 points whatever the text's height, so it suits headings of one line.
    // It asks for no room of its own: callers reserve it together with what follows.
    void drawHeading(const QString& text) {
        canvas_.draw(TextBlock(text.toUpper(), TextStyle::of(8, QFont::Bold, true, PdfInk::tertiary(), 1.4)),
                     left, flow_.cursorY(), width);
        flow_.advance(18);
    }

    // Quadrant chart: the screen's mapping and labels on the page's own rounder axes, every step marked.
    struct Bubble {
        // Points into report_.tags, so a bubble is valid only while the report is alive and its
        // tags are not changed.
        const TreasureTag* tag;
        QPointF centre;
        qreal radius;
        QRectF circle() const { return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}; }
    };

    struct QuadrantAxes {
        QuadrantChartScale scale;
        AxisMarks shares;
        AxisMarks deltas;
    };

    // Shares from 0 to the step of 2, 5, 10 or 20 % at or above the largest share × 1.15 (at least 1 %);
    // deltas from and to the halves beyond the smallest and largest × 1.1, always covering -0.5...0.5.
    QuadrantAxes quadrantAxes() const {
        const auto& tags = report_.tags;
        double largestRate = 0;
        double lowest = 0;
        double highest = 0;
        for (std::size_t i = 0; i < tags.size(); ++i) {
            const double delta = clampedDelta(tags[i]);
            largestRate = std::max(largestRate, rate(tags[i].mentionRate));
            lowest = i == 0 ? delta : std::min(lowest, delta);
            highest = i == 0 ? delta : std::max(highest, delta);
        }
        // With a largest share of 10%, t is 11.5, the step is 2 and the axis ends at 2 ×
        // ceil(5.75) = 12. At 100%, t is 115, the step is 20 and the axis ends at 120. The
        // thresholds keep the axis to six steps at most.
        const double t = std::max(largestRate * 100 * 1.15, 1.0);
        const double step = t <= 12 ? 2 : t <= 30 ? 5 : t <= 60 ? 10 : 20;
        QuadrantChartScale scale;
        // The small subtraction absorbs floating-point noise: a quotient of 5.0000000001 still
        // rounds to 5 steps and does not add an empty sixth.
        scale.xMax = step * std::ceil(t / step - 1e-9);
        const double lo = tags.empty() ? -0.55 : lowest * 1.1;
        // Doubling, rounding outwards and halving snaps to multiples of 0.5: a lowest delta of
        // -0.7 becomes -0.77, then -1.54, then -2, so the axis starts at -1. A lowest of 0.3 still
        // gives -0.5, which keeps the zero line inside the plot.
        scale.yMin = std::floor(std::min(lo, -0.5) * 2) * 0.5;
        scale.yMax = tags.empty() ? 1.0 : std::ceil(std::max(highest * 1.1, 0.5) * 2) * 0.5;
        return {scale, AxisMarks::every(step, 0, scale.xMax), AxisMarks::every(0.5, scale.yMin, scale.yMax)};
    }

    // Used for the axis range as well as for the bubbles' positions. If only one of them were
    // limited, an extreme delta could stretch the axis or fall outside it.
    static double clampedDelta(const TreasureTag& tag) {
        return clampTo(tag.ratingDelta, -QuadrantChartScale::deltaLimit, QuadrantChartScale::deltaLimit);
    }

    void drawQuadrantChart(const QRectF& rect) {
        if (rect.height() <= 120)
            return;
        // The chart keeps its direction in a right-to-left document, so a larger share stands
        // further right there too. The labels and bubbles below are computed in these unmirrored
        // coordinates.
        const PdfCanvas::Unmirrored chart(canvas_, rect);
        // The margins hold the axis labels: 26 points on the left for the deltas and 15 below for
        // the shares.
        const QRectF plot(rect.left() + 26, rect.top() + 4, rect.width() - 30, rect.height() - 19);
        const QuadrantAxes axes = quadrantAxes();
        drawQuadrantAxes(plot, axes);
        drawQuadrantRules(plot, axes.scale);
        const std::vector<Bubble> bubbles = quadrantBubbles(plot, axes.scale);
        // All bubbles are filled before any name is drawn, so a later bubble cannot cover an
        // earlier one's name.
        for (const Bubble& bubble : bubbles)
            canvas_.fillEllipse(bubble.circle(),
                                PdfInk::withAlpha(PdfInk::quadrant(bubble.tag->quadrant), 0.82));
        drawBubbleLabels(plot, bubbles);
    }

    void drawGridLine(QPointF from, QPointF to) {
        QPainterPath line;
        line.moveTo(from);
        line.lineTo(to);
        canvas_.strokePath(line, QPen(PdfInk::grid(), 0.6));
    }

    void drawQuadrantAxes(const QRectF& plot, const QuadrantAxes& axes) {
        const TextStyle label =
            TextStyle::of(7, QFont::DemiBold, true, PdfInk::tertiary(), 0, TextAlign::centre);
        for (const double value : axes.shares.values) {
            // Only one coordinate of the mapped point is used here, so the 0 given for the other
            // axis has no effect. The label box is 44 wide and starts 22 to the left, which
            // centres it on the grid line.
            const qreal x = axes.scale.position(plot, value, 0).x();
            drawGridLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            canvas_.draw(TextBlock(percentAxisLabel(value, axes.shares.decimals()), label), x - 22,
                         plot.bottom() + 4, 44);
        }
        TextStyle rightLabel = label;
        rightLabel.align = TextAlign::right;
        for (const double value : axes.deltas.values) {
            const qreal y = axes.scale.position(plot, 0, value).y();
            drawGridLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            // The box starts 26 points left of the plot and is 21 wide, so the right-aligned
            // figures end 5 points short of the plot.
            canvas_.draw(TextBlock(deltaAxisLabel(value, axes.deltas.decimals()), rightLabel),
                         plot.left() - 26, y - 5, 21);
        }
    }

    // Dashed at the median share and at a rating delta of zero.
    void drawQuadrantRules(const QRectF& plot, const QuadrantChartScale& scale) {
        QPen guide(PdfInk::guide(), 0.8);
        guide.setDashPattern({4 / 0.8, 4 / 0.8}); // dashes are in pen widths
        // The report holds the median as a fraction while the axis runs in percent, hence the
        // factor: 0.04 is passed on as 4.
        const qreal medianX =
            scale.position(plot, scale.medianRule(finiteOr(report_.medianMentionRate) * 100), 0).x();
        const qreal zeroY = scale.position(plot, 0, 0).y();
        QPainterPath rules;
        rules.moveTo(medianX, plot.top());
        rules.lineTo(medianX, plot.bottom());
        rules.moveTo(plot.left(), zeroY);
        rules.lineTo(plot.right(), zeroY);
        canvas_.strokePath(rules, guide);
    }

    // In drawing order: noise, gem, bleeding, then moat over the others; report order within each. A
    // bubble's radius grows with the root of its share, from 2.6 for none to 18.6 for a topic in every
    // review.
    std::vector<Bubble> quadrantBubbles(const QRectF& plot, const QuadrantChartScale& scale) const {
        std::vector<Bubble> bubbles;
        for (TreasureQuadrant quadrant : {TreasureQuadrant::noise, TreasureQuadrant::gem,
                                          TreasureQuadrant::bleeding, TreasureQuadrant::moat}) {
            // Must iterate by reference: the bubble stores the tag's address, and a copy made by
            // the loop would be gone after each turn.
            for (const TreasureTag& tag : report_.tags) {
                if (tag.quadrant != quadrant)
                    continue;
                const double share = std::min(rate(tag.mentionRate) * 100, scale.xMax);
                const double delta = std::clamp(clampedDelta(tag), scale.yMin, scale.yMax);
                // The share is mapped in percent, but the radius uses the fraction: a rate of 0.25
                // gives 16 × 0.5 + 2.6 = 10.6 points.
                bubbles.push_back(
                    {&tag, scale.position(plot, share, delta), 16 * std::sqrt(rate(tag.mentionRate)) + 2.6});
            }
        }
        return bubbles;
    }

    // The six most mentioned bubbles get a ring and, where there is room, their name above or below them.
    void drawBubbleLabels(const QRectF& plot, std::vector<Bubble> ranked) {
        std::stable_sort(ranked.begin(), ranked.end(), [](const Bubble& a, const Bubble& b) {
            return rate(a.tag->mentionRate) > rate(b.tag->mentionRate);
        });
        // Bounded by the present size because resize would otherwise grow a short list with
        // bubbles whose tag is null, and the loop dereferences it.
        ranked.resize(std::min<std::size_t>(6, ranked.size()));
        std::vector<QRectF> placed;
        for (const Bubble& bubble : ranked) {
            canvas_.strokeEllipse(bubble.circle(), PdfInk::withAlpha(PdfInk::white(), 0.9), 0.8);
            const TextBlock text(bubble.tag->displayTerm,
                                 TextStyle::of(6.5, QFont::DemiBold, true, PdfInk::primary()));
            const QSizeF size = text.naturalSize();
            const qreal w = std::ceil(size.width()) + 2;
            // A name that cannot fit the plot with a point on each side is dropped. This also
            // keeps the two limits on x below from crossing.
            if (plot.width() <= w + 2)
                continue;
            // Centred on the bubble, then pushed inwards so that the name stays a point inside
            // either edge of the plot.
            const qreal x =
                std::min(std::max(bubble.centre.x() - w / 2, plot.left() + 1), plot.right() - w - 1);
            qreal y = bubble.centre.y() - bubble.radius - size.height() - 1;
            if (y < plot.top())
                y = bubble.centre.y() + bubble.radius + 1;
            const QRectF box(x, y, w, std::ceil(size.height()));
            // Compared only with names already drawn, each grown by a point. As the loop runs from
            // the largest share down, the more mentioned topic keeps its name when two collide,
            // and the dropped one leaves no box behind to block others. Its ring is already drawn
            // by then.
            if (std::any_of(placed.begin(), placed.end(), [&](const QRectF& other) {
                    return other.adjusted(-1, -1, 1, 1).intersects(box);
                }))
                continue;
            placed.push_back(box);
            canvas_.fillRounded(box.adjusted(-2, -1, 2, 1), 2, PdfInk::paper());
            canvas_.draw(text, x, y, w);
        }
    }

    // Tag sections.
    void drawTag(const TreasureTag& tag, std::size_t index) {
        // Asked for while continuationTitle_ is still unset, so a section that starts on a fresh
        // page does not get a note saying it is continued.
        flow_.ensureRoom(176);
        const QColor accent = PdfInk::quadrant(tag.quadrant);
        const qreal y0 = flow_.cursorY();
        canvas_.fillRounded(QRectF(left, y0 + 3, 3, 28), 1.5, accent);
        // Padded to two digits: index 0 gives 01, index 11 gives 12, and index 99 gives 100
        // unshortened.
        const QString number = QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
        canvas_.draw(TextBlock(number, TextStyle::of(9.5, QFont::Black, true, accent)), 58, y0 + 2, 24);
        const qreal headingHeight = canvas_.draw(
            TextBlock(tag.displayTerm, TextStyle::of(15.5, QFont::Black, true, PdfInk::primary())), 82, y0,
            469.28);
        // The coloured bar ends at y0 + 31. A heading of up to 26 points moves the cursor to y0 +
        // 32, just past the bar, and a taller one moves it further.
        flow_.setCursorY(y0 + std::max<qreal>(headingHeight, 26) + 6);

        const std::vector<TreasureReview> found = report_.reviewsFor(tag);
        QSet<QString> regions;
        // Lower-cased so that US and us count as one region.
        for (const TreasureReview& review : found)
            regions.insert(review.regionCode.toLower());
        // The stars are rounded to whole ones while the figure beside them keeps its decimal: an
        // average of 4.5 shows five stars and 4.4 shows four. The clamp comes before llround,
        // whose result is unspecified for values out of range.
        const qint64 rounded = std::llround(std::clamp(finiteOr(tag.averageRating), 0.0, 5.0));
        const QString figures = QStringList{titleText(tag.quadrant).toUpper(),
                                            formatLocalized(u"%.1f%%", rate(tag.mentionRate) * 100) +
                                                QLatin1Char(' ') + localized("Mentions"),
                                            stars(rounded) + QLatin1Char(' ') +
                                                formatLocalized(u"%.1f", finiteOr(tag.averageRating)),
                                            localizedCount("%lld Region", "%lld Regions", regions.size())}
                                    .join(QStringLiteral("   ·   "));
        const qreal figuresHeight =
            canvas_.draw(TextBlock(figures, TextStyle::of(8, QFont::DemiBold, true, PdfInk::tertiary(), 0.1)),
                         58, flow_.cursorY(), 493.28);
        flow_.advance(std::ceil(figuresHeight) + 12);

        // From here to the reset below, a page break repeats this title in the section's colour.
        // It is set after the heading is drawn, so only the reviews and the lines that close the
        // section can be continued.
        continuationTitle_ = number + QStringLiteral("  ") + ownDirectionIsolated(tag.displayTerm);
        continuationInk_ = accent;
        const std::size_t shown = std::min<std::size_t>(reviewsPerTag, found.size());
        for (std::size_t i = 0; i < shown; ++i)
            drawReview(found[i], accent);
        // With 11 matched reviews, 8 are drawn and the line says 3 more. With 8 or fewer, nothing
        // was held back and the line is left out.
        if (shown > 0 && found.size() > shown) {
            flow_.ensureRoom(20);
            const qreal height =
                canvas_.draw(TextBlock(localizedCount("+%d more review in app", "+%d more reviews in app",
                                                      static_cast<qint64>(found.size() - shown)),
                                       TextStyle::of(8, QFont::Medium, false, PdfInk::tertiary())),
                             58, flow_.cursorY(), 493.28);
            flow_.advance(height + 6);
        } else if (shown == 0) {
            flow_.ensureRoom(20);
            const qreal height =
                canvas_.draw(TextBlock(localized("No matched reviews"),
                                       TextStyle::of(9, QFont::Medium, false, PdfInk::tertiary())),
                             58, flow_.cursorY(), 493.28);
            flow_.advance(height + 10);
        }
        flow_.advance(6);
        canvas_.fill(QRectF(left, flow_.cursorY(), width, 1), PdfInk::hairline());
        flow_.advance(24);
        // Cleared before the next section, whose own request for room may break the page and would
        // otherwise repeat this tag's title above the new heading.
        continuationTitle_.reset();
        continuationInk_ = Qt::transparent;
    }

    // A storefront's flag, laid out once for every review of the storefront: shaping a colour glyph
    // decodes its picture each time.
    struct Flag {
        TextBlock block;
        qreal width = 0;
        qreal height = 0;
        qreal baseline = 0; // from its top
    };
    // The key is lower-cased, so differently cased codes share one entry, made from the spelling
    // met first. The returned reference survives later insertions, because std::map does not move
    // its nodes; drawReview relies on that.
    const Flag& flagOf(const QString& regionCode) {
        auto found = flags_.find(regionCode.toLower());
        if (found == flags_.end()) {
            TextBlock block(StoreRegion::flagOrCode(regionCode), metaStyle());
            const qreal wide = block.naturalSize().width();
            // Measured with the same point of slack that drawReview gives when it draws the flag,
            // so the stored height and baseline match what is drawn. All three values are taken
            // before the block is moved into the map.
            const qreal high = block.height(wide + 1);
            const qreal baseline = firstBaseline(block.layOut(wide + 1));
            found = flags_.emplace(regionCode.toLower(), Flag{std::move(block), wide, high, baseline}).first;
        }
        return found->second;
    }

    // The distance in points from the top of a block to its first baseline, or 0 for a block
    // without lines. The ascent is in layout units and is divided down to points, the unit of the
    // line's top.
    static qreal firstBaseline(const TextLines& lines) {
        if (lines.lines().empty())
            return 0;
        const TextLines::Line& first = lines.lines().front();
        return first.top + first.line.ascent() / PdfText::unitsPerPoint;
    }

    static TextStyle metaStyle() {
        return TextStyle::of(7.6, QFont::DemiBold, true, PdfInk::tertiary(), 0.1);
    }

    // Measures every piece first, asks for room for the whole review, and only then draws, so a
    // review is not split across pages. The heights used for drawing must match those in the sum,
    // or the cursor and the bar beside the text would drift from it.
    void drawReview(const TreasureReview& review, const QColor& accent) {
        constexpr qreal column = 501.28;
        const Flag& flag = flagOf(review.regionCode);
        const qreal flagWidth = flag.width;
        std::vector<TextPiece> parts{review.regionCode.toUpper(), stars(review.rating)};
        if (!review.version.isEmpty())
            parts.emplace_back(QLatin1Char('v') + review.version);
        if (review.updated)
            parts.emplace_back(PdfStyle::dateText(*review.updated));
        // The region code and the rest follow the flag on its line, read in the document's direction: a
        // right-to-left reader meets the flag first, then the code.
        const TextBlock meta(joined(parts, u"  ·  "), metaStyle());
        const bool mirrored = PdfStyle::documentDirection() == Qt::RightToLeft;
        // Within this method the name means the review's title and hides the titleText function
        // that the other methods call for quadrants.
        const QString titleText = review.title.trimmed();
        const TextBlock title(
            titleText, TextStyle::of(10, QFont::Bold, true, PdfInk::primary(), 0, TextAlign::natural, 1.5));
        // The cap on the content bounds the height of the block, which matters because the review
        // is placed in one piece.
        const TextBlock body(
            graphemePrefix(review.content, 900),
            TextStyle::of(9, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 2.6));
        // The flag and the text after it share a baseline, as they would on one line.
        const qreal metaHeight = meta.height(column - flagWidth);
        const qreal metaBaseline = firstBaseline(meta.layOut(column - flagWidth));
        // The deeper baseline wins and the other piece is lowered to it: with 9 for the flag and 7
        // for the text, the flag stays at the top and the text drops by 2. The row's height m then
        // covers whichever piece reaches lower.
        const qreal baseline = std::max(flag.baseline, metaBaseline);
        const qreal flagDrop = baseline - flag.baseline;
        const qreal metaDrop = baseline - metaBaseline;
        const qreal m = std::max(flagDrop + flag.height, metaDrop + metaHeight);
        const qreal t = titleText.isEmpty() ? 0 : title.height(column);
        const qreal b = body.height(column);
        // With a row of 10, a title of 13 and a body of 40 this is 10 + 16 + 3 + 40 = 69. The room
        // asked for is 84, and the last line of the method leaves the cursor exactly 84 below top.
        // An empty title takes its 3-point gap with it.
        const qreal block = m + (titleText.isEmpty() ? 0 : t + 3) + 3 + b;
        flow_.ensureRoom(block + 15);
        const qreal top = flow_.cursorY();
        canvas_.fillRounded(QRectF(left, top + 1, 2, std::max<qreal>(block, 10)), 1,
                            PdfInk::withAlpha(accent, 0.35));
        {
            // The flag and the line after it are one piece, at the leading edge in either direction.
            const qreal gap = 4;
            const qreal metaWidth =
                std::min(column - flagWidth - gap, std::ceil(meta.naturalSize().width()) + 2);
            // The guard covers just the flag and its text, so the pair is placed as one unit and
            // its inside is not mirrored. It ends with this scope; the title and body below are
            // drawn without it.
            const PdfCanvas::Unmirrored line(canvas_, QRectF(50, top, flagWidth + gap + metaWidth, m));
            // Since mirroring is off inside the pair, the order is swapped by hand. With a flag 10
            // wide and text 200 wide, a right-to-left page puts the text at 50 and the flag at
            // 254, ending at 264, the right edge of the 214-point piece.
            const qreal flagX = mirrored ? 50 + metaWidth + gap : 50;
            const qreal metaX = mirrored ? 50 : 50 + flagWidth + gap;
            canvas_.draw(flag.block, flagX, top + flagDrop, flagWidth + 1);
            canvas_.draw(meta, metaX, top + metaDrop, metaWidth);
        }
        qreal y = top + m;
        if (!titleText.isEmpty()) {
            canvas_.draw(title, 50, y + 3, column);
            y += 3 + t;
        }
        canvas_.draw(body, 50, y + 3, column);
        flow_.setCursorY(y + 3 + b + 15);
    }

    PdfCanvas& canvas_;
    const TreasureReport& report_;
    const QImage& icon_;
    PdfPageFlow flow_;
    std::optional<QImage> footerQR_;
    std::map<QString, Flag> flags_;
    // Set only while drawTag is placing a tag's reviews and closing lines. Its presence is what
    // switches the continuation note on.
    std::optional<QString> continuationTitle_;
    QColor continuationInk_ = Qt::transparent;
};

} // namespace

// Returns the finished bytes, or an empty array when the canvas is invalid after composing;
// whatever was written by then is dropped. The stop token goes to the canvas, as the composer has
// no check of its own.
QByteArray render(const TreasureReport& report, const QImage& icon, std::stop_token stop) {
    QByteArray bytes;
    {
        // The canvas writes into bytes, so the inner scope ends its life before they are returned.
        PdfCanvas canvas(&bytes, report.app.name, PdfStyle::documentDirection(), std::move(stop));
        Composer composer(canvas, report, icon);
        composer.compose();
        if (!canvas.isValid())
            return {};
        canvas.finish();
    }
    return bytes;
}

Task<Expected<QString, QString>> write(std::stop_token token, TreasureReport report, QImage icon) {
    // Drawn and written in the job, so the GUI thread waits for neither.
    co_return co_await offload(
        token,
        [report = std::move(report), icon = std::move(icon), now = Clock::shared().now(),
         language = LanguageBundle::shared().snapshot()](std::stop_token stop) -> Expected<QString, QString> {
            // Must live until the end of the job: the localized texts are looked up during render,
            // so the pin has to be in place before drawing starts.
            const LanguageBundle::Pinned pinned(LanguageBundle::shared(), language);
            const QByteArray bytes = render(report, icon, std::move(stop));
            // An empty array is the only sign of failure that render gives, so it is turned into
            // an error here and no empty file is written.
            if (bytes.isEmpty())
                return Unexpected(QStringLiteral("The PDF could not be drawn."));
            // The file gets the time at which the export was asked for, while the pages print the
            // report's own generatedAt; the two can differ.
            return ExportFile::write(QString::fromLatin1(folderName), report.app.name, bytes, now);
        });
}

} // namespace tavlin::TreasurePdf
