// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Dates as they travel: stored records keep an instant as seconds since 2001-01-01T00:00:00Z (a double), and
// feeds and the backend speak RFC 3339 date-times ("2025-03-01T08:30:00Z", "...T08:30:00.250+08:00").
// The parse is strict where Qt::ISODate is not: a time with seconds and a zone are required.

#include <QDateTime>
#include <QStringView>
#include <optional>

namespace tavlin {

// 2001-01-01T00:00:00Z, in milliseconds since the Unix epoch.
inline constexpr qint64 referenceDateMSecs = 978'307'200'000;

// An invalid date counts as the reference date itself.
double secondsSinceReferenceDate(const QDateTime& date);
// To the millisecond, in UTC; NaN gives the reference date and huge values saturate.
QDateTime dateFromReferenceSeconds(double seconds);

enum class FractionalSeconds { forbidden, allowed };

// "yyyy-MM-ddTHH:mm:ss" with an optional fraction (when allowed) and "Z" or "±HH:MM"; the whole text.
// The result is in UTC.
std::optional<QDateTime> parseInternetDateTime(QStringView text,
                                               FractionalSeconds fraction = FractionalSeconds::allowed);
// "2026-05-01T08:30:00Z": UTC, whole seconds.
QString internetDateTime(const QDateTime& date);

} // namespace tavlin
