// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One finding as a line of a run's detail: icon, name, region and category, and the kind with the rank
// movement. A click opens the finding's sheet; the context menu opens the store page, hands the finding to
// the AI Product Manager and takes feedback.

#include "core/ProgramText.h"
#include "graphics/Symbol.h"
#include "radar/DailyRadarModels.h"
#include "ui/kit/ContextMenu.h"
#include "ui/radar/DailyRadarEnvironment.h"

#include <QUuid>
#include <QWidget>
#include <optional>

namespace tavlin {

class AppCommandCenter;

class DailyRadarFindingRow : public QWidget {
    Q_OBJECT
public:
    // `runId` is the run the finding was found in, `findingIndex` its position in that run's stored list
    // (ids repeat within a run). Without a run the row offers no hand-off.
    DailyRadarFindingRow(DailyRadarFinding finding, std::optional<QUuid> runId,
                         std::optional<std::size_t> findingIndex, const DailyRadarEnvironment& environment,
                         QWidget* parent = nullptr);

    static Symbol kindSymbol(DailyRadarFindingKind kind);
    // The storefront's flag for a catalogue code in any case, else the code in upper case.
    static QString regionMark(const QString& regionCode);
    // "+5 → #12", "-7 → #45", "New #37", or the kind's name.
    static ProgramText rankText(const DailyRadarFinding& finding);
    // The region mark, a blank and the category, then " · " and the detail when there is one.
    static ProgramText subtitle(const DailyRadarFinding& finding);

    const DailyRadarFinding& finding() const { return finding_; }
    std::vector<kit::MenuItem> menuItems();
    void openDetail();
    // Switches to the AI Product Manager only when the finding was delivered.
    void handOff();

private:
    DailyRadarFinding finding_;
    std::optional<QUuid> runId_;
    std::optional<std::size_t> findingIndex_;
    DailyRadarEnvironment environment_;
};

} // namespace tavlin
