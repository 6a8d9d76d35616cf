// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The research tools the planner's system message describes to the LLM, each rendered as a one-line card.
// The planner's conversation runs only the chart and search tools; the other jobs are done elsewhere in the
// mission, and the catalogue tells the model what the research can rely on.

#include <QString>
#include <span>
#include <vector>

namespace tavlin {

struct MissionToolParameter {
    QString name;
    QString type; // the JSON type shown to the model: "string", "number" or "array"
    QString description;
    bool isRequired = false;
};

struct MissionToolDescriptor {
    QString name;
    std::vector<MissionToolParameter> parameters; // in card order
    QString summary;

    // "- name(a, b?): summary a=string (required) — … b=number — …"
    QString promptCard() const;
};

namespace MissionToolCatalog {

const MissionToolDescriptor& resolveApp();
const MissionToolDescriptor& productPositioning();
const MissionToolDescriptor& resolveCategory();
const MissionToolDescriptor& searchChart();
const MissionToolDescriptor& searchApps();
const MissionToolDescriptor& judgeCompetitorFit();

// The six, in the order above.
std::span<const MissionToolDescriptor> all();
// The cards of `all`, one a line.
QString promptCards();

} // namespace MissionToolCatalog

} // namespace tavlin
