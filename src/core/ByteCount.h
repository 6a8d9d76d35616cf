// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A size on disk as people read it: decimal units (1 KB = 1,000 bytes), whole kilobytes, one decimal from
// megabytes up, in a language's digits and unit names (the interface's unless named); nothing at all reads
// as `zero` (the caller's word for it, such as "Zero kB").
//
//   fileSizeText(12'345'678, localized("Zero kB"))   // "12.3 MB", fr "12,3 Mo"

#include "core/InterfaceLocale.h"

#include <QString>
#include <cstdint>

namespace tavlin {

QString fileSizeText(std::int64_t bytes, const QString& zero, const QString& language = interfaceLanguage());

} // namespace tavlin
