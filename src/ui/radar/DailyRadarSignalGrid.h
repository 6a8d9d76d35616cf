// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The feed's signals as an adaptive grid of cards, each with its source badge, provenance line, title and
// opportunity cue, built as they come into view. A click reports the signal; the context menu opens its
// link, hands its finding to the AI product manager and carries the finding's feedback.

#include "radar/DailyRadarSignals.h"
#include "ui/radar/DailyRadarEnvironment.h"
#include "ui/radar/DailyRadarFindingLocation.h"

#include <functional>

class QWidget;

namespace tavlin {

namespace kit {
struct MenuItem;
}

class DailyRadarSignalCard {
public:
    DailyRadarSignalCard(DailyRadarSignal signal, std::function<void()> onSelect,
                         DailyRadarEnvironment environment)
        : signal_(std::move(signal))
        , onSelect_(std::move(onSelect))
        , environment_(environment) {}

    QWidget* build() const;

    // The context menu as it stands now: a hand-off made anywhere shows at once.
    static std::vector<kit::MenuItem> menuItems(const DailyRadarSignal& signal,
                                                const DailyRadarEnvironment& environment);
    // The finding the signal stands for, in the run where it was found.
    static std::optional<DailyRadarFindingLocation> finding(const DailyRadarSignal& signal,
                                                            const DailyRadarStore& store);

private:
    DailyRadarSignal signal_;
    std::function<void()> onSelect_;
    DailyRadarEnvironment environment_;
};

class DailyRadarSignalGrid {
public:
    DailyRadarSignalGrid(std::vector<DailyRadarSignal> signals,
                         std::function<void(const DailyRadarSignal&)> onSelect,
                         DailyRadarEnvironment environment)
        : signals_(std::move(signals))
        , onSelect_(std::move(onSelect))
        , environment_(environment) {}
    QWidget* build() const;

private:
    std::vector<DailyRadarSignal> signals_;
    std::function<void(const DailyRadarSignal&)> onSelect_;
    DailyRadarEnvironment environment_;
};

} // namespace tavlin
