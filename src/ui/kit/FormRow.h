// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One setting: its title (and an optional note below it) at the leading edge, its control at the
// trailing edge.
//
//   FormRow{localized("Notifications"), Switch{on, toggle, localized("Notifications")}}
//   FormRow{localized("Requests at a time"), Stepper{...}, localized("Lower is gentler on the store.")}

#include "graphics/Symbol.h"
#include "ui/kit/View.h"

#include <QString>
#include <optional>

namespace tavlin::kit {

class FormRow {
public:
    FormRow(QString title, View control, QString note = {})
        : title_(std::move(title))
        , control_(std::move(control))
        , note_(std::move(note)) {}
    // A symbol before the title.
    FormRow& symbol(Symbol symbol) {
        symbol_ = symbol;
        return *this;
    }
    QWidget* build() const;

private:
    std::optional<Symbol> symbol_;
    QString title_;
    View control_;
    QString note_;
};

} // namespace tavlin::kit
