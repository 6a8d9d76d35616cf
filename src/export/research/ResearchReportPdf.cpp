#include "export/research/ResearchReportPdf.h"

#include "core/Clock.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "core/Text.h"
#include "export/ExportFile.h"
#include "export/pdf/PdfInk.h"
#include "export/pdf/PdfPageFlow.h"
#include "graphics/chart/ChartGeometry.h"
#include "graphics/chart/OpportunityChartGeometry.h"
#include "graphics/chart/RadarChartGeometry.h"
#include "language/Localized.h"
#include "platform/TavlinOnlineLinks.h"
#include "research/drafting/MissionDraftPrompts.h"
#include "research/model/MissionCharterFormat.h"
#include "store/StoreRegion.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace tavlin::ResearchReportPdf {

namespace {

using Flow = PdfPageFlow;
constexpr qreal left = Flow::left;
constexpr qreal width = Flow::contentWidth;
constexpr qreal pageRoom = Flow::bottomLimit - Flow::bodyTop;
constexpr qreal cardTextWidth = 479.28;

// A need never asks for more than a page, so a page break always makes room.
qreal pageNeed(qreal need) {
    return std::min(need, pageRoom);
}

qreal fraction(double value) {
    return std::clamp(finiteOr(value), 0.0, 1.0);
}

// 100 × the value, rounded half away from zero; 0 outside the values.
QString readingText(const MissionRadarChart::Series* series, std::size_t index) {
    return series ? percent(*series, index) : QStringLiteral("0");
}

// The text on one line of the width, ending in "…" when it had to be shortened.
QString elidedToLine(const QString& text, const TextStyle& textStyle, qreal lineWidth) {
    const QFontMetricsF metrics(PdfText::font(textStyle));
    return metrics.elidedText(text, Qt::ElideRight, lineWidth * PdfText::unitsPerPoint);
}

QColor kanoInk(MissionKanoCategory category) {
    switch (category) {
    case MissionKanoCategory::reverse:
        return PdfInk::danger();
    case MissionKanoCategory::performance:
        return PdfInk::warning();
    case MissionKanoCategory::delighter:
        return PdfInk::accentDeep();
    case MissionKanoCategory::mustBe:
        return PdfInk::cobalt();
    case MissionKanoCategory::indifferent:
        break;
    }
    return PdfInk::secondary();
}

Flow::CardItem textItem(TextBlock text, qreal gapBefore = 0, qreal extraAfter = 0) {
    Flow::CardItem item;
    item.gapBefore = gapBefore;
    item.text = std::move(text);
    item.extraAfter = extraAfter;
    return item;
}

Flow::CardItem ruleItem(const QColor& colour, qreal gapBefore, qreal extraAfter) {
    Flow::CardItem item;
    item.gapBefore = gapBefore;
    item.rule = colour;
    item.extraAfter = extraAfter;
    return item;
}

Flow::Card darkCard() {
    Flow::Card card;
    card.fill = PdfInk::cover();
    return card;
}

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

    void compose() {
        flow_.beginPage(true);
        if (!canvas_.isValid())
            return;
        drawCover();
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

    bool hasBody() const {
        if (report_.productBrief)
            return true;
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
    void eyebrow(const char* text) {
        flow_.fixedAdvanceBlock(TextBlock(localized(text).toUpper(),
                                          TextStyle::of(8.2, QFont::Bold, true, PdfInk::accentDeep(), 1.2)),
                                left, width, 30, 16);
    }
    void fieldLabel(const char* text) {
        flow_.fixedAdvanceBlock(TextBlock(localized(text).toUpper(),
                                          TextStyle::of(7.4, QFont::DemiBold, true, PdfInk::tertiary(), 0.9)),
                                left, width, 26, 15);
    }
    void caption(const char* text) {
        flow_.fixedAdvanceBlock(
            TextBlock(localized(text), TextStyle::of(8, QFont::Medium, false, PdfInk::tertiary())), left,
            width, 16, 13);
    }
    void flow(const QString& text, const TextStyle& textStyle, qreal x, qreal columnWidth, qreal gap) {
        flow_.flowLines(TextBlock(text, textStyle), x, columnWidth, gap);
    }
    void field(const char* label, const QString& value) {
        const QString trimmed = value.trimmed();
        if (trimmed.isEmpty())
            return;
        fieldLabel(label);
        flow(trimmed, TextStyle::of(9.6, QFont::Normal, false, PdfInk::primary(), 0, TextAlign::natural, 3),
             left, width, 3);
        flow_.advance(12);
    }
    void bullets(const char* label, const std::vector<QString>& items) {
        if (items.empty())
            return;
        fieldLabel(label);
        for (const QString& item : items) {
            flow_.ensureRoom(18);
            canvas_.fillEllipse(QRectF(45, y() + 4.4, 2.8, 2.8), PdfInk::accentDeep());
            const QString trimmed = item.trimmed();
            if (trimmed.isEmpty())
                continue;
            flow(trimmed,
                 TextStyle::of(9.4, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 2.8),
                 55, 496.28, 2.8);
            flow_.advance(3);
        }
        flow_.advance(9);
    }
    // A heading that advances by a fixed amount on one line and by its real height when it wraps.
    void heading(const TextBlock& block, qreal x, qreal columnWidth, qreal need, qreal advance) {
        flow_.fixedAdvanceBlock(block, x, columnWidth, need, advance);
    }

    // Header and footer.
    void drawHeader() {
        PdfStyle::drawRunningHeader(canvas_, localized("MVP Opportunity Report"), flow_.pageNumber());
    }

    const QImage& footerQR() {
        if (!footerQR_)
            footerQR_ = PdfStyle::qrCode(TavlinOnlineLinks::appStore().toString(), PdfInk::primary(),
                                         PdfInk::white());
        return *footerQR_;
    }

    void drawFooter() {
        canvas_.fill(QRectF(left, 789.89, width, 1), PdfInk::hairline());
        PdfStyle::drawBrandMark(canvas_, left, 801.89, 9, PdfInk::accentDeep());
        canvas_.draw(TextBlock(localized("Generated") + QLatin1Char(' ') + PdfStyle::dateText(now_),
                               TextStyle::of(7.2, QFont::Medium, false, PdfInk::tertiary())),
                     left, 813.89, 228.276, 10);
        if (!footerQR().isNull()) {
            canvas_.fillRounded(QRectF(521.28, 798.89, 30, 30), 4, PdfInk::white());
            canvas_.drawImage(QRectF(523.78, 801.39, 25, 25), footerQR());
        }
        canvas_.draw(
            TextBlock(localized("Scan to download").toUpper(),
                      TextStyle::of(6.8, QFont::Bold, true, PdfInk::tertiary(), 1.1, TextAlign::right)),
            257.0576, 802.89, 254.2224, 10);
        const QUrl link = TavlinOnlineLinks::appStore();
        canvas_.draw(
            TextBlock(link.host() + link.path(),
                      TextStyle::of(7.6, QFont::DemiBold, false, PdfInk::secondary(), 0, TextAlign::right)),
            257.0576, 812.89, 254.2224, 11);
    }

    // Cover.
    QString statusLine() const {
        QString label = localized(report_.statusKey());
        if (report_.source == MissionReportSource::fallback && report_.fallback) {
            const QString detail = report_.fallback->detail.trimmed();
            if (!detail.isEmpty())
                return label + QStringLiteral(" · ") + detail;
        }
        return label;
    }

    QColor statusInk() const {
        const QString key = QString::fromUtf8(report_.statusKey().english);
        if (key == QLatin1String("Approved"))
            return PdfInk::accent();
        if (key == QStringLiteral("Unaudited · Quick mode") || key == QLatin1String("Not enough evidence"))
            return PdfInk::warning();
        return PdfInk::danger();
    }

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
        const qreal statusTop = 212 + std::ceil(titleHeight) + 22;
        const qreal statusHeight =
            canvas_.draw(TextBlock(statusLine(), TextStyle::of(10, QFont::DemiBold, true, statusInk(), 0.6)),
                         left, statusTop, width, 60);
        // The prompt starts below the status line as it was drawn, and shows only whole lines above the
        // hairline.
        const qreal promptTop = statusTop + std::max<qreal>(26, std::ceil(statusHeight) + 12);
        const QString prompt = prompt_.trimmed();
        const qreal promptLimit = 707.89 - 12 - promptTop;
        if (!prompt.isEmpty() && promptLimit > 0) {
            const TextBlock block(prompt, TextStyle::of(10.5, QFont::Normal, false, PdfInk::coverSecondary(),
                                                        0, TextAlign::natural, 3.5));
            TextLines lines = block.layOut(491.28, promptLimit);
            if (!lines.lines().empty()) {
                const qreal h = lines.height();
                canvas_.fillRounded(QRectF(left, promptTop + 2, 2, std::max<qreal>(h - 4, 6)), 1,
                                    PdfInk::withAlpha(PdfInk::accent(), 0.8));
                canvas_.draw(lines, 56, promptTop);
            }
        }
        canvas_.fill(QRectF(left, 707.89, width, 1), PdfInk::coverHairline());
        const QString code = regionCode_.toLower();
        const QString flag = StoreRegionCatalog::isSupported(code) ? StoreRegion(code).flag() : QString();
        canvas_.draw(TextBlock(flag + QStringLiteral("  ") + regionCode_.toUpper() + QStringLiteral("  ·  ") +
                                   PdfStyle::dateText(now_),
                               TextStyle::of(9, QFont::Medium, false, PdfInk::coverTertiary())),
                     left, 733.89, 431.28, 14);
        drawCoverDownloadQR();
    }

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
        if (!brief || brief->productConcept.trimmed().isEmpty())
            return;
        eyebrow("What to build");
        Flow::Card card;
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
        field("Target user", brief->targetUser);
        field("Form & pricing", brief->formAndPricing);
        bullets("Differentiators", brief->differentiators);
        bullets("MVP scope", brief->mvpScope);
        bullets("Not doing", brief->notDoing);
        field("First metric", brief->firstMetric);
        flow_.advance(8);
    }

    // Body.
    void drawSections() {
        for (const MissionReport::Section& section : report_.sections) {
            if (section.heading.isEmpty() && section.body.isEmpty())
                continue;
            flow_.ensureRoom(72);
            if (!section.heading.isEmpty())
                heading(TextBlock(section.heading, TextStyle::of(13, QFont::Bold, true, PdfInk::primary(), 0,
                                                                 TextAlign::natural, 2.6)),
                        left, width, 20, 20);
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
        const auto headline = [](const MissionAssertion& assertion) {
            return TextBlock(
                QString::fromLatin1(enumRawValue(assertion.priority)) + QStringLiteral(" · ") +
                    assertion.statement,
                TextStyle::of(9.8, QFont::DemiBold, true, PdfInk::primary(), 0, TextAlign::natural, 2.4));
        };
        // The eyebrow stays with the first assertion.
        flow_.ensureRoom(
            pageNeed(16 + 46 + Flow::extraLinesHeight(headline(report_.assertions.front()), 497.28)));
        eyebrow("Key assertions");
        for (const MissionAssertion& assertion : report_.assertions) {
            const qreal extra = Flow::extraLinesHeight(headline(assertion), 497.28);
            flow_.ensureRoom(pageNeed(46 + extra));
            const QColor bar = assertion.priority == MissionAssertion::Priority::p0   ? PdfInk::danger()
                               : assertion.priority == MissionAssertion::Priority::p1 ? PdfInk::warning()
                                                                                      : PdfInk::accentDeep();
            canvas_.fillRounded(QRectF(left, y() + 2, 2.4, 11), 1.2, bar);
            heading(headline(assertion), 54, 497.28, 0, 17);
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
        if (!report_.audited || report_.verdicts.empty())
            return;
        flow_.ensureRoom(60);
        eyebrow("Audit");
        canvas_.draw(
            TextBlock(QString::number(report_.passedCount()) + QStringLiteral(" / ") +
                          QString::number(report_.verdicts.size()),
                      TextStyle::of(8.4, QFont::DemiBold, false, PdfInk::tertiary(), 0, TextAlign::right)),
            left, y() - 15, width);
        for (const AuditVerdict& verdict : report_.verdicts) {
            const TextBlock assertion(
                verdict.assertion,
                TextStyle::of(9.2, QFont::DemiBold, true, PdfInk::primary(), 0, TextAlign::natural, 2.4));
            const qreal extra = Flow::extraLinesHeight(assertion, 461.28);
            flow_.ensureRoom(pageNeed(44 + extra));
            const bool passed = verdict.outcome == AuditVerdict::Outcome::pass;
            canvas_.draw(TextBlock(passed ? QStringLiteral("PASS") : QStringLiteral("REJECT"),
                                   TextStyle::of(7.2, QFont::Bold, true,
                                                 passed ? PdfInk::accentDeep() : PdfInk::danger(), 0.8)),
                         left, y() + 1, 44);
            heading(assertion, 90, 461.28, 0, 16);
            for (const QString* text : {&verdict.challenge, &verdict.note}) {
                const QString trimmed = text->trimmed();
                if (trimmed.isEmpty())
                    continue;
                flow(
                    trimmed,
                    TextStyle::of(8.4, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 2.4),
                    90, 461.28, 2.4);
                flow_.advance(4);
            }
            flow_.advance(8);
        }
    }

    // Launch radar.
    struct LaunchEntry {
        TextBlock meta;
        TextBlock title;
        std::optional<TextBlock> summary;
        std::optional<TextBlock> link;
    };

    static LaunchEntry makeEntry(const MissionLaunchSignal& signal) {
        QString meta = localized(signal.source == MissionLaunchSignal::Source::hackerNews ? "Hacker News"
                                                                                          : "Product Hunt")
                           .toUpper();
        if (signal.points)
            meta += QStringLiteral("  ·  ") + format(localized("%lld points"), *signal.points);
        if (signal.commentCount)
            meta += QStringLiteral("  ·  ") + format(localized("%lld comments"), *signal.commentCount);
        LaunchEntry entry{
            TextBlock(meta, TextStyle::of(7.2, QFont::DemiBold, true, PdfInk::tertiary(), 0.6)),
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
        std::vector<LaunchEntry> entries;
        for (const MissionLaunchSignal& signal : report_.launch->signals)
            entries.push_back(makeEntry(signal));
        flow_.ensureRoom(pageNeed(entryHeight(entries.front()) + 4 + 34));
        eyebrow("External launch radar");
        caption("Directional market reference from Product Hunt and Hacker News — not evidence of demand in "
                "this category.");
        for (const LaunchEntry& entry : entries) {
            flow_.ensureRoom(pageNeed(entryHeight(entry) + 10));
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
    static TextBlock factLine(const char* label, const QString& value) {
        TextBlock line(
            localized(label).toUpper() + QStringLiteral("  "),
            TextStyle::of(7, QFont::DemiBold, true, PdfInk::coverTertiary(), 0.8, TextAlign::natural, 2.2));
        line.append(
            value, TextStyle::of(8.8, QFont::Normal, false, PdfInk::coverText(), 0, TextAlign::natural, 2.2));
        return line;
    }

    std::vector<TextBlock> evidenceFacts() const {
        const MissionEvidenceSummary& evidence = report_.evidence;
        std::vector<TextBlock> facts;
        facts.push_back(factLine("Competitors", QString::number(evidence.competitorCount)));
        facts.push_back(factLine("Signal clusters", QString::number(evidence.clusterCount)));
        if (evidence.metadataCoverage)
            facts.push_back(factLine("Metadata coverage", QString::number(*evidence.metadataCoverage) +
                                                              QStringLiteral(" / ") +
                                                              QString::number(evidence.competitorCount)));
        if (evidence.metadataSignalCount)
            facts.push_back(factLine("Metadata signals", QString::number(*evidence.metadataSignalCount)));
        // Without any review analysis the days are the largest integer, which reads as no date at all.
        const bool unknown = evidence.freshnessDays == std::numeric_limits<std::int64_t>::max();
        facts.push_back(factLine("Freshness",
                                 unknown ? MissionDraftPrompts::freshnessText(evidence.freshnessDays)
                                         : format(localized("Updated %d days ago"), evidence.freshnessDays)));
        return facts;
    }

    // The label keeps the reason 18 points below its top, however tall the label is.
    static Flow::CardItem cardLabel(TextBlock label) {
        const qreal height = label.height(cardTextWidth);
        return textItem(std::move(label), 0, std::max<qreal>(0, 18 - height));
    }

    void drawFallbackConclusion() {
        if (report_.source != MissionReportSource::fallback || !report_.fallback)
            return;
        Flow::Card card = darkCard();
        card.items.push_back(
            cardLabel(TextBlock(localized(report_.statusKey()).toUpper(),
                                TextStyle::of(7.2, QFont::DemiBold, true, PdfInk::coverSecondary(), 0.9))));
        card.items.push_back(textItem(
            TextBlock(MissionReport::Fallback::reasonText(report_.fallback->kind),
                      TextStyle::of(14, QFont::Bold, true, PdfInk::coverText(), 0, TextAlign::natural, 3))));
        if (!report_.fallback->detail.isEmpty())
            card.items.push_back(
                textItem(TextBlock(report_.fallback->detail,
                                   TextStyle::of(8.8, QFont::Normal, false, PdfInk::coverSecondary(), 0,
                                                 TextAlign::natural, 2.4)),
                         4, 4));
        card.items.push_back(ruleItem(PdfInk::coverElevated(), 4, 6));
        for (TextBlock& fact : evidenceFacts())
            card.items.push_back(textItem(std::move(fact), 0, 3));
        // The label goes with its card: never alone at the foot of a page with the card on the next.
        flow_.ensureRoom(16 + Flow::cardHeight(card) + 18);
        eyebrow("Diagnosis");
        flow_.drawCard(card, 18);
        flow_.advance(18);
        eyebrow("Next Step");
        const QString next =
            localized("Fix the issue above, then retry the research. Evidence is kept.").trimmed();
        if (!next.isEmpty()) {
            flow(next,
                 TextStyle::of(9.4, QFont::Normal, false, PdfInk::secondary(), 0, TextAlign::natural, 3),
                 left, width, 3);
            flow_.advance(8);
        }
    }

    // Charter.
    void sectionLabel(const char* number, const char* title) {
        TextBlock label(QString::fromLatin1(number) + QStringLiteral("  "),
                        TextStyle::of(8, QFont::Bold, true, PdfInk::accentDeep()));
        label.append(localized(title), TextStyle::of(10.5, QFont::DemiBold, true, PdfInk::primary()));
        heading(label, left, width, 17, 17);
    }

    void drawCharter() {
        if (!report_.charter || report_.charter->isEmpty())
            return;
        const MissionCharter& charter = *report_.charter;
        flow_.ensureRoom(110);
        eyebrow("Product charter & go-to-market");
        drawCharterNaming(charter.naming);
        drawCharterRevenue(charter.revenue);
        drawCharterRoadmap(charter.roadmap);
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
        std::vector<TextBlock> facts;
        if (!naming.timeline.isEmpty())
            facts.push_back(factLine("Delivery", naming.timeline));
        if (!naming.techStack.isEmpty())
            facts.push_back(factLine("Tech stack", naming.techStack));
        if (!facts.empty())
            card.items.push_back(ruleItem(PdfInk::coverElevated(), 4, 6));
        for (TextBlock& fact : facts)
            card.items.push_back(textItem(std::move(fact), 0, 3));
        // The label goes with its card: never alone at the foot of a page with the card on the next.
        flow_.ensureRoom(16 + Flow::cardHeight(card) + 18);
        eyebrow("Diagnosis");
        flow_.drawCard(card, 18);
        flow_.advance(16);
    }

    static double monthlyAmount(const MissionCharter::Tier& tier, double netUnitRevenue) {
        if (tier.monthlyDownloads < 1 || !(tier.conversionPercent > 0) || !(netUnitRevenue > 0))
            return 0;
        const double amount = finiteOr(tier.conversionPercent) * static_cast<double>(tier.monthlyDownloads) /
                              100 * finiteOr(netUnitRevenue);
        return std::isfinite(amount) ? amount : 0;
    }

    void drawCharterRevenue(const MissionCharter::Revenue& revenue) {
        if (revenue.tiers.empty())
            return;
        flow_.ensureRoom(150);
        sectionLabel("02", "First-year revenue estimate");
        if (!revenue.pricingModel.isEmpty())
            heading(TextBlock(revenue.pricingModel,
                              TextStyle::of(8.2, QFont::Medium, false, PdfInk::secondary())),
                    left, width, 14, 14);
        constexpr qreal cardWidth = 163.76;
        constexpr qreal step = 171.76;
        constexpr qreal textWidth = 145.76;
        constexpr std::size_t perRow = 3;
        struct TierCard {
            TextBlock title, amount, note;
        };
        for (std::size_t rowStart = 0; rowStart < revenue.tiers.size(); rowStart += perRow) {
            const std::size_t rowEnd = std::min(revenue.tiers.size(), rowStart + perRow);
            std::vector<TierCard> cards;
            qreal titleHeight = 10, amountHeight = 22, noteHeight = 0;
            for (std::size_t i = rowStart; i < rowEnd; ++i) {
                const MissionCharter::Tier& tier = revenue.tiers[i];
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
                amountHeight = std::max(amountHeight, card.amount.height(textWidth) + 4);
                noteHeight = std::max(noteHeight, card.note.height(textWidth));
                cards.push_back(std::move(card));
            }
            const qreal cardHeight = 9 + titleHeight + amountHeight + noteHeight + 9;
            flow_.ensureRoom(pageNeed(cardHeight + 12));
            const qreal top = y();
            for (std::size_t k = 0; k < cards.size(); ++k) {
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
                canvas_.draw(cards[k].amount, x + 9, top + 9 + titleHeight, textWidth);
                canvas_.draw(cards[k].note, x + 9, top + 9 + titleHeight + amountHeight, textWidth);
            }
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
            QString text = stage.version;
            if (!stage.title.isEmpty())
                text += QStringLiteral("  ") + stage.title;
            if (!stage.badge.isEmpty())
                text += QStringLiteral("  [") + stage.badge + QLatin1Char(']');
            const TextBlock block(text, TextStyle::of(10, QFont::DemiBold, true, PdfInk::primary()));
            flow_.ensureRoom(pageNeed(56 + Flow::extraLinesHeight(block, width)));
            heading(block, left, width, 0, 15);
            for (const QString& item : stage.items) {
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
            flow_.ensureRoom(pageNeed(34 + Flow::extraLinesHeight(line, width)));
            heading(line, left, width, 0, 14);
            const QString trimmed = paragraph.trimmed();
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
            facts.push_back(factLine("Title", aso.title));
        if (!aso.subtitle.isEmpty())
            facts.push_back(factLine("Subtitle", aso.subtitle));
        if (!aso.hook.isEmpty())
            facts.push_back(factLine("Hook", aso.hook));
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
        if (!report_.charts)
            return;
        const MissionChartData& charts = *report_.charts;
        if (charts.radar && !charts.radar->series.empty())
            drawCapabilityRadar(*charts.radar);
        if (charts.opportunity && !charts.opportunity->points.empty())
            drawOpportunityQuadrant(*charts.opportunity);
        if (charts.kano && !charts.kano->signals.empty())
            drawKanoQuadrant(*charts.kano);
    }

    void chartLegend(const std::vector<std::pair<QColor, QString>>& entries, int columns) {
        if (entries.empty())
            return;
        const int c = std::max(columns, 1);
        const qreal w = width / c;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const qreal x = left + w * static_cast<qreal>(i % std::size_t(c));
            const qreal top = y() + 14 * static_cast<qreal>(i / std::size_t(c));
            canvas_.fillRounded(QRectF(x, top + 5.2, 12, 2.6), 1.3, entries[i].first);
            canvas_.draw(
                TextBlock(entries[i].second, TextStyle::of(8, QFont::Medium, false, PdfInk::secondary())),
                x + 17, top, w - 24, 12);
        }
        flow_.advance(14 * std::ceil(static_cast<qreal>(entries.size()) / c));
    }

    void porcelainCard(const QRectF& rect, qreal radius) {
        // A soft shadow under the card, drawn as a faint wider fill.
        canvas_.fillRounded(rect.translated(0, 1.5).adjusted(-1, -0.5, 1, 1.5), radius + 1,
                            PdfInk::rgb(0, 0, 0, 0.035));
        canvas_.fillRounded(rect, radius, PdfInk::white());
        canvas_.strokeRounded(rect, radius, PdfInk::withAlpha(PdfInk::hairline(), 0.5), 0.5);
    }

    void drawCapabilityRadar(const MissionRadarChart& chart) {
        flow_.ensureRoom(456);
        eyebrow("Capability radar");
        caption("Where rivals are strong, and which axis nobody owns");
        const qreal top = y();
        const std::size_t total = std::max<std::size_t>(chart.axes.size(), 3);
        const RadarChartGeometry radar{QPointF(297.64, top + 180), 134};
        for (qreal f : {1.0, 0.75, 0.5, 0.25})
            canvas_.strokePath(radar.ring(f, total), QPen(PdfInk::withAlpha(PdfInk::tertiary(), 0.18), 0.6));
        canvas_.strokePath(radar.spokes(total), QPen(PdfInk::withAlpha(PdfInk::tertiary(), 0.14), 0.5));
        const MissionRadarChart::Series* rival = &chart.series.front();
        const MissionRadarChart::Series* mvp = chart.mvp ? &*chart.mvp : nullptr;
        auto drawSeries = [&](const MissionRadarChart::Series& series, const QColor& ink, bool filled) {
            const auto vertices = radar.vertices(series.values);
            const QPainterPath path = smoothClosedPath(vertices);
            if (filled)
                canvas_.fillPath(path, PdfInk::withAlpha(ink, 0.1));
            canvas_.strokePath(path, QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (const QPointF& v : vertices) {
                const QRectF dot(v.x() - 4, v.y() - 4, 8, 8);
                canvas_.fillEllipse(dot, PdfInk::white());
                canvas_.strokeEllipse(dot, ink, 1.8);
            }
        };
        drawSeries(*rival, PdfInk::tangerine(), false);
        if (mvp)
            drawSeries(*mvp, PdfInk::cobalt(), true);
        for (std::size_t i = 0; i < total; ++i) {
            const QPointF at = radar.labelCentre(i, total, 20, 54, 10);
            const qreal x = std::clamp<qreal>(at.x(), 98, 497.28);
            const qreal labelY = at.y();
            const QString name =
                i < chart.axes.size() ? localized(chart.axes[i].toUtf8().constData()) : QString();
            // A name of two lines grows upwards, so it never covers the readings below it.
            const TextBlock label(
                name, TextStyle::of(8.4, QFont::Medium, false, PdfInk::secondary(), 0, TextAlign::centre));
            const qreal h = label.height(108, 22);
            canvas_.draw(label, x - 54, labelY - std::max<qreal>(h, 10) - 2, 108, 22);
            canvas_.draw(radarValueText(mvp, rival, i), x - 54, labelY, 108);
        }
        flow_.setCursorY(top + 368);
        drawRadarLegend(mvp, rival);
        flow_.advance(10);
        drawRadarReadings(chart);
    }

    static TextBlock radarValueText(const MissionRadarChart::Series* mvp,
                                    const MissionRadarChart::Series* rival, std::size_t index) {
        auto part = [](const QColor& ink) {
            return TextStyle::of(10, QFont::Bold, false, ink, 0, TextAlign::centre);
        };
        if (mvp) {
            TextBlock text(readingText(mvp, index), part(PdfInk::cobalt()));
            if (rival) {
                text.append(QStringLiteral("  /  "), part(PdfInk::tertiary()));
                text.append(readingText(rival, index), part(PdfInk::tangerine()));
            }
            return text;
        }
        return rival ? TextBlock(readingText(rival, index), part(PdfInk::tangerine())) : TextBlock();
    }

    void drawRadarLegend(const MissionRadarChart::Series* mvp, const MissionRadarChart::Series* rival) {
        std::vector<std::pair<QColor, TextBlock>> entries;
        const TextStyle labelStyle = TextStyle::of(9, QFont::Medium, false, PdfInk::secondary());
        if (mvp)
            entries.emplace_back(PdfInk::cobalt(), TextBlock(localized("Your MVP positioning"), labelStyle));
        if (rival)
            entries.emplace_back(PdfInk::tangerine(),
                                 TextBlock(localized("Head subscription giant"), labelStyle));
        if (entries.empty())
            return;
        std::vector<qreal> widths;
        qreal total = 26 * static_cast<qreal>(entries.size() - 1);
        for (const auto& entry : entries) {
            widths.push_back(std::min<qreal>(std::ceil(entry.second.naturalSize().width()) + 14, 240));
            total += widths.back();
        }
        qreal x = left + std::max<qreal>(0, width - total) / 2;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            canvas_.strokeEllipse(QRectF(x, y() + 2.5, 8, 8), entries[i].first, 1.6);
            canvas_.draw(entries[i].second, x + 14, y(), widths[i] - 12 + 2, 12);
            x += widths[i] + 26;
        }
        flow_.advance(20);
    }

    void drawRadarReadings(const MissionRadarChart& chart) {
        struct Column {
            QString title;
            QColor ink;
            const MissionRadarChart::Series* series;
        };
        std::vector<Column> columns;
        if (chart.mvp)
            columns.push_back({localized("Your MVP positioning"), PdfInk::cobalt(), &*chart.mvp});
        if (!chart.series.empty())
            columns.push_back(
                {localized("Head subscription giant"), PdfInk::tangerine(), &chart.series.front()});
        const std::size_t rows = chart.axes.size();
        if (rows == 0 || columns.empty())
            return;
        flow_.ensureRoom(pageNeed(static_cast<qreal>(rows) * 17 + 20 + 30));
        eyebrow("Per-axis readings");
        auto header = [&] {
            const qreal top = y();
            canvas_.draw(TextBlock(localized("Axis").toUpper(),
                                   TextStyle::of(7, QFont::DemiBold, true, PdfInk::tertiary(), 0.8)),
                         left, top, 128, 10);
            const qreal cw = 379.28 / static_cast<qreal>(columns.size());
            for (std::size_t k = 0; k < columns.size(); ++k)
                canvas_.draw(
                    TextBlock(cutWithEllipsis(columns[k].title, 18, 17),
                              TextStyle::of(7, QFont::DemiBold, true, columns[k].ink, 0, TextAlign::right)),
                    172 + cw * static_cast<qreal>(k), top, cw - 4, 10);
            flow_.setCursorY(top + 16);
            canvas_.fill(QRectF(left, y(), width, 0.6), PdfInk::hairline());
            flow_.advance(6);
        };
        header();
        const qreal cw = 379.28 / static_cast<qreal>(columns.size());
        for (std::size_t i = 0; i < rows; ++i) {
            const TextBlock name(localized(chart.axes[i].toUtf8().constData()),
                                 TextStyle::of(8.4, QFont::Medium, false, PdfInk::secondary()));
            const qreal extra = Flow::extraLinesHeight(name, 128);
            if (flow_.ensureRoom(17 + extra))
                header();
            const qreal top = y();
            canvas_.draw(name, left, top, 128);
            for (std::size_t k = 0; k < columns.size(); ++k)
                canvas_.draw(TextBlock(readingText(columns[k].series, i) + QLatin1Char('%'),
                                       TextStyle::of(8.4, QFont::DemiBold, false, columns[k].ink, 0,
                                                     TextAlign::right)),
                             172 + cw * static_cast<qreal>(k), top, cw - 4);
            flow_.advance(17 + extra);
        }
        flow_.advance(8);
    }

    void drawOpportunityQuadrant(const MissionOpportunityChart& chart) {
        flow_.ensureRoom(628);
        eyebrow("Opportunity quadrant");
        caption("Bubble size = volume · color = treasure quadrant");
        const QRectF card(92, y() + 8, 459.28, 520);
        porcelainCard(card, 10);
        struct Tile {
            QPointF origin;
            TreasureQuadrant quadrant;
            bool top, right;
        };
        const Tile tiles[] = {
            {{card.left() + 3, card.top() + 3}, TreasureQuadrant::gem, true, false},
            {{card.center().x() + 3, card.top() + 3}, TreasureQuadrant::moat, true, true},
            {{card.left() + 3, card.center().y() + 3}, TreasureQuadrant::noise, false, false},
            {{card.center().x() + 3, card.center().y() + 3}, TreasureQuadrant::bleeding, false, true},
        };
        const QSizeF tileSize(card.width() / 2 - 6, card.height() / 2 - 6);
        for (const Tile& tile : tiles) {
            const QRectF rect(tile.origin, tileSize);
            const QColor ink = PdfInk::quadrant(tile.quadrant);
            canvas_.fillRounded(rect, 6, PdfInk::withAlpha(ink, 0.05));
            const TextBlock title(titleText(tile.quadrant),
                                  TextStyle::of(8, QFont::DemiBold, true, PdfInk::withAlpha(ink, 0.72), 0,
                                                tile.right ? TextAlign::right : TextAlign::natural));
            canvas_.draw(title, tile.right ? rect.left() : rect.left() + 8,
                         tile.top ? rect.top() + 6 : rect.bottom() - 16, rect.width() - 8, 12);
        }
        QPainterPath guides;
        guides.moveTo(card.center().x(), card.top() + 6);
        guides.lineTo(card.center().x(), card.bottom() - 6);
        guides.moveTo(card.left() + 6, card.center().y());
        guides.lineTo(card.right() - 6, card.center().y());
        QPen guide(PdfInk::guide(), 0.8);
        guide.setDashPattern({3 / 0.8, 4 / 0.8});
        canvas_.strokePath(guides, guide);
        const TextStyle axisStyle =
            TextStyle::of(7, QFont::DemiBold, true, PdfInk::tertiary(), 0, TextAlign::centre);
        canvas_.draw(TextBlock(localized("Demand"), axisStyle), card.center().x() - 40, card.bottom() + 17,
                     80, 10);
        {
            const TextBlock satisfaction(localized("Satisfaction"), axisStyle);
            const QSizeF size = satisfaction.naturalSize();
            QPainter& painter = canvas_.painter();
            painter.save();
            painter.translate(50, card.center().y());
            painter.rotate(-90);
            canvas_.draw(satisfaction, -size.width() / 2, -size.height() / 2, std::ceil(size.width()) + 2);
            painter.restore();
        }
        std::int64_t maxWeight = 1;
        std::vector<std::int64_t> weights;
        for (const auto& point : chart.points) {
            maxWeight = std::max(maxWeight, point.weight);
            weights.push_back(point.weight);
        }
        const std::vector<std::size_t> labelled = heaviestIndices(weights, 3);
        for (std::size_t index = 0; index < chart.points.size(); ++index) {
            const MissionOpportunityChart::Point& point = chart.points[index];
            const double share = std::clamp(static_cast<double>(std::max<std::int64_t>(point.weight, 0)) /
                                                static_cast<double>(maxWeight),
                                            0.0, 1.0);
            const qreal r = 4.2 + 10.4 * std::sqrt(share);
            const qreal cx =
                std::min(std::max(card.left() + fraction(point.demand) * card.width(), card.left() + r + 2),
                         card.right() - r - 2);
            const qreal upper = card.top() + 22 + r;
            const qreal lower = card.bottom() - 22 - r;
            const qreal cy =
                upper <= lower
                    ? std::min(std::max(card.bottom() - fraction(point.satisfaction) * card.height(), upper),
                               lower)
                    : card.center().y();
            const QColor ink = PdfInk::quadrant(point.quadrant);
            const QRectF oval(cx - r, cy - r, 2 * r, 2 * r);
            canvas_.fillEllipse(oval.translated(0, 1).adjusted(-0.5, -0.5, 0.5, 0.5),
                                PdfInk::rgb(0, 0, 0, 0.05));
            canvas_.fillEllipse(oval, PdfInk::white());
            canvas_.fillEllipse(oval, PdfInk::withAlpha(ink, 0.12));
            canvas_.strokeEllipse(oval, PdfInk::withAlpha(ink, 0.6), 0.9);
            if (std::find(labelled.begin(), labelled.end(), index) == labelled.end())
                continue;
            const TextBlock label(
                cutWithEllipsis(point.term, 18, 17),
                TextStyle::of(7.2, QFont::DemiBold, true, PdfInk::primary(), 0, TextAlign::centre));
            const QSizeF size = label.naturalSize();
            const qreal pw = std::min<qreal>(std::ceil(size.width()) + 14, 132);
            const qreal px = std::min(std::max(cx - pw / 2, card.left() + 2), card.right() - pw - 2);
            const qreal above = cy - r - 3 - 12.5;
            const qreal below = std::min(cy + r + 3, card.bottom() - 20 - 12.5);
            const qreal py = std::min(std::max(above >= card.top() + 22 ? above : below, card.top() + 22),
                                      card.bottom() - 32.5);
            const QRectF pill(px, py, pw, 12.5);
            canvas_.fillRounded(pill, 6.25, PdfInk::rgb(255, 255, 255, 0.96));
            canvas_.strokeRounded(pill, 6.25, PdfInk::hairline(), 0.6);
            const TextBlock shown(elidedToLine(label.text(), label.paragraphStyle(), pw - 6),
                                  label.paragraphStyle());
            canvas_.draw(shown, px, py + (12.5 - std::min<qreal>(size.height(), 12.5)) / 2, pw, 12.5);
        }
        for (const double p : OpportunityChartGeometry::marks) {
            const QString text = opportunityAxisLabel(p);
            canvas_.draw(TextBlock(text, axisStyle), card.left() + p * card.width() - 20, card.bottom() + 4,
                         40, 10);
            TextStyle rightStyle = axisStyle;
            rightStyle.align = TextAlign::right;
            canvas_.draw(TextBlock(text, rightStyle), left, card.top() + (1 - p) * card.height() - 4, 26, 10);
        }
        flow_.setCursorY(card.bottom() + 32);
        std::vector<std::pair<QColor, QString>> legend;
        for (TreasureQuadrant q : {TreasureQuadrant::moat, TreasureQuadrant::bleeding, TreasureQuadrant::gem,
                                   TreasureQuadrant::noise})
            legend.emplace_back(PdfInk::quadrant(q), titleText(q));
        chartLegend(legend, 4);
        flow_.advance(16);
    }

    void drawKanoAxes(const QRectF& rect) {
        const QColor ink = PdfInk::withAlpha(PdfInk::tertiary(), 0.34);
        canvas_.strokePath(kanoAxesPath(rect), QPen(ink, 0.8));
        canvas_.fillPath(kanoAxisArrowsPath(rect), ink);
    }

    void drawKanoCell(const MissionKanoSignal& signal, const QRectF& rect) {
        const QColor ink = kanoInk(signal.category);
        porcelainCard(rect, 9);
        canvas_.fillEllipse(QRectF(rect.left() + 9, rect.top() + 10, 4, 4), ink);
        canvas_.draw(
            TextBlock(titleText(signal.category), TextStyle::of(6.9, QFont::DemiBold, true, ink, 0.3)),
            rect.left() + 17, rect.top() + 5.5, rect.width() - 59, 10);
        canvas_.draw(TextBlock(signal.shareText(),
                               TextStyle::of(7.6, QFont::DemiBold, true, ink, 0, TextAlign::right)),
                     rect.right() - 47, rect.top() + 5, 38);
        const QRectF plot(rect.left() + 9, rect.top() + 19, rect.width() - 18, 104);
        if (plot.width() > 20 && plot.height() > 20) {
            drawKanoAxes(plot);
            QPen dashed(PdfInk::withAlpha(PdfInk::tertiary(), 0.26), 1, Qt::CustomDashLine, Qt::RoundCap);
            dashed.setDashPattern({2.2, 2.8});
            const KanoCurve curve = kanoCurve(signal.category);
            for (KanoCurve reference : kanoReferenceCurves) {
                if (reference != curve)
                    canvas_.strokePath(smoothOpenPath(kanoCurvePoints(reference, plot)), dashed);
            }
            const auto own = kanoCurvePoints(curve, plot);
            canvas_.strokePath(smoothOpenPath(own), QPen(PdfInk::withAlpha(ink, 0.9), 1.8, Qt::SolidLine,
                                                         Qt::RoundCap, Qt::RoundJoin));
            canvas_.fillPath(kanoCurveArrowPath(own, 5.2), PdfInk::withAlpha(ink, 0.9));
        }
        canvas_.draw(TextBlock(detailText(signal.category),
                               TextStyle::of(6.4, QFont::Normal, false, PdfInk::secondary(), 0,
                                             TextAlign::natural, 1.3)),
                     rect.left() + 9, rect.top() + 128, rect.width() - 18, rect.height() - 8 - 128);
    }

    void drawKanoQuadrant(const MissionKanoChart& chart) {
        const std::size_t n = chart.signals.size();
        const std::size_t columns = n == 1 ? 1 : (n == 2 || n == 4) ? 2 : 3;
        const std::size_t rows = (n + columns - 1) / columns;
        flow_.ensureRoom(pageNeed(static_cast<qreal>(rows) * 176 + 24));
        eyebrow("KANO requirement quadrants");
        caption("Cross-competitor criticism clusters after bilingual merge · fulfillment vs. satisfaction");
        flow_.advance(8);
        const qreal w = (width - static_cast<qreal>(columns - 1) * 8) / static_cast<qreal>(columns);
        for (std::size_t row = 0; row < rows; ++row) {
            flow_.ensureRoom(168);
            for (std::size_t j = 0; j < columns && row * columns + j < n; ++j)
                drawKanoCell(chart.signals[row * columns + j],
                             QRectF(left + static_cast<qreal>(j) * (w + 8), y(), w, 168));
            flow_.advance(176);
        }
        flow_.advance(4);
        flow_.ensureRoom(pageNeed(static_cast<qreal>(n) * 44));
        for (const MissionKanoSignal& signal : chart.signals) {
            flow_.ensureRoom(44);
            const qreal top = y();
            const QColor ink = kanoInk(signal.category);
            porcelainCard(QRectF(left, top, width, 38), 9);
            canvas_.fillRounded(QRectF(45, top + 8, 2.4, 22), 1.2, PdfInk::withAlpha(ink, 0.6));
            canvas_.draw(
                TextBlock(titleText(signal.category), TextStyle::of(7.4, QFont::DemiBold, true, ink, 0.6)),
                56, top + 6, 351.28, 10);
            canvas_.draw(TextBlock(signal.volumeText(),
                                   TextStyle::of(9.2, QFont::DemiBold, true, ink, 0, TextAlign::right)),
                         407.28, top + 6, 132, 12);
            // Cut at the stated length, then kept to one line: wide characters would wrap over the bar.
            const TextStyle termStyle = TextStyle::of(9, QFont::DemiBold, true, PdfInk::primary());
            canvas_.draw(TextBlock(elidedToLine(cutWithEllipsis(signal.term, 52, 51), termStyle, 351.28 - 2),
                                   termStyle),
                         56, top + 17, 351.28, 13);
            canvas_.draw(
                TextBlock(signal.coverageText(),
                          TextStyle::of(7, QFont::Medium, false, PdfInk::tertiary(), 0, TextAlign::right)),
                407.28, top + 18, 132, 10);
            canvas_.fillRounded(QRectF(56, top + 30, 483.28, 3), 1.5, PdfInk::withAlpha(ink, 0.1));
            canvas_.fillRounded(QRectF(56, top + 30, std::max<qreal>(fraction(signal.share) * 483.28, 3), 3),
                                1.5, PdfInk::withAlpha(ink, 0.6));
            flow_.advance(44);
        }
        flow_.advance(8);
    }

    PdfCanvas& canvas_;
    const QString& prompt_;
    const QString& regionCode_;
    const MissionReport& report_;
    QDateTime now_;
    PdfPageFlow flow_;
    std::optional<QImage> footerQR_;
};

} // namespace

QByteArray render(const QString& prompt, const QString& regionCode, const MissionReport& report,
                  const QDateTime& now) {
    QByteArray bytes;
    {
        PdfCanvas canvas(&bytes, report.title);
        Composer composer(canvas, prompt, regionCode, report, now);
        composer.compose();
        if (!canvas.isValid())
            return {};
        canvas.finish();
    }
    return bytes;
}

Task<Expected<QString, QString>> write(std::stop_token token, QString prompt, QString regionCode,
                                       MissionReport report) {
    const QString title = report.title;
    const QDateTime now = Clock::shared().now();
    const QByteArray bytes = co_await offload(
        token, [prompt = std::move(prompt), regionCode = std::move(regionCode), report = std::move(report),
                now] { return render(prompt, regionCode, report, now); });
    if (bytes.isEmpty())
        co_return Expected<QString, QString>(Unexpected(QStringLiteral("The PDF could not be drawn.")));
    co_return ExportFile::write(QString::fromLatin1(folderName), title, bytes, now);
}

} // namespace tavlin::ResearchReportPdf
