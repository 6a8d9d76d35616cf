// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/research/ResearchReportPdf.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "core/Text.h"
#include "export/ExportFile.h"
#include "export/pdf/PdfInk.h"
#include "export/pdf/PdfPageFlow.h"
#include "export/research/ResearchReportCharts.h"
#include "graphics/BidiText.h"
#include "language/LanguageBundle.h"
#include "language/Localized.h"
#include "platform/TavlinOnlineLinks.h"
#include "research/drafting/MissionDraftPrompts.h"
#include "research/model/MissionCharterFormat.h"
#include "store/StoreRegion.h"

#include <algorithm>
#include <cmath>

namespace tavlin::ResearchReportPdf {

using Flow = PdfPageFlow;

namespace {

// Body parts are placed from these edges, but several columns are written out as numbers that end
// at the same right edge: 55 + 496.28 and 54 + 497.28 both give 551.28. A change to the page
// margins has to reach those numbers too.
constexpr qreal left = Flow::left;
constexpr qreal width = Flow::contentWidth;
// The height a fresh page offers between its top and bottom limits. It is the ceiling in pageNeed.
constexpr qreal pageRoom = Flow::bottomLimit - Flow::bodyTop;
// The width at which cardLabel measures its text before the card exists. It has to agree with the
// width the card gives its text, or a label could wrap differently when measured and when drawn.
constexpr qreal cardTextWidth = 479.28;

// Both gaps default to zero, so an item without them follows directly on the one above. The block
// is moved in, so a caller that needs its height must measure it first.
Flow::CardItem textItem(TextBlock text, qreal gapBefore = 0, qreal extraAfter = 0) {
    Flow::CardItem item;
    item.gapBefore = gapBefore;
    item.text = std::move(text);
    item.extraAfter = extraAfter;
    return item;
}

// An item with a rule colour and no text: a line across the card, with its own gaps above and
// below.
Flow::CardItem ruleItem(const QColor& colour, qreal gapBefore, qreal extraAfter) {
    Flow::CardItem item;
    item.gapBefore = gapBefore;
    item.rule = colour;
    item.extraAfter = extraAfter;
    return item;
}

// Only the fill is set here; inset and padding keep the card's defaults, which is what
// cardTextWidth relies on.
Flow::Card darkCard() {
    Flow::Card card;
    card.fill = PdfInk::cover();
    return card;
}

// Draws one report in one pass. The body parts share the cursor in flow_, so the order of calls is
// the order on the page, while cover, header and footer use fixed coordinates and leave the cursor
// alone. The canvas, prompt, region code and report are held by reference and must outlive the
// Composer. It must also stay where it was built, since the page callback in flow_ captures this.
class Composer {
public:
    Composer(PdfCanvas& canvas, const QString& prompt, const QString& regionCode, const MissionReport& report,
             const QDateTime& now)
        : canvas_(canvas)
        , prompt_(prompt)
        , regionCode_(regionCode)
        , report_(report)
        , now_(now)
        , flow_(canvas, {[this] { drawHeader(), drawFooter(); }, {}}) {}

    // Cover first, then a body page only if there is something to put on it. Each draw method
    // checks its own data and returns without moving the cursor when it has none, so none of the
    // calls here needs a condition.
    void compose() {
        flow_.beginPage(true);
        // The canvas can already be unusable once the first page is begun. Returning is enough,
        // because render tests the canvas again and turns the failure into an empty result.
        if (!canvas_.isValid())
            return;
        drawCover();
        // Without this test a report with nothing but a title and a prompt would get a second page
        // holding only header and footer.
        if (!hasBody())
            return;
        flow_.beginPage(false);
        drawBrief();
        drawCharts();
        drawLaunch();
        drawSections();
        drawAssertions();
        drawAudit();
        drawFallbackConclusion();
        drawCharter();
    }

private:
    qreal y() const { return flow_.cursorY(); }

    // Decides whether a second page is begun at all. A new part of the body needs its condition
    // here as well as its call in compose, or a report holding only that part would end after the
    // cover.
    bool hasBody() const {
        if (report_.productBrief)
            return true;
        // The chart record can be present with empty charts in it, so each chart counts only when
        // it has series, points or signals.
        if (const auto& charts = report_.charts) {
            if ((charts->radar && !charts->radar->series.empty()) ||
                (charts->opportunity && !charts->opportunity->points.empty()) ||
                (charts->kano && !charts->kano->signals.empty()))
                return true;
        }
        if (report_.launch && !report_.launch->signals.empty())
            return true;
        if (!report_.sections.empty() || !report_.assertions.empty() || !report_.verdicts.empty())
            return true;
        return report_.charter.has_value();
    }

    // Text primitives.
    void fieldLabel(TextKey text) {
        // The label asks for 26 points but advances 15, which leaves 11 for the start of its
        // value, so a label is not left alone at the foot of a page.
        flow_.fixedAdvanceBlock(TextBlock(localized(text).toUpper(),
                                          TextStyle::of(7.4, QFont::DemiBold, true, PdfInk::tertiary(), 0.9)),
                                left, width, 26, 15);
    }
    // The gap is given twice, once inside the style and once here for the flow. Each caller passes
    // the same number in both places, such as 2.4 and 2.4; change them together, so that the
    // spacing within the text and the flow's own stepping agree.
    void flow(const QString& text, const TextStyle& textStyle, qreal x, qreal columnWidth, qreal gap) {
        flow_.flowLines(TextBlock(text, textStyle), x, columnWidth, gap);
    }
    // A value of nothing but spaces counts as missing, and then the label goes too, so no label
    // stands over an empty line.
    void field(TextKey label, const QString& value) {
        const QString trimmed = value.trimmed();
        if (trimmed.isEmpty())
            return;
        fieldLabel(label);
        flow(trimmed, TextStyle::of(9.6, QFont::Normal, false, PdfInk::primary(), 0, TextAlign::natural, 3),
             left, width, 3);
        flow_.advance(12);
    }
    void bullets(TextKey label, const std::vector<QString>& items) {
        if (items.empty())
            return;
        fieldLabel(label);
        for (const QString& item : items) {
            // Room is made before the dot, because the dot is painted straight at the cursor. If
            // the page broke only when the text is flowed, the dot would stay behind on the old
            // page.
            flow_.ensureRoom(18);
            // The dot is 2.8 points across and starts 4.4 below the cursor, so its middle lies 5.8
            // down, beside the first line. It ends at 47.8, leaving 7.2 points before the text at
            // 55.
            canvas_.fillEllipse(QRectF(45, y() + 4.4, 2.8, 2.8), PdfInk::accentDeep());
            const QString trimmed = item.trimmed();
            if (trimmed.isEmpty())
                continue;
            flow(trimmed,
                 TextStyle::of(9.4, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 2.8),
                 55, 496.28, 2.8);
            flow_.advance(3);
        }
        // Together with the 3 points after the last item this makes 12, the same distance that
        // field leaves below its value.
        flow_.advance(9);
    }
    // A heading that advances by a fixed amount on one line and by its real height when it wraps.
    void heading(const TextBlock& block, qreal x, qreal columnWidth, qreal need, qreal advance) {
        // A need of 0 means the caller has already made room for the heading and for whatever is
        // painted beside it, so the heading should not break the page itself.
        flow_.fixedAdvanceBlock(block, x, columnWidth, need, advance);
    }

    // Header and footer.
    void drawHeader() {
        PdfStyle::drawRunningHeader(canvas_, localized("MVP Opportunity Report"), flow_.pageNumber());
    }

    // The code is made on first use and then shared by the cover and the footers. The optional
    // tells "not made yet" from "made, but null": a failed image is stored like any other, so it
    // is not tried again for each page.
    const QImage& footerQR() {
        if (!footerQR_)
            footerQR_ = PdfStyle::qrCode(TavlinOnlineLinks::appStore().toString(), PdfInk::primary(),
                                         PdfInk::white());
        return *footerQR_;
    }

    // Everything here sits at fixed places and goes to the canvas directly. It runs from the
    // flow's page callback, so asking the flow for room or advancing its cursor here would disturb
    // the page being set up.
    void drawFooter() {
        canvas_.fill(QRectF(left, 789.89, width, 1), PdfInk::hairline());
        PdfStyle::drawBrandMark(canvas_, left, 801.89, 9, PdfInk::accentDeep());
        canvas_.draw(TextBlock(localized("Generated") + QLatin1Char(' ') + PdfStyle::dateText(now_),
                               TextStyle::of(7.2, QFont::Medium, false, PdfInk::tertiary())),
                     left, 813.89, 228.276, 10);
        // With no code to scan, the words inviting the reader to scan go as well; the hairline,
        // the mark and the date are already drawn by then.
        if (footerQR().isNull())
            return;
        // A white plate of 30 points under an image of 25 leaves a light margin of 2.5 on each
        // side, which a scanner needs to find the code. The two texts end at 257.0576 + 254.2224 =
        // 511.28, 10 points before the plate.
        canvas_.fillRounded(QRectF(521.28, 798.89, 30, 30), 4, PdfInk::white());
        canvas_.drawImage(QRectF(523.78, 801.39, 25, 25), footerQR());
        canvas_.draw(
            TextBlock(localized("Scan to download").toUpper(),
                      TextStyle::of(6.8, QFont::Bold, true, PdfInk::tertiary(), 1.1, TextAlign::right)),
            257.0576, 802.89, 254.2224, 10);
        // Only host and path are printed, to keep the line short. The scheme is dropped here but
        // stays in the QR code, which is made from the whole address.
        const QUrl link = TavlinOnlineLinks::appStore();
        canvas_.draw(
            TextBlock(link.host() + link.path(),
                      TextStyle::of(7.6, QFont::DemiBold, false, PdfInk::secondary(), 0, TextAlign::right)),
            257.0576, 812.89, 254.2224, 11);
    }

    // Cover.
    QString statusLine() const {
        QString label = localized(report_.statusKey());
        // Both conditions count: a fallback record on a report from another source adds nothing to
        // the line. A detail of only spaces leaves the label alone, without a dangling dot.
        if (report_.source == MissionReportSource::fallback && report_.fallback) {
            const QString detail = report_.fallback->detail.trimmed();
            if (!detail.isEmpty())
                return label + QStringLiteral(" · ") + detail;
        }
        return label;
    }

    // Compares the English key, not the translated label, so the colour is the same in every
    // language. Rewording one of these keys where the status is defined has to be repeated here,
    // since a status that matches none of them is drawn in the danger colour.
    QColor statusInk() const {
        const QString key = QString::fromUtf8(report_.statusKey().english);
        if (key == QLatin1String("Approved"))
            return PdfInk::accent();
        // The middle dot takes two bytes in UTF-8, and QLatin1String would read them as two
        // characters and never match. That is why this key alone is a QStringLiteral.
        if (key == QStringLiteral("Unaudited · Quick mode") || key == QLatin1String("Not enough evidence"))
            return PdfInk::warning();
        return PdfInk::danger();
    }

    // A column of texts in which each top follows from the height of the one above, between a
    // fixed start at 212 and the hairline at 707.89. Nothing here goes through the flow, so
    // nothing can spill onto another page; text that is too long has to be cut by its height
    // limit.
    void drawCover() {
        PdfStyle::drawBrandMark(canvas_, left, 48, 15, PdfInk::accent());
        canvas_.draw(TextBlock(localized("Research brief").toUpper(),
                               TextStyle::of(9, QFont::Bold, true, PdfInk::accentBright(), 2)),
                     left, 186, width);
        // The title keeps to four lines, so the status and the prompt always have room above the hairline.
        const qreal titleHeight =
            canvas_.draw(TextBlock(report_.title, TextStyle::of(27, QFont::Bold, true, PdfInk::coverText(), 0,
                                                                TextAlign::natural, 5)),
                         left, 212, width, 150);
        // A title 33.4 points high gives 212 + 34 + 22 = 268. A status 13 points high then puts
        // the prompt max(26, 25) = 26 lower, at 294. With title and status at their limits of 150
        // and 60 the prompt starts at 384 + 72 = 456, still well above the hairline.
        const qreal statusTop = 212 + std::ceil(titleHeight) + 22;
        const qreal statusHeight =
            canvas_.draw(TextBlock(statusLine(), TextStyle::of(10, QFont::DemiBold, true, statusInk(), 0.6)),
                         left, statusTop, width, 60);
        // The prompt starts below the status line as it was drawn, and shows only whole lines above the
        // hairline.
        const qreal promptTop = statusTop + std::max<qreal>(26, std::ceil(statusHeight) + 12);
        const QString prompt = prompt_.trimmed();
        // The 12 points keep the prompt clear of the hairline. From a top of 294 this leaves
        // 401.89 points, from 456 it leaves 239.89.
        const qreal promptLimit = 707.89 - 12 - promptTop;
        if (!prompt.isEmpty() && promptLimit > 0) {
            const TextBlock block(prompt, TextStyle::of(10.5, QFont::Normal, false, PdfInk::coverSecondary(),
                                                        0, TextAlign::natural, 3.5));
            // Laid out once and then both measured and drawn from the same lines, so the bar
            // beside the prompt fits the text that is really shown, not the full prompt.
            TextLines lines = block.layOut(491.28, promptLimit);
            // A space too low for even one line can yield no lines, and then the bar must not be
            // drawn either.
            if (!lines.lines().empty()) {
                const qreal h = lines.height();
                // The bar is drawn 2 points in from the top and bottom of the text: 40 points of
                // text give a bar of 36. It keeps at least 6, so a very low line does not shrink
                // it to a speck or a negative height.
                canvas_.fillRounded(QRectF(left, promptTop + 2, 2, std::max<qreal>(h - 4, 6)), 1,
                                    PdfInk::withAlpha(PdfInk::accent(), 0.8));
                canvas_.draw(lines, 56, promptTop);
            }
        }
        canvas_.fill(QRectF(left, 707.89, width, 1), PdfInk::coverHairline());
        const auto region = StoreRegion::of(regionCode_);
        // A code that names no known region passes on an empty flag, and the code itself is still
        // handed over for printing.
        const QString flag = region ? region->flag() : QString();
        canvas_.draw(
            TextBlock(joined({flagLed(flag, regionCode_.toUpper()), PdfStyle::dateText(now_)}, u"  ·  "),
                      TextStyle::of(9, QFont::Medium, false, PdfInk::coverTertiary())),
            left, 733.89, 431.28, 24); // one line, however tall the script's line is
        drawCoverDownloadQR();
    }

    // The same image as in the footers, scaled to 44 points on a plate of 52, which leaves a
    // margin of 4. Without it both lines of text are left out, since they only make sense beside
    // the code.
    void drawCoverDownloadQR() {
        if (footerQR().isNull())
            return;
        canvas_.fillRounded(QRectF(499.28, 717.89, 52, 52), 7, PdfInk::white());
        canvas_.drawImage(QRectF(503.28, 721.89, 44, 44), footerQR());
        canvas_.draw(
            TextBlock(localized("Scan to download").toUpper(),
                      TextStyle::of(7.2, QFont::Bold, true, PdfInk::coverTertiary(), 1.4, TextAlign::right)),
            left, 730.89, 439.28, 10);
        canvas_.draw(
            TextBlock(QStringLiteral("App Store"),
                      TextStyle::of(10.5, QFont::DemiBold, true, PdfInk::coverText(), 0, TextAlign::right)),
            left, 742.89, 439.28);
    }

    // Product brief.
    void drawBrief() {
        const auto& brief = report_.productBrief;
        // The concept decides for the whole brief. When it is blank, the target user, the lists
        // and the first metric are not drawn either, even if they are filled in.
        if (!brief || brief->productConcept.trimmed().isEmpty())
            return;
        eyebrow(flow_, textKey("What to build"));
        Flow::Card card;
        // This card sets its own fill, inset and padding instead of starting from darkCard, so
        // cardTextWidth does not apply to it.
        card.radius = 8;
        card.fill = PdfInk::withAlpha(PdfInk::accent(), 0.18);
        card.inset = 12;
        card.padTop = 11;
        card.padBottom = 11;
        card.items.push_back(textItem(
            TextBlock(brief->productConcept,
                      TextStyle::of(12.5, QFont::Bold, true, PdfInk::primary(), 0, TextAlign::natural, 3))));
        flow_.drawCard(card, 10);
        flow_.advance(16);
        field(textKey("Target user"), brief->targetUser);
        field(textKey("Form & pricing"), brief->formAndPricing);
        bullets(textKey("Differentiators"), brief->differentiators);
        bullets(textKey("MVP scope"), brief->mvpScope);
        bullets(textKey("Not doing"), brief->notDoing);
        field(textKey("First metric"), brief->firstMetric);
        flow_.advance(8);
    }

    // Body.
    void drawSections() {
        // Sections come in the report's own order, and any of heading, source and body may be
        // missing. One without both heading and body is skipped even if it has a source.
        for (const MissionReport::Section& section : report_.sections) {
            if (section.heading.isEmpty() && section.body.isEmpty())
                continue;
            // One request covers heading and source line together. They take 20 + 15 = 35 points
            // when each fits one line, which leaves 37 of the 72 for the first lines of the body.
            flow_.ensureRoom(72);
            if (!section.heading.isEmpty())
                heading(TextBlock(section.heading, TextStyle::of(13, QFont::Bold, true, PdfInk::primary(), 0,
                                                                 TextAlign::natural, 2.6)),
                        left, width, 20, 20);
            // The source is a key for translation, not finished text. The pointer from constData
            // is good only until the end of this statement, so the lookup has to stay inside it.
            if (!section.sourceKey.isEmpty())
                heading(TextBlock(localized(section.sourceKey.toUtf8().constData()).toUpper(),
                                  TextStyle::of(7.2, QFont::DemiBold, true, PdfInk::tertiary(), 0.8)),
                        left, width, 15, 15);
            const QString body = section.body.trimmed();
            if (!body.isEmpty()) {
                flow(
                    body,
                    TextStyle::of(9.6, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 3.2),
                    left, width, 3.2);
                flow_.advance(18);
            }
        }
    }

    void drawAssertions() {
        if (report_.assertions.empty())
            return;
        // One place builds the headline, so the text that is measured for room is the text that
        // gets drawn.
        const auto headline = [](const MissionAssertion& assertion) {
            return TextBlock(
                QString::fromLatin1(enumRawValue(assertion.priority)) + QStringLiteral(" · ") +
                    assertion.statement,
                TextStyle::of(9.8, QFont::DemiBold, true, PdfInk::primary(), 0, TextAlign::natural, 2.4));
        };
        // The eyebrow stays with the first assertion.
        flow_.ensureRoom(
            pageNeed(16 + 46 + Flow::extraLinesHeight(headline(report_.assertions.front()), 497.28)));
        // The 16 in the request above is the advance of this eyebrow. Its own need of 30 lies
        // within the 62 already asked for, so it does not break away from the first assertion.
        eyebrow(flow_, textKey("Key assertions"));
        for (const MissionAssertion& assertion : report_.assertions) {
            // Only the height beyond the first line is added, because the 46 below already
            // contains one line. It has to be measured at the column width used for drawing,
            // 497.28.
            const qreal extra = Flow::extraLinesHeight(headline(assertion), 497.28);
            // A headline on one line takes 17 of the 46 points, which leaves 29 for the start of
            // the evidence. The bar is painted at the cursor, so this has to come before it.
            flow_.ensureRoom(pageNeed(46 + extra));
            // Priorities other than p0 and p1 share the last colour, so a new level would look
            // like the lowest one until it is given its own case.
            const QColor bar = assertion.priority == MissionAssertion::Priority::p0   ? PdfInk::danger()
                               : assertion.priority == MissionAssertion::Priority::p1 ? PdfInk::warning()
                                                                                      : PdfInk::accentDeep();
            canvas_.fillRounded(QRectF(left, y() + 2, 2.4, 11), 1.2, bar);
            heading(headline(assertion), 54, 497.28, 0, 17);
            // With no evidence the extra 10 points fall away too, and the next assertion follows
            // right below the headline.
            const QString evidence = assertion.evidence.trimmed();
            if (!evidence.isEmpty()) {
                flow(evidence,
                     TextStyle::of(8.4, QFont::Normal, false, PdfInk::tertiary(), 0, TextAlign::natural, 2.4),
                     54, 497.28, 2.4);
                flow_.advance(10);
            }
        }
        flow_.advance(6);
    }

    void drawAudit() {
        // Verdicts in a report that is not marked as audited are kept out of the PDF, so the tally
        // cannot suggest an audit took place.
        if (!report_.audited || report_.verdicts.empty())
            return;
        flow_.ensureRoom(60);
        // The eyebrow moves the cursor down by 16 when it fits one line, so y() - 15 below is one
        // point under its top: begun at 100, the cursor stands at 116 and the tally at 101. The
        // two numbers have to change together.
        eyebrow(flow_, textKey("Audit"));
        // The tally stands at the end of the heading's line; a mirrored page sets it from the left.
        canvas_.draw(
            TextBlock(QString::number(report_.passedCount()) + QStringLiteral(" / ") +
                          QString::number(report_.verdicts.size()),
                      TextStyle::of(8.4, QFont::DemiBold, false, PdfInk::tertiary(), 0, TextAlign::right)),
            left, y() - 15, width);
        for (const AuditVerdict& verdict : report_.verdicts) {
            // There are two labels only. Whatever outcome is not a pass is shown as a rejection.
            const bool passed = verdict.outcome == AuditVerdict::Outcome::pass;
            const TextBlock label(
                passed ? localized("PASS") : localized("REJECT"),
                TextStyle::of(7.2, QFont::Bold, true, passed ? PdfInk::accentDeep() : PdfInk::danger(), 0.8));
            // A verdict word longer than the column moves the texts beside it rather than breaking in two.
            const qreal textX = std::max<qreal>(90, std::ceil(left + label.naturalSize().width() + 8));
            // The right edge stays where it is, so the column narrows by as much as it moves. A
            // word 100 points wide starts the texts at left + 108, rounded up, and leaves about
            // width - 108 for them.
            const qreal textWidth = left + width - textX;
            const TextBlock assertion(
                verdict.assertion,
                TextStyle::of(9.2, QFont::DemiBold, true, PdfInk::primary(), 0, TextAlign::natural, 2.4));
            // Measured at this verdict's own width, because a long label narrows the column and
            // can add lines.
            const qreal extra = Flow::extraLinesHeight(assertion, textWidth);
            flow_.ensureRoom(pageNeed(44 + extra));
            // The 8 points are the gap before the texts. Since textX was rounded up from the
            // label's natural width, what remains here is at least that width, and the label stays
            // on one line.
            canvas_.draw(label, left, y() + 1, textX - left - 8);
            heading(assertion, textX, textWidth, 0, 16);
            // Challenge and note are set alike, one after the other. The loop goes over their
            // addresses so that neither string is copied.
            for (const QString* text : {&verdict.challenge, &verdict.note}) {
                const QString trimmed = text->trimmed();
                if (trimmed.isEmpty())
                    continue;
                flow(
                    trimmed,
                    TextStyle::of(8.4, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 2.4),
                    textX, textWidth, 2.4);
                flow_.advance(4);
            }
            flow_.advance(8);
        }
    }

    // Launch radar.
    struct LaunchEntry {
        // The blocks are built once and then read by both entryHeight and drawLaunch. A missing
        // summary or link stays an empty optional rather than an empty text, so that its gap is
        // left out along with it.
        TextBlock meta;
        TextBlock title;
        std::optional<TextBlock> summary;
        std::optional<TextBlock> link;
    };

    // Turns a signal into finished text without touching the page. A source other than Hacker News
    // is labelled as Product Hunt, so a third source would need its own case here.
    static LaunchEntry makeEntry(const MissionLaunchSignal& signal) {
        std::vector<TextPiece> meta{localized(signal.source == MissionLaunchSignal::Source::hackerNews
                                                  ? "Hacker News"
                                                  : "Product Hunt")
                                        .toUpper()};
        // Tests whether the number is there, not whether it is above zero: a signal with 0 points
        // says so, and only an unknown count is left out.
        if (signal.points)
            meta.emplace_back(localizedCount("%lld point", "%lld points", *signal.points));
        if (signal.commentCount)
            meta.emplace_back(localizedCount("%lld comment", "%lld comments", *signal.commentCount));
        LaunchEntry entry{
            TextBlock(joined(meta, u"  ·  "),
                      TextStyle::of(7.2, QFont::DemiBold, true, PdfInk::tertiary(), 0.6)),
            TextBlock(signal.title.trimmed(), TextStyle::of(9.6, QFont::DemiBold, false, PdfInk::primary(), 0,
                                                            TextAlign::natural, 2.6)),
            {},
            {}};
        if (!signal.summary.trimmed().isEmpty())
            entry.summary = TextBlock(
                signal.summary.trimmed(),
                TextStyle::of(8.8, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 2.4));
        if (!signal.urlString.trimmed().isEmpty())
            entry.link = TextBlock(
                signal.urlString.trimmed(),
                TextStyle::of(8, QFont::Normal, false, PdfInk::tertiary(), 0, TextAlign::natural, 2));
        return entry;
    }

    // Adds up the same steps that drawLaunch takes, so the two must change together. With a title
    // of 12, a summary of 22 and a link of 10 points it gives 12 + 14 = 26, then 50, then 66. The
    // 4 points that close an entry are left to the callers.
    static qreal entryHeight(const LaunchEntry& entry) {
        qreal height = entry.title.height(width) + 12 + 2;
        if (entry.summary)
            height += entry.summary->height(width) + 2;
        if (entry.link)
            height += entry.link->height(width) + 6;
        return height;
    }

    void drawLaunch() {
        if (!report_.launch || report_.launch->signals.empty())
            return;
        // All entries are made before anything is drawn, because the height of the first one
        // decides whether the eyebrow still fits on this page.
        std::vector<LaunchEntry> entries;
        for (const MissionLaunchSignal& signal : report_.launch->signals)
            entries.push_back(makeEntry(signal));
        // The eyebrow takes 16 and the caption 13, together 29 of the 34 points; the 4 are the gap
        // that closes the entry. The heading therefore moves to the next page together with its
        // first entry.
        flow_.ensureRoom(pageNeed(entryHeight(entries.front()) + 4 + 34));
        eyebrow(flow_, textKey("External launch radar"));
        caption(flow_,
                "Directional market reference from Product Hunt and Hacker News — not evidence of demand in "
                "this category.");
        for (const LaunchEntry& entry : entries) {
            // Keeps an entry whole where it can. One taller than a page is capped by pageNeed and
            // starts on a fresh page, and its lines then flow on from there.
            flow_.ensureRoom(pageNeed(entryHeight(entry) + 10));
            // The meta line is painted directly and does not move the cursor, so the advance of
            // the same 12 points has to follow.
            canvas_.draw(entry.meta, left, y(), width, 12);
            flow_.advance(12);
            if (!entry.title.isEmpty()) {
                flow_.flowLines(entry.title, left, width, 2.6);
                flow_.advance(2);
            }
            if (entry.summary) {
                flow_.flowLines(*entry.summary, left, width, 2.4);
                flow_.advance(2);
            }
            if (entry.link) {
                flow_.flowLines(*entry.link, left, width, 2);
                flow_.advance(6);
            }
            flow_.advance(4);
        }
        flow_.advance(8);
    }

    // Fallback conclusion.
    static TextBlock factLine(TextKey label, const QString& value) {
        // Label and value form one block, so a long value wraps as running text instead of needing
        // a column of its own. The two spaces at the end of the label are the only gap between
        // them.
        TextBlock line(
            localized(label).toUpper() + QStringLiteral("  "),
            TextStyle::of(7, QFont::DemiBold, true, PdfInk::coverTertiary(), 0.8, TextAlign::natural, 2.2));
        // The value may run the other way from the label, such as a Latin product name after a
        // Hebrew label. Isolating it keeps it from reordering the label and the spaces around it.
        line.append(ownDirectionIsolated(value), TextStyle::of(8.8, QFont::Normal, false, PdfInk::coverText(),
                                                               0, TextAlign::natural, 2.2));
        return line;
    }

    // The two counts and the freshness are listed every time, zeros included. Coverage and
    // metadata signals appear only when the summary holds them, so a number that was not collected
    // does not read as zero.
    std::vector<TextBlock> evidenceFacts() const {
        const MissionEvidenceSummary& evidence = report_.evidence;
        std::vector<TextBlock> facts;
        facts.push_back(factLine(textKey("Competitors"), QString::number(evidence.competitorCount)));
        facts.push_back(factLine(textKey("Signal clusters"), QString::number(evidence.clusterCount)));
        if (evidence.metadataCoverage)
            facts.push_back(factLine(textKey("Metadata coverage"),
                                     QString::number(*evidence.metadataCoverage) + QStringLiteral(" / ") +
                                         QString::number(evidence.competitorCount)));
        if (evidence.metadataSignalCount)
            facts.push_back(
                factLine(textKey("Metadata signals"), QString::number(*evidence.metadataSignalCount)));
        // Without any review analysis the days are the largest integer, which reads as no date at all.
        const bool unknown = evidence.freshnessDays == std::numeric_limits<std::int64_t>::max();
        facts.push_back(factLine(
            textKey("Freshness"),
            unknown ? MissionDraftPrompts::freshnessText(evidence.freshnessDays)
                    : localizedCount("Updated %d day ago", "Updated %d days ago", evidence.freshnessDays)));
        return facts;
    }

    // The label keeps the reason 18 points below its top, however tall the label is.
    static Flow::CardItem cardLabel(TextBlock label) {
        // Measured before the block is moved into the item on the next line. A label 9.5 points
        // high gets 8.5 after it; one that wraps to 20 would give -2, which the maximum turns into
        // 0 so the next text does not climb into it.
        const qreal height = label.height(cardTextWidth);
        return textItem(std::move(label), 0, std::max<qreal>(0, 18 - height));
    }

    void drawFallbackConclusion() {
        // The same pair of conditions as in statusLine, so the cover and this card agree on
        // whether the report is a fallback.
        if (report_.source != MissionReportSource::fallback || !report_.fallback)
            return;
        Flow::Card card = darkCard();
        card.items.push_back(
            cardLabel(TextBlock(localized(report_.statusKey()).toUpper(),
                                TextStyle::of(7.2, QFont::DemiBold, true, PdfInk::coverSecondary(), 0.9))));
        card.items.push_back(textItem(
            TextBlock(MissionReport::Fallback::reasonText(report_.fallback->kind),
                      TextStyle::of(14, QFont::Bold, true, PdfInk::coverText(), 0, TextAlign::natural, 3))));
        // The detail is optional, while the status, the reason and the facts are put on the card
        // each time.
        if (!report_.fallback->detail.isEmpty())
            card.items.push_back(
                textItem(TextBlock(report_.fallback->detail,
                                   TextStyle::of(8.8, QFont::Normal, false, PdfInk::coverSecondary(), 0,
                                                 TextAlign::natural, 2.4)),
                         4, 4));
        card.items.push_back(ruleItem(PdfInk::coverElevated(), 4, 6));
        // The facts come back by value and live until the loop ends, so moving each one out leaves
        // nothing half empty behind.
        for (TextBlock& fact : evidenceFacts())
            card.items.push_back(textItem(std::move(fact), 0, 3));
        // The label goes with its card: never alone at the foot of a page with the card on the next.
        flow_.ensureRoom(16 + Flow::cardHeight(card) + 18);
        // This eyebrow is the 16 in the request above, which also covers the card's height and 18
        // points more.
        eyebrow(flow_, textKey("Diagnosis"));
        flow_.drawCard(card, 18);
        flow_.advance(18);
        eyebrow(flow_, textKey("Next Step"));
        const ProgramText next = localized("Fix the issue above, then retry the research. Evidence is kept.");
        if (!next.isEmpty()) {
            flow(next,
                 TextStyle::of(9.4, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 3),
                 left, width, 3);
            flow_.advance(8);
        }
    }

    // Charter.
    void sectionLabel(const char* number, const char* title) {
        // The numbers are fixed to their parts, not counted. A charter without a revenue estimate
        // goes from 01 to 03 rather than renumbering, so a given number means the same part in
        // each report.
        TextBlock label(QString::fromLatin1(number) + QStringLiteral("  "),
                        TextStyle::of(8, QFont::Bold, true, PdfInk::accentDeep()));
        label.append(localized(title), TextStyle::of(10.5, QFont::DemiBold, true, PdfInk::primary()));
        heading(label, left, width, 17, 17);
    }

    void drawCharter() {
        if (!report_.charter || report_.charter->isEmpty())
            return;
        // The parts are drawn in the order of their printed numbers. Each one checks its own data,
        // so the charter may be filled in partly.
        const MissionCharter& charter = *report_.charter;
        flow_.ensureRoom(110);
        eyebrow(flow_, textKey("Product charter & go-to-market"));
        drawCharterNaming(charter.naming);
        drawCharterRevenue(charter.revenue);
        drawCharterRoadmap(charter.roadmap);
        // Each function returns the lead, the name and the paragraph of one entry as a tuple, in
        // the order drawEntries unpacks them. Swapping two of them would still compile, since
        // drawEntries is a template and they are alike as text.
        drawEntries("04", "Audience coverage map", charter.segments.size(), [&](std::size_t i) {
            const auto& segment = charter.segments[i];
            return std::tuple(MissionCharterFormat::percent(segment.share), segment.name, segment.detail);
        });
        drawEntries("05", "Fastest go-to-market plays", charter.plays.size(), [&](std::size_t i) {
            const auto& play = charter.plays[i];
            return std::tuple(QString::number(i + 1) + QLatin1Char('.'), play.channel, play.tactic);
        });
        if (charter.aso && !charter.aso->isEmpty())
            drawCharterASO(*charter.aso);
    }

    void drawCharterNaming(const MissionCharter::Naming& naming) {
        // The name decides for the card: without it, the alternates, pitch, timeline and tech
        // stack are not shown either.
        if (naming.productName.isEmpty())
            return;
        Flow::Card card = darkCard();
        card.items.push_back(
            cardLabel(TextBlock(QStringLiteral("01 · ") + localized("Product definition & naming").toUpper(),
                                TextStyle::of(7.2, QFont::DemiBold, true, PdfInk::coverSecondary(), 0.9))));
        card.items.push_back(textItem(
            TextBlock(naming.productName, TextStyle::of(18, QFont::Bold, true, PdfInk::coverText()))));
        if (!naming.alternates.empty()) {
            QStringList alternates(naming.alternates.begin(), naming.alternates.end());
            card.items.push_back(
                textItem(TextBlock(QStringLiteral("· ") + alternates.join(QStringLiteral(" / ")),
                                   TextStyle::of(8.6, QFont::Medium, false, PdfInk::coverSecondary())),
                         1, 3));
        }
        if (!naming.pitch.isEmpty())
            card.items.push_back(textItem(
                TextBlock(naming.pitch, TextStyle::of(9.2, QFont::DemiBold, false, PdfInk::accentBright(), 0,
                                                      TextAlign::natural, 2.6)),
                2, 8));
        // Collected before the rule is added, so the rule appears only when at least one fact
        // stands below it.
        std::vector<TextBlock> facts;
        if (!naming.timeline.isEmpty())
            facts.push_back(factLine(textKey("Delivery"), naming.timeline));
        if (!naming.techStack.isEmpty())
            facts.push_back(factLine(textKey("Tech stack"), naming.techStack));
        if (!facts.empty())
            card.items.push_back(ruleItem(PdfInk::coverElevated(), 4, 6));
        for (TextBlock& fact : facts)
            card.items.push_back(textItem(std::move(fact), 0, 3));
        flow_.drawCard(card, 18);
        flow_.advance(16);
    }

    static double monthlyAmount(const MissionCharter::Tier& tier, double netUnitRevenue) {
        // Written as !(x > 0) rather than x <= 0 because a comparison with NaN is false: this way
        // NaN counts as no revenue instead of slipping through.
        if (tier.monthlyDownloads < 1 || !(tier.conversionPercent > 0) || !(netUnitRevenue > 0))
            return 0;
        // Downloads times conversion times net revenue per unit. With 2000 downloads, 3 percent
        // and 4.50 it is 60 sales and 270 a month. Infinity passes the tests above, which is why
        // both factors go through finiteOr.
        const double amount = finiteOr(tier.conversionPercent) * static_cast<double>(tier.monthlyDownloads) /
                              100 * finiteOr(netUnitRevenue);
        // Two finite but huge factors can still overflow to infinity when multiplied, and the card
        // then shows zero instead.
        return std::isfinite(amount) ? amount : 0;
    }

    // Draws the tiers as cards in rows of three. Each row goes through its tiers twice, first to
    // build and measure the texts and then to draw them, because the cards of a row share the
    // height of the tallest.
    void drawCharterRevenue(const MissionCharter::Revenue& revenue) {
        if (revenue.tiers.empty())
            return;
        flow_.ensureRoom(150);
        sectionLabel("02", "First-year revenue estimate");
        if (!revenue.pricingModel.isEmpty())
            heading(TextBlock(revenue.pricingModel,
                              TextStyle::of(8.2, QFont::Medium, false, PdfInk::secondary())),
                    left, width, 14, 14);
        // These three belong together: the step is the card's width plus a gap of 8, the text
        // width is the card's less 9 on either side, and three cards span 2 × 171.76 + 163.76 =
        // 507.28. More cards in a row would need narrower ones.
        constexpr qreal cardWidth = 163.76;
        constexpr qreal step = 171.76;
        constexpr qreal textWidth = 145.76;
        constexpr std::size_t perRow = 3;
        struct TierCard {
            TextBlock title, amount, note;
        };
        for (std::size_t rowStart = 0; rowStart < revenue.tiers.size(); rowStart += perRow) {
            // The last row may be short. Four tiers make one row from 0 to 3 and another from 3 to
            // 4, with a single card at the left.
            const std::size_t rowEnd = std::min(revenue.tiers.size(), rowStart + perRow);
            std::vector<TierCard> cards;
            // Smallest heights for title and amount, so rows of short texts still look alike. A
            // note of 10 points then gives a card of 9 + 10 + 22 + 10 + 9 = 60.
            qreal titleHeight = 10, amountHeight = 22, noteHeight = 0;
            for (std::size_t i = rowStart; i < rowEnd; ++i) {
                const MissionCharter::Tier& tier = revenue.tiers[i];
                // The baseline is the one dark card. The same test is repeated when drawing, and
                // the two must agree, since the text colours are chosen here and the fill there.
                const bool dark = tier.level == MissionCharter::Tier::Level::baseline;
                const char* name = dark                                                      ? "Baseline"
                                   : tier.level == MissionCharter::Tier::Level::conservative ? "Conservative"
                                                                                             : "Optimistic";
                TierCard card{
                    TextBlock(localized(name),
                              TextStyle::of(7.4, QFont::DemiBold, true,
                                            dark ? PdfInk::coverSecondary() : PdfInk::tertiary(), 0.6)),
                    TextBlock(MissionCharterFormat::usd(monthlyAmount(tier, revenue.netUnitRevenueUSD)) +
                                  QStringLiteral(" / ") + localized("mo"),
                              TextStyle::of(14.5, QFont::Bold, true,
                                            dark ? PdfInk::accentBright() : PdfInk::primary())),
                    TextBlock(MissionCharterFormat::assumption(tier),
                              TextStyle::of(7.4, QFont::Normal, false,
                                            dark ? PdfInk::coverTertiary() : PdfInk::tertiary(), 0,
                                            TextAlign::natural, 1.8))};
                titleHeight = std::max(titleHeight, card.title.height(textWidth));
                // The 4 points are the gap above the note. An amount 17.5 high stays at the
                // minimum of 22, one of 20 raises the whole row to 24.
                amountHeight = std::max(amountHeight, card.amount.height(textWidth) + 4);
                noteHeight = std::max(noteHeight, card.note.height(textWidth));
                cards.push_back(std::move(card));
            }
            const qreal cardHeight = 9 + titleHeight + amountHeight + noteHeight + 9;
            // A row is not split between pages, as its cards are boxes painted in one go. The 12
            // points cover the gap of 8 or 10 that follows.
            flow_.ensureRoom(pageNeed(cardHeight + 12));
            // Read only after room was made, because that can begin a new page and move the
            // cursor.
            const qreal top = y();
            for (std::size_t k = 0; k < cards.size(); ++k) {
                // k starts again at 0 in each row, so the tier is found at rowStart + k, while the
                // position across uses k alone.
                const bool dark = revenue.tiers[rowStart + k].level == MissionCharter::Tier::Level::baseline;
                const qreal x = left + static_cast<qreal>(k) * step;
                const QRectF rect(x, top, cardWidth, cardHeight);
                if (dark) {
                    canvas_.fillRounded(rect, 8, PdfInk::cover());
                } else {
                    canvas_.fillRounded(rect, 8, PdfInk::withAlpha(PdfInk::accent(), 0.08));
                    canvas_.strokeRounded(rect, 8, PdfInk::hairline(), 0.8);
                }
                canvas_.draw(cards[k].title, x + 9, top + 9, textWidth);
                // Offsets use the row's shared heights, not this card's own, so amounts and notes
                // line up across the cards even when one title wraps.
                canvas_.draw(cards[k].amount, x + 9, top + 9 + titleHeight, textWidth);
                canvas_.draw(cards[k].note, x + 9, top + 9 + titleHeight + amountHeight, textWidth);
            }
            // Painting on the canvas leaves the cursor where it was, so it is set below the row by
            // hand. The 8 points between rows equal the gap between cards; after the last row it
            // is 10.
            flow_.setCursorY(top + cardHeight + (rowEnd < revenue.tiers.size() ? 8 : 10));
        }
        const QString basis = revenue.basis.trimmed();
        if (!basis.isEmpty()) {
            flow(basis,
                 TextStyle::of(8, QFont::Normal, false, PdfInk::tertiary(), 0, TextAlign::natural, 2.4), left,
                 width, 2.4);
            flow_.advance(14);
        }
    }

    void drawCharterRoadmap(const std::vector<MissionCharter::Stage>& stages) {
        if (stages.empty())
            return;
        flow_.ensureRoom(90);
        sectionLabel("03", "Feature roadmap & evolution");
        for (const MissionCharter::Stage& stage : stages) {
            // Version, title and badge become one line, such as "1.1  Sharing  [Next]". The spaces
            // and brackets come with their part, so a missing one leaves no trace.
            QString text = stage.version;
            if (!stage.title.isEmpty())
                text += QStringLiteral("  ") + stage.title;
            if (!stage.badge.isEmpty())
                text += QStringLiteral("  [") + stage.badge + QLatin1Char(']');
            const TextBlock block(text, TextStyle::of(10, QFont::DemiBold, true, PdfInk::primary()));
            // One line of heading takes 15 of the 56 points, leaving 41 for the first items, so a
            // stage does not begin at the very foot of a page.
            flow_.ensureRoom(pageNeed(56 + Flow::extraLinesHeight(block, width)));
            heading(block, left, width, 0, 15);
            for (const QString& item : stage.items) {
                // As in bullets, room comes before the dot, so that dot and text start on the same
                // page.
                flow_.ensureRoom(16);
                canvas_.fillEllipse(QRectF(45, y() + 4.2, 2.6, 2.6), PdfInk::accentDeep());
                const QString trimmed = item.trimmed();
                if (trimmed.isEmpty())
                    continue;
                flow(
                    trimmed,
                    TextStyle::of(8.8, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 2.4),
                    54, 497.28, 2.4);
                flow_.advance(2);
            }
            flow_.advance(8);
        }
    }

    // The numbered lists of the charter share this layout. The caller gives a count and a function
    // from index to texts, so different types of entry need no common base. The function is called
    // once for each index, in order.
    template <typename Entry>
    void drawEntries(const char* number, const char* title, std::size_t count, Entry entry) {
        if (count == 0)
            return;
        flow_.ensureRoom(80);
        sectionLabel(number, title);
        for (std::size_t i = 0; i < count; ++i) {
            const auto [lead, name, paragraph] = entry(i);
            TextBlock line(lead + QStringLiteral("  "),
                           TextStyle::of(9, QFont::Bold, true, PdfInk::accentDeep()));
            line.append(name, TextStyle::of(9.4, QFont::DemiBold, true, PdfInk::primary()));
            // The heading takes 14 of the 34 points when it fits one line, which leaves 20 for the
            // first line of the paragraph. Lines beyond the first are added on top.
            flow_.ensureRoom(pageNeed(34 + Flow::extraLinesHeight(line, width)));
            heading(line, left, width, 0, 14);
            const QString trimmed = paragraph.trimmed();
            // An entry without a paragraph is a single line, and the next follows without the 8
            // points that part paragraphs.
            if (trimmed.isEmpty())
                continue;
            flow(trimmed,
                 TextStyle::of(8.6, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 2.4),
                 left, width, 2.4);
            flow_.advance(8);
        }
        flow_.advance(4);
    }

    void drawCharterASO(const MissionCharter::ASO& aso) {
        std::vector<TextBlock> facts;
        if (!aso.title.isEmpty())
            facts.push_back(factLine(textKey("Title"), aso.title));
        if (!aso.subtitle.isEmpty())
            facts.push_back(factLine(textKey("Subtitle"), aso.subtitle));
        if (!aso.hook.isEmpty())
            facts.push_back(factLine(textKey("Hook"), aso.hook));
        // The label is added only after this test, so the card cannot appear with nothing but its
        // label.
        if (facts.empty())
            return;
        Flow::Card card = darkCard();
        card.items.push_back(cardLabel(
            TextBlock(QStringLiteral("06 · ") + localized("First-screen ASO title & subtitle").toUpper(),
                      TextStyle::of(7.2, QFont::DemiBold, true, PdfInk::coverSecondary(), 0.9))));
        for (TextBlock& fact : facts)
            card.items.push_back(textItem(std::move(fact), 0, 4));
        flow_.drawCard(card, 12);
        flow_.advance(12);
    }

    // Charts.
    void drawCharts() {
        // The namespace has to be spelled out: inside the class the plain name finds this method,
        // which takes no arguments and hides the free function.
        if (report_.charts)
            ResearchReportPdf::drawCharts(canvas_, flow_, *report_.charts);
    }

    PdfCanvas& canvas_;
    const QString& prompt_;
    const QString& regionCode_;
    const MissionReport& report_;
    // Copied once, so the cover and each footer carry the same moment however long the drawing
    // takes.
    QDateTime now_;
    PdfPageFlow flow_;
    std::optional<QImage> footerQR_;
};

} // namespace

// Without the limit, text taller than a page would ask for room that no new page can give. The
// excess is left to the flow, which carries lines over to the next page.
qreal pageNeed(qreal need) {
    return std::min(need, pageRoom);
}

// Asks for 30 points and advances 16, so at least 14 remain below it. A part that must keep more
// together with its eyebrow makes room beforehand and counts these 16 in.
void eyebrow(PdfPageFlow& flow, TextKey text) {
    flow.fixedAdvanceBlock(TextBlock(localized(text).toUpper(),
                                     TextStyle::of(8.2, QFont::Bold, true, PdfInk::accentDeep(), 1.2)),
                           left, width, 30, 16);
}

void caption(PdfPageFlow& flow, const char* text) {
    flow.fixedAdvanceBlock(
        TextBlock(localized(text), TextStyle::of(8, QFont::Medium, false, PdfInk::tertiary())), left, width,
        16, 13);
}

// Draws the whole report into memory. An empty result means failure, and write relies on that.
QByteArray render(const QString& prompt, const QString& regionCode, const MissionReport& report,
                  const QDateTime& now, std::stop_token stop) {
    // Declared outside the block because the canvas writes through a pointer to it. The composer
    // goes first when the block ends, then the canvas, and only then are the bytes returned.
    QByteArray bytes;
    {
        PdfCanvas canvas(&bytes, report.title, PdfStyle::documentDirection(), std::move(stop));
        Composer composer(canvas, prompt, regionCode, report, now);
        composer.compose();
        // Checked again because the canvas may have become invalid at any point in compose.
        // Whatever was written by then is dropped rather than returned as a partial document.
        if (!canvas.isValid())
            return {};
        canvas.finish();
    }
    return bytes;
}

// The arguments are taken by value and moved into the job, because render and the Composer only
// refer to them and the caller's own may be gone by the time it runs.
Task<Expected<QString, QString>> write(std::stop_token token, QString prompt, QString regionCode,
                                       MissionReport report) {
    // Drawn and written in the job, so the GUI thread waits for neither.
    co_return co_await offload(
        token,
        [prompt = std::move(prompt), regionCode = std::move(regionCode), report = std::move(report),
         now = Clock::shared().now(),
         language = LanguageBundle::shared().snapshot()](std::stop_token stop) -> Expected<QString, QString> {
            // The clock and the language were read when the job was put together, not when it
            // runs. The guard needs a name: a nameless one would be destroyed at once, before
            // render looks up its first text.
            const LanguageBundle::Pinned pinned(LanguageBundle::shared(), language);
            const QByteArray bytes = render(prompt, regionCode, report, now, std::move(stop));
            if (bytes.isEmpty())
                return Unexpected(QStringLiteral("The PDF could not be drawn."));
            // Uses the same moment as the pages, so the time given to the file and the date
            // printed in it come from one reading of the clock.
            return ExportFile::write(QString::fromLatin1(folderName), report.title, bytes, now);
        });
}

} // namespace tavlin::ResearchReportPdf
