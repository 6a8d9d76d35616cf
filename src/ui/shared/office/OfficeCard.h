// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The frame both side-panel cards share: the badge surface with its ink border, content that is laid out
// and painted by one pass (so its height and its picture always agree), and rows that select an agent.

#include "graphics/Appearance.h"
#include "ui/kit/LeadingEdge.h"

#include <QHash>
#include <QWidget>
#include <vector>

namespace tavlin {

class OfficeCard : public QWidget {
    Q_OBJECT

public:
    explicit OfficeCard(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void agentSelected(const QString& id);

protected:
    static constexpr qreal padding = 12;
    // The card's content, `width` wide, in the window's direction: boxes are measured from its leading edge.
    kit::LeadingEdge edgeFor(qreal width) const { return {QRectF(0, 0, width, 0), layoutDirection()}; }

    // Lays the content out in `width` from the top, painting it when `painter` is set; the height used.
    virtual qreal layout(QPainter* painter, qreal width) const = 0;
    // What the card shows has changed: its heights are measured again and it is painted anew.
    void contentChanged();
    // Drops what was measured of the content (a card that keeps more measures forgets those too).
    virtual void forgetMeasures();
    // During a pass: a place that selects `agentID` when clicked.
    void addTarget(const QRectF& rect, const QString& agentID, const QString& toolTip) const;

    Appearance appearance() const;
    QColor primary() const;
    QColor secondary() const;
    QColor tertiary() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Target {
        QRectF rect;
        QString agentID;
        QString toolTip;
    };
    const Target* targetAt(QPointF point) const;

    mutable std::vector<Target> targets_;
    // The height at each width asked for since the content last changed: a layout pass asks several
    // times at a few widths, and every answer lays out and shapes all the card's lines.
    mutable QHash<int, int> heights_;
};

} // namespace tavlin
