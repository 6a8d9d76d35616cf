// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One rank movement: NEW for an app that has just entered the chart, then an arrow and the places moved,
// or a dash when the app did not move.
//
//   RankDeltaBadge{change.delta, change.isNewEntry}

#include "graphics/Appearance.h"
#include "graphics/Palette.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class QPainter;

namespace tavlin {

struct RankDeltaLook {
    enum class Movement { none, up, down, still };
    bool showsNew = false;
    Movement movement = Movement::still;
    QString magnitude; // the places moved, for up and down
    Color color = Color::textTertiary;
    friend bool operator==(const RankDeltaLook&, const RankDeltaLook&) = default;
};

// A new entry below the chart's baseline rank counts as having fallen; it shows NEW alone.
RankDeltaLook rankDeltaLook(std::int64_t delta, bool isNewEntry);

QSizeF rankDeltaBadgeSize(const RankDeltaLook& look);
// Draws the badge with its left edge at `left`, centred on `centreY`.
void paintRankDeltaBadge(QPainter& painter, qreal left, qreal centreY, const RankDeltaLook& look,
                         Appearance appearance);

class RankDeltaBadgeView : public QWidget {
    Q_OBJECT
public:
    RankDeltaBadgeView(std::int64_t delta, bool isNewEntry, QWidget* parent = nullptr);
    const RankDeltaLook& look() const { return look_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RankDeltaLook look_;
};

struct RankDeltaBadge {
    std::int64_t delta = 0;
    bool isNewEntry = false;
    QWidget* build() const { return new RankDeltaBadgeView(delta, isNewEntry); }
};

} // namespace tavlin
