#pragma once
// The radar's group of the settings form: the "Daily Scan" switch over the stored configuration, redrawn
// whenever the configuration changes elsewhere.

#include <QWidget>

namespace tavlin {

class DailyRadarStore;
namespace kit {
class BoundBase;
}

class RadarSettingsSection : public QWidget {
    Q_OBJECT
public:
    explicit RadarSettingsSection(DailyRadarStore& store, QWidget* parent = nullptr);

private:
    DailyRadarStore& store_;
    kit::BoundBase* view_;
};

} // namespace tavlin
