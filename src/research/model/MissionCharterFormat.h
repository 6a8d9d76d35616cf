// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The numbers of a product charter as the report card and both exports write them. Percentages and
// dollars read the same in every language; only an assumption's download count follows the user's locale
// and its sentence the interface language. Any thread.

#include "research/model/MissionCharter.h"

#include <QString>

namespace tavlin::MissionCharterFormat {

// "45%", "12.5%", "10%" for 9.96: at most one decimal, halves to even, no grouping.
QString percent(double value);
// "$5" for 4.99, "$1,234", "-$2": whole dollars, halves to even.
QString usd(double value);
// "8,000 downloads · 9% conversion".
QString assumption(const MissionCharter::Tier& tier);

} // namespace tavlin::MissionCharterFormat
