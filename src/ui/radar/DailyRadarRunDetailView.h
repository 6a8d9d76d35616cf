// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One stored run in full: its brief, its findings strongest first, and its errors. It follows the stored
// run, so a hand-off from one of its rows shows at once; a run removed from the history keeps showing as
// it was opened.

#include "radar/DailyRadarModels.h"
#include "ui/radar/DailyRadarEnvironment.h"

#include <QWidget>

namespace tavlin {

class DailyRadarStore;
namespace kit {
template <class T>
class Bound;
}

// The run's findings in ranked order, each with its position in the run's stored list.
std::vector<std::pair<DailyRadarFinding, std::size_t>> rankedWithPositions(const DailyRadarRun& run);

class DailyRadarRunDetailView : public QWidget {
    Q_OBJECT
public:
    DailyRadarRunDetailView(DailyRadarRun run, const DailyRadarEnvironment& environment,
                            QWidget* parent = nullptr);

    // The stored run of the same id, or the one the view was opened with.
    DailyRadarRun liveRun() const;

private:
    QWidget* content(const DailyRadarRun& run);

    DailyRadarRun run_;
    DailyRadarEnvironment environment_;
    DailyRadarStore& store_;
    kit::Bound<DailyRadarRun>* body_;
};

} // namespace tavlin
