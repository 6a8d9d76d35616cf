// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The office scene as a widget: the painted room scaled to the widget, animated at up to 30 frames a
// second while shown, a speech bubble over one idle agent that moves on every 4.5 seconds, and clicks
// that select an agent or, on the floor, clear the selection. A new shift fades in over a quarter second
// and the selection ring moves in 0.18 s, both only while shown and motion is wanted. A frame repaints
// only the holograms that move, and only while the scene is on screen; with none, only the bubble's turns
// are looked at, once a second. Hidden, it runs no timer.

#include "research/pipeline/TavlinCloneAgent.h"

#include <QBasicTimer>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tavlin {

class OfficeTransition;

class OfficePixelCanvas : public QWidget {
    Q_OBJECT

public:
    explicit OfficePixelCanvas(QWidget* parent = nullptr);

    void setAgents(std::vector<TavlinCloneAgent> agents);
    void setSelectedAgentID(const QString& id);
    void setShiftMode(OfficeShiftMode shift);
    // Still scene (holograms at rest); the bubble keeps its turns.
    void setReduceMotion(bool reduce);
    // Whether a timer runs: the frames while something moves, else the bubble's turns.
    bool isTicking() const { return frameTimer_.isActive() || bubbleTimer_.isActive(); }
    // Whether a change of shift or selection is still fading in.
    bool isTransitioning() const;
    // Ends those fades at once.
    void finishTransitions();

    // The speaker and line of the bubble at a moment, if any agent is at its desk.
    struct Bubble {
        QString agentID;
        QString lineKey;
    };
    static std::optional<Bubble> bubbleAt(const std::vector<TavlinCloneAgent>& agents,
                                          double secondsSinceReference);
    // The agent whose target holds `point` in widget coordinates.
    QString agentAt(QPointF point) const;

    QSize sizeHint() const override { return {400, 245}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void agentSelected(const QString& id);
    void deselected();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void updateTimers();
    bool animates() const;
    // The parts of the scene that move from frame to frame: the holograms of the shifts shown.
    QRegion movingRegion() const;
    // Repaints what changed since the last tick.
    void tick();
    void paintBubble(QPainter& painter, double seconds);
    struct Room;
    QString roomKey(OfficeShiftMode shift) const;
    Room& roomOf(OfficeShiftMode shift);
    const QPixmap* readyRoom(OfficeShiftMode shift);
    void drawRoom(OfficeShiftMode shift);
    QRectF targetOf(const TavlinCloneAgent& agent) const;

    std::vector<TavlinCloneAgent> agents_;
    QString selectedAgentID_;
    QString leavingAgentID_; // whose ring fades out while the selection moves
    OfficeShiftMode shift_ = OfficeShiftMode::morning;
    OfficeShiftMode leavingShift_ = OfficeShiftMode::morning;
    OfficeTransition* shiftFade_;
    OfficeTransition* ringFade_;
    bool reduceMotion_ = false;
    bool onScreen_ = false;
    QBasicTimer frameTimer_;
    // The room of each shift as last shown (see readyRoom()); only the occupants move.
    struct Room {
        QPixmap pixmap;
        QString key;
        bool queued = false; // to be drawn in a turn of its own
    };
    std::array<Room, 3> rooms_;
    QBasicTimer bubbleTimer_;
    std::optional<QString> shownBubble_; // the speaker and line of the last tick
};

} // namespace tavlin
