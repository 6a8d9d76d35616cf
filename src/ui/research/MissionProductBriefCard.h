// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The short answer a report gives to what to build: the concept, then who it is for, its form and price,
// what sets it apart, the first release, what it leaves out and the first number to watch. Entries with
// nothing in them are left out, label and all; everything else is the report's text, unchanged.

#include "research/model/MissionReport.h"

class QWidget;

namespace tavlin {

struct MissionProductBriefCard {
    MissionReport::ProductBrief brief;

    // Shown by the report card only when the concept holds more than blanks.
    static bool isShown(const MissionReport::ProductBrief& brief);
    QWidget* build() const;
};

} // namespace tavlin
