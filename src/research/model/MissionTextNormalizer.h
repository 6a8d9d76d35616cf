// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The one view of app texts that every matcher of competitor discovery searches: Traditional Chinese
// folded to Simplified, lower case, and the singular and plural forms of an English term. Pure functions,
// safe on any thread: the folding keeps one transform per thread and never runs on text without ideographs.

#include <QString>
#include <vector>

namespace tavlin::MissionTextNormalizer {

// Traditional characters replaced by their Simplified forms; letter case and everything else unchanged.
QString simplified(const QString& text);
// The name, one space and the summary, folded and lower-cased.
QString searchText(const QString& name, const QString& summary);
// The term with its last word in singular and plural form ("Habit Trackers": "Habit trackers",
// "Habit tracker"); the head before the last space is kept as it is. Treat the result as a set.
std::vector<QString> englishVariants(const QString& term);

} // namespace tavlin::MissionTextNormalizer
