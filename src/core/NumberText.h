// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Numbers as a person reads them in a language (the interface's unless named): its grouping, decimal sign
// and, for compact counts, its own suffixes and steps. Decimals keep the rounding of "%.1f": they are
// rounded from the exact binary value, so 4.25 reads 4.2 and 4.35 reads 4.3. NaN and infinities read 0.
//
//   integerText(1716399)        "1,716,399"     de "1.716.399"     fr "1 716 399"
//   decimalText(3.14, 1)        "3.1"           de "3,1"
//   compactCountText(1716399)   "1.7M"          de "1,7 Mio."      ja "172万"     ko "172만"

#include "core/InterfaceLocale.h"

#include <QString>

namespace tavlin {

// Whether a figure carries its sign: a minus only, or also a plus, with none on zero or what rounds to it
// ("+0.5", "0.0", "-0.5").
enum class Sign { whenNegative, whenNotZero };

QString integerText(qint64 value, const QString& language = interfaceLanguage(),
                    Sign sign = Sign::whenNegative);
QString decimalText(double value, int fractionDigits, const QString& language = interfaceLanguage(),
                    Sign sign = Sign::whenNegative);
// A figure in percent units (5 for 5 %) as the language writes a share: "5%", de and fr "5 %", tr "%5".
// Arabic with Western digits marks its sign left-to-right, as it does its plus and minus signs: after
// Arabic words a bare "%" would take the text's direction and show before the figure ("%25.0").
QString percentText(double value, int fractionDigits, const QString& language = interfaceLanguage(),
                    Sign sign = Sign::whenNegative);
// Under 1,000, or where the language has no shorter form for the size, the whole number; else at most one
// decimal and three digits with the language's suffix ("1.2K", "12.3K", "123K").
QString compactCountText(qint64 value, const QString& language = interfaceLanguage());

} // namespace tavlin
