// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarRunDetailView.h"

#include "language/Localized.h"
#include "radar/DailyRadarStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/FormSection.h"
#include "ui/kit/NavigationBar.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarFindingRow.h"
#include "ui/radar/DailyRadarRunRow.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// Shows one run as a scrolled page and works out where each ranked finding sits in the run's
// stored list. The constructor places a bound body under the navigation bar. Its refresh runs once
// at the start and again on runsChanged, passing liveRun() to content(), which turns that run into
// sections. Rows receive the stored position because ranked order alone does not give it.
std::vector<std::pair<DailyRadarFinding, std::size_t>> rankedWithPositions(const DailyRadarRun& run) {
    // Marks stored entries already matched, so equal findings get different positions. With A, B,
    // A stored and B, A, A ranked, the positions are 1, 0, 2; without the marks both A entries
    // would get 0.
    std::vector<bool> taken(run.findings.size(), false);
    std::vector<std::pair<DailyRadarFinding, std::size_t>> ranked;
    for (DailyRadarFinding& finding : run.rankedFindings()) {
        std::size_t position = 0;
        while (position < run.findings.size() && (taken[position] || !(run.findings[position] == finding)))
            ++position;
        // A finding equal to no free entry leaves the search at findings.size(), one past the end,
        // which must not be used as an index here.
        if (position < taken.size())
            taken[position] = true;
        // The move comes after the search, which still compares against the finding.
        ranked.emplace_back(std::move(finding), position);
    }
    return ranked;
}

DailyRadarRunDetailView::DailyRadarRunDetailView(DailyRadarRun run, const DailyRadarEnvironment& environment,
                                                 QWidget* parent)
    : QWidget(parent)
    , run_(std::move(run))
    , environment_(environment)
    , store_(environment_.store) {
    setObjectName(QStringLiteral("radarRunDetail"));
    body_ = new Bound<DailyRadarRun>([this](const DailyRadarRun& live) { return View(content(live)); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(NavigationBar{localized("Run Detail")}.build());
    // The stretch of 1 gives the body all the height the navigation bar leaves.
    layout->addWidget(body_, 1);
    const auto refresh = [this] { body_->set(liveRun()); };
    connect(&store_, &DailyRadarStore::runsChanged, this, refresh);
    refresh();
}

DailyRadarRun DailyRadarRunDetailView::liveRun() const {
    return store_.run(run_.id).value_or(run_);
}

// Reads from `run` and not from run_, which stays the copy the view was opened with.
QWidget* DailyRadarRunDetailView::content(const DailyRadarRun& run) {
    std::vector<View> findings;
    for (auto& [finding, position] : rankedWithPositions(run))
        findings.emplace_back(new DailyRadarFindingRow(std::move(finding), run.id, position, environment_));
    // Puts a line of text in the section, which would otherwise have a header and no rows.
    if (findings.empty())
        findings.emplace_back(
            Text{localized("No findings in this run."), Font::body, Color::textSecondary}.name(
                QStringLiteral("radarRunNoFindings")));
    std::vector<View> sections{
        FormSection{{.header = localized("Conclusion")},
                    {Column{{.padding = Insets::symmetric(0, 4)}, View(new DailyRadarConclusionView(run))}}},
        FormSection{{.header = localized("Findings"), .name = QStringLiteral("radarRunFindings")},
                    std::move(findings)}};
    // The errors section exists only for a run that has errors, and it comes last.
    if (!run.errors.empty()) {
        std::vector<View> errors;
        errors.reserve(run.errors.size());
        for (const QString& error : run.errors)
            errors.emplace_back(
                Column{{.padding = Insets::symmetric(0, 5)}, Text{error, Font::caption, Color::danger}});
        sections.emplace_back(FormSection{
            {.header = localized("Errors"), .name = QStringLiteral("radarRunErrors")}, std::move(errors)});
    }
    return ScrollPage{{.maxWidth = 720,
                       .padding = {8, 16, 32, 16},
                       .spacing = 18,
                       .name = QStringLiteral("radarRunDetailPage")},
                      std::move(sections)}
        .build();
}

} // namespace tavlin
