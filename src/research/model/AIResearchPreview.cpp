// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/AIResearchPreview.h"

namespace tavlin::AIResearchPreview {
namespace {

// Fixed tables and the accessors that hand them out as spans. The arrays have static storage, so a
// span stays valid for the whole run and nothing is copied. Each span takes its length from its
// array, so a new row needs no second edit here. Step ids are written by hand and equal the row
// positions, so they must be renumbered when rows move.
constexpr Step stepTable[] = {
    {0, textKey("Decompose search terms"), "text.magnifyingglass"},
    {1, textKey("Pick a product direction"), "square.stack.3d.up"},
    {2, textKey("Lock representative rivals"), "scope"},
    {3, textKey("Mine reviews on-device"), "text.bubble"},
    {4, textKey("Generate MVP report"), "doc.text"},
};

constexpr TextKey inspirationTable[] = {
    textKey("AI note apps"),
    textKey("Habit tracker"),
    textKey("Menu bar utilities"),
};

// The priority is the item's identity, so a new row needs a string of its own.
constexpr ReportItem reportItemTable[] = {
    {"P0", textKey("Ship offline-first caching"),
     textKey("Top praise clusters center on offline access. Make it a headline capability in onboarding."),
     Color::trendDown},
    {"P1", textKey("Cut first-launch friction"),
     textKey("Long-tail noise clusters mention login and setup. Collapse them into a single guided step."),
     Color::amber},
    {"P2", textKey("Contrast the sync story"),
     textKey("Competitors bleed on sync delays. Ship a visible progress surface to differentiate."),
     Color::trendUp},
};

} // namespace

std::span<const Step> steps() {
    return stepTable;
}

std::span<const TextKey> inspirations() {
    return inspirationTable;
}

std::span<const ReportItem> reportItems() {
    return reportItemTable;
}

} // namespace tavlin::AIResearchPreview
