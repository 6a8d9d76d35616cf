// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// How long a fetched top chart counts as fresh: the user's choice, observed by the screens and kept in the
// user defaults. The chart cache reads the same key itself, with the same validation, on every store.

#include <QObject>
#include <array>
#include <optional>

namespace tavlin {

class Defaults;

class CacheSettingsStore : public QObject {
    Q_OBJECT

public:
    enum class RefreshInterval { tenMinutes, thirtyMinutes, oneHour, sixHours, oneDay };
    static constexpr std::array<RefreshInterval, 5> allIntervals{
        RefreshInterval::tenMinutes, RefreshInterval::thirtyMinutes, RefreshInterval::oneHour,
        RefreshInterval::sixHours, RefreshInterval::oneDay};

    static double seconds(RefreshInterval interval);
    // Only exactly one of the five numbers of seconds names a choice.
    static std::optional<RefreshInterval> fromSeconds(double seconds);

    explicit CacheSettingsStore(Defaults& defaults, QObject* parent = nullptr);

    double interval() const { return interval_; }
    // Not stored; signals only a real change.
    void setInterval(double seconds);
    // Stores the choice when it differs from the current interval.
    void select(RefreshInterval choice);

    static const QString& defaultsKey();

Q_SIGNALS:
    void intervalChanged(double seconds);

private:
    Defaults& defaults_;
    double interval_;
};

} // namespace tavlin
