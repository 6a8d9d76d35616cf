// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What a radar screen reads: every text view's text in order, or the one of that object name.

#include "ui/kit/Text.h"

#include <QStringList>
#include <QWidget>

namespace tavlin::test {

inline QStringList texts(const QWidget& view) {
    QStringList shown;
    for (const auto* label : view.findChildren<kit::TextView*>())
        shown.append(label->text());
    return shown;
}

inline QString textNamed(const QWidget& view, const QString& name) {
    const auto* label = view.findChild<kit::TextView*>(name);
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace tavlin::test
