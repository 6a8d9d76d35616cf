// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar's four opportunity preferences as checkboxes on one card. Every click edits a copy of the
// stored configuration and hands it to the store, which keeps and announces it; a change made elsewhere
// shows at once.

#include "language/Localized.h"
#include "radar/DailyRadarModels.h"

#include <QWidget>

namespace tavlin {

class DailyRadarStore;
namespace kit {
template <class T>
class Bound;
}

class DailyRadarPreferenceBar : public QWidget {
    Q_OBJECT
public:
    struct Option {
        TextKey title;
        bool RadarPreference::* field;
    };
    static const std::array<Option, 4>& options();

    explicit DailyRadarPreferenceBar(DailyRadarStore& store, QWidget* parent = nullptr);

    void toggle(bool RadarPreference::* field);

private:
    DailyRadarStore& store_;
    kit::Bound<RadarPreference>* content_;
};

} // namespace tavlin
