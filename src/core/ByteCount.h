#pragma once
// A size on disk as people read it: decimal units (1 KB = 1,000 bytes), whole kilobytes, one decimal from
// megabytes up, in the locale's digits; nothing at all reads as `zero` (the caller's word for it, such as
// "Zero KB").
//
//   fileSizeText(12'345'678, locale, localized("Zero KB"))   // "12.3 MB"

#include <QLocale>
#include <QString>
#include <cstdint>

namespace tavlin {

QString fileSizeText(std::int64_t bytes, const QLocale& locale, const QString& zero);

} // namespace tavlin
