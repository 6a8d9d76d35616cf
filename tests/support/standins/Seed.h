// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Repeatable numbers for the invented store data: every value is worked out from what it belongs to (an
// app id, a storefront, a page), so the same request always gets the same answer.

#include <QStringView>
#include <cstdint>

namespace tavlin::standins {

class Seed {
public:
    constexpr explicit Seed(std::uint64_t start = 0x9e3779b97f4a7c15ULL)
        : state_(mix(start)) {}

    constexpr Seed with(std::uint64_t part) const { return Seed(state_ ^ mix(part + 0x632be59bd9b4e019ULL)); }
    Seed with(QStringView text) const {
        std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a over the UTF-16 units
        for (const QChar unit : text)
            hash = (hash ^ unit.unicode()) * 0x100000001b3ULL;
        return with(hash);
    }

    constexpr std::uint64_t value() const { return state_; }
    // A whole number in [0, count); count must be positive.
    constexpr std::uint64_t below(std::uint64_t count) const { return state_ % count; }
    // A number in [0, 1).
    constexpr double unit() const { return double(state_ >> 11) * 0x1.0p-53; }

private:
    static constexpr std::uint64_t mix(std::uint64_t x) {
        x += 0x9e3779b97f4a7c15ULL;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        return x ^ (x >> 31);
    }

    std::uint64_t state_;
};

} // namespace tavlin::standins
