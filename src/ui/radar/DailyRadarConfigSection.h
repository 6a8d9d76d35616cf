// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar's settings on three cards, Schedule, Coverage and Intelligence. Every control edits one field
// of a copy of the stored configuration and hands the copy straight to the store; there is no Save button.

#include "radar/DailyRadarModels.h"
#include "store/ChartFeed.h"
#include "ui/shared/RegionPickerView.h"

#include <QWidget>

namespace tavlin {

class DailyRadarStore;
class HomeRegionSetting;
namespace kit {
template <class T>
class Bound;
}

// The start hours of a day's batches, "00:00 · 05:00 · …".
QString radarSlotSummary(const DailyRadarConfig& config);
// "Disabled", "Waiting for 00:00" or "Last scan <date and time>".
QString radarNextStepText(const DailyRadarConfig& config);
// The scanned region's flag and name, or "All Regions" when none of the catalogue is chosen.
QString radarScanRegionLabel(const DailyRadarConfig& config);
// The feed taken out of the list and, when switched on, put back at its end.
DailyRadarConfig withFeed(DailyRadarConfig config, ChartFeed feed, bool on);
// All regions is an empty list; leaving it scans exactly the home region.
DailyRadarConfig withAllRegions(DailyRadarConfig config, bool on, const QString& homeCode);

class DailyRadarConfigSection : public QWidget {
    Q_OBJECT
public:
    DailyRadarConfigSection(DailyRadarStore& store, HomeRegionSetting& homeRegion,
                            RegionPickerView::Services regionPicker, QWidget* parent = nullptr);

private:
    void edit(const std::function<void(DailyRadarConfig&)>& change);
    QWidget* scheduleCard(const DailyRadarConfig& config);
    QWidget* coverageCard(const DailyRadarConfig& config);
    QWidget* intelligenceCard(const DailyRadarConfig& config);
    void presentRegionPicker();

    DailyRadarStore& store_;
    HomeRegionSetting& homeRegion_;
    RegionPickerView::Services regionPicker_;
    kit::Bound<DailyRadarConfig>* cards_;
};

} // namespace tavlin
