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

    // "Primary track" for the first, then "Backup B", "Backup C", ...
    static QString trackLabel(std::size_t index);
    std::optional<MissionDirection> shownDirection() const;
    QWidget* build() const;
};

} // namespace tavlin
