// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The first gate: the candidate directions as tracks (the primary and up to three backups), the chosen one
// marked, and the button that sends the research down that track. It keeps no state of its own.

#include "research/model/MissionDirection.h"

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tavlin {

struct MissionDirectionDeck {
    std::vector<MissionDirection> directions;
    std::optional<MissionDirection> selected;
    std::int64_t retryCount = 0;
    std::function<void(const MissionDirection&)> onSelect;
    std::function<void()> onConfirm;

    // "Backup B", "Backup C" and "Backup D" for the three backups, "Primary track" for any other index.
    static QString trackLabel(std::size_t index);
    // "Primary track · Fit 82".
    static QString badgeText(const MissionDirection& direction, std::size_t index);
    // "Benchmarks · A / B / C", or nothing without benchmarks.
    static QString benchmarkText(const MissionDirection& direction);
    std::optional<MissionDirection> shownDirection() const;
    QWidget* build() const;
};

} // namespace tavlin
