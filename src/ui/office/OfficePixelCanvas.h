#pragma once
// The office scene as a widget: the painted room scaled to the widget, animated at up to 30 frames a
// second while shown, a speech bubble over one idle agent that moves on every 4.5 seconds, and clicks
// that select an agent or, on the floor, clear the selection. Hidden, it runs no timer.

#include "research/pipeline/TavlinCloneAgent.h"

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace tavlin {

class OfficePixelCanvas : public QWidget {
    Q_OBJECT

public:
    explicit OfficePixelCanvas(QWidget* parent = nullptr);

    void setAgents(std::vector<TavlinCloneAgent> agents);
    void setSelectedAgentID(const QString& id);
    void setShiftMode(OfficeShiftMode shift);
    // Still scene (holograms at rest); the bubble keeps its turns.
    void setReduceMotion(bool reduce);
    bool isAnimating() const { return frameTimer_.isActive(); }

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
    void paintBubble(QPainter& painter, double seconds);
    const QPixmap& room();
    QRectF targetOf(const TavlinCloneAgent& agent) const;

    std::vector<TavlinCloneAgent> agents_;
    QString selectedAgentID_;
    OfficeShiftMode shift_ = OfficeShiftMode::morning;
    bool reduceMotion_ = false;
    bool onScreen_ = false;
    QBasicTimer frameTimer_;
    // The room drawn once for a size, shift, look and pixel density; only the occupants move.
    QPixmap room_;
    std::tuple<QSize, OfficeShiftMode, qint64, qreal> roomKey_;
    QBasicTimer bubbleTimer_;
};

} // namespace tavlin
