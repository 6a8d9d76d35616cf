// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The head of the radar's section: the day's opportunity brief with the count of strong findings of the
// newest run and its three actions (refresh, the evidence trail, collapse), and below it the run's top
// three findings as cards. A card shows one finding with its kind, score, meta line, description and first
// two evidence lines, and hands it to the AI product manager from the run it belongs to.

#include "core/ProgramText.h"
#include "graphics/Palette.h"
#include "radar/DailyRadarModels.h"
#include "ui/radar/DailyRadarEnvironment.h"
#include "ui/radar/DailyRadarFindingLocation.h"

#include <functional>

class QWidget;

namespace tavlin {

namespace kit {
struct MenuItem;
class View;
} // namespace kit

class DailyRadarOpportunityCard {
public:
    DailyRadarOpportunityCard(DailyRadarFindingLocation location, DailyRadarEnvironment environment)
        : location_(std::move(location))
        , environment_(environment) {}
    QWidget* build() const;

    static ProgramText kindLabel(DailyRadarFindingKind kind);
    static Color kindColor(DailyRadarFindingKind kind);
    static ProgramText badgeText(const DailyRadarFinding& finding);
    // Region, category, "#rank" and detail, leaving out what the finding lacks.
    static ProgramText metaText(const DailyRadarFinding& finding);
    static QString descriptionText(const DailyRadarFinding& finding);
    static std::vector<kit::MenuItem> menuItems(const DailyRadarFindingLocation& location,
                                                const DailyRadarEnvironment& environment);

private:
    DailyRadarFindingLocation location_;
    DailyRadarEnvironment environment_;
};

struct DailyRadarOpportunityBriefState {
    std::optional<DailyRadarRun> run;
    bool isRunning = false;
    bool isEvidenceExpanded = true;

    friend bool operator==(const DailyRadarOpportunityBriefState&,
                           const DailyRadarOpportunityBriefState&) = default;
};

class DailyRadarOpportunityBrief {
public:
    struct Actions {
        std::function<void()> refresh;
        std::function<void()> toggleEvidence;
        std::function<void()> collapse; // none: no collapse button
    };

    DailyRadarOpportunityBrief(DailyRadarOpportunityBriefState state, Actions actions,
                               DailyRadarEnvironment environment)
        : state_(std::move(state))
        , actions_(std::move(actions))
        , environment_(environment) {}
    // The title with the count of strong findings, and the actions.
    kit::View header() const;
    // The run's top findings as cards, or the line that says it has none: built apart from the header,
    // so that a run starting or ending, or the trail folding, leaves the cards standing.
    static kit::View highlightCards(const std::optional<DailyRadarRun>& run,
                                    const DailyRadarEnvironment& environment);

    // The first three findings in ranked order, each with its place in the run.
    static std::vector<DailyRadarFindingLocation> highlights(const std::optional<DailyRadarRun>& run);
    static std::int64_t strongCount(const std::optional<DailyRadarRun>& run);

private:
    DailyRadarOpportunityBriefState state_;
    Actions actions_;
    DailyRadarEnvironment environment_;
};

} // namespace tavlin
