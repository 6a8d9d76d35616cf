// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One frame of the pixel office, painted from its inputs alone: the room, a workstation per agent, the
// letters working agents carry and the hint. The scene is 400 by 245 units, stretched separately in x
// and y to the size it is painted at; stroke widths stay in pixels.

#include "research/pipeline/TavlinCloneAgent.h"

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <optional>
#include <vector>

class QPainter;

namespace tavlin {

inline constexpr double officeSceneWidth = 400;
inline constexpr double officeSceneHeight = 245;

class OfficeScenePainter {
public:
    OfficeScenePainter(QPainter& painter, QSizeF size);

    // The selection ring, and while the selection moves, the ring that fades out as the new one fades in.
    struct Rings {
        QString selected;
        QString leaving;
        double progress = 1; // of the new ring's fade, 0 to 1

        double opacityOf(const QString& agentID) const;
    };

    // `time` in seconds drives the holograms' float; 0 keeps them at rest.
    void draw(const std::vector<TavlinCloneAgent>& agents, const QString& selectedAgentID,
              OfficeShiftMode shift, double time);
    // The two layers of `draw`: the room, which only the shift and the size change, and what moves in it.
    void drawRoom(OfficeShiftMode shift);
    void drawOccupants(const std::vector<TavlinCloneAgent>& agents, const Rings& rings, OfficeShiftMode shift,
                       double time);
    void drawWorkstation(const TavlinCloneAgent& agent, double ringOpacity, OfficeShiftMode shift,
                         double holoBob, double holoAlpha);
    void drawEnvelope(double x, double y, OfficeLetterKind kind);

    // Where the top-left corner of a working agent's letter is, in scene units.
    static QPointF letterPosition(const TavlinCloneAgent& carrier,
                                  const std::vector<TavlinCloneAgent>& agents);

private:
    void fill(double x, double y, double w, double h, const QColor& color);
    void fillAndStroke(double x, double y, double w, double h, const QColor& color, const QColor& stroke,
                       qreal width);
    void text(const QString& text, double size, QFont::Weight weight, QPointF centre, const QColor& color);
    void drawFigure(const TavlinCloneAgent& agent, OfficeShiftMode shift, double bob, double alpha);

    QPainter& painter_;
    double sx_;
    double sy_;
};

} // namespace tavlin
