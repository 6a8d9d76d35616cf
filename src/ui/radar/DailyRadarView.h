// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Auto Radar screen, pushed from the Settings page: the latest conclusion (or the run in progress),
// the history of runs with a way to open, delete or clear them, and the radar's configuration cards.
// It starts no run; it follows the store and the service, whoever starts one.

#include "radar/DailyRadarModels.h"
#include "radar/DailyRadarService.h"
#include "ui/radar/DailyRadarEnvironment.h"

#include <QWidget>

namespace tavlin {

class AppCommandCenter;
class DailyRadarStore;
class HomeRegionSetting;
namespace kit {
template <class T>
class Bound;
class NavigationStack;
} // namespace kit

// "Scanning charts…", "Scanning review treasures…", "Building conclusion…" or "Idle".
QString radarStageText(DailyRadarStage stage);

// The two cards above the configuration: the latest conclusion and the history.
class DailyRadarOverviewSections : public QWidget {
    Q_OBJECT
public:
    DailyRadarOverviewSections(DailyRadarStore& store, DailyRadarService& service, QWidget* parent = nullptr);

Q_SIGNALS:
    void runChosen(const tavlin::DailyRadarRun& run);

private:
    struct Shown {
        std::vector<DailyRadarRun> runs;
        bool isRunning = false;
        DailyRadarStage stage = DailyRadarStage::idle;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    QWidget* cards(const Shown& shown);
    QWidget* conclusionCard(const Shown& shown);
    QWidget* historyCard(const Shown& shown);

    DailyRadarStore& store_;
    DailyRadarService& service_;
    kit::Bound<Shown>* view_;
};

class DailyRadarView : public QWidget {
    Q_OBJECT
public:
    DailyRadarView(const DailyRadarEnvironment& environment, DailyRadarService& service,
                   HomeRegionSetting& homeRegion, QWidget* parent = nullptr);

    // Pushes the run's detail onto the stack this screen is on.
    void openRun(const DailyRadarRun& run);
    void presentMenu();

private:
    DailyRadarEnvironment environment_;
    DailyRadarStore& store_;
};

} // namespace tavlin
