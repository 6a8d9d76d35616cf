// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A small picture of the four Treasure quadrants with one term written in each: Hidden Gem top left, Moat
// top right, Long Tail bottom left, Pain Point bottom right. A quadrant without a term shows "—". Pure
// picture: no state, no actions.

#include "treasure/TreasureReport.h"

#include <QWidget>
#include <map>

namespace tavlin {

class QuadrantMiniMap : public QWidget {
    Q_OBJECT
public:
    explicit QuadrantMiniMap(std::map<TreasureQuadrant, QString> terms, QWidget* parent = nullptr);
    QString termShown(TreasureQuadrant quadrant) const;
    QSize sizeHint() const override { return {280, height}; }
    QSize minimumSizeHint() const override { return {120, height}; }

    static constexpr int height = 164;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::map<TreasureQuadrant, QString> terms_;
};

} // namespace tavlin
