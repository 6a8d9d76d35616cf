// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The AI daily briefing of the radar board: its header with the Markdown export button, and the market
// direction, surge and risk sentences, each on an inset block.
//
//   RadarBriefingCard{direction, surge, risk, [=] { exportBrief(); }}

#include <QString>
#include <functional>

class QWidget;

namespace tavlin {

struct RadarBriefingCard {
    QString direction;
    QString surge;
    QString risk;
    std::function<void()> onExport;
    QWidget* build() const;
};

} // namespace tavlin
