// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A quadrant's symbol on a circle of its colour at 14 % opacity.

#include "treasure/TreasureReport.h"

#include <QWidget>

namespace tavlin {

class QuadrantIcon : public QWidget {
    Q_OBJECT
public:
    QuadrantIcon(TreasureQuadrant quadrant, int edge, qreal symbolSize, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {edge_, edge_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TreasureQuadrant quadrant_;
    int edge_;
    qreal symbolSize_;
};

} // namespace tavlin
