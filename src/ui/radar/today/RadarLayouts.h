// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar board's grid of figures, which depends on its own width:
//
//   KpiGrid{tiles}   4, 2 or 1 equal columns as the width allows

#include "ui/kit/Layouts.h"

namespace tavlin {

class KpiGridLayout final : public kit::GridLayout {
public:
    explicit KpiGridLayout(int spacing, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int columnsFor(int width) const override;
};

class KpiGrid {
public:
    explicit KpiGrid(std::vector<kit::View> cells, QString name = {})
        : cells_(std::move(cells))
        , name_(std::move(name)) {}
    QWidget* build() const;

private:
    std::vector<kit::View> cells_;
    QString name_;
};

} // namespace tavlin
