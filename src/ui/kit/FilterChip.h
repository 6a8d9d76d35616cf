// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A capsule that filters a list: a glowing dot and a brighter fill when selected, animated over 0.18 s.
//
//   FilterChip{genre.title, isSelected, [=] { select(genre); }}

#include "ui/kit/Pressable.h"

class QVariantAnimation;

namespace tavlin::kit {

class FilterChipView : public PressableBase {
    Q_OBJECT
public:
    FilterChipView(QString title, bool selected, QWidget* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    const QString& title() const { return title_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    bool selected_;
    qreal progress_; // 0 unselected .. 1 selected
    QVariantAnimation* animation_;
};

class FilterChip {
public:
    FilterChip(QString title, bool selected, std::function<void()> action)
        : title_(std::move(title))
        , selected_(selected)
        , action_(std::move(action)) {}
    FilterChip& name(QString objectName) {
        objectName_ = std::move(objectName);
        return *this;
    }
    QWidget* build() const;

private:
    QString title_;
    bool selected_;
    std::function<void()> action_;
    QString objectName_;
};

} // namespace tavlin::kit
