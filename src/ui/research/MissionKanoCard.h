// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Kano view of a report: a header with the number of reviews behind it, the grid of curve panels and
// one card per signal with its category, term, volume, rival coverage and a bar of its share. Signals are
// shown whole, in the order given. Holds no state.
//
//   MissionKanoCard{*report.charts->kano}.build()

#include "graphics/Palette.h"
#include "research/model/MissionKanoChart.h"

#include <QWidget>

namespace tavlin {

// The bar under a signal card: a track across the width, filled to the share (at least 3 wide).
class KanoShareBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 5;

    KanoShareBar(double share, Color color, QWidget* parent = nullptr);
    // The filled width at the present width.
    qreal filledWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double share_;
    Color color_;
};

class MissionKanoCard {
public:
    explicit MissionKanoCard(MissionKanoChart chart)
        : chart_(std::move(chart)) {}
    QWidget* build() const;

private:
    MissionKanoChart chart_;
};

} // namespace tavlin
