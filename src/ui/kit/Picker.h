// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A pop-up menu of choices: the chosen one's title on an inset field with a chevron. No choice is shown as
// chosen when the current value is none of them.
//
//   Picker{{{localized("10 minutes"), 600}, {localized("1 hour"), 3600}}, interval, [=](int seconds) { ... },
//          localized("Refresh Interval")}

#include "ui/kit/View.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class QComboBox;

namespace tavlin::kit {

struct PickerChoice {
    QString title;
    QVariant value;
};

// An empty pop-up field in the kit's look, with its accessible name and tooltip.
QComboBox* popUpField(const QString& objectName, const QString& accessibleName, const QString& tooltip = {});

class Picker {
public:
    Picker(std::vector<PickerChoice> choices, QVariant current, std::function<void(const QVariant&)> onChange,
           QString accessibleName)
        : choices_(std::move(choices))
        , current_(std::move(current))
        , onChange_(std::move(onChange))
        , name_(std::move(accessibleName)) {}
    Picker& name(QString objectName) {
        objectName_ = std::move(objectName);
        return *this;
    }
    QWidget* build() const;

private:
    std::vector<PickerChoice> choices_;
    QVariant current_;
    std::function<void(const QVariant&)> onChange_;
    QString name_;
    QString objectName_;
};

} // namespace tavlin::kit
