// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Text painted in a piece that keeps its own direction, such as the office, which stays left to right in
// every language: a text with right-to-left letters is held in a right-to-left isolate, so an Arabic
// sentence keeps its order beside the numbers, dots and Latin names inside it.

#include <QString>

namespace tavlin {

bool hasRightToLeftLetter(const QString& text);
// The text itself when it has no right-to-left letter.
QString rightToLeftIsolated(const QString& text);
// Text from outside (a model's, a store's) set beside the program's own: it keeps the direction of its
// own first letters, so "6 weeks" after an Arabic label is not read as "weeks 6".
QString ownDirectionIsolated(const QString& text);
// The text without the isolates above, as a screen reader is given it.
QString withoutIsolates(QString text);
// Held left to right inside a sentence of either direction: a file path in an Arabic sentence keeps its
// leading slash in front.
QString leftToRightIsolated(const QString& text);

} // namespace tavlin
