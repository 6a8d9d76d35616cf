// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar's group of the settings form: the "Daily Scan" switch over the stored configuration, redrawn
// whenever the configuration changes elsewhere, and the way to the Auto Radar screen.

#include <QWidget>
#include <functional>

namespace tavlin {

class DailyRadarStore;
namespace kit {
template <class T>
class Bound;
class View;
} // namespace kit

class RadarSettingsSection : public QWidget {
    Q_OBJECT
public:
    RadarSettingsSection(DailyRadarStore& store, std::function<void()> openAutoRadar,
                         QWidget* parent = nullptr);

private:
    kit::View autoRadarLink() const;

    DailyRadarStore& store_;
    std::function<void()> openAutoRadar_;
    kit::Bound<bool>* view_;
};

} // namespace tavlin
