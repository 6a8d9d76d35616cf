// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A hairline between the parts of a card, across its full width.
//
//   Column{{.spacing = 12}, header, Divider{}, list}

#include "graphics/Palette.h"

#include <QWidget>

namespace tavlin::kit {

class DividerView : public QWidget {
    Q_OBJECT
public:
    explicit DividerView(Color ink = Color::stroke, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color ink_;
};

struct Divider {
    Color ink = Color::stroke;
    QWidget* build() const { return new DividerView(ink); }
};

} // namespace tavlin::kit
