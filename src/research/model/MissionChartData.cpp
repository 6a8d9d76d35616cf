// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionChartData.h"

#include "core/JsonCodec.h"
#include "core/Numbers.h"

namespace tavlin {

// Turns what a radar chart stores into what is shown. Axis names are matched exactly, case
// included, and the text percentage is built from the numeric one, so the two cannot differ.
QString radarAxisTitle(const QString& axis) {
    for (const TextKey name : radarAxisNames)
        if (axis == QLatin1String(name.english))
            return localized(name);
    return axis;
}

qint64 percentValue(const MissionRadarChart::Series& series, std::size_t index) {
    if (index >= series.values.size())
        return 0;
    // Non-finite values are replaced before the scaling, so rounding sees a number.
    return saturatingRound<qint64>(finiteOr(series.values[index]) * 100);
}

QString percent(const MissionRadarChart::Series& series, std::size_t index) {
    return QString::number(percentValue(series, index));
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::MissionChartData);
