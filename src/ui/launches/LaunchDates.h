#pragma once
// How the launch screens write times, in the interface language's locale.

#include <QDateTime>
#include <QString>

namespace tavlin::LaunchDates {

// "Last synced" style: abbreviated date and short time, in the clock's time zone.
QString syncedText(const QDateTime& at);
// The release date alone, abbreviated.
QString releasedText(const QDateTime& at);
// "yesterday", "3 weeks ago", "in 2 hours": `at` against `now`, in the largest whole unit.
QString relativeText(const QDateTime& at, const QDateTime& now);

} // namespace tavlin::LaunchDates
