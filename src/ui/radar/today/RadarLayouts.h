// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The two layouts of the radar board that depend on its own width:
//
//   WidthSwitch{780, ProportionalRow{...}, Column{...}}   the first from 780 wide, else the second
//   KpiGrid{tiles}                                         4, 2 or 1 equal columns as the width allows

#include "ui/kit/Layouts.h"

namespace tavlin {

class WidthSwitchLayout final : public kit::ItemLayout {
public:
    explicit WidthSwitchLayout(int threshold, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    int chosenFor(int width) const { return width >= threshold_ ? 0 : 1; }

private:
    QLayoutItem* itemFor(int width) const;
    int threshold_;
};

class KpiGridLayout final : public kit::GridLayout {
public:
    explicit KpiGridLayout(int spacing, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int columnsFor(int width) const override;
};

class WidthSwitch {
public:
    WidthSwitch(int threshold, kit::View wide, kit::View narrow)
        : threshold_(threshold)
        , wide_(std::move(wide))
        , narrow_(std::move(narrow)) {}
    QWidget* build() const;

private:
    int threshold_;
    kit::View wide_;
    kit::View narrow_;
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
