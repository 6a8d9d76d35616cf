// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarFindingDetailView.h"

#include "core/Format.h"
#include "core/RawValue.h"
#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/FormRow.h"
#include "ui/kit/FormSection.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarSignalStyle.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// The order of the rows under the total. A new dimension needs an entry here to be shown and a
// case in dimensionTitle() to have a title.
constexpr std::array dimensions{DailyRadarScoreDimension::evidence, DailyRadarScoreDimension::marketGap,
                                DailyRadarScoreDimension::deliverability,
                                DailyRadarScoreDimension::monetization};

// The name goes to the value's text, not to the row, so a lookup by name finds the number itself.
View scoreRow(const QString& title, const QString& value, Color color, const QString& name) {
    QWidget* row = FormRow{title, Text{value, Font::body.digits(), color}.lines(1).name(name)}.build();
    return View(row);
}

} // namespace

// The breakdown is keyed by the dimension's raw value as a string. A missing entry gives a dash,
// while a stored 0 gives "0.0", so the reader can tell no score from a score of zero. 11.96 is
// shown as "12.0".
QString scoreText(const DailyRadarFinding& finding, DailyRadarScoreDimension dimension) {
    const auto found = finding.scoreBreakdown.find(QString::fromUtf8(rawValue(dimension)));
    if (found == finding.scoreBreakdown.end())
        return QStringLiteral("\u2014");
    return formatLocalized(u"%.1f", found->second);
}

QString dimensionTitle(DailyRadarScoreDimension dimension) {
    switch (dimension) {
    case DailyRadarScoreDimension::evidence:
        return localized("Evidence");
    case DailyRadarScoreDimension::marketGap:
        return localized("Market Gap");
    case DailyRadarScoreDimension::deliverability:
        return localized("Deliverability");
    case DailyRadarScoreDimension::monetization:
        return localized("Monetization");
    }
    return {};
}

// The total is the finding's own score, not a sum of the rows below: a score of 72 reads "72/100"
// even when some dimensions show a dash.
QWidget* DailyRadarFindingScoreSections::build() const {
    std::vector<View> scores{scoreRow(localized("Total Score"), formatLocalized(u"%d/100", finding.score),
                                      Color::textPrimary, QStringLiteral("findingTotalScore"))};
    for (const DailyRadarScoreDimension dimension : dimensions)
        scores.push_back(
            scoreRow(dimensionTitle(dimension), scoreText(finding, dimension), Color::textSecondary,
                     QStringLiteral("findingScore-%1").arg(QString::fromUtf8(rawValue(dimension)))));
    std::vector<View> sections{
        FormSection{{.header = localized("Score Breakdown"), .name = QStringLiteral("findingScoreSection")},
                    std::move(scores)}};
    // Without evidence the whole section is left out, so no header stands over an empty group.
    if (!finding.evidence.empty()) {
        std::vector<View> lines;
        lines.reserve(finding.evidence.size());
        for (const DailyRadarEvidence& evidence : finding.evidence)
            lines.emplace_back(
                Row{{.spacing = 10, .align = Align::center, .padding = Insets::symmetric(0, 6)},
                    SymbolIcon{DailyRadarSignalStyle::symbol(evidence.source), 13, Color::textPrimary},
                    Text{evidence.text, Font::body}});
        sections.emplace_back(
            FormSection{{.header = localized("Evidence"), .name = QStringLiteral("findingEvidenceSection")},
                        std::move(lines)});
    }
    // The same spacing as the page in the detail view, where this column counts as a single item;
    // the gaps between sections match only while the two values agree.
    return Column{{.spacing = 18}, std::move(sections)}.build();
}

// The parameter has been moved from, so the body must read finding_ and not finding. The insight
// section appears only when there is text; the scores are always shown.
DailyRadarFindingDetailView::DailyRadarFindingDetailView(DailyRadarFinding finding, QWidget* parent)
    : QWidget(parent)
    , finding_(std::move(finding)) {
    setObjectName(QStringLiteral("findingDetail"));
    setAccessibleName(localized("Finding Detail"));
    std::vector<View> sections;
    if (!finding_.insight.isEmpty())
        sections.emplace_back(
            FormSection{{.header = localized("Insight"), .name = QStringLiteral("findingInsightSection")},
                        {Column{{.padding = Insets::symmetric(0, 6)}, Text{finding_.insight, Font::body}}}});
    sections.emplace_back(DailyRadarFindingScoreSections{finding_});

    // The view does not know its sheet: the button only emits a signal, and present() connects it
    // to the closing.
    QWidget* header = SheetTitleBar{localized("Finding Detail"), [this] { Q_EMIT doneRequested(); },
                                    QStringLiteral("findingDetailDone")}
                          .build();
    QWidget* page = ScrollPage{{.maxWidth = 720,
                                .padding = {8, 16, 24, 16},
                                .spacing = 18,
                                .name = QStringLiteral("findingDetailPage")},
                               std::move(sections)}
                        .build();
    setSheetPage(*this, header, page);
    // The same size as minimumSizeHint() in the header; change both together.
    setMinimumSize(420, 360);
}

// Returns null when no sheet opens, so callers must check. The view is made without a parent and
// handed to the sheet.
Sheet* DailyRadarFindingDetailView::present(QWidget* anchor, DailyRadarFinding finding) {
    auto* view = new DailyRadarFindingDetailView(std::move(finding));
    Sheet* sheet =
        Sheet::present(anchor, {.width = 520, .name = QStringLiteral("findingDetailSheet")}, View(view));
    // With no sheet to hold it, the view has no parent that would delete it, so it is deleted
    // here.
    if (!sheet) {
        delete view;
        return nullptr;
    }
    // Connected only after the null check, since the sheet is the receiver.
    connect(view, &DailyRadarFindingDetailView::doneRequested, sheet, &Sheet::close);
    return sheet;
}

} // namespace tavlin
