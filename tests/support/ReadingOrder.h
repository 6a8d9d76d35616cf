// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Whether the texts a right-to-left window shows read the right way, judged by where their glyphs stand,
// not by what a view says of itself. The outside data the tests serve is Latin, so a line with Arabic
// letters or a flag in it is one the program made; so are the lines named in `programLines` (a storefront
// code and an English category are the program's line too).
//   - A line of the program's reads right to left: its first character stands right of its last.
//   - An outside sentence (Latin letters closed by a full stop) keeps the stop at its end, at the right.
//   - A signed figure ("+31", "-37") and a rank ("#4") keep the sign before the digits, at the left.
// Each text that breaks a rule is returned with the rule it breaks.

#include <QString>
#include <QStringList>

class QWidget;

namespace tavlin::test {

QStringList misreadTexts(const QWidget* within, const QStringList& programLines = {});

} // namespace tavlin::test
