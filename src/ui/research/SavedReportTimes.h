#pragma once
// How the reports library and a saved report write the time a report was saved, in the interface
// language's locale and the clock's time zone.

#include <QDateTime>
#include <QString>

namespace tavlin::SavedReportTimes {

// A library row: year, abbreviated month, day, hour and minute ("Dec 29, 2026, 1:37 AM").
QString rowText(const QDateTime& savedAt);
// A saved report's facts: the abbreviated date and the short time.
QString detailText(const QDateTime& savedAt);

} // namespace tavlin::SavedReportTimes
