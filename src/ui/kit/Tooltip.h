// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A piece with a short help text shown on hover, always as plain text.
//
//   Tooltip{localized("Preview this direction"), Pressable{card, select, title}}

#include "ui/kit/View.h"

#include <QString>

namespace tavlin::kit {

// `text` as a tooltip shows it: markup in it stays visible as typed.
QString plainToolTip(const QString& text);

struct Tooltip {
    QString text;
    View content;
    QWidget* build() const;
};

} // namespace tavlin::kit
