// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tavlin::Clipboard {

// Wraps the text in a new mime data object, which the clipboard owns once it is set.
void copyText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace tavlin::Clipboard
