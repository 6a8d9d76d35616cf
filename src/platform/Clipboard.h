// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The system clipboard, for plain text only.

#include <QString>

namespace tavlin::Clipboard {

// Replaces whatever the clipboard held with `text` as plain text.
void copyText(const QString& text);

} // namespace tavlin::Clipboard
