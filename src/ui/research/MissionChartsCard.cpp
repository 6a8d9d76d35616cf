// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionChartsCard.h"

#include "language/Localized.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/research/MissionOpportunityChartView.h"
#include "ui/research/MissionRadarChartView.h"

namespace tavlin {

using namespace kit;

namespace {

// Lays out up to two chart panels in one column, the radar before the opportunity quadrant.
// build() tests each chart, passes the ones present through section(), which puts an icon, a title
// and a subtitle above the chart widget, and hands the collected views to the column. With neither
// chart present the column is still built, just without sections.
View section(const QString& name, Symbol symbol, const QString& title, const QString& subtitle,
             QWidget* chart) {
    // The innermost column's top padding of 2 adds to the spacing of 4, so the chart sits 6 below
    // the subtitle.
    return Panel{{.cornerRadius = 12, .padding = Insets::all(16), .name = name},
                 Column{{.spacing = 4},
                        Row{{.spacing = 6, .align = Align::center},
                            SymbolIcon{symbol, 13, Color::textPrimary},
                            Text{title, Font::headline, Color::textPrimary}.lines(1),
                            Stretch{}},
                        Text{subtitle, Font::micro, Color::textTertiary},
                        Column{{.spacing = 0, .padding = {.top = 2}}, chart}}};
}

} // namespace

QWidget* MissionChartsCard::build() const {
    std::vector<View> sections;
    // The test has to come before the dereference, which is valid only while a chart is held.
    if (charts_.radar)
        sections.push_back(section(QStringLiteral("radarSection"), "hexagon", localized("Capability radar"),
                                   localized("Where rivals are strong, and which axis nobody owns"),
                                   new MissionRadarChartView(*charts_.radar)));
    if (charts_.opportunity)
        sections.push_back(section(QStringLiteral("opportunitySection"), "chart.dots.scatter",
                                   localized("Opportunity quadrant"),
                                   localized("Bubble size = volume · color = treasure quadrant"),
                                   new MissionOpportunityChartView(*charts_.opportunity)));
    // The sections are moved into the column, so the vector must not be read after this.
    return Column{{.spacing = 12, .name = QStringLiteral("chartsCard")}, std::move(sections)}.build();
}

} // namespace tavlin
