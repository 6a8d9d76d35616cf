// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/CacheSettingsStore.h"

#include "platform/Defaults.h"

#include <QCoreApplication>

namespace tavlin {

namespace {
constexpr double fallbackSeconds = 1800;
}

double CacheSettingsStore::seconds(RefreshInterval interval) {
    switch (interval) {
    case RefreshInterval::tenMinutes:
        return 600;
    case RefreshInterval::thirtyMinutes:
        return 1800;
    case RefreshInterval::oneHour:
        return 3600;
    case RefreshInterval::sixHours:
        return 21600;
    case RefreshInterval::oneDay:
        return 86400;
    }
    return fallbackSeconds;
}

std::optional<CacheSettingsStore::RefreshInterval> CacheSettingsStore::fromSeconds(double value) {
    for (const RefreshInterval choice : allIntervals)
        if (seconds(choice) == value)
            return choice;
    return std::nullopt;
}

const QString& CacheSettingsStore::defaultsKey() {
    static const QString key = QStringLiteral("tavlin.cacheRefreshInterval");
    return key;
}

CacheSettingsStore::CacheSettingsStore(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , defaults_(defaults) {
    const auto stored = fromSeconds(defaults_.number(defaultsKey()).value_or(0));
    interval_ = stored ? seconds(*stored) : fallbackSeconds;
}

void CacheSettingsStore::setInterval(double value) {
    if (value == interval_)
        return;
    interval_ = value;
    Q_EMIT intervalChanged(interval_);
}

void CacheSettingsStore::select(RefreshInterval choice) {
    const double chosen = seconds(choice);
    if (chosen == interval_)
        return;
    setInterval(chosen);
    defaults_.setNumber(defaultsKey(), chosen);
}

} // namespace tavlin
