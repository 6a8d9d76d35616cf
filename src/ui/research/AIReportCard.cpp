// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/AIReportCard.h"

#include "research/model/AIResearchPreview.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/research/MissionCharterCard.h"
#include "ui/research/MissionChartsCard.h"
#include "ui/research/MissionKanoCard.h"
#include "ui/research/MissionLaunchCard.h"
#include "ui/research/MissionProductBriefCard.h"
#include "ui/research/ReportPlate.h"

#include <QAbstractButton>
#include <string_view>

namespace tavlin {

using namespace kit;

namespace {

// The sources a drafted section names; any other key is looked up as it stands.
constexpr TextKey sectionSources[] = {textKey("AI generated"), textKey("Local stats"),
                                      textKey("On-device analysis")};

// The match is exact and includes upper and lower case. "Local stats" is found in the list, while
// "local stats" would go on to the bundle's lookup.
QString sourceText(const QString& key) {
    for (const TextKey& known : sectionSources)
        if (key == QLatin1String(known.key))
            return localized(known);
    return LanguageBundle::shared().lookupKey(key);
}

// The button has no action of its own, hence the empty braces. Its click is connected below,
// because the menu needs the built button to open under.
QWidget* exportMenu(std::function<void(MissionReportExportFormat)> onExport, bool enabled) {
    QWidget* button = Button{localized("Export"), {}, ButtonKind::secondary}
                          .symbol("square.and.arrow.up")
                          .name(QStringLiteral("reportExport"))
                          .enabled(enabled)
                          .build();
    // The button is also the context of the connection, so the connection goes when the button
    // does and the captured pointer is not used after that. The cast relies on Button building a
    // QAbstractButton.
    QObject::connect(static_cast<QAbstractButton*>(button), &QAbstractButton::clicked, button,
                     [button, onExport = std::move(onExport)] {
                         std::vector<MenuItem> items;
                         items.reserve(std::size(allMissionReportExportFormats));
                         // There is one entry for each format in the shared list, so a format
                         // added there shows up here. Any format but markdown gets the rich text
                         // symbol, and exportTitle would call it a PDF.
                         for (const MissionReportExportFormat format : allMissionReportExportFormats)
                             items.push_back({AIReportCard::exportTitle(format),
                                              format == MissionReportExportFormat::markdown
                                                  ? Symbol("doc.plaintext")
                                                  : Symbol("doc.richtext"),
                                              [onExport, format] {
                                                  // Each entry holds its own copy of the callback, and
                                                  // a card made without one gets a menu whose entries
                                                  // do nothing.
                                                  if (onExport)
                                                      onExport(format);
                                              }});
                         popUpMenuUnder(button, items);
                     });
    return button;
}

View header(const std::function<void(MissionReportExportFormat)>& onExport, bool canExport) {
    return Row{
        {.spacing = 8, .align = Align::center},
        SymbolLabel{"doc.text", localized("MVP Opportunity Report"), Font::headline, Color::textPrimary},
        Spacer{8},
        Stretch{},
        View(exportMenu(onExport, canExport))};
}

// The first pill is always there. The metadata pill is decided by the evidence alone, so it can
// stand beside any status, even a rejected one.
View statusBadge(const MissionReport& report) {
    const AIReportCard::StatusInfo status = AIReportCard::statusInfo(report);
    std::vector<View> pills{View(Pill{localized(status.key), status.tint}.symbol(status.symbol))};
    if (AIReportCard::isMetadataBacked(report.evidence))
        pills.emplace_back(
            Pill{localized("Metadata-backed"), Color::trendUp}.symbol("doc.text.magnifyingglass"));
    pills.emplace_back(Stretch{});
    std::vector<View> parts{View(Row{{.spacing = 4, .align = Align::center}, std::move(pills)})};
    // Both tests are needed: the source says that a fallback was used, and the optional holds the
    // reason. Without the second, the reads below could touch an empty optional.
    if (report.source == MissionReportSource::fallback && report.fallback) {
        const View reason = Text{MissionReport::Fallback::reasonText(report.fallback->kind), Font::micro,
                                 Color::textSecondary}
                                .name(QStringLiteral("reportFallbackReason"));
        // The detail joins the reason only when there is one, so no lone dot is left behind an
        // empty text.
        parts.push_back(report.fallback->detail.isEmpty()
                            ? reason
                            : inlineOrStacked(reason,
                                              Text{u"· " + ProgramText::value(report.fallback->detail),
                                                   Font::micro, Color::textTertiary}
                                                  .name(QStringLiteral("reportFallbackDetail")),
                                              2));
    }
    return Column{{.spacing = 4, .name = QStringLiteral("reportStatus")}, std::move(parts)};
}

// Sections keep the order of the report. The heading and the body are shown even when empty, while
// the source label is left out when its key is empty.
View sections(const std::vector<MissionReport::Section>& sections) {
    std::vector<View> entries;
    for (const MissionReport::Section& section : sections) {
        std::vector<View> top{View(Text{section.heading, Font::rowTitle, Color::textPrimary})};
        if (!section.sourceKey.isEmpty())
            top.emplace_back(
                Unsqueezed{Text{sourceText(section.sourceKey), Font::micro, Color::textTertiary}.lines(1)});
        top.emplace_back(Stretch{});
        entries.emplace_back(Column{{.spacing = 2},
                                    Row{{.spacing = 4, .align = Align::center}, std::move(top)},
                                    Text{section.body, Font::caption, Color::textSecondary}});
    }
    return Column{{.spacing = 12, .name = QStringLiteral("reportSections")}, std::move(entries)};
}

// One row layout serves two uses. Assertions put their evidence beside the label and the statement
// below it, and the preview puts the title beside and the detail below. An empty beside leaves the
// label alone on its line.
View priorityRow(const QString& label, Color tint, std::optional<View> beside, View below) {
    std::vector<View> top{Unsqueezed{Text{label, Font::micro, tint}.lines(1)}};
    if (beside)
        top.push_back(*beside);
    top.emplace_back(Stretch{});
    return PriorityRow{tint, Column{{.spacing = 2},
                                    Row{{.spacing = 4, .align = Align::center}, std::move(top)},
                                    below,
                                    Stretch{}}};
}

// Rows keep the order they are given; nothing is sorted by priority here. An assertion without
// evidence shows just its priority above the statement.
View assertions(const std::vector<MissionAssertion>& assertions) {
    std::vector<View> rows;
    for (const MissionAssertion& assertion : assertions) {
        std::optional<View> evidence;
        if (!assertion.evidence.isEmpty())
            evidence = Text{assertion.evidence, Font::micro, Color::textTertiary}.lines(2);
        const std::string_view raw = enumRawValue(assertion.priority);
        // The length is passed along because a string_view need not end in a null character.
        rows.push_back(priorityRow(QString::fromLatin1(raw.data(), qsizetype(raw.size())),
                                   AIReportCard::priorityColor(assertion.priority), evidence,
                                   Text{assertion.statement, Font::rowTitle, Color::textPrimary}));
    }
    return Column{{.spacing = 8, .name = QStringLiteral("reportAssertions")}, std::move(rows)};
}

// Only an outright reject gets the red cross, and any other outcome shows as passed. The challenge
// and the note are each left out when empty, so a row has one to three lines of text.
View verdictRow(const AuditVerdict& verdict) {
    const bool rejected = verdict.outcome == AuditVerdict::Outcome::reject;
    std::vector<View> text{View(Text{verdict.assertion, Font::caption, Color::textPrimary})};
    if (!verdict.challenge.isEmpty())
        text.emplace_back(Text{verdict.challenge, Font::micro, Color::textSecondary});
    if (!verdict.note.isEmpty())
        text.emplace_back(Text{verdict.note, Font::micro, Color::textTertiary});
    return ReportPlate{
        {.color = Color::chip, .cornerRadius = 8, .padding = Insets::all(8)},
        Row{{.spacing = 8, .align = Align::leading},
            SymbolIcon{rejected ? Symbol("xmark.circle.fill") : Symbol("checkmark.circle.fill"), 12,
                       rejected ? Color::danger : Color::trendUp},
            Column{{.spacing = 2}, std::move(text)}}};
}

// The head line counts passed verdicts against all of them: three passed out of four reads "3 /
// 4". The caller leaves the table out when there are no verdicts, so "0 / 0" does not appear.
View auditTable(const MissionReport& report) {
    std::vector<View> rows{
        View(Row{{.spacing = 8, .align = Align::center},
                 SymbolLabel{"checkmark.shield", localized("Audit"), Font::micro, Color::textSecondary},
                 Stretch{},
                 Unsqueezed{Text{QString::number(report.passedCount()) + QStringLiteral(" / ") +
                                     QString::number(report.verdicts.size()),
                                 Font::micro.digits(), Color::textTertiary}
                                .lines(1)
                                .name(QStringLiteral("auditCount"))}})};
    for (const AuditVerdict& verdict : report.verdicts)
        rows.push_back(verdictRow(verdict));
    return Column{{.spacing = 8, .name = QStringLiteral("reportAudit")}, std::move(rows)};
}

// Sample rows that show what a report will look like. They stand in only while there is neither a
// report nor a running step.
View preview() {
    std::vector<View> rows;
    for (const AIResearchPreview::ReportItem& item : AIResearchPreview::reportItems())
        rows.push_back(priorityRow(QString::fromLatin1(item.priority), item.tint,
                                   View(Text{localized(item.title), Font::rowTitle, Color::textPrimary}),
                                   Text{localized(item.detail), Font::caption, Color::textSecondary}));
    return Column{{.spacing = 8, .name = QStringLiteral("reportPreview")}, std::move(rows)};
}

// Where the running mission is, in place of a report it has not drafted yet.
View running(const AIResearchPreview::Step& step) {
    // The layout copies that of a priority row, in the accent colour. The step's own symbol and
    // title say where the mission is, and the last line explains why Export is disabled.
    return Column{
        {.spacing = 8, .name = QStringLiteral("reportRunning")},
        PriorityRow{Color::accent,
                    Column{{.spacing = 2},
                           Row{{.spacing = 4, .align = Align::center},
                               SymbolIcon{step.systemImage, 11, Color::accent},
                               Text{localized("Research in progress"), Font::micro, Color::accent}.lines(1),
                               Stretch{}},
                           Text{localized(step.title), Font::rowTitle, Color::textPrimary},
                           Text{localized("The report appears here when the mission is done. There is "
                                          "nothing to export yet."),
                                Font::caption, Color::textSecondary}}}};
}

// Puts the report together from top to bottom. Only the status is certain; each other part has its
// own test, so a sparse report shows no empty blocks. The status and the brief are built at once,
// so the top of the card is there straight away.
std::vector<View> reportParts(const LinkOpener& links, const MissionReport& report) {
    std::vector<View> parts{statusBadge(report)};
    if (report.productBrief && MissionProductBriefCard::isShown(*report.productBrief))
        parts.emplace_back(MissionProductBriefCard{*report.productBrief});
    // Below the brief, each part is built in an event of its own.
    if (AIReportCard::showsCharts(report))
        parts.emplace_back(Later{MissionChartsCard{*report.charts}});
    // showsCharts and showsKano also guard the dereferences beside them. Loosening either without
    // checking the optionals again would read an empty one.
    if (AIReportCard::showsKano(report))
        parts.emplace_back(Later{MissionKanoCard{*report.charts->kano}});
    // Sources that could not be read are enough to show the launch card, even with no signals, so
    // the gap in the evidence stays visible.
    if (report.launch && (!report.launch->signals.empty() || !report.launch->unreadSources.empty()))
        parts.emplace_back(Later{MissionLaunchCard{links, *report.launch}});
    if (!report.sections.empty())
        parts.emplace_back(Later{sections(report.sections)});
    if (!report.assertions.empty())
        parts.emplace_back(Later{assertions(report.assertions)});
    // Verdicts count only when the report is marked as audited. One in quick mode shows no table,
    // whatever its list holds.
    if (report.audited && !report.verdicts.empty())
        parts.emplace_back(Later{auditTable(report)});
    if (report.charter && !report.charter->isEmpty())
        parts.emplace_back(Later{MissionCharterCard{*report.charter}});
    return parts;
}

} // namespace

// The status is told apart by the text of its key, so these strings must match those of
// MissionReport::statusKey letter for letter. A key renamed there but not here would drop to the
// red seal at the end.
AIReportCard::StatusInfo AIReportCard::statusInfo(const MissionReport& report) {
    const TextKey key = report.statusKey();
    const std::string_view text = key.key;
    if (text == "Approved")
        return {key, "checkmark.seal.fill", Color::trendUp};
    if (text == "Unaudited · Quick mode")
        return {key, "bolt.fill", Color::amber};
    if (text == "Not enough evidence")
        return {key, "exclamationmark.triangle.fill", Color::amber};
    // All remaining statuses end here, including any added later, and are shown as a rejection
    // would be.
    return {key, "xmark.seal.fill", Color::danger};
}

// True when the metadata is strong enough to lean on and the reviews are not. Two covered
// competitors out of three, 4 signals and 12 reviews give true; with 25 reviews at most 7 days old
// and marked as evidence, the reviews hold and it is false.
bool AIReportCard::isMetadataBacked(const MissionEvidenceSummary& e) {
    // Missing values count as 0 or false, so a summary without the metadata figures never earns
    // the pill.
    const bool metadataHolds = e.competitorCount >= 2 && e.metadataCoverage.value_or(0) >= 2 &&
                               e.metadataSignalCount.value_or(0) >= 3 &&
                               e.hasMetadataEvidence.value_or(false);
    // The review conditions must hold together. Forty reviews that are 8 days old do not pass, and
    // the metadata may then still carry the report.
    const bool reviewsHold = e.reviewCount >= 20 && e.freshnessDays <= 7 && e.hasReviewEvidence;
    return metadataHolds && !reviewsHold;
}

// One chart with data is enough. The radar needs at least one series and the opportunity chart at
// least one point, and being present but empty does not count.
bool AIReportCard::showsCharts(const MissionReport& report) {
    if (!report.charts)
        return false;
    const MissionChartData& charts = *report.charts;
    return (charts.radar && !charts.radar->series.empty()) ||
           (charts.opportunity && !charts.opportunity->points.empty());
}

// Kano data travels inside the chart data but has its own card, so it is tested apart from
// showsCharts. A report may show either one without the other.
bool AIReportCard::showsKano(const MissionReport& report) {
    return report.charts && report.charts->kano && !report.charts->kano->signals.empty();
}

// p2 leaves the switch and shares the last return with any value outside the list, so an unknown
// priority gets the mildest colour.
Color AIReportCard::priorityColor(MissionAssertion::Priority priority) {
    switch (priority) {
    case MissionAssertion::Priority::p0:
        return Color::trendDown;
    case MissionAssertion::Priority::p1:
        return Color::amber;
    case MissionAssertion::Priority::p2:
        break;
    }
    return Color::trendUp;
}

QString AIReportCard::exportTitle(MissionReportExportFormat format) {
    return format == MissionReportExportFormat::markdown ? localized("Export .md") : localized("Export PDF");
}

// A running step comes before a report, so while a new mission works the report of an earlier one
// is not shown. Export is disabled for the same time. With neither, the preview is shown and
// Export stays enabled, which lets a markdown draft be asked for without a report.
QWidget* AIReportCard::build() const {
    std::vector<View> parts{header(onExport, !runningStep)};
    if (runningStep) {
        parts.push_back(running(*runningStep));
    } else if (report) {
        // reportParts returns a fresh list that lives until the loop ends, so its views can be
        // moved out instead of copied.
        for (View& part : reportParts(links, *report))
            parts.push_back(std::move(part));
    } else {
        parts.push_back(preview());
    }
    return Card{{.cornerRadius = 12, .name = QStringLiteral("reportCard")},
                Column{{.spacing = 12}, std::move(parts)}}
        .build();
}

} // namespace tavlin
