// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Dates and times as a person reads them, in a language (the interface's unless named) and the clock's
// time zone. Each style is a skeleton the language fills in its own order, month names and hour cycle.
//
//   DateStyle::abbreviated           "Oct 13, 2026"            de "13. Okt. 2026"   zh-Hans "2026年10月13日"
//   DateStyle::abbreviatedWithTime   "Oct 13, 2026, 9:05 AM"   de "13. Okt. 2026, 09:05"
//   DateStyle::monthAndYear          "Oct 2026"                ja "2026年10月"
//   DateStyle::time                  "9:05 AM"                 de "09:05"

#include "core/InterfaceLocale.h"

#include <QDateTime>
#include <QString>

namespace tavlin {

enum class DateStyle { abbreviated, abbreviatedWithTime, monthAndYear, time };

// Nothing for an invalid date.
QString dateText(const QDateTime& at, DateStyle style, const QString& language = interfaceLanguage());
// A calendar day as it stands, whatever the time zone.
QString dayText(QDate day, DateStyle style, const QString& language = interfaceLanguage());
// How long ago (or ahead) `at` is from `now`, in the largest whole unit: "2 hours ago", "yesterday",
// "in 3 days".
QString relativeAgeText(const QDateTime& at, const QDateTime& now,
                        const QString& language = interfaceLanguage());

} // namespace tavlin
