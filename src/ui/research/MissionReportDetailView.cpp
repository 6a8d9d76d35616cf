// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionReportDetailView.h"

#include "core/DateText.h"
#include "core/TaskScope.h"
#include "export/markdown/AIResearchDraftExporter.h"
#include "export/research/ResearchReportPdf.h"
#include "language/Localized.h"
#include "store/StoreRegion.h"
#include "ui/kit/NavigationBar.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/ShareService.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/research/AILandscapeCard.h"
#include "ui/research/AIMetadataCard.h"
#include "ui/research/AIReportCard.h"
#include "ui/shared/ExportFailedAlert.h"
#include "ui/shared/treasure/TreasurePresentation.h"

#include <QApplication>
#include <QPointer>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Lays out one saved mission as a scrolling page under a navigation bar and exports its report
// again as Markdown or PDF. The cards are built once, in the constructor, from the entry the page
// owns. The report card's choice of format calls exportReport, which hands the export its own data
// and runs it in a task scope from outside; settle then announces the result. The tasks hold the
// page only through a QPointer, because it may close before they end.
View fact(Symbol symbol, const TextPiece& text) {
    return Row{{.spacing = 4, .align = Align::center},
               SymbolIcon{symbol, 10, Color::textSecondary},
               Text{text.text(), Font::micro, Color::textSecondary}.lines(1)};
}

// The stretch at the end takes the spare width, which keeps the three facts together at the
// leading side.
View metaBlock(const MissionHistoryEntry& entry) {
    return Column{
        {.spacing = 4, .name = QStringLiteral("savedReportMeta")},
        Text{entry.prompt, Font::headline, Color::textPrimary}.name(QStringLiteral("savedReportPrompt")),
        Row{{.spacing = 12, .align = Align::center},
            fact("clock", dateText(entry.savedAt, DateStyle::abbreviatedWithTime)),
            fact("person.2", groupedCount(std::int64_t(entry.competitors.size()))),
            fact("globe", MissionReportDetailView::regionText(entry.regionCode)),
            Stretch{}}};
}

} // namespace

MissionReportDetailView::MissionReportDetailView(MissionHistoryEntry entry, DesktopServices desktop,
                                                 TaskScope& exports, QWidget* parent)
    : QWidget(parent)
    , entry_(std::move(entry))
    , desktop_(desktop)
    , exports_(exports) {
    setObjectName(QStringLiteral("missionReportDetail"));
    // Reads the member, since the parameter has already been moved from.
    std::vector<View> parts{metaBlock(entry_)};
    if (!entry_.landscapes.empty())
        parts.emplace_back(AILandscapeCard{desktop_.images, entry_.landscapes});
    // Metadata without a profile counts as none, so that no empty card takes up room between the
    // others.
    if (entry_.metadata && !entry_.metadata->profiles.empty())
        parts.emplace_back(AIMetadataCard{*entry_.metadata});
    // The saved rivals and clusters are not shown; they reach the Markdown draft only.
    parts.emplace_back(AIReportCard{desktop_.links, entry_.report,
                                    [this](MissionReportExportFormat format) { exportReport(format); }});
    auto* page = ScrollPage{{.maxWidth = 720,
                             .padding = {.top = 8, .leading = 16, .bottom = 32, .trailing = 16},
                             .spacing = 16,
                             .name = QStringLiteral("savedReportPage")},
                            std::move(parts)}
                     .build();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(NavigationBar{entry_.report.title}.build());
    // The stretch gives the page all the height the navigation bar leaves.
    layout->addWidget(page, 1);
    // Focus given to this view goes on to the scrolling page.
    setFocusProxy(page);
}

ProgramText MissionReportDetailView::regionText(const QString& regionCode) {
    // An unknown code is no error: it gets an empty flag and is still shown in upper case, so "zz"
    // outside the catalogue reads "ZZ".
    const auto region = StoreRegion::of(regionCode);
    return flagLed(region ? region->flag() : QString(), regionCode.toUpper());
}

void MissionReportDetailView::exportReport(MissionReportExportFormat format) {
    switch (format) {
    // The braces give `draft` a scope of its own. Without them the jump to the next case would
    // cross its initialisation, which C++ does not allow.
    case MissionReportExportFormat::markdown: {
        // The entry's own launch digest, which the report may not carry.
        auto draft = AIResearchDraftExporter::prepareDraft(entry_.prompt, entry_.competitors, entry_.clusters,
                                                           entry_.landscapes, entry_.metadata, entry_.launch,
                                                           entry_.report);
        // This failure comes before any task is started, while the page surely exists, so the
        // alert can be anchored to it directly.
        if (!draft) {
            showExportFailed(this);
            return;
        }
        // The task must not use `this`, as the page may be gone when it resumes. The draft is
        // moved in, and settle is static for the same reason.
        exports_.spawn([page = QPointer(this), &share = desktop_.share,
                        draft = std::move(draft).value()](std::stop_token token) -> Task<void> {
            const auto written = co_await AIResearchDraftExporter::write(token, draft);
            // Checked before settle, so that a stopped export brings up neither the share picker
            // nor an alert.
            throwIfStopped(token);
            settle(page, share, written);
        });
        return;
    }
    case MissionReportExportFormat::pdf:
        // The prompt, region and report are copied out of the entry, because entry_ goes with the
        // page. The PDF takes nothing else from the entry: rivals, clusters, landscapes and the
        // launch digest are passed to the Markdown draft only.
        exports_.spawn([page = QPointer(this), &share = desktop_.share, prompt = entry_.prompt,
                        regionCode = entry_.regionCode,
                        report = entry_.report](std::stop_token token) -> Task<void> {
            const auto written = co_await ResearchReportPdf::write(token, prompt, regionCode, report);
            throwIfStopped(token);
            settle(page, share, written);
        });
        return;
    }
}

// An export written off the GUI thread is offered even once the page is gone, and a failure is told on
// the page, or on the window when the page has gone.
void MissionReportDetailView::settle(const QPointer<MissionReportDetailView>& page,
                                     const kit::ShareService& share,
                                     const Expected<QString, QString>& written) {
    // Both formats end here. A failure returns at once, so `exported` is emitted only for a file
    // that was written.
    if (!written) {
        showExportFailed(page ? page.data() : QApplication::activeWindow());
        return;
    }
    // The signal needs a living page; the share picker below does not.
    if (page)
        Q_EMIT page->exported(*written);
    share.present({ShareItem::file(*written)});
}

void MissionReportDetailView::showExportFailed(QWidget* anchor) {
    presentExportFailed(anchor);
}

} // namespace tavlin
