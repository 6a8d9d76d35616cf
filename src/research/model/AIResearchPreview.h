// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The fixed content the AI product manager shows before and around a real mission: the five steps of the
// mission console, three request suggestions and three sample report items, which also make up the
// fallback report's sections.

#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "language/Localized.h"

#include <QString>
#include <span>

namespace tavlin::AIResearchPreview {

struct Step {
    int id = 0; // position, 0 to 4
    TextKey title;
    Symbol systemImage;
};

struct ReportItem {
    const char* priority = ""; // "P0", "P1" or "P2"; also the item's identity
    TextKey title;
    TextKey detail;
    Color tint; // of the priority badge
};

std::span<const Step> steps();
// Each suggestion is its own lookup key.
std::span<const TextKey> inspirations();
std::span<const ReportItem> reportItems();

} // namespace tavlin::AIResearchPreview
