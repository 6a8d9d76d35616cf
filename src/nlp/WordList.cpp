// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/WordList.h"

namespace tavlin {

// Splits a UTF-8 literal at spaces, ignoring repeated ones; wordSet builds on wordList, losing
// order and duplicates.
QStringList wordList(const char* spaceSeparated) {
    return QString::fromUtf8(spaceSeparated).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QSet<QString> wordSet(const char* spaceSeparated) {
    const QStringList words = wordList(spaceSeparated);
    return {words.begin(), words.end()};
}

} // namespace tavlin
