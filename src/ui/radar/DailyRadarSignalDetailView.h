// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One feed signal in full on a sheet: its source and when it was captured, its summary and opportunity
// cue, and, when it stands for a stored finding, that finding's category, rank and scores. From here the
// signal's link opens and its finding goes to the AI product manager, from the run where it was found.
// The finding is looked up again whenever the radar's history changes.

#include "radar/DailyRadarSignals.h"
#include "ui/radar/DailyRadarEnvironment.h"
#include "ui/radar/DailyRadarFindingLocation.h"

#include <QWidget>

namespace tavlin {

namespace kit {
template <class T>
class Bound;
class Sheet;
} // namespace kit

class DailyRadarSignalDetailView : public QWidget {
    Q_OBJECT
public:
    DailyRadarSignalDetailView(DailyRadarSignal signal, DailyRadarEnvironment environment,
                               QWidget* parent = nullptr);

    // Opens the sheet over the window of `anchor`; Done and a delivered hand-off close it.
    static kit::Sheet* present(QWidget* anchor, DailyRadarSignal signal, DailyRadarEnvironment environment);

    const DailyRadarSignal& signal() const { return signal_; }
    std::optional<DailyRadarFindingLocation> finding() const;
    void handOff();

    QSize minimumSizeHint() const override { return {460, 420}; }
    QSize sizeHint() const override { return {540, 600}; }

Q_SIGNALS:
    void doneRequested();

private:
    void refresh();

    DailyRadarSignal signal_;
    DailyRadarEnvironment environment_;
    kit::Bound<std::optional<DailyRadarFinding>>* content_;
};

} // namespace tavlin
