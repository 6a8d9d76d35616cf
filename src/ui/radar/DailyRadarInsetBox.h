// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A rounded box on the inset colour around one piece: the opportunity cue of a signal card, an evidence
// line of an opportunity card.

#include "ui/kit/View.h"

#include <QWidget>

namespace tavlin {

class DailyRadarInsetBoxView : public QWidget {
    Q_OBJECT
public:
    DailyRadarInsetBoxView(QWidget* content, kit::Insets padding, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct DailyRadarInsetBox {
    kit::Insets padding;
    kit::View content;
    QWidget* build() const;
};

} // namespace tavlin
