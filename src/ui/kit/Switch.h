// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// An on/off switch: a capsule track with a knob, lime when on.
//
//   Switch{enabled, [=](bool on) { settings.setEnabled(on); }, localized("Crowd sharing")}

#include "ui/kit/Pressable.h"

namespace tavlin::kit {

class SwitchView : public PressableBase {
    Q_OBJECT
public:
    SwitchView(bool on, QString accessibleName, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {36, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Switch {
public:
    Switch(bool on, std::function<void(bool)> onChange, QString accessibleName)
        : on_(on)
        , onChange_(std::move(onChange))
        , name_(std::move(accessibleName)) {}
    Switch& name(QString objectName) {
        objectName_ = std::move(objectName);
        return *this;
    }
    QWidget* build() const;

private:
    bool on_;
    std::function<void(bool)> onChange_;
    QString name_;
    QString objectName_;
};

} // namespace tavlin::kit
