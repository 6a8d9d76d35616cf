// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Simplified and Traditional Chinese. The conversion is ICU's Traditional-to-Simplified transform, which is
// slow and not thread-safe: each thread keeps its own and remembers what it made of each character, and
// text without ideographs never reaches it. The result has the length of the input.

#include <QString>

namespace tavlin {

bool containsIdeograph(const QString& text);
QString toSimplified(const QString& text);
// Whether the text holds a character that Simplified Chinese writes differently.
bool isTraditional(const QString& text);

} // namespace tavlin
