// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarScoring.h"

#include "core/Numbers.h"

#include <cmath>

namespace tavlin::DailyRadarScoring {

namespace {

using enum DailyRadarScoreDimension;

// Rates a finding along weighted dimensions and turns the ratings into points. The functions at
// the end estimate dimension values from chart movement or media attention; total() and
// breakdown() then clamp those values and apply the weights adjusted for the user's preferences.
// The estimates may leave the range 0 to 1, so they should be read through clamped().
constexpr DailyRadarScoreDimension dimensionOrder[] = {evidence, marketGap, deliverability, monetization};

const Values& baseWeights() {
    static const Values weights{
        {evidence, 0.40}, {marketGap, 0.25}, {deliverability, 0.20}, {monetization, 0.15}};
    return weights;
}

double weightOf(const Values& weights, DailyRadarScoreDimension dimension) {
    const auto found = weights.find(dimension);
    return found != weights.end() ? found->second : baseWeights().at(dimension);
}

double asDouble(std::int64_t value) {
    return static_cast<double>(value);
}

} // namespace

const std::vector<QString>& hardwareKeywords() {
    static const std::vector<QString> words{QStringLiteral("bluetooth"),
                                            QStringLiteral("wearable"),
                                            QStringLiteral("smartwatch"),
                                            QStringLiteral("smart watch"),
                                            QStringLiteral("fitness tracker"),
                                            QStringLiteral("sensor"),
                                            QStringLiteral("beacon"),
                                            QStringLiteral("nfc"),
                                            QStringLiteral("hardware"),
                                            QStringLiteral("蓝牙"),
                                            QStringLiteral("手环"),
                                            QStringLiteral("传感器"),
                                            QStringLiteral("硬件")};
    return words;
}

// Each preference adds 0.06 to one dimension, and dividing by the sum brings the weights back to
// 1. With indieDeliverableOnly alone the sum is 1.06, so deliverability rises to 0.26 / 1.06,
// about 0.245, and evidence falls to about 0.377.
Values weights(const RadarPreference& preference) {
    Values result = baseWeights();
    if (preference.indieDeliverableOnly)
        result[deliverability] += 0.06;
    if (preference.preferOneTimePurchase)
        result[monetization] += 0.06;
    if (preference.crossRegionArbitrage)
        result[marketGap] += 0.06;
    double sum = 0;
    for (const DailyRadarScoreDimension dimension : dimensionOrder)
        sum += result[dimension];
    if (sum > 0)
        for (auto& [dimension, weight] : result)
            weight /= sum;
    return result;
}

double clamped(const Values& values, DailyRadarScoreDimension dimension) {
    const auto found = values.find(dimension);
    // NaN needs its own test because std::clamp would pass it through and spoil the whole sum.
    if (found == values.end() || std::isnan(found->second))
        return 0;
    return std::clamp(found->second, 0.0, 1.0);
}

// A new entry at rank 1 with default preferences sums to 0.3968 + 0.10225 + 0.12 + 0.075 = 0.694,
// which at a consistency of 1 gives 69.
std::int64_t total(const Values& values, double consistency, const RadarPreference& preference) {
    const Values weightMap = weights(preference);
    double sum = 0;
    for (const DailyRadarScoreDimension dimension : dimensionOrder)
        sum += clamped(values, dimension) * weightOf(weightMap, dimension);
    const double scaled = consistency > 0 ? consistency * sum : 0;
    // Written as a negation so that NaN also ends in 0.
    if (!(scaled > 0))
        return 0;
    return saturatingRound<std::int64_t>(std::min(scaled, 1.0) * 100);
}

std::map<QString, double> breakdown(const Values& values, std::int64_t sourceCount,
                                    const RadarPreference& preference) {
    const Values weightMap = weights(preference);
    const double factor = sourceCount >= 3 ? 1.1 : sourceCount == 2 ? 1.0 : 0.85;
    std::map<QString, double> points;
    for (const DailyRadarScoreDimension dimension : dimensionOrder) {
        const double value = clamped(values, dimension) * weightOf(weightMap, dimension);
        // Rounds to one decimal: evidence of 0.8 at weight 0.40 from a single source gives 0.85 *
        // 0.32 * 100 = 27.2.
        points[QString::fromUtf8(rawValue(dimension))] = std::round(factor * value * 100 * 10) / 10;
    }
    return points;
}

// A better rank raises evidence and lowers the market gap. Rank 50 gives x = 0, hence 0.6 and
// 0.85; rank 100 gives x = -1 and a gap of 1.3, which clamped() later cuts to 1.
Values newEntryDimensions(std::int64_t rank) {
    const double x = 1 - asDouble(std::max<std::int64_t>(rank, 1)) / 50;
    return {
        {evidence, 0.6 + 0.4 * x}, {marketGap, 0.85 - 0.45 * x}, {deliverability, 0.6}, {monetization, 0.5}};
}

// Evidence reaches its cap at a climb of 33 places, the market gap only at 80.
Values risingDimensions(std::int64_t delta) {
    const double d = asDouble(delta) / 60;
    return {{evidence, std::min(d + 0.45, 1.0)},
            {marketGap, std::min(0.3 * d + 0.6, 1.0)},
            {deliverability, 0.6},
            {monetization, 0.5}};
}

Values droppedDimensions(std::int64_t delta) {
    // Converts before taking the absolute value, as negating the smallest 64-bit integer would
    // overflow.
    const double d = std::abs(asDouble(delta)) / 80;
    return {{evidence, std::min(d + 0.4, 1.0)}, {marketGap, 0.5}, {deliverability, 0.6}, {monetization, 0.5}};
}

Values mediaDimensions(std::optional<std::int64_t> points, std::optional<std::int64_t> commentCount) {
    // A missing count adds 0, and the sum saturates instead of overflowing. 300 points and 150
    // comments give x = 0.75, so evidence is 0.8.
    const double heat = asDouble(saturatingAdd<std::int64_t>(points.value_or(0), commentCount.value_or(0)));
    const double x = std::min(heat / 600, 1.0);
    return {
        {evidence, 0.5 + 0.4 * x}, {marketGap, 0.45 + 0.3 * x}, {deliverability, 0.55}, {monetization, 0.4}};
}

} // namespace tavlin::DailyRadarScoring
