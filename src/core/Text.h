// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Lengths, cuts and orders of text as a reader sees it. Lengths and cuts count user-perceived characters
// (grapheme clusters), so no cut splits an emoji, a flag or a base letter from its accent. Text order is by
// code point unless it is localized, and a localized order follows the interface language's collation.

#include <QString>

namespace tavlin {

qsizetype graphemeCount(QStringView text);
// The first `count` grapheme clusters (all of the text when it has fewer).
QString graphemePrefix(QStringView text, qsizetype count);
// The last `count` graphemes (all of them when there are fewer).
QString graphemeSuffix(QStringView text, qsizetype count);
// The text when it has at most `limit` grapheme clusters; otherwise its first `keep` ones followed by "…".
QString cutWithEllipsis(QStringView text, qsizetype limit, qsizetype keep);
// The longest grapheme-aligned prefix whose UTF-8 form fits into `maxBytes`.
QString utf8Prefix(QStringView text, qsizetype maxBytes);

// Negative, zero or positive as `a` sorts before, with or after `b` by Unicode code point.
int compareCodePoints(QStringView a, QStringView b);
// The collation of a language code such as "de", "zh-Hans" or "pt-BR", with runs of digits compared by
// value. Safe from any thread: each thread keeps collators of its own.
int compareLocalized(QStringView a, QStringView b, const QString& languageCode);

} // namespace tavlin
