// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Word boundaries in app texts and requests, as every matcher of competitor discovery sees them: a word
// is a run of letters and digits of any script, and anything else separates words.

#include <QString>
#include <QStringView>

namespace tavlin::MissionTextMatch {

bool isWordCharacter(char32_t codePoint);
bool isASCII(QStringView text);

// Whether `word` occurs in `text` with neither a letter nor a digit right before or right after it.
bool containsWord(QStringView text, QStringView word);
// Whether `word` occurs in `text` where a word begins: no letter or digit right before it, or `word`
// itself begins with something other than a letter or digit.
bool containsWordStart(QStringView text, QStringView word);

// The text with its accents and other combining marks removed after canonical decomposition.
QString foldingDiacritics(const QString& text);

} // namespace tavlin::MissionTextMatch
