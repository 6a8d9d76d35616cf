// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionChartData.h"

#include "core/JsonCodec.h"
#include "core/Numbers.h"

namespace tavlin {

QString radarAxisTitle(const QString& axis) {
    for (const TextKey name : radarAxisNames)
        if (axis == QLatin1String(name.english))
            return localized(name);
    return axis;
}

QString percent(const MissionRadarChart::Series& series, std::size_t index) {
    if (index >= series.values.size())
        return QStringLiteral("0");
    return QString::number(saturatingRound<qint64>(finiteOr(series.values[index]) * 100));
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::MissionChartData);
