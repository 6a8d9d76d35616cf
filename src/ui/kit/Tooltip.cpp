// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Tooltip.h"

#include <QTextDocument>
#include <QWidget>

namespace tavlin::kit {

QString plainToolTip(const QString& text) {
    // A tooltip guesses whether its text is markup; a text that looks like it is escaped and marked as such.
    return Qt::mightBeRichText(text) ? QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>")
                                     : text;
}

QWidget* Tooltip::build() const {
    QWidget* widget = content.build();
    widget->setToolTip(plainToolTip(text));
    return widget;
}

} // namespace tavlin::kit
