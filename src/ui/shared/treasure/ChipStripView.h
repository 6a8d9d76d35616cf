// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A row of chips that scrolls sideways, without scroll bars, when it is wider than its place: the wheel
// and the keyboard's focus moves reveal the rest.

#include "ui/kit/View.h"

#include <QScrollArea>

namespace tavlin {

class ChipStripView : public QScrollArea {
    Q_OBJECT
public:
    explicit ChipStripView(QWidget* row, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// `chips` 8 pixels apart, with 16 pixels before the first and after the last.
QWidget* chipStrip(std::vector<kit::View> chips, const QString& name);

} // namespace tavlin
