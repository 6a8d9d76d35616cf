// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The one source of randomness. Tests seed it or replace it for repeatable runs.

#include <cstdint>
#include <random>

namespace tavlin {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}())
        : engine_(seed) {}
    virtual ~Random() = default;

    // A value in [low, high]; the bounds are swapped when given in reverse.
    virtual double uniform(double low, double high);
    virtual std::int64_t uniformInt(std::int64_t low, std::int64_t high);

    static Random& shared();
    // Replaces the shared source; the caller keeps ownership. nullptr restores the default.
    static void setShared(Random* random);

private:
    std::mt19937_64 engine_;
};

} // namespace tavlin
