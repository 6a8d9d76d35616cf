// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The MVP opportunity report of a mission: a header with the export menu, the report's status, the cards
// it carries (product brief, charts, Kano view, launch cross-check), its sections, prioritised assertions,
// audit table and, last, its product charter; a fixed preview of what a report looks like while there is
// none, and while a mission runs, the step it is at, with nothing to export yet. The card holds no state
// and writes nothing: choosing a format only tells its owner.

#include "export/MissionReportExportFormat.h"
#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "language/Localized.h"
#include "research/model/AIResearchPreview.h"
#include "research/model/MissionReport.h"

#include <functional>
#include <optional>

class QWidget;

namespace tavlin {

class LinkOpener;

struct AIReportCard {
    const LinkOpener& links;
    std::optional<MissionReport> report;
    std::function<void(MissionReportExportFormat)> onExport;
    // The step of the mission running, which drafts the report the card will show.
    std::optional<AIResearchPreview::Step> runningStep = std::nullopt;

    struct StatusInfo {
        TextKey key;
        Symbol symbol;
        Color tint;
    };
    // The badge for the report's status key.
    static StatusInfo statusInfo(const MissionReport& report);
    // Store metadata carries the evidence where the reviews fall short.
    static bool isMetadataBacked(const MissionEvidenceSummary& evidence);
    static bool showsCharts(const MissionReport& report);
    static bool showsKano(const MissionReport& report);
    static Color priorityColor(MissionAssertion::Priority priority);
    // "Export .md" and "Export PDF", in menu order.
    static QString exportTitle(MissionReportExportFormat format);

    QWidget* build() const;
};

} // namespace tavlin
